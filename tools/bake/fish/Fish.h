#pragma once
// The pond of the fish-catching game: its pictures and its three effects.
#include <vector>

#include "kit/Bake.h"

namespace fishgame {

// Canvas sizes that the game's hit boxes were worked out against: a fish fills its canvas to the edges; a shark's
// canvas leaves its snout (facing left) clear of the box that the game bites with.
inline constexpr double kFishWidth = 124, kFishHeight = 76;
inline constexpr double kSharkWidth = 340, kSharkHeight = 150;

std::vector<bake::Picture> creatures();
std::vector<bake::Picture> pond();
std::vector<bake::Sound> sounds();

}  // namespace fishgame
