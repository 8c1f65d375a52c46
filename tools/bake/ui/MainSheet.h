#pragma once
// The sheet "main" holds what the home screen and the other scenes with the cat share: the popup window and
// its OK button, the notification glow and the exclamation mark. Each part that draws into it lists its
// frames in a function of its own here, and the group in Main.cpp packs them all into the one sheet.
#include <vector>

#include "kit/Bake.h"

namespace ui {

// The message popup's window and OK button, the notification glow and the exclamation mark.
std::vector<bake::Picture> popupFrames();

// Frame sizes in points, which the game's layouts rely on.
inline constexpr double kWindowWidth = 400, kWindowHeight = 240;
inline constexpr double kGlowWidth = 260, kGlowHeight = 80;
inline constexpr double kExclamationWidth = 84, kExclamationHeight = 112;
inline constexpr int kAnimationFrames = 30;

}  // namespace ui
