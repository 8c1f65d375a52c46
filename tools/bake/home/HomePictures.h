#pragma once
// The home screen's pictures and sounds, by the part of the screen that shows them; the group in Home.cpp writes the
// loose ones and the group of the sheet "main" packs the frames.
#include <string>
#include <vector>

#include "kit/Bake.h"

namespace home {

// The bottom menu's buttons and everything in its drop-down menus and place chooser.
std::vector<bake::Picture> menuPictures();
// The empty bowl, the comb and the wash's foam.
std::vector<bake::Picture> carePictures();
// The sounds of eating, lapping and washing.
std::vector<bake::Sound> careSounds();
// The frames of the shared sheet "main" that the home screen draws: its pads and bars, the bottom menu and its
// drop-down menus (all but the medicines shown from their own files), the camera and the background arrows.
std::vector<bake::Picture> sheetFrames();
bool isSheetFrame(const std::string& name);

// Button sizes in points: five bottom buttons and their padding span a 640-point screen.
inline constexpr double kBottomButtonW = 112, kBottomButtonH = 104;
inline constexpr double kItemSize = 96;

}  // namespace home
