#pragma once
// The pond of the fish-catching game: its pictures and its three effects.
#include <vector>

#include "kit/Bake.h"

namespace fishgame {

// A shark's canvas, which the game's bite box was worked out against: the box leaves out its left end and the
// strip under its belly.
inline constexpr double kSharkWidth = 340, kSharkHeight = 150;

std::vector<bake::Picture> creatures();
std::vector<bake::Picture> pond();
std::vector<bake::Sound> sounds();

}  // namespace fishgame
