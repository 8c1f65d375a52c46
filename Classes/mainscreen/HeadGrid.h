#pragma once
// Where the turning head looks: the screen is cut into 11 columns and 5 rows, and each cell has a head picture
// of its own. Plain arithmetic, with no screen.
#include <string>

#include "app/Globals.h"
#include "engine/core/Geometry.h"

namespace headgrid {

constexpr int kColumns = 11, kRows = 5;
// The cell of the head at rest, looking straight out of the screen.
constexpr Point2i kRest{5, 2};
constexpr int kRestFrame = 28;

// The directions a turn looked at, as bits: a look each way in one touch is one whole turn.
enum Quadrant : int { kLeft = 1, kUp = 2, kRight = 4, kDown = 8, kAllQuadrants = 15 };

// The cell under a window point. The row stops at the top one; the column is left as it falls, so the very
// right edge gives 11, which the frame index still clamps.
Point2i cellAt(engine::Vec2 point, engine::Size window);
// The head picture of a cell, 1 to 55, numbered from the bottom right.
int frameIndex(Point2i cell);
// "head0" and the index, without leading zeros: head01.png to head055.png.
std::string frameName(int index);
// The direction that a look at the cell adds to a turn, or 0 when it is too near the middle to count.
int quadrantOf(Point2i cell);

}  // namespace headgrid
