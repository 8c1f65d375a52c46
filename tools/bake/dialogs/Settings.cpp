// The options dialog's sheet: the paper window, the wooden pads its controls sit on, the OK button, and the
// switch and slider parts that every option shares. Tall screens get a taller window.
#include <vector>

#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"

using namespace bake;

namespace bake::dialogs {
std::vector<Picture> gamePictures(double height);
std::vector<Picture> newCatPictures(bool tall);
std::vector<Picture> snapshotPictures(bool tall);
Sheet swatchSheet();
}  // namespace bake::dialogs

namespace {

const Color ink = Color::hex(palette::ink);

// The window fills the design screen, with room around it for the dim layer to show.
void window(cairo_t* c, double w, double h) {
    const double top = 0.13 * h, bottom = 0.93 * h;
    shadow(c, 8, 0, 5, Color{0.2, 0.1, 0, 0.3}, [&] { box(c, 16, h - bottom, w - 32, bottom - top, 36, "#000000"); });
    box(c, 16, h - bottom, w - 32, bottom - top, 36, ramp(h - bottom, h - top, {palette::cream, palette::paper}), ink,
        weight::object);
    box(c, 28, h - bottom + 12, w - 56, bottom - top - 24, 26, {}, "#e0b88080", 3);
    ribbon(c, w / 2 - 130, h - bottom - 34, 260, 64, Color::hex(palette::teal));
    text(c, "Settings", w / 2, h - bottom + 12, {.size = 38, .line = palette::ink, .lineWidth = 6, .align = 0.5});
    for (double x : {60.0, w - 60}) sparkle(c, x, h - bottom + 40, 12, Color::hex(palette::gold));
}

void okButton(cairo_t* c) {
    button(c, 6, 4, 208, 74, Color::hex(palette::green));
    text(c, "OK", 110, 56, {.size = 44, .fill = palette::cream, .line = palette::ink, .lineWidth = 5, .align = 0.5});
}

// The switch: a pill window over a track that slides beneath it, the "on" half to the left of the thumb and the
// "off" half to its right. Each half is drawn edge to edge, its word centred where it shows beside the thumb, so
// that the window's rounded ends and the thumb make the only edges.
constexpr double kSwitchW = 140, kSwitchH = 56, kThumb = 56;

void switchTrack(cairo_t* c, bool on) {
    const Color color = on ? Color::hex(palette::green) : Color::hex("#b9a48e");
    box(c, 0, 0, kSwitchW, kSwitchH, 0, ramp(0, kSwitchH, {color.shade(-0.18), color.shade(0.05), color.shade(0.12)}));
    // A shade along the top, as if the track were sunk into the pad, and a light line along the bottom.
    box(c, 0, 0, kSwitchW, 9, 0, ramp(0, 9, {Color{0.25, 0.12, 0.03, 0.45}, Color{0.25, 0.12, 0.03, 0}}));
    box(c, 0, kSwitchH - 7, kSwitchW, 3, 0, Color{1, 1, 1, 0.25});
    // The window's rim: the mask rounds it off at both ends.
    for (double y : {0.0, kSwitchH - 3}) box(c, 0, y, kSwitchW, 3, 0, ink);
    // Beside the thumb, the half shows from its middle to the window's end: the word sits in the middle of that.
    text(c, on ? "ON" : "OFF", kSwitchW / 2, 38,
         {.size = 24, .fill = palette::cream, .line = palette::ink, .lineWidth = 4, .align = 0.5});
}

// The switch's window: a pill.
void switchMask(cairo_t* c) {
    box(c, 0, 0, kSwitchW, kSwitchH, kSwitchH / 2, "#ffffff");
}

// The thumb: a round cream knob with a rim, a gloss and a small pink paw pressed into it.
void switchThumb(cairo_t* c) {
    const double r = kThumb / 2;
    oval(c, r, r + 1.5, r - 1.5, r - 1.5, "#3a1e0a60");
    oval(c, r, r, r - 2.5, r - 2.5, ramp(3, kThumb - 3, {"#fffaf0", palette::cream, "#ecd3ac"}), ink, weight::detail);
    oval(c, r, r, r - 8, r - 8, {}, "#d9b88a", 1.5);
    path(c, "M 14 20 C 18 12 28 9 36 11", nullptr, Color{1, 1, 1, 0.85}, 3.5);
    At paw(c, r, r + 3, 0.36);
    path(c, "M 0 -2 C 12 -2 24 14 21 23 C 18 31 8 26 0 26 C -8 26 -18 31 -21 23 C -24 14 -12 -2 0 -2 Z",
         Color::hex(palette::pink));
    for (auto [x, y] : {std::pair{-27.0, -4.0}, {-11.0, -21.0}, {11.0, -21.0}, {27.0, -4.0}})
        oval(c, x, y, 8, 10.5, Color::hex(palette::pink));
}

constexpr double kSliderW = 200, kSliderH = 26;

void sliderTrack(cairo_t* c) {
    box(c, 1, 1, kSliderW - 2, kSliderH - 2, kSliderH / 2 - 1, "#4a2408", ink, weight::detail);
    box(c, 8, 5, kSliderW - 16, 5, 2.5, Color{1, 1, 1, 0.18});
}

// The volume knob: a round gold button with a small speaker.
void soundKnob(cairo_t* c) {
    oval(c, 24, 27, 21, 21, "#00000030");
    oval(c, 24, 24, 21, 21, ramp(3, 45, {Color::hex(palette::gold).shade(0.15), Color::hex(palette::orange)}), ink,
         weight::detail);
    path(c, "M 13 20 L 19 20 L 27 13 L 27 35 L 19 28 L 13 28 Z", palette::ink);
    path(c, "M 31 17 C 35 21 35 27 31 31", nullptr, palette::ink, 3);
}

// The pads are lower on the shorter screen, where the card and the sound pad stand closer together.
std::vector<Picture> frames(double height, bool tall) {
    const double middle = tall ? 210 : 160, top = tall ? 200 : 150;
    return {
        {"settings_bg.png", 640, height, 2, [height](cairo_t* c) { window(c, 640, height); }},
        {"ok button.png", 220, 90, 2, okButton},
        {"btnpad middle.png", 560, middle, 2, [middle](cairo_t* c) { woodPanel(c, 4, 4, 552, middle - 10, 28); }},
        {"btnpad top.png", 560, top, 2, [top](cairo_t* c) { woodPanel(c, 4, 4, 552, top - 8, 28); }},
        {"switch_mask.png", kSwitchW, kSwitchH, 2, switchMask},
        {"switch_on.png", kSwitchW, kSwitchH, 2, [](cairo_t* c) { switchTrack(c, true); }},
        {"switch_off.png", kSwitchW, kSwitchH, 2, [](cairo_t* c) { switchTrack(c, false); }},
        {"switch_thumb.png", kThumb, kThumb, 2, switchThumb},
        {"slider_empty.png", kSliderW, kSliderH, 2, sliderTrack},
        {"scroller_sound.png", 48, 52, 2, soundKnob},
    };
}

}  // namespace

BAKE_GROUP("dialogs") {
    for (const bool tall : {false, true}) {
        const double height = tall ? 1136 : 960;
        std::vector<Picture> sheet = frames(height, tall);
        for (Picture& picture : dialogs::gamePictures(height)) sheet.push_back(std::move(picture));
        for (Picture& picture : dialogs::newCatPictures(tall)) sheet.push_back(std::move(picture));
        for (Picture& picture : dialogs::snapshotPictures(tall)) sheet.push_back(std::move(picture));
        // Every dialog's full-screen window shares this one sheet: at 2 pixels a point they would not fit one
        // texture, so the sheet is baked at 1.5.
        for (Picture& picture : sheet) picture.density = 1.5;
        out.sheet({tall ? "popups_backgrounds-iphone5" : "popups_backgrounds", std::move(sheet), Trim::No});
    }
    out.sheet(dialogs::swatchSheet());
}
