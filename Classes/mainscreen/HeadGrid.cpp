#include "mainscreen/HeadGrid.h"

#include <algorithm>
#include <cstdlib>

namespace headgrid {

Point2i cellAt(engine::Vec2 point, engine::Size window) {
    const int column = int(point.x / (window.width / kColumns));
    const int row = std::min(int((point.y - 0.13f * window.height) / (0.14f * window.height)), kRows - 1);
    return {column, row};
}

int frameIndex(Point2i cell) {
    return std::clamp((cell.y + 1) * kColumns - cell.x, 1, kColumns * kRows);
}

std::string frameName(int index) {
    return "head0" + std::to_string(index) + ".png";
}

int quadrantOf(Point2i cell) {
    // Height is measured from the row below the rest row: the rest row itself already reads as a look up, and
    // only the bottom row as a look down.
    const int dx = cell.x - kRest.x, dy = cell.y - 1;
    if (dx > 0 && std::abs(dy) < dx) return kRight;
    if (dx < 0 && std::abs(dy) < -dx) return kLeft;
    if (dy > 0 && std::abs(dx) < dy) return kUp;
    if (dy < 0 && std::abs(dx) < -dy) return kDown;
    return 0;
}

}  // namespace headgrid
