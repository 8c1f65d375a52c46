// The new kitten's two dialogs: the colour chooser's paper sheet with its swatch wells, the speech bubble that
// asks for colours, the round swatches in every coat the kitten can wear, the naming sheet and its name box,
// and the big OK button they share. Each sheet comes in the tall-phone and the usual height.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"

using namespace bake;

namespace {

constexpr double kWidth = 640;
constexpr double kTallHeight = 1136, kShortHeight = 960;
constexpr double kSwatch = 64;
const Color ink = Color::hex(palette::ink);

// The coats of the chooser, in the order the game lists them: hue in degrees (0 is uncoloured) and the
// brightness offset, painted as the recolour shader paints the fur.
struct Coat {
    double hue, delta;
};
constexpr Coat kCoats[12] = {{0, -80}, {141, 0}, {212, 0}, {42, 0}, {329, 0}, {289, 0},
                             {20, 0},  {0, -50}, {206, 0}, {31, 0}, {80, 0},  {192, 0}};

Color coatColor(Coat coat) {
    const double saturation = std::abs(coat.hue) < 0.5 ? 0.0 : 0.66;
    const double value = std::min(1.0, std::exp(coat.delta / 75.0));
    auto channel = [&](double offset) {
        double p = std::abs(std::fmod(coat.hue / 360.0 + offset, 1.0) * 6.0 - 3.0);
        p = std::clamp(p - 1.0, 0.0, 1.0);
        return value * (1.0 + saturation * (p - 1.0));
    };
    return {channel(1.0), channel(2.0 / 3.0), channel(1.0 / 3.0), 1};
}

// A round swatch of fur with a little paw print; the chosen one sits in a golden ring and wears a tick.
void swatch(cairo_t* c, Coat coat, bool chosen) {
    const double r = kSwatch / 2;
    const Color fill = coatColor(coat);
    shadow(c, 3, 0, 2, Color{0.2, 0.1, 0, 0.3}, [&] { oval(c, r, r, r - 5, r - 5, "#000000"); });
    if (chosen)
        oval(c, r, r, r - 1.5, r - 1.5,
             ramp(0, kSwatch, {Color::hex(palette::gold).shade(0.3), Color::hex(palette::orange)}), ink,
             weight::detail);
    const double inner = chosen ? r - 8 : r - 5;
    oval(c, r, r, inner, inner, ramp(r - inner, r + inner, {fill.shade(0.25), fill, fill.shade(-0.2)}), ink,
         weight::detail);
    oval(c, r - inner * 0.35, r - inner * 0.45, inner * 0.32, inner * 0.18, Color{1, 1, 1, 0.45});
    const Color paw = fill.shade(-0.35).withAlpha(0.55);
    oval(c, r, r + 6, 8, 6.5, paw);
    for (int i = 0; i < 3; ++i) oval(c, r - 8 + 8 * i, r - 5 - (i == 1 ? 3 : 0), 3.2, 3.8, paw);
    if (chosen) {
        oval(c, kSwatch - 13, 13, 11, 11, Color::hex(palette::green), ink, weight::fine);
        path(c, "M 46 13 L 50 18 L 57 8", {}, palette::cream, 3);
    }
}

std::string numbered(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "colors%04d.png", number);
    return name;
}

// Soft paw prints scattered over the sheets' paper.
void pawPattern(cairo_t* c, double w, double h) {
    const Color paw = Color::hex(palette::wood).withAlpha(0.08);
    int seed = 7;
    for (double y = 40; y < h; y += 110)
        for (double x = 30 + std::fmod(y, 220) / 2; x < w; x += 150) {
            seed = (seed * 73 + 19) % 101;
            At here(c, x + seed % 30, y, 1, 0, -20 + seed % 40);
            oval(c, 0, 6, 11, 9, paw);
            for (int i = 0; i < 3; ++i) oval(c, -11 + 11 * i, -7 - (i == 1 ? 4 : 0), 4.5, 5.5, paw);
        }
}

void sheetPaper(cairo_t* c, double h) {
    shadow(c, 10, 0, 6, Color{0.2, 0.1, 0, 0.35}, [&] { box(c, 14, 14, kWidth - 28, h - 28, 36, "#000000"); });
    box(c, 14, 14, kWidth - 28, h - 28, 36, ramp(14, h - 14, {palette::cream, palette::paper}), ink, weight::object);
    box(c, 26, 26, kWidth - 52, h - 52, 26, {}, "#e0b88080", 3);
    pawPattern(c, kWidth, h);
}

// A sunken well behind a swatch panel, with its label tab above it; y is the top of the well, points down.
void well(cairo_t* c, double x, double y, double w, double h, const char* label, Color tab) {
    box(c, x - 8, y - 8, w + 16, h + 16, 22, Color::hex(palette::wood).withAlpha(0.18), ink, weight::detail);
    box(c, x - 2, y - 2, w + 4, h + 4, 18, ramp(y, y + h, {Color::hex("#f3d9ae"), Color::hex("#fbe8c8")}));
    box(c, x + 16, y - 38, 120, 36, 14, ramp(y - 38, y - 2, {tab.shade(0.2), tab}), ink, weight::detail);
    text(c, label, x + 76, y - 12,
         {.size = 22, .fill = palette::cream, .line = palette::ink, .lineWidth = 4, .align = 0.5});
}

