#pragma once
// The alarm clock's pictures and sounds. The code places them in a design 640 points wide and 1136 (tall
// windows) or 960 high; each picture's size follows from where it goes.
#include <string>
#include <vector>

#include "kit/Bake.h"
#include "kit/Draw.h"

namespace watch {

// The clock: digits, date texts, lamps, the plate behind them, the cat's shadow, the menu's bars and buttons,
// and the ringing screen.
std::vector<bake::Picture> clockPictures();
// The mode panel and the alarm panel with their windows, rows, switches, lists and wheels.
std::vector<bake::Picture> panelPictures();
// The seven alarm sounds, the button press and the wheel's tick.
std::vector<bake::Sound> watchSounds();

// A word in the game's lettering, ink-outlined cream, centred on (x, y) as its middle.
void word(cairo_t* c, const std::string& text, double x, double y, double size, const bake::Source& fill,
          const bake::Source& line = bake::palette::ink);
// A rounded dip in a panel where a list or a row sits.
void well(cairo_t* c, double x, double y, double w, double h, double radius);

// The wheel's measures, in the panel's points: the window the rows show through, a row's height, and the three
// columns (hours, minutes, the AM/PM column).
inline constexpr double kSelection = 80, kOverlayHeight = 3 * kSelection - 24, kOverlayWidth = 444;
inline constexpr double kHourWidth = 150, kMinuteWidth = 150, kDayPartWidth = kOverlayWidth - 320;
inline constexpr double kTimePadWidth = 470, kTimePadHeight = 250;

}  // namespace watch
