/*
 * Paints the mood pictures with cairo, layer over layer from back to front, nesting local frames
 * so that each part is drawn around its own origin. The animated ones work out everything from the
 * frame index and keep nothing between calls, so frames can be drawn in any order. Stink and flies
 * divide the index by the frame count, so the frame after the last would equal the first; the
 * thermometer divides by one less and ends on its final pose.
 */
#include "Overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "kit/Draw.h"

namespace kitten {
namespace {

using bake::box;
using bake::Color;
using bake::oval;
using bake::path;
using bake::ramp;
using bake::trace;

constexpr double kPi = std::numbers::pi;
const char* const kInk = "#663300";

// Steps upwards by 3 from y0 to the smaller y1; the path is empty if y1 lies below y0. Raising
// phase by 1 shifts the sine a whole turn and gives the same line again, which lets a loop close.
std::string wave(double x0, double y0, double y1, double amplitude, double length, double phase) {
    std::string d;
    char step[64];
    for (double y = y0; y >= y1; y -= 3) {
        double x = x0 + amplitude * std::sin(2 * kPi * ((y0 - y) / length - phase));
        std::snprintf(step, sizeof step, "%s %.2f %.2f ", d.empty() ? "M" : "L", x, y);
        d += step;
    }
    return d;
}

}  // namespace

void drawStink(cairo_t* cr, int index) {
    cairo_t* c = cr;
    double phase = double(index) / kStinkFrames;
    struct Ribbon {
        double x, bottom, top, width;
    };
    // Beside the cat rather than across it: the sprite stands over the middle of the kitten's body.
    for (const Ribbon& r :
         {Ribbon{42, 250, 40, 8}, Ribbon{358, 250, 40, 8}, Ribbon{14, 200, 100, 6}, Ribbon{386, 200, 100, 6}}) {
        // The ribbon is cut into puffs that rise one wavelength a loop; each fades in low and out high.
        for (int part = 0; part < 5; ++part) {
            // Puffs start a quarter of the ribbon apart and climb that far in a loop, so each ends
            // where the next one began. For the ribbon from 250 to 40 the spacing is 52.5: part 1
            // starts at 197.5, where part 0 arrives at phase 1. Drawing 0.7 of the spacing leaves
            // the gaps.
            double length = (r.bottom - r.top) / 4;
            double y0 = r.bottom - (part + phase) * length, y1 = y0 - length * 0.7;
            if (y1 < r.top - 1) continue;
            double fade = std::sin(kPi * std::clamp((r.bottom - y0) / (r.bottom - r.top), 0.0, 1.0));
            Color colour{0.55, 0.4, 0.3, 0.75 * fade};
            std::string d = wave(r.x, y0, y1, 9, 70, phase);
            // The pale stroke goes first and is 4 wider, so it shows as a halo of 2 on either
            // side.
            path(c, d, {}, Color{1, 0.96, 0.9, 0.5 * fade}, r.width + 4);
            path(c, d, {}, colour, r.width);
        }
    }
}

void drawFly(cairo_t* cr, int which, int index) {
    cairo_t* c = cr;
    int frames = which == 1 ? kFlyOneFrames : kFlyTwoFrames;
    double a = 2 * kPi * index / frames;
    double x, y, dx, dy;
    if (which == 1) {
        x = 190 + 150 * std::sin(a), y = 150 + 80 * std::sin(2 * a);
        // The derivative of the position by a, hence 160 = 80 * 2 here and 120 = 40 * 3 below.
        // Change a path's size or frequency and these must follow, or the fly no longer faces the
        // way it moves.
        dx = 150 * std::cos(a), dy = 160 * std::cos(2 * a);
    } else {
        x = 150 + 115 * std::sin(a), y = 80 + 40 * std::sin(3 * a);
        dx = 115 * std::cos(a), dy = 120 * std::cos(3 * a);
    }
    double heading = std::atan2(dy, dx) * 180 / kPi;
    // A faint dotted trail behind it.
    for (int back = 1; back <= 3; ++back) {
        // The dots sit at earlier angles on the same curve, so the two formulas below must match
        // those for x and y above.
        double b = a - back * 0.09;
        double tx = which == 1 ? 190 + 150 * std::sin(b) : 150 + 115 * std::sin(b);
        double ty = which == 1 ? 150 + 80 * std::sin(2 * b) : 80 + 40 * std::sin(3 * b);
        oval(c, tx, ty, 1.6, 1.6, Color{0.4, 0.26, 0.2, 0.35 - back * 0.08});
    }
    bake::At scope(c, x, y, 1, 1, heading);
    bool up = index % 2 == 0;
    for (int side : {-1, 1}) {
        bake::At wing(c, -2, side * 4, 1, 1, side * (up ? 55 : 25));
        oval(c, 0, side * 6, 5, 8, Color{1, 0.98, 0.95, 0.75}, Color{0.4, 0.26, 0.2, 0.8}, 1);
    }
    oval(c, -2, 0, 8, 5.5, "#3a2a26", "#201412", 1.2);
    oval(c, 6, 0, 4.2, 4.6, "#3a2a26", "#201412", 1.2);
    oval(c, 8, -2.4, 1.8, 1.8, "#c0402c");
    oval(c, 8, 2.4, 1.8, 1.8, "#c0402c");
    path(c, "M -6 -2 L -9 -1 M -6 2 L -9 1", {}, "#8a6a5a", 1);
}

void drawThermometer(cairo_t* cr, int index) {
    cairo_t* c = cr;
    double t = double(index) / (kThermometerFrames - 1);
    // Two full swings that weaken to half strength; the sine is zero at t = 0 and t = 1, so the
    // first and last frames rest at the plain tilt of 10.
    double shake = std::sin(t * kPi * 4) * 5 * (1 - t * 0.5);
    bake::At scope(c, 44, 152, 1, 1, 10 + shake);
    box(c, -11, -128, 22, 124, 11, "#fff6e8", kInk, 3);
    box(c, -4.5, -120, 9, 112, 4.5, "#f2e2d2");
    // The root makes the column shoot up and then slow: at index 3 of 12, t is 0.25 and the level
    // is already 75, half of the way from 40 to 110. At 110 its top is at -118, just inside the
    // tube.
    double level = 40 + 70 * std::sqrt(t);
    box(c, -4.5, -8 - level, 9, level + 4, 4.5, ramp(-120, 0, {"#ff5a4a", "#e02c2c"}));
    for (int mark = 0; mark < 8; ++mark) {
        double y = -24 - mark * 12;
        path(c, "M 5 " + std::to_string(y) + " L 9 " + std::to_string(y), {}, "#a87050", 1.6);
    }
    oval(c, 0, 0, 17, 17, ramp(-17, 17, {"#ff7a6a", "#e02c2c"}), kInk, 3);
    oval(c, -5, -5, 5, 4, "#ffffffa0");
    path(c, "M -6 -116 L -6 -30", {}, "#ffffff90", 2.4);
    if (index > kThermometerFrames / 2) {
        for (int side : {-1, 1}) {
            bake::At lines(c, side * 18, -110, side);
            path(c, "M 0 0 L 7 -5 M 2 9 L 10 7", {}, "#e0542c", 2.6);
        }
    }
}

void drawDirt(cairo_t* cr) {
    cairo_t* c = cr;
    struct Blot {
        double x, y, r, turn;
    };
    const Blot blots[] = {{122, 92, 17, 10}, {262, 102, 15, -20}, {186, 42, 12, 30},  {158, 130, 10, 0},
                          {222, 134, 9, 40}, {92, 160, 14, -10},  {300, 166, 12, 25}, {190, 176, 20, 0}};
    for (const Blot& b : blots) {
        bake::At scope(c, b.x, b.y, 1, 0.78, b.turn);
        double r = b.r;
        char d[256];
        // Four cubics through the top, right, bottom and left, back to the start; their uneven
        // handles make the blot lumpy. The values must keep the order of the pattern's 21 slots.
        std::snprintf(d, sizeof d,
                      "M 0 %.1f C %.1f %.1f %.1f %.1f %.1f 0 C %.1f %.1f %.1f %.1f 0 %.1f C %.1f %.1f %.1f %.1f "
                      "%.1f 0 C %.1f %.1f %.1f %.1f 0 %.1f Z",
                      -r, r * 0.7, -r * 1.3, r * 1.4, -r * 0.5, r * 1.1, r * 1.2, r * 0.6, r * 0.4, r * 1.2, r,
                      -r * 0.6, r * 1.3, -r * 1.3, r * 0.5, -r, -r * 1.2, -r * 0.4, -r * 0.5, -r * 1.1, -r);
        path(c, d, ramp(-r, r, {"#9a6a3c", "#7a4a24"}), "#5a3418", 2);
        oval(c, -r * 0.3, -r * 0.35, r * 0.3, r * 0.18, "#c0946a");
        for (int drop = 0; drop < 3; ++drop) {
            // Starting from the blot's own turn keeps the droplets from lying alike round every
            // blot.
            double a = b.turn + drop * 120;
            double cx = std::cos(a * kPi / 180) * r * 1.6, cy = std::sin(a * kPi / 180) * r * 1.5;
            oval(c, cx, cy, r * 0.16 + 1.5, r * 0.16 + 1.5, "#7a4a24", "#5a3418", 1.2);
        }
    }
}

void drawHand(cairo_t* cr) {
    cairo_t* c = cr;
    const char* const skin = "#ffd6b4";
    auto fill = ramp(-40, 40, {"#ffe6cc", skin, "#f4bc94"});
    bake::At scope(c, 50, 62, 1, 1, -10);
    // Four fingers fanned a little, a thumb out to the side, and the palm over their roots.
    struct Finger {
        double x, length, turn;
    };
    for (const Finger& f : {Finger{-14, 26, -9}, {-4.5, 33, -3}, {5, 31, 3}, {14, 24, 9}}) {
        bake::At finger(c, f.x, -8, 1, 1, f.turn);
        box(c, -5.5, -f.length - 4, 11, f.length + 10, 5.5, fill, kInk, 3);
        path(c, "M -2.5 " + std::to_string(-f.length + 1) + " L 2.5 " + std::to_string(-f.length + 1), {}, "#ffffff80",
             2);
    }
    {
        bake::At thumb(c, -19, 10, 1, 1, -52);
        box(c, -5.5, -26, 11, 30, 5.5, fill, kInk, 3);
    }
    oval(c, 0, 12, 24, 24, fill, kInk, 3);
    // Without an outline, this covers the upper edge of the palm's ink line, so the fingers run
    // into the palm with no line across their roots.
    oval(c, 0, 6, 21.5, 19, fill);
    path(c, "M -10 6 C -5 10 5 10 10 4 M -6 18 C -2 20 4 20 8 17", {}, "#d08a64", 1.8);
}

void drawShadow(cairo_t* cr) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.2, 0.1, 0.05, 0.4);
    cairo_pattern_add_color_stop_rgba(glow, 0.7, 0.2, 0.1, 0.05, 0.28);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.2, 0.1, 0.05, 0);
    cairo_save(cr);
    cairo_translate(cr, 150, 89);
    // The scale turns the unit circle into an ellipse 240 wide and 48 high. It has to come before
    // cairo_set_source, which fixes the pattern to the transform of that moment; set earlier, the
    // glow would not stretch with the shape.
    cairo_scale(cr, 120, 24);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(glow);
}

}  // namespace kitten
