// The props of the care actions: the empty bowl that slides in when the cat is not hungry, the comb, and the
// soap foam of a wash, drawn frame by frame over the cat.
#include <cmath>
#include <cstdio>

#include "HomePictures.h"
#include "kit/Props.h"

using namespace bake;

namespace {

constexpr double kWashW = 240, kWashH = 260;
constexpr int kWashFrames = 22;

void emptyBowl(cairo_t* c) {
    At here(c, 90, 60);
    groundShadow(c, 0, 30, 70, 10);
    path(c, "M -72 -10 L 72 -10 C 66 22 40 34 0 34 C -40 34 -66 22 -72 -10 Z",
         ramp(-10, 34, {shade(palette::orange, 0.3), Color::hex(palette::orange)}), palette::ink, 3.5);
    oval(c, 0, -10, 72, 14, "#8a4e20", palette::ink, 3.5);
    oval(c, 0, -7, 60, 8, "#6a3810");
    // A few crumbs say it was eaten clean.
    for (const auto& [x, y] : {std::pair{-20.0, -9.0}, {14.0, -6.0}, {30.0, -10.0}}) oval(c, x, y, 3, 2, "#c88a4a");
    path(c, "M -46 4 C -40 14 -28 20 -14 22", nullptr, "#ffffff60", 4);
}

void combPicture(cairo_t* c) {
    At here(c, 70, 30, 1, 1, -12);
    box(c, -60, -22, 120, 24, 10, ramp(-22, 2, {"#ffb8d0", palette::pink}), palette::ink, 3.5);
    for (double x = -52; x <= 52; x += 8.6) box(c, x - 2.5, -2, 5, 30, 2.5, palette::pink, palette::ink, 2.5);
    box(c, -50, -18, 70, 6, 3, "#ffffff70");
}

// Fixed bubble paths: across, up and the size of each, so the foam rises the same way every wash.
struct Bubble {
    double x, y, r, rise, phase;
};
constexpr Bubble kBubbles[] = {
    {40, 210, 16, 80, 0.0},   {70, 150, 22, 90, 0.3},   {110, 120, 14, 70, 0.6}, {150, 140, 20, 85, 0.15},
    {190, 190, 18, 75, 0.45}, {60, 90, 12, 60, 0.75},   {130, 70, 17, 65, 0.9},  {180, 100, 13, 80, 0.2},
    {30, 140, 10, 50, 0.55},  {210, 130, 11, 60, 0.35}, {95, 200, 19, 70, 0.8},  {160, 220, 15, 90, 0.65},
};

void washFrame(cairo_t* c, int index) {
    const double t = double(index) / (kWashFrames - 1);
    // Foam swells in and melts away at the end, so the clean cat shows again.
    const double amount = std::min({1.0, t / 0.2, (1 - t) / 0.2 + 0.15});
    cairo_push_group(c);
    // The foam's blanket round the cat's middle.
    for (int i = 0; i < 9; ++i) {
        const double a = i / 8.0;
        const double x = 30 + a * 180, y = 180 - std::sin(a * 3.14159) * 40 + std::sin(t * 12 + i) * 4;
        const double r = 26 + 8 * std::sin(i * 1.7 + t * 9);
        oval(c, x, y, r, r * 0.85, "#ffffff");
    }
    for (const Bubble& b : kBubbles) {
        const double p = std::fmod(t * 1.6 + b.phase, 1.0);
        const double y = b.y - p * b.rise, x = b.x + std::sin((p + b.phase) * 6.28) * 6;
        const double r = b.r * (0.6 + 0.4 * std::sin(p * 3.14159));
        oval(c, x, y, r, r, "#e8f6ffc0", "#7cb8e0", 2.5);
        oval(c, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.2, "#ffffff");
    }
    // A splash of drops from above.
    for (int i = 0; i < 7; ++i) {
        const double p = std::fmod(t * 2 + i * 0.37, 1.0);
        const double x = 40 + i * 27, y = 10 + p * 150;
        path(c,
             "M " + std::to_string(x) + " " + std::to_string(y - 10) + " C " + std::to_string(x + 5) + " " +
                 std::to_string(y - 2) + " " + std::to_string(x + 5) + " " + std::to_string(y + 4) + " " +
                 std::to_string(x) + " " + std::to_string(y + 5) + " C " + std::to_string(x - 5) + " " +
                 std::to_string(y + 4) + " " + std::to_string(x - 5) + " " + std::to_string(y - 2) + " " +
                 std::to_string(x) + " " + std::to_string(y - 10) + " Z",
             "#8fd0f4c0", "#3a88c8", 1.5);
    }
    cairo_pop_group_to_source(c);
    cairo_paint_with_alpha(c, std::max(0.0, amount));
}

}  // namespace

namespace home {

std::vector<Picture> carePictures() {
    std::vector<Picture> out = {
        {"empty bowl.png", 180, 110, 2, emptyBowl},
        {"wash/comb.png", 140, 80, 2, combPicture},
    };
    for (int i = 0; i < kWashFrames; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "wash/wash10%03d.png", i + 2);
        out.push_back({name, kWashW, kWashH, 1.5, [i](cairo_t* c) { washFrame(c, i); }});
    }
    return out;
}

}  // namespace home
