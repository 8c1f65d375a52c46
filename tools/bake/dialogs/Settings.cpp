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

// The switch: a pill window, a green "on" track, a grey "off" one and a cream knob.
constexpr double kSwitchW = 140, kSwitchH = 56;

void switchTrack(cairo_t* c, bool on) {
    const Color color = on ? Color::hex(palette::green) : Color::hex("#b9a48e");
    box(c, 0, 0, kSwitchW, kSwitchH, kSwitchH / 2, ramp(0, kSwitchH, {color.shade(0.12), color.shade(-0.1)}), ink,
        weight::detail);
    text(c, on ? "ON" : "OFF", on ? 44 : kSwitchW - 46, 38,
         {.size = 24, .fill = palette::cream, .line = palette::ink, .lineWidth = 4, .align = 0.5});
}

void switchThumb(cairo_t* c) {
    oval(c, 28, 30, 25, 25, "#00000030");
    oval(c, 28, 28, 25, 25, ramp(3, 53, {palette::cream, palette::paper}), ink, weight::detail);
    oval(c, 20, 18, 8, 5, Color{1, 1, 1, 0.7});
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
        {"switch_mask.png", kSwitchW, kSwitchH, 2,
         [](cairo_t* c) { box(c, 0, 0, kSwitchW, kSwitchH, kSwitchH / 2, "#ffffff"); }},
        {"switch_on.png", kSwitchW, kSwitchH, 2, [](cairo_t* c) { switchTrack(c, true); }},
        {"switch_off.png", kSwitchW, kSwitchH, 2, [](cairo_t* c) { switchTrack(c, false); }},
        {"switch_thumb.png", 56, 56, 2, switchThumb},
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
