// The popups' pictures: the paper message window, its buttons, the alert cloud, the dark pad behind the place
// chooser, the corner glow that counts messages and the blinking exclamation mark.
#include <cmath>
#include <cstdio>
#include <string>

#include "MainSheet.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"

using namespace bake;

namespace {

constexpr double kPi = 3.14159265358979323846;
const Color ink = Color::hex(palette::ink);

// The paper window: its corners and rim stay within the 24-point insets it is stretched by.
void window(cairo_t* c) {
    const double w = ui::kWindowWidth, h = ui::kWindowHeight;
    shadow(c, 5, 0, 3, Color{0.2, 0.1, 0, 0.28}, [&] { box(c, 5, 4, w - 10, h - 10, 16, "#000000"); });
    box(c, 5, 4, w - 10, h - 10, 16, ramp(4, h - 6, {palette::cream, palette::paper}), ink, weight::object);
    box(c, 12, 11, w - 24, h - 24, 10, {}, "#e0b88080", 2);
}

void okButton(cairo_t* c) {
    button(c, 4, 3, 120, 46, Color::hex(palette::green));
    text(c, "OK", 64, 36, {.size = 30, .fill = palette::cream, .line = palette::ink, .lineWidth = 5, .align = 0.5});
}

// How bright the glow is at a frame of its one-second pulse; the last frame is the glow at rest.
double pulse(int frame) {
    return std::sin(kPi * frame / ui::kAnimationFrames);
}

void glowFrame(cairo_t* c, int frame) {
    const double w = ui::kGlowWidth, h = ui::kGlowHeight, k = pulse(frame);
    const Color gold = Color::hex(palette::gold);
    const double inset = 14 - 2 * k;
    // A golden halo that swells and fades around the pill.
    shadow(c, 4 + 5 * k, 0, 0, gold.withAlpha(0.45 + 0.55 * k), [&] {
        box(c, inset - 2, inset - 2, w - 2 * inset + 4, h - 2 * inset + 4, (h - 2 * inset) / 2 + 2, "#000000");
    });
    box(c, inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2,
        ramp(inset, h - inset, {Color::hex(palette::cream), Color::hex(palette::paper).shade(-0.08 * k)}), ink,
        weight::detail);
    box(c, inset + 14, inset + 5, w - 2 * inset - 28, 8, 4, Color{1, 1, 1, 0.55});
    if (k > 0.3)
        for (double x : {inset + 6.0, w - inset - 6.0}) sparkle(c, x, inset + 4, 9 * k);
}

// The mark bobs and swells, then rests on its first frame.
void exclamationFrame(cairo_t* c, int frame) {
    const double w = ui::kExclamationWidth, h = ui::kExclamationHeight;
    const double t = double(frame - 1) / ui::kAnimationFrames;
    const double swell = std::sin(kPi * t);
    const double s = 1 + 0.14 * swell, lift = 8 * swell;
    groundShadow(c, w / 2, h - 6, 20 - 4 * swell, 5, 0.22 - 0.08 * swell);
    At here(c, w / 2, h - 16 - lift, s);
    const Color orange = Color::hex(palette::orange), gold = Color::hex(palette::gold);
    // A round badge with a little tail, like a speech bubble calling out.
    path(c, "M -10 -6 L 0 8 L 10 -6 Z", orange.shade(-0.1), ink, weight::object);
    oval(c, 0, -40, 34, 34, ramp(-74, -6, {gold.shade(0.3), gold, orange}), ink, weight::object);
    oval(c, -12, -58, 10, 6, Color{1, 1, 1, 0.6});
    path(c, "M -7 -64 L 7 -64 L 4 -32 L -4 -32 Z", palette::cream, ink, weight::detail);
    oval(c, 0, -22, 6, 6, palette::cream, ink, weight::detail);
    if (swell > 0.3) sparkle(c, 30, -70, 8 * swell);
}

// A puffy cloud: every puff outlined first, then all filled, so only the outer edge keeps its line.
void textCloud(cairo_t* c, double w, double h) {
    struct Puff {
        double x, y, r;
    };
    const Puff puffs[] = {{0.22, 0.58, 0.2},  {0.38, 0.38, 0.24}, {0.6, 0.34, 0.25}, {0.78, 0.52, 0.2},
                          {0.62, 0.66, 0.22}, {0.4, 0.68, 0.22},  {0.16, 0.7, 0.14}, {0.86, 0.7, 0.13}};
    const double unit = h;
    shadow(c, 8, 0, 6, Color{0.2, 0.1, 0, 0.22}, [&] {
        for (const Puff& p : puffs) oval(c, p.x * w, p.y * h, p.r * unit, p.r * unit, "#000000");
    });
    for (const Puff& p : puffs) oval(c, p.x * w, p.y * h, p.r * unit, p.r * unit, {}, ink, 2 * weight::object);
    const Source fill = ramp(0.1 * h, 0.9 * h, {"#d9f1ff", "#a6d8f2", "#86c3e6"});
    for (const Puff& p : puffs) oval(c, p.x * w, p.y * h, p.r * unit, p.r * unit, fill);
    oval(c, 0.4 * w, 0.24 * h, 0.12 * w, 0.04 * h, Color{1, 1, 1, 0.5});
}

// "prefix" and the frame number in three digits, as the game's frame animations name them.
std::string numbered(const char* prefix, int number) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%03d.png", prefix, number);
    return name;
}

}  // namespace

namespace ui {

std::vector<Picture> popupFrames() {
    std::vector<Picture> frames{
        {"notification_window.png", kWindowWidth, kWindowHeight, 2, window},
        {"small_okbutton.png", 128, 60, 2, okButton},
    };
    for (int i = 1; i <= kAnimationFrames; ++i) {
        frames.push_back(
            {numbered("notificationglow0", i), kGlowWidth, kGlowHeight, 2, [i](cairo_t* c) { glowFrame(c, i); }});
        frames.push_back({numbered("exclamation0", i), kExclamationWidth, kExclamationHeight, 2,
                          [i](cairo_t* c) { exclamationFrame(c, i); }});
    }
    return frames;
}

}  // namespace ui

BAKE_GROUP("popups") {
    out.pictures({
        {"text_cloud.png", 500, 320, 2, [](cairo_t* c) { textCloud(c, 500, 320); }},
        {"minigame_common/button/btn_bg.png", 150, 70, 2,
         [](cairo_t* c) { button(c, 4, 3, 142, 56, Color::hex(palette::orange)); }},
        {"black_pad.png", 128, 128, 2, [](cairo_t* c) { box(c, 2, 2, 124, 124, 12, "#2a1608"); }},
    });
}
