// The home room's default ceiling, laid over the room until the shop's ceiling is bought: the two slopes of
// the corner's ceiling, warm plaster with a cornice along both walls. It carries nothing round in its middle: a
// tablet shows only its lower part, where a ceiling rose would sit cut at the window's top edge.
#include "kit/Bake.h"
#include "kit/Props.h"

using namespace bake;

namespace {

constexpr double kRoomW = 640, kRoomH = 1136;

void defaultCeiling(cairo_t* c) {
    for (int side : {-1, 1}) {
        At here(c, kRoomW / 2, 0, side);
        const bool right = side > 0;
        path(c, "M 0 0 L 320 0 L 320 150 L 0 240 Z",
             ramp(0, 240, {right ? "#fffaf0" : "#fbefdc", right ? "#fff1dc" : "#f6e4c8"}));
        // Boards of the ceiling run towards the corner.
        for (double x = 60; x < 320; x += 64) {
            cairo_move_to(c, x, 0);
            cairo_line_to(c, x, 240 - x * 0.28);
            paint(c, nullptr, Color::hex("#e8d2b040"), 3);
        }
        // The cornice where ceiling meets wall.
        path(c, "M 0 232 L 330 139 L 330 155 L 0 250 Z", ramp(139, 250, {"#fff6e8", "#e4cca4"}), "#c9a67c", 2);
    }
}

}  // namespace

BAKE_GROUP("room") {
    out.picture(
        {"room/ceiling/ceiling colors ip5/ceiling floor ip50012.png", kRoomW, kRoomH, 1, defaultCeiling, Trim::Yes});
}
