// The pond, in the game's two layouts: 640 x 1136 points for tall screens and 640 x 960 for short ones, drawn
// to fill the window. The creatures swim between 300 and 160 points below the top (their paths keep them
// between 320 and 260 below the top), so the water runs from 200 points below the top down to 236 above the
// bottom, where the near bank holds the kitten, the health bar and the two buttons. The creatures shrink with
// distance at two heights, and the pond's bottom rises in a sandbar at each.
#include <cairo.h>

#include <cmath>
#include <string>
#include <tuple>

#include "fish/Fish.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "kit/Synth.h"

using namespace bake;

namespace fishgame {
namespace {

constexpr const char* ink = palette::ink;
constexpr double kWidth = 640;
constexpr double kWaterTop = 200;
constexpr double kBankHeight = 236;

std::string n(double v) {
    return std::to_string(v);
}

// Heights on the canvas (y down) of a layout of height h.
struct Layout {
    double h;
    double waterBottom() const { return h - kBankHeight; }
    // Where creatures start to be drawn smaller: half and two thirds of the way up the band they spawn in.
    double nearLine() const { return h - (300 + band() / 2); }
    double farLine() const { return h - (300 + band() * 2 / 3); }
    double band() const { return (h - 160) - 300; }
};

// A wavy horizontal line from x0 to x1 at y.
std::string wave(double x0, double x1, double y, double amplitude, double length) {
    std::string d = "M " + n(x0) + " " + n(y);
    for (double x = x0; x < x1; x += length)
        d += " C " + n(x + length / 3) + " " + n(y - amplitude) + " " + n(x + 2 * length / 3) + " " + n(y + amplitude) +
             " " + n(x + length) + " " + n(y);
    return d;
}

void lilyPad(cairo_t* c, double x, double y, double r, double turn, bool flower) {
    At at(c, x, y, 1, 0.42, turn);
    path(c,
         "M 0 0 L " + n(r * 0.95) + " " + n(-r * 0.3) + " C " + n(r * 0.6) + " " + n(-r * 1.1) + " " + n(-r * 0.9) +
             " " + n(-r * 1.1) + " " + n(-r) + " 0 C " + n(-r * 0.9) + " " + n(r * 1.1) + " " + n(r * 0.8) + " " +
             n(r * 1.1) + " " + n(r) + " " + n(r * 0.2) + " Z",
         ramp(-r, r, {"#8ed66a", "#4f9a44"}), Color::hex("#2f6a34"), 2.5);
    path(c, "M 0 0 L " + n(-r * 0.7) + " " + n(-r * 0.4) + " M 0 0 L " + n(-r * 0.6) + " " + n(r * 0.5), nullptr,
         Color::hex("#3f8a3e"), 2);
    if (!flower) return;
    for (int i = 0; i < 6; ++i) {
        At petal(c, -r * 0.2, -r * 0.1, 1, 0, i * 60.0);
        oval(c, 0, -9, 5, 10, ramp(-19, 0, {"#ffd6e2", palette::pink}), Color::hex("#c0506e"), 1.5);
    }
    oval(c, -r * 0.2, -r * 0.1, 5, 5, Color::hex(palette::gold), Color::hex("#c08a20"), 1.5);
}

void reeds(cairo_t* c, double x, double y, double scale, int count, bool cattails) {
    for (int i = 0; i < count; ++i) {
        const double bx = x + (i - count / 2.0) * 9 * scale, lean = (i % 3 - 1) * 10 * scale;
        const double top = y - (70 + (i * 37 % 40)) * scale;
        path(c,
             "M " + n(bx) + " " + n(y) + " C " + n(bx + lean * 0.3) + " " + n((y + top) / 2) + " " + n(bx + lean) +
                 " " + n(top + 20) + " " + n(bx + lean * 1.2) + " " + n(top),
             nullptr, Color::hex(i % 2 ? "#4f9a44" : "#3f8a3e"), 4 * scale);
        if (cattails && i % 2 == 0)
            box(c, bx + lean * 1.1 - 4 * scale, top + 6 * scale, 8 * scale, 22 * scale, 4 * scale,
                Color::hex("#8a5630"), ink, 1.5);
    }
}

void waterWeed(cairo_t* c, double x, double y, double scale, int seed) {
    synth::Noise noise{static_cast<uint64_t>(seed)};
    for (int i = 0; i < 4; ++i) {
        const double bx = x + noise.white() * 14 * scale, height = (60 + 50 * noise.uniform()) * scale;
        path(c,
             "M " + n(bx) + " " + n(y) + " C " + n(bx - 14 * scale) + " " + n(y - height / 3) + " " +
                 n(bx + 14 * scale) + " " + n(y - height * 2 / 3) + " " + n(bx + noise.white() * 10) + " " +
                 n(y - height),
             nullptr, Color::hex("#2f8a7a").withAlpha(0.55), 6 * scale);
    }
}

void pondBack(cairo_t* c, const Layout& l) {
    const double bottom = l.waterBottom();
    // Sky and the far shore, mostly behind the score pads.
    box(c, 0, 0, kWidth, 200, 0, ramp(0, 160, {"#7cc6f0", "#bfe6fa", "#e8f6ff"}));
    cloud(c, 120, 50, 0.55);
    cloud(c, 520, 34, 0.45);
    hills(c, kWidth, 120, 50, Color::hex("#a8d0a8"), 5);
    hills(c, kWidth, 150, 40, Color::hex("#8cc48c"), 9);
    for (auto [x, s] : {std::pair{30.0, 0.5}, {96.0, 0.42}, {560.0, 0.5}, {610.0, 0.4}})
        tree(c, x, 182, s, Color::hex("#6cb45e"), true);
    path(c, "M 0 170 C 120 160 220 176 320 172 C 420 168 520 158 640 168 L 640 210 L 0 210 Z",
         ramp(160, 210, {"#9ad672", "#6cb45a"}), Color::hex("#3c7048"), 2.5);

    // The water: the sky's light far off, deeper and clearer close by.
    box(c, 0, kWaterTop, kWidth, bottom - kWaterTop + 40, 0,
        ramp(kWaterTop, bottom, {"#bfeaf6", "#7fcfe8", "#45a8d4", "#2f8cc0"}));
    // The pond's floor shows through the near water: sand, pebbles and weeds at the sides.
    synth::Noise noise{17};
    for (int i = 0; i < 70; ++i) {
        const double depth = std::pow(noise.uniform(), 0.6);
        const double y = l.farLine() + depth * (bottom - l.farLine());
        const double x = noise.uniform() * kWidth, r = (3 + 7 * noise.uniform()) * (0.5 + depth);
        oval(c, x, y, r * 1.5, r * 0.6, Color::hex("#f0e2b0").withAlpha(0.12 + 0.2 * depth));
    }
    for (double line : {l.farLine(), l.nearLine()}) {
        path(c, wave(-20, kWidth + 20, line + 14, 5, 160) + " L 660 " + n(line + 40) + " L -20 " + n(line + 40) + " Z",
             ramp(line, line + 40, {Color::hex("#dff6ff").withAlpha(0.28), Color::hex("#dff6ff").withAlpha(0)}));
        path(c, wave(-20, kWidth + 20, line + 14, 5, 160), nullptr, Color::hex("#ffffff").withAlpha(0.22), 2.5);
    }
    for (auto [x, s, seed] : {std::tuple{22.0, 1.0, 3}, {612.0, 0.9, 4}, {60.0, 0.7, 5}, {580.0, 0.6, 6}})
        waterWeed(c, x, bottom + 10, s, seed);
    for (auto [x, y, r] : {std::tuple{180.0, bottom - 12, 9.0}, {420.0, bottom - 18, 7.0}, {300.0, bottom - 8, 6.0}})
        oval(c, x, y, r * 1.6, r * 0.7, Color::hex("#9aa8b0").withAlpha(0.5));

    // Lily pads on the far side, out of the way of the swimmers.
    lilyPad(c, 44, kWaterTop + 22, 34, 10, true);
    lilyPad(c, 100, kWaterTop + 12, 22, -20, false);
    lilyPad(c, 590, kWaterTop + 24, 30, -15, false);
    lilyPad(c, 548, kWaterTop + 10, 18, 30, true);
    reeds(c, 14, kWaterTop + 6, 0.7, 5, true);
    reeds(c, 628, kWaterTop + 8, 0.7, 5, true);

    // The near bank: pebbles at the water's edge, then grass where the kitten sits.
    const std::string bank = "M -10 " + n(bottom + 10) + " C 120 " + n(bottom - 6) + " 220 " + n(bottom + 14) +
                             " 320 " + n(bottom + 8) + " C 440 " + n(bottom + 2) + " 540 " + n(bottom - 8) + " 650 " +
                             n(bottom + 8) + " L 650 " + n(l.h + 10) + " L -10 " + n(l.h + 10) + " Z";
    path(c, bank, ramp(bottom, l.h, {"#e8d6a8", "#d4bc88"}), Color::hex("#8a6a3a"), 3);
    for (int i = 0; i < 26; ++i) {
        const double x = i * 26 + 6 * noise.white(), y = bottom + 14 + 6 * noise.uniform();
        oval(c, x, y, 10 + 4 * noise.uniform(), 6 + 2 * noise.uniform(), ramp(y - 8, y + 8, {"#d8d4cc", "#a8a098"}),
             Color::hex("#7a6a58"), 1.8);
    }
    const double grass = bottom + 34;
    path(c,
         "M -10 " + n(grass + 6) + " C 160 " + n(grass - 8) + " 300 " + n(grass + 10) + " 460 " + n(grass) + " C 540 " +
             n(grass - 4) + " 600 " + n(grass - 6) + " 650 " + n(grass) + " L 650 " + n(l.h + 10) + " L -10 " +
             n(l.h + 10) + " Z",
         ramp(grass, l.h, {"#9ad672", "#6cb45a", "#5aa852"}), Color::hex("#3c7048"), 3);
    // The kitten's patch in the middle, clear of tufts.
    oval(c, 320, l.h - 96, 150, 34, Color::hex("#b8e890").withAlpha(0.45));
    for (int i = 0; i < 22; ++i) {
        const double x = noise.uniform() * kWidth, y = grass + 20 + noise.uniform() * (l.h - grass - 30);
        if (std::abs(x - 320) < 170 && y > l.h - 150) continue;
        grassTuft(c, x, y, 0.6 + 0.4 * noise.uniform(), Color::hex("#4f9a44"));
    }
    for (auto [x, y, color] : {std::tuple{40.0, grass + 40, palette::pink},
                               {90.0, grass + 26, palette::gold},
                               {560.0, grass + 34, palette::gold},
                               {606.0, grass + 52, palette::pink},
                               {150.0, grass + 60, palette::plum},
                               {500.0, grass + 62, palette::pink}})
        flower(c, x, y, 6, Color::hex(color));
    reeds(c, 8, grass + 10, 1.0, 6, true);
    reeds(c, 632, grass + 12, 1.0, 6, true);
}

// The water's surface over the creatures, shown at half opacity: a bluish film, the far shore's reflection and
// sheen lines, and foam where the water meets the near bank.
void pondSurface(cairo_t* c, const Layout& l) {
    const double bottom = l.waterBottom();
    box(c, 0, kWaterTop, kWidth, bottom - kWaterTop, 0,
        ramp(kWaterTop, bottom,
             {Color::hex("#e8fbff").withAlpha(0.55), Color::hex("#a8e4f4").withAlpha(0.3),
              Color::hex("#6cc4e4").withAlpha(0.2)}));
    box(c, 0, kWaterTop, kWidth, 34, 0,
        ramp(kWaterTop, kWaterTop + 34, {Color::hex("#5aa852").withAlpha(0.55), Color::hex("#5aa852").withAlpha(0)}));
    synth::Noise noise{29};
    for (int i = 0; i < 22; ++i) {
        const double y = kWaterTop + 40 + noise.uniform() * (bottom - kWaterTop - 70);
        const double x = noise.uniform() * kWidth, len = 60 + 120 * noise.uniform();
        path(c, wave(x - len / 2, x + len / 2, y, 3, len / 3), nullptr,
             Color::hex("#ffffff").withAlpha(0.45 + 0.4 * noise.uniform()), 3);
    }
    path(c, wave(-20, kWidth + 20, bottom + 4, 4, 40), nullptr, Color::hex("#ffffff").withAlpha(0.9), 6);
}

// Rings on the water that the wave effect sets rocking.
void ripple(cairo_t* c, const Layout& l) {
    synth::Noise noise{41};
    const double bottom = l.waterBottom();
    for (int i = 0; i < 9; ++i) {
        const double y = kWaterTop + 60 + noise.uniform() * (bottom - kWaterTop - 110);
        const double x = 60 + noise.uniform() * (kWidth - 120);
        const double r = 22 + 26 * noise.uniform(), flat = 0.28 + 0.2 * (y - kWaterTop) / (bottom - kWaterTop);
        for (int k = 0; k < 3; ++k) {
            At at(c, x, y, 1, flat);
            oval(c, 0, 0, r * (1 + 0.55 * k), r * (1 + 0.55 * k), nullptr,
                 Color::hex("#ffffff").withAlpha(0.5 - 0.14 * k), 3.5 - k);
        }
    }
    for (int i = 0; i < 30; ++i) {
        const double y = kWaterTop + 30 + noise.uniform() * (bottom - kWaterTop - 50);
        sparkle(c, noise.uniform() * kWidth, y, 3 + 3 * noise.uniform(), Color::hex("#ffffff").withAlpha(0.7));
    }
}

// One of the splash's four frames, 0 to 3: a crown of water that rises, spreads into a ring and fades.
void splash(cairo_t* c, double x, double y, int frame) {
    const double t = (frame + 1) / 4.0;
    const Color line = Color::hex("#2f7ab0").withAlpha(1 - 0.5 * t * t);
    const Color fill = Color::hex("#e4f8ff").withAlpha(0.95 - 0.4 * t);
    {
        At at(c, x, y + 18, 1, 0.36);
        const double r = 14 + 26 * t;
        oval(c, 0, 0, r, r, nullptr, line, 3.5 - t * 1.5);
        if (frame >= 2) oval(c, 0, 0, r * 0.6, r * 0.6, nullptr, line.withAlpha(0.4), 2);
    }
    if (frame < 3) {
        const double hgt = frame == 0 ? 18 : frame == 1 ? 30 : 20, spread = 8 + 10 * frame;
        path(c,
             "M " + n(x - spread - 8) + " " + n(y + 18) + " C " + n(x - spread) + " " + n(y + 4) + " " + n(x - spread) +
                 " " + n(y + 18 - hgt) + " " + n(x - spread + 4) + " " + n(y + 16 - hgt) + " L " + n(x - 4) + " " +
                 n(y + 22 - hgt) + " L " + n(x) + " " + n(y + 14 - hgt) + " L " + n(x + 4) + " " + n(y + 22 - hgt) +
                 " L " + n(x + spread - 4) + " " + n(y + 16 - hgt) + " C " + n(x + spread) + " " + n(y + 18 - hgt) +
                 " " + n(x + spread) + " " + n(y + 4) + " " + n(x + spread + 8) + " " + n(y + 18) + " Z",
             fill, line, 2.5);
    }
    for (int i = 0; i < 5; ++i) {
        const double a = -2.6 + i * 0.5, dist = 14 + 24 * t, fall = frame >= 2 ? (frame - 1) * 8 : 0;
        const double r = 4.5 - 0.8 * frame;
        if (r <= 1) break;
        oval(c, x + std::cos(a) * dist, y + 8 + std::sin(a) * dist * 0.9 + fall, r, r * 1.2, fill, line, 1.8);
    }
}

}  // namespace

std::vector<Picture> pond() {
    std::vector<Picture> out;
    for (auto [suffix, h] : {std::pair{"big", 1136.0}, {"small", 960.0}}) {
        const Layout l{h};
        const std::string s = suffix;
        out.push_back({"fishcatch/bg_" + s + ".png", kWidth, h, 2, [l](cairo_t* c) { pondBack(c, l); }});
        out.push_back({"fishcatch/water_top_bg_" + s + ".png", kWidth, h, 1.5, [l](cairo_t* c) { pondSurface(c, l); }});
        out.push_back({"fishcatch/ripple_" + s + ".png", kWidth, h, 1.5, [l](cairo_t* c) { ripple(c, l); }});
    }
    // Four equal frames side by side.
    out.push_back({"fishcatch/waterdrop.png", 4 * 100, 100, 2, [](cairo_t* c) {
                       for (int frame = 0; frame < 4; ++frame) {
                           At at(c, 50 + 100 * frame, 50, 1.6);
                           splash(c, 0, 2, frame);
                       }
                   }});
    // The streak's texture runs across the ribbon: clear at both edges, a white core.
    out.push_back({"fishcatch/streak.png", 16, 32, 2, [](cairo_t* c) {
                       box(c, 0, 0, 16, 32, 0,
                           ramp(0, 32,
                                {Color::hex("#9ee8ff").withAlpha(0), Color::hex("#c8f4ff").withAlpha(0.95),
                                 Color::hex("#ffffff"), Color::hex("#ffffff"), Color::hex("#c8f4ff").withAlpha(0.95),
                                 Color::hex("#9ee8ff").withAlpha(0)}));
                   }});
    return out;
}

}  // namespace fishgame