// The chooser's sheet. The wells sit where the game puts its swatch panels: (0.054 W, fraction of H from the
// bottom) with a window 0.4 W by 0.146 H; the kitten stands on a rug at 0.725 W, 0.29 H.
void colorBackground(cairo_t* c, double h, bool tall) {
    sheetPaper(c, h);
    const double x = 0.054 * kWidth, w = 0.4 * kWidth, vh = 0.146 * h;
    const double fur = h - (tall ? 0.47 : 0.49) * h - vh, eyes = h - (tall ? 0.263 : 0.27) * h - vh;
    well(c, x, fur, w, vh, "Fur", Color::hex(palette::orange));
    well(c, x, eyes, w, vh, "Eyes", Color::hex(palette::teal));
    // Little arrows tell that the rows slide sideways.
    for (double y : {fur + vh / 2, eyes + vh / 2}) {
        char arrows[160];
        std::snprintf(arrows, sizeof arrows, "M %g %g L %g %g L %g %g Z M %g %g L %g %g L %g %g Z", x - 12, y - 9,
                      x - 22, y, x - 12, y + 9, x + w + 12, y - 9, x + w + 22, y, x + w + 12, y + 9);
        path(c, arrows, ink.withAlpha(0.45));
    }
    const double rugX = 0.725 * kWidth, rugY = h - 0.29 * h;
    oval(c, rugX, rugY + 6, 130, 30,
         ramp(rugY - 24, rugY + 36, {Color::hex(palette::pink).shade(0.35), Color::hex(palette::pink)}), ink,
         weight::detail);
    oval(c, rugX, rugY + 6, 104, 20, {}, Color::hex(palette::cream).withAlpha(0.7), 3);
    for (int i = 0; i < 5; ++i)
        sparkle(c, rugX - 120 + 60 * i, rugY - 250 - 30 * (i % 2), 7, Color::hex(palette::gold));
}

// The speech bubble above the chooser, with its tail pointing down at the kitten.
void dialogueBox(cairo_t* c, double w, double h) {
    shadow(c, 6, 0, 4, Color{0.2, 0.1, 0, 0.3}, [&] { box(c, 8, 8, w - 16, h - 40, 34, "#000000"); });
    char tail[128];
    std::snprintf(tail, sizeof tail, "M %g %g L %g %g L %g %g Z", w * 0.68, h - 34, w * 0.78, h - 4, w * 0.8, h - 34);
    path(c, tail, palette::cream, ink, weight::object);
    box(c, 8, 8, w - 16, h - 40, 34, ramp(8, h - 32, {"#ffffff", palette::cream}), ink, weight::object);
    path(c, tail, palette::cream);
    box(c, 20, 18, w - 40, 12, 6, Color{1, 1, 1, 0.7});
}

void dialogueText(cairo_t* c) {
    text(c, "Choose your kitten's", 240, 44,
         {.size = 34, .fill = palette::orange, .line = palette::ink, .lineWidth = 5, .align = 0.5});
    text(c, "fur and eyes!", 240, 92,
         {.size = 34, .fill = palette::teal, .line = palette::ink, .lineWidth = 5, .align = 0.5});
}

// The naming sheet: a banner with the question, and room below the box for the kitten.
void nameBackground(cairo_t* c, double h, bool tall) {
    sheetPaper(c, h);
    const double top = tall ? 150 : 110;
    ribbon(c, 70, top, kWidth - 140, 84, Color::hex(palette::orange));
    text(c, "Name your kitten!", kWidth / 2, top + 56,
         {.size = 40, .fill = palette::cream, .line = palette::ink, .lineWidth = 6, .align = 0.5});
    for (int i = 0; i < 3; ++i) heart(c, 200 + 120 * i, top + 140, 12 - 2 * (i % 2));
}

void nameBox(cairo_t* c) {
    shadow(c, 5, 0, 3, Color{0.2, 0.1, 0, 0.3}, [&] { box(c, 6, 6, 468, 88, 30, "#000000"); });
    box(c, 6, 6, 468, 88, 30, Color::hex(palette::wood), ink, weight::object);
    box(c, 16, 14, 448, 70, 22, ramp(14, 84, {"#f6ecdc", "#ffffff"}), ink, weight::detail);
    path(c, "M 40 74 L 440 74", {}, Color::hex(palette::wood).withAlpha(0.3), 2);
}

}  // namespace

// The colour and naming dialogs' pictures join the other dialogs' in the shared sheet.
namespace bake::dialogs {

std::vector<Picture> newCatPictures(bool tall) {
    const double h = tall ? kTallHeight : kShortHeight;
    return {
        {"color_background.png", kWidth, h, 2, [h, tall](cairo_t* c) { colorBackground(c, h, tall); }},
        {"namescreen_bg.png", kWidth, h, 2, [h, tall](cairo_t* c) { nameBackground(c, h, tall); }},
        {tall ? "dialogue box_iphone5.png" : "dialogue box.png", 540, tall ? 230.0 : 190.0, 2,
         [tall](cairo_t* c) { dialogueBox(c, 540, tall ? 230 : 190); }},
        {"dialogue text.png", 480, 110, 2, dialogueText},
        {"namebox.png", 480, 100, 2, nameBox},
    };
}

Sheet swatchSheet() {
    Sheet swatches{"changeColorPopup", {}};
    for (int i = 0; i < 12; ++i) {
        swatches.frames.push_back(
            {numbered(i + 1), kSwatch, kSwatch, 2, [i](cairo_t* c) { swatch(c, kCoats[i], false); }});
        swatches.frames.push_back(
            {numbered(i + 13), kSwatch, kSwatch, 2, [i](cairo_t* c) { swatch(c, kCoats[i], true); }});
    }
    return swatches;
}

}  // namespace bake::dialogs
