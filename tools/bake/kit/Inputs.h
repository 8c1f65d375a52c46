#pragma once
// The files from outside the project that the bake reads: Debian's fonts, sound font and their licences. They
// are part of every group's stamp, so an upgraded package bakes everything again.
#include <array>

namespace bake::inputs {

inline constexpr const char* latoFolder = "/usr/share/fonts/truetype/lato/";
inline constexpr const char* latoBlack = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
inline constexpr const char* latoHeavy = "/usr/share/fonts/truetype/lato/Lato-Heavy.ttf";
inline constexpr const char* latoBold = "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
inline constexpr const char* latoRegular = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
inline constexpr const char* latoLicence = "/usr/share/doc/fonts-lato/copyright";
inline constexpr const char* soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
inline constexpr const char* soundfontLicence = "/usr/share/doc/musescore-general-soundfont-small/copyright";

inline constexpr std::array all{latoBlack, latoHeavy, latoBold, latoRegular, latoLicence, soundfont, soundfontLicence};

}  // namespace bake::inputs
