#pragma once
// What a 640-wide window, which shows one pixel a point, draws each picture and sheet at.
#include <string>

namespace bake {

// The most pixels a point that a 640-wide window draws the picture or sheet of that name at, over every screen,
// dialog and moment (a sheet by its own name, a loose picture by its file's, a folder by its path and a slash);
// 0 for one that has not been measured.
double lightNeed(const std::string& name);

}  // namespace bake
