/*
 * Draws a leaf and a set of small sweets with cairo, straight onto the context the caller passes
 * in. The leaf is one fixed shape that its arguments place, scale and turn, so leaf clumps, the
 * branch and the pineapple can share it. The sweets are drawn at fixed coordinates, for a picture
 * 56 points square. Shapes are laid from back to front, so the order of the calls decides what
 * covers what.
 */
#include "climb/Treats.h"

#include <cmath>
#include <string>

#include "kit/Color.h"
#include "kit/Draw.h"

using namespace bake;

namespace treats {

namespace {
constexpr double kTau = 2 * M_PI;
constexpr const char* ink = palette::ink;
}  // namespace

// A leaf with its stem at the origin, pointing up, `len` long.
void leaf(cairo_t* c, double x, double y, double len, double turn, const char* light, const char* dark) {
    // The path below is 60 units long, so a len of 30 gives a scale of 0.5. The turn is in
    // degrees, and at 0 the tip points towards negative y.
    At here(c, x, y, len / 60, 0, turn);
    path(c, "M 0 0 C -22 -14 -20 -46 0 -60 C 20 -46 22 -14 0 0 Z", ramp(-60, 0, {light, dark}), ink, 3);
    path(c, "M 0 -4 L 0 -50", {}, "#3e6a1e90", 2);
}

// The sweets, each about 56 points across.
void sweet(cairo_t* c, int kind) {
    // Climb.cpp passes 0 to 7, its index in the list of file names, so reordering either side puts
    // a picture under the wrong name.
    switch (kind) {
    case 0:
    case 1: {  // a wrapped candy
        const char* a = kind == 0 ? "#ff7fa0" : "#35b8b0";
        const char* b = kind == 0 ? "#ffc0d0" : "#a8ece6";
        // The twisted ends come first so that the body, which spans x 12 to 44, covers their inner
        // points at 14 and 42.
        path(c, "M 14 28 L 2 16 L 4 40 Z", b, ink, weight::detail);
        path(c, "M 42 28 L 54 16 L 52 40 Z", b, ink, weight::detail);
        oval(c, 28, 28, 16, 13, ramp(15, 41, {b, a}), ink, weight::detail);
        path(c, "M 20 20 C 24 28 24 32 20 38", {}, "#ffffffa0", 2.5);
        path(c, "M 32 18 C 36 26 36 32 32 40", {}, "#ffffff70", 2.5);
        break;
    }
    case 2: {  // a slice of cake
        path(c, "M 6 24 L 50 14 L 50 44 L 6 50 Z", ramp(14, 50, {"#fff0d8", "#f0c890"}), ink, weight::detail);
        path(c, "M 6 24 L 50 14 L 50 24 L 6 33 Z", "#ff9fb8", ink, 2);
        path(c, "M 6 40 L 50 32", {}, "#c8784090", 3);
        oval(c, 30, 12, 6, 6, "#f0524a", ink, 2);
        break;
    }
    case 3: {  // a cupcake
        path(c, "M 12 30 L 44 30 L 40 52 L 16 52 Z", ramp(30, 52, {"#7fd0f0", "#35a0c8"}), ink, weight::detail);
        // The pleats start 7 apart and end 6 apart, following the cup as it narrows.
        for (int i = 0; i < 4; ++i)
            path(c, "M " + std::to_string(18 + i * 7) + " 32 L " + std::to_string(19 + i * 6) + " 50", {}, "#ffffff60",
                 2);
        path(c, "M 8 30 C 6 18 18 8 28 10 C 40 8 50 18 48 30 Z", ramp(8, 30, {"#ffffff", "#ffd8e8"}), ink,
             weight::detail);
        oval(c, 28, 8, 5, 5, "#f0524a", ink, 2);
        break;
    }
    case 4: {  // a bar of chocolate, a corner unwrapped
        box(c, 8, 10, 40, 40, 6, ramp(10, 50, {"#9a5a30", "#5e3519"}), ink, weight::detail);
        // Two lines each way cut the 40-point bar into thirds, at x 21.3 and 34.6. The wrapper
        // must follow, as it hides the lower part of them.
        for (int i = 1; i < 3; ++i) {
            path(c, "M " + std::to_string(8 + i * 13.3) + " 12 L " + std::to_string(8 + i * 13.3) + " 48", {},
                 "#3e2210", 2);
            path(c, "M 10 " + std::to_string(10 + i * 13.3) + " L 46 " + std::to_string(10 + i * 13.3), {}, "#3e2210",
                 2);
        }
        path(c, "M 8 30 L 48 26 L 48 50 L 8 50 Z", ramp(26, 50, {"#ff9f43", "#e07020"}), ink, weight::detail);
        path(c, "M 12 40 L 44 38", {}, "#ffe0a0", 3);
        break;
    }
    case 5: {  // a cookie
        oval(c, 28, 28, 22, 21, ramp(8, 50, {"#f0c078", "#c88a4a"}), ink, weight::detail);
        const double chips[][2] = {{20, 20}, {34, 18}, {26, 32}, {38, 34}, {16, 36}};
        for (auto& p : chips) oval(c, p[0], p[1], 3.5, 3, "#5e3519", {}, 0);
        path(c, "M 14 16 C 18 12 24 10 28 10", {}, "#ffffff60", 2.5);
        break;
    }
    // Any kind other than 0 to 5 lands here, and all but 6 get the second pair of colours.
    default: {  // a swirled lollipop on its stick
        const char* a = kind == 6 ? "#ff7fa0" : "#9b7fe0";
        const char* b = kind == 6 ? "#ffe9f0" : "#fff2a0";
        box(c, 26, 34, 5, 20, 2, "#fff6e8", ink, 2);
        oval(c, 28, 22, 19, 19, b, ink, weight::detail);
        cairo_save(c);
        cairo_translate(c, 28, 22);
        // The radius grows from 2 to about 19, the disc's own, over 3.2 turns. Each turn adds
        // about 5.3, so the 4.5-wide stroke leaves a thin gap of the disc's colour.
        for (double t = 0; t < 3.2 * kTau; t += 0.1) {
            const double r = 2 + t * 0.85;
            if (t == 0)
                cairo_move_to(c, r * std::cos(t), r * std::sin(t));
            else
                cairo_line_to(c, r * std::cos(t), r * std::sin(t));
        }
        Source(a).use(c);
        cairo_set_line_width(c, 4.5);
        cairo_stroke(c);
        cairo_restore(c);
        oval(c, 22, 15, 4, 3, "#ffffffb0", {}, 0);
        break;
    }
    }
}

}  // namespace treats
