// The alarm clock's two panels: paper on wood over the whole screen below the menu bar, with windows where the
// lists and the wheels show through; their rows, switches, list items and the wheels' drums.
#include <cmath>

#include "kit/Props.h"
#include "watch/WatchArt.h"

namespace watch {

using namespace bake;
using namespace bake::palette;

namespace {

// The paper that lies flat round the windows; a window's picture repeats it, since it replaces the panel there.
constexpr const char* kShelf = "#f7dfb4";
constexpr double kPanelTopTall = 205, kPanelTopShort = 170;

// The panel, its plate starting below the menu bar, and a flat shelf where the windows are cut.
void panelBase(cairo_t* c, double h, double top, double shelfTop, double shelfBottom) {
    woodPanel(c, 6, top, 628, h - top - 8, 40);
    box(c, 17, top + 16, 606, h - top - 38, 28, ramp(top, h, {cream, paper}), "#c9854a", weight::detail);
    box(c, 22, shelfTop, 596, shelfBottom - shelfTop, 22, kShelf);
}

// A window: the shelf's paper with a wooden frame round a clear hole of `hole`, the whole `w` x `h`.
Picture window(const std::string& name, double w, double h, double holeW, double holeH) {
    return {name, w, h, 2, [=](cairo_t* c) {
                box(c, 0, 0, w, h, 0, kShelf);
                const double x = (w - holeW) / 2, y = (h - holeH) / 2;
                box(c, x - 7, y - 7, holeW + 14, holeH + 14, 20, ramp(y, y + holeH, {"#c9854a", wood}), ink,
                    weight::detail);
                cairo_save(c);
                cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
                box(c, x, y, holeW, holeH, 14, "#000000");
                cairo_restore(c);
                box(c, x, y, holeW, holeH, 14, {}, ink, weight::detail);
            }};
}

Picture label(const std::string& name, const std::string& s, double w, double size = 28) {
    return {name, w, size * 1.6, 2, [=](cairo_t* c) { word(c, s, w / 2, size * 0.8, size, cream); }};
}

Picture inkLabel(const std::string& name, const std::string& s, double w, double size = 26) {
    return {name, w, size * 1.6, 2,
            [=](cairo_t* c) { text(c, s, w / 2, size * 1.16, {.size = size, .fill = ink, .align = 0.5}); }};
}

Picture rowPad(const std::string& name, double w, double h) {
    return {name, w, h, 2, [=](cairo_t* c) {
                box(c, 3, 5, w - 6, h - 6, 24, "#a8642e30");
                box(c, 3, 3, w - 6, h - 8, 24, ramp(0, h, {"#fffaf0", "#ffe9c4"}), "#c9854a", weight::detail);
            }};
}

// A switch's two halves: the left one rounded on the left, the right one on the right, each `w` wide, flat
// where the thumb covers the join.
Picture switchHalf(const std::string& name, double w, double h, bool left, const char* color,
                   const std::function<void(cairo_t*)>& mark) {
    return {name, w, h, 2, [=](cairo_t* c) {
                const double r = h / 2 - 2;
                box(c, left ? 2 : -r, 2, w + r - 2, h - 4, r,
                    ramp(2, h - 2, {Color::hex(color).shade(0.25), Color::hex(color)}), ink, weight::detail);
                At here(c, left ? w / 2 - 6 : w / 2 + 6, h / 2);
                mark(c);
            }};
}

// A switch's mask: the track shows where it is opaque.
Picture pill(const std::string& name, double w, double h) {
    return {name, w, h, 2, [=](cairo_t* c) { box(c, 0.5, 0.5, w - 1, h - 1, h / 2, "#ffffff"); }};
}

// A switch's thumb, `w` across. The switch holds it by the anchor's height `anchorY` (from the bottom), so the
// knob is drawn round that point, on a picture tall enough for it, and lies centred on the track.
Picture knob(const std::string& name, double w, double anchorY = 0.5, const std::function<void(cairo_t*)>& mark = {}) {
    // As round as the track is high, so that at either end it fills the track's rounded end.
    const double r = w / 2 - 0.5;
    const double h = std::ceil((r + 1) / std::min(anchorY, 1 - anchorY));
    const double y = h * (1 - anchorY);
    return {name, w, h, 2, [=](cairo_t* c) {
                oval(c, w / 2, y + 1, r - 1, r - 1, "#00000030");
                oval(c, w / 2, y, r, r, ramp(y - r, y + r, {"#ffffff", "#e8dcc8"}), ink, weight::detail);
                if (mark) {
                    At here(c, w / 2, y);
                    mark(c);
                }
            }};
}

void caption(cairo_t* c, const char* s, double size = 22) {
    text(c, s, 0, size * 0.36, {.size = size, .fill = cream, .line = ink, .lineWidth = size * 0.2, .align = 0.5});
}

void paw(cairo_t* c) {
    oval(c, 0, 4, 7, 6, wood);
    for (int i = 0; i < 3; ++i) oval(c, -7 + 7 * i, -6 - (i == 1 ? 2 : 0), 3, 3.5, wood);
}

// The list items: a small picture of the thing and its name.
using Icon = void (*)(cairo_t*);
Picture listItem(const std::string& name, const std::string& s, Icon icon) {
    return {name, 176, 56, 2, [=](cairo_t* c) {
                {
                    At here(c, 30, 28);
                    icon(c);
                }
                text(c, s, 112, 36, {.size = s.size() > 7 ? 20.0 : 23.0, .fill = ink, .align = 0.5});
            }};
}

void birdIcon(cairo_t* c) {
    oval(c, 0, 2, 15, 12, teal, ink, weight::detail);
    oval(c, 9, -7, 8, 8, teal, ink, weight::detail);
    path(c, "M 16 -8 L 24 -6 L 16 -3 Z", gold, ink, 1.5);
    path(c, "M -6 0 C -2 -8 6 -4 4 4 Z", "#2a8a84");
    oval(c, 10, -8, 1.8, 1.8, ink);
}
void catIcon(cairo_t* c) {
    path(c, "M -16 -4 L -14 -20 L -4 -12 L 4 -12 L 14 -20 L 16 -4 C 16 10 8 16 0 16 C -8 16 -16 10 -16 -4 Z", orange,
         ink, weight::detail);
    oval(c, -6, -1, 2.5, 3, ink);
    oval(c, 6, -1, 2.5, 3, ink);
    path(c, "M -3 6 L 3 6 L 0 9 Z", pink);
}
void beepIcon(cairo_t* c) {
    box(c, -18, -14, 36, 28, 6, "#4a5a78", ink, weight::detail);
    text(c, "88", 0, 7, {.size = 17, .fill = "#7cf0a0", .align = 0.5});
}
void bellIcon(cairo_t* c) {
    oval(c, -10, -14, 7, 6, gold, ink, weight::fine);
    oval(c, 10, -14, 7, 6, gold, ink, weight::fine);
    oval(c, 0, 2, 15, 15, "#f0604a", ink, weight::detail);
    oval(c, 0, 2, 10, 10, cream);
    path(c, "M 0 2 L 0 -5 M 0 2 L 5 5", {}, ink, 1.8);
}
void xylophoneIcon(cairo_t* c) {
    const char* bars[] = {"#f0604a", orange, gold, green, teal};
    for (int i = 0; i < 5; ++i) box(c, -20 + i * 8.5, -14 + i * 2, 7, 26 - i * 4, 2, bars[i], ink, 1.2);
}
void roosterIcon(cairo_t* c) {
    oval(c, 0, 4, 13, 12, "#fff0d8", ink, weight::detail);
    path(c, "M -6 -8 C -6 -18 0 -20 2 -12 C 4 -20 10 -18 8 -8 Z", "#f0604a", ink, 1.5);
    path(c, "M 12 0 L 20 2 L 12 5 Z", gold, ink, 1.2);
    path(c, "M -10 8 C -22 0 -20 -10 -14 -12", {}, "#3c7048", 3);
    oval(c, 6, 0, 1.6, 1.6, ink);
}
void thunderIcon(cairo_t* c) {
    cloud(c, 0, -4, 0.34, Color::hex("#8890a8"));
    path(c, "M 2 2 L -6 14 L 0 14 L -4 24 L 8 8 L 2 8 L 6 2 Z", gold, ink, 1.5);
}

void homeIcon(cairo_t* c) {
    path(c, "M -16 -2 L 0 -16 L 16 -2 Z", "#d0604e", ink, weight::detail);
    box(c, -12, -2, 24, 18, 2, "#ffe6c0", ink, weight::detail);
    box(c, -4, 5, 8, 11, 2, wood);
}
void gardenIcon(cairo_t* c) {
    flower(c, -6, -2, 9, Color::hex(pink));
    flower(c, 9, 4, 7, Color::hex(gold));
    path(c, "M -18 14 L 18 14", {}, "#3c7048", 3);
}
void fieldIcon(cairo_t* c) {
    path(c, "M -18 14 C -8 -2 6 -4 18 14 Z", gold, ink, weight::detail);
    path(c, "M -8 8 L -4 0 M 0 8 L 2 -2 M 8 8 L 10 2", {}, ink, 1.2);
}
void lakeIcon(cairo_t* c) {
    oval(c, 0, 4, 18, 10, "#5ab0e0", ink, weight::detail);
    path(c, "M -10 4 C -6 1 -2 7 2 4 C 6 1 10 7 12 4", {}, "#ffffff", 2);
}
void roadIcon(cairo_t* c) {
    path(c, "M -6 -16 L 6 -16 L 16 16 L -16 16 Z", "#6a6a78", ink, weight::detail);
    path(c, "M 0 -12 L 0 -6 M 0 0 L 0 6 M 0 10 L 0 15", {}, "#fff6e8", 2.4);
}
void townIcon(cairo_t* c) {
    box(c, -18, -6, 14, 22, 2, "#f4c890", ink, weight::fine);
    box(c, -4, -16, 14, 32, 2, "#cfe0e8", ink, weight::fine);
    box(c, 10, -2, 10, 18, 2, "#e8b8c8", ink, weight::fine);
}
void forestIcon(cairo_t* c) {
    pine(c, -7, 16, 0.22, Color::hex("#3c8a4c"));
    pine(c, 8, 16, 0.28, Color::hex("#2c6a3c"));
}
void blackIcon(cairo_t* c) {
    box(c, -16, -14, 32, 28, 6, "#000000", ink, weight::detail);
    path(c, "M 2 -8 C -6 -6 -8 4 -2 8 C 4 10 8 6 8 4 C 2 6 -2 0 2 -8 Z", "#fff0b0");
}

void modeBase(cairo_t* c, double h, double rows) {
    const double top = h > 1000 ? kPanelTopTall : kPanelTopShort;
    const double windowsY = h - (527 + rows);
    panelBase(c, h, top, windowsY - 200, windowsY + 200);
    // Hand-drawn stitches round the lists' shelf.
    for (double x = 40; x < 600; x += 18) box(c, x, windowsY - 196, 9, 2, 1, "#c9854a80");
}

// The alarm panel's rows move by whole pixels on tall screens, whatever their scale, so its paper is plain: the
// window, cut wherever the wheels stand, always meets the paper it was drawn on.
void alarmBase(cairo_t* c, double h) {
    const double top = h > 1000 ? kPanelTopTall : kPanelTopShort;
    woodPanel(c, 6, top, 628, h - top - 8, 40);
    box(c, 17, top + 16, 606, h - top - 38, 28, kShelf, "#c9854a", weight::detail);
}

// A drum of the wheel: paper that darkens towards its top and bottom, as a turning cylinder would.
void drum(cairo_t* c, double x, double w) {
    box(c, x, 0, w, kOverlayHeight, 12,
        ramp(0, kOverlayHeight, {"#c9a878", "#fff6e8", "#fffaf0", "#fff6e8", "#c9a878"}), ink, weight::detail);
}

}  // namespace

std::vector<Picture> panelPictures() {
    std::vector<Picture> p;
    // The mode panel.
    p.push_back({"mode/mode_bg_small.png", 640, 960, 1.5, [](cairo_t* c) { modeBase(c, 960, 0); }});
    p.push_back({"mode/mode_bg_big.png", 640, 1136, 1.5, [](cairo_t* c) { modeBase(c, 1136, 141); }});
    p.push_back(window("mode/watch_color_mask.png", 156, 376, 124, 320));
    p.push_back(window("mode/track_mask.png", 206, 376, 174, 320));
    p.push_back(window("mode/bg_mask.png", 196, 376, 172, 320));
    p.push_back(label("mode/watch_color_text.png", "Colour", 150));
    p.push_back(label("mode/alarm_music_text.png", "Alarm sound", 196));
    p.push_back(label("mode/background_text.png", "Place", 196));
    p.push_back(rowPad("mode/static_animated_cat_pad.png", 336, 136));
    p.push_back(inkLabel("mode/static_cat_text.png", "Still cat", 190));
    p.push_back(inkLabel("mode/animated_cat_text.png", "Breathing", 190));
    p.push_back(rowPad("mode/international_time_pad.png", 218, 136));
    p.push_back(inkLabel("mode/international_time_text.png", "Hours", 200));

    // The still-or-breathing switch stands upright, so its marks are drawn turned the other way.
    const std::string cat = "mode/static_animated_cat_tabs/";
    p.push_back(pill(cat + "ani_static_mask.png", 120, 60));
    p.push_back(switchHalf(cat + "static.png", 90, 60, true, gold, [](cairo_t* c) {
        At turn(c, 0, 0, 1, 0, 90);
        box(c, -9, -10, 6, 20, 2, ink);
        box(c, 3, -10, 6, 20, 2, ink);
    }));
    p.push_back(switchHalf(cat + "ani.png", 90, 60, false, teal, [](cairo_t* c) {
        At turn(c, 0, 0, 1, 0, 90);
        path(c, "M -12 0 C -8 -10 -4 -10 0 0 C 4 10 8 10 12 0", {}, cream, 4);
    }));
    p.push_back(knob(cat + "ani_static_tab.png", 60, 0.5, paw));
    const std::string hours = "mode/int_time_on_off_tabs/";
    p.push_back(pill(hours + "int_time_mask.png", 120, 60));
    p.push_back(switchHalf(hours + "int_time_off.png", 90, 60, true, orange, [](cairo_t* c) { caption(c, "12h"); }));
    p.push_back(switchHalf(hours + "int_time_on.png", 90, 60, false, plum, [](cairo_t* c) { caption(c, "24h"); }));
    p.push_back(knob(hours + "int_time_tab.png", 60, 0.56));

    // The lists.
    p.push_back({"mode/watch_color_pad.png", 140, 360, 2, [](cairo_t* c) { well(c, 2, 2, 136, 356, 18); }});
    // The strips are blank: only their size counts, so they are kept tiny, at a density that gives whole pixels
    // for that size (a size that rounds to other pixels would read back as another size).
    p.push_back({"mode/watch_color_pad_scroll.png", 140, 360, 0.1, [](cairo_t*) {}});
    const char* tints[] = {"#968a91", "#2eae9f", "#7b9df2", "#ddcc62", "#f57fb2", "#c879e8",
                           "#ff714a", "#dadada", "#ff0000", "#ffffff", "#000000"};
    for (int i = 0; i < 11; ++i)
        p.push_back({"mode/watch_colors/watch_color" + std::to_string(i + 1) + ".png", 96, 80, 2,
                     [tint = tints[i]](cairo_t* c) {
                         box(c, 10, 8, 76, 64, 18, "#00000030");
                         box(c, 10, 6, 76, 62, 18, tint, ink, weight::detail);
                         // What the clock looks like in it: an outlined 8.
                         text(c, "8", 48, 55,
                              {.size = 50, .fill = tint, .line = "#3a1e08", .lineWidth = 5, .align = 0.5});
                     }});
    p.push_back({"mode/watch_colors/color_sel_pad.png", 124, 96, 2, [](cairo_t* c) {
                     box(c, 5, 5, 114, 86, 24, {}, Color::hex(gold), 8);
                     box(c, 5, 5, 114, 86, 24, {}, ink, 2);
                 }});
    for (const char* pad : {"mode/alarm_music_pad.png", "mode/background_pad.png"})
        p.push_back({pad, 190, 360, 2, [](cairo_t* c) { well(c, 2, 2, 186, 356, 18); }});
    for (const char* overlay : {"mode/alarm_music_overlay.png", "mode/background_overlay.png"})
        p.push_back({overlay, 190, 360, 2, [](cairo_t* c) {
                         for (double y = 40; y < 340; y += 60) box(c, 14, y, 162, 2, 1, "#c9854a40");
                     }});
    p.push_back({"mode/alarm_music_pad_scroll.png", 190, 450, 0.1, [](cairo_t*) {}});
    p.push_back({"mode/background_pad_scroll.png", 190, 510, 0.1, [](cairo_t*) {}});
    p.push_back({"mode/alarm_music_selected_pad.png", 180, 58, 2,
                 [](cairo_t* c) { box(c, 3, 3, 174, 52, 20, Color::hex(teal).withAlpha(0.35), Color::hex(teal), 3); }});
    const char* tracks[] = {"Birds", "Meow", "Beeps", "Bell", "Xylophone", "Rooster", "Thunder"};
    Icon trackIcons[] = {birdIcon, catIcon, beepIcon, bellIcon, xylophoneIcon, roosterIcon, thunderIcon};
    for (int i = 0; i < 7; ++i)
        p.push_back(listItem("mode/alarm_music_tracks/t" + std::to_string(i + 1) + ".png", tracks[i], trackIcons[i]));
    const char* places[] = {"default", "garden", "field", "lake", "suburban", "town", "forest", "black"};
    const char* placeNames[] = {"Home", "Garden", "Field", "Lake", "Road", "Town", "Forest", "Black"};
    Icon placeIcons[] = {homeIcon, gardenIcon, fieldIcon, lakeIcon, roadIcon, townIcon, forestIcon, blackIcon};
    for (int i = 0; i < 8; ++i)
        p.push_back(listItem(std::string("mode/background_texts/") + places[i] + ".png", placeNames[i], placeIcons[i]));

    // The alarm panel.
    p.push_back({"alarmset/alarm_bg_small.png", 640, 960, 1.5, [](cairo_t* c) { alarmBase(c, 960); }});
    p.push_back({"alarmset/alarm_bg_big.png", 640, 1136, 1.5, [](cairo_t* c) { alarmBase(c, 1136); }});
    p.push_back(
        window("alarmset/alarm_bg_mask.png", kTimePadWidth, kTimePadHeight, kOverlayWidth + 8, kOverlayHeight + 4));
    p.push_back(rowPad("alarmset/repeat_daily_pad.png", 420, 88));
    p.push_back(inkLabel("alarmset/repeat_daily_text.png", "Repeat daily", 210));
    p.push_back(rowPad("alarmset/snooze_vibration_pad.png", 612, 88));
    p.push_back(inkLabel("alarmset/snooze_text.png", "Snooze", 130));
    p.push_back(inkLabel("alarmset/vibration.png", "Vibrate", 140));
    p.push_back(pill("alarmset/mask.png", 120, 56));
    p.push_back(switchHalf("alarmset/off.png", 92, 56, true, "#a89c8a", [](cairo_t* c) { caption(c, "OFF", 20); }));
    p.push_back(switchHalf("alarmset/on.png", 92, 56, false, green, [](cairo_t* c) { caption(c, "ON", 20); }));
    p.push_back(knob("alarmset/tab.png", 56, 0.55));

    // The wheels.
    p.push_back({"alarmset/time_pad_bottom.png", kTimePadWidth, kTimePadHeight, 2, [](cairo_t* c) {
                     box(c, 2, 2, kTimePadWidth - 4, kTimePadHeight - 4, 26,
                         ramp(0, kTimePadHeight, {"#5a3a78", "#3a2450"}), ink, weight::object);
                 }});
    p.push_back({"alarmset/time_pad_overlay.png", kOverlayWidth, kOverlayHeight, 2, [](cairo_t* c) {
                     drum(c, 6, kHourWidth);
                     drum(c, kHourWidth + 12, kMinuteWidth);
                     drum(c, kHourWidth + kMinuteWidth + 20, kDayPartWidth);
                     text(c, ":", kHourWidth + 9, kOverlayHeight / 2 + 14,
                          {.size = 40, .fill = cream, .line = ink, .lineWidth = 5, .align = 0.5});
                 }});
    // As wide as the drums drawn on the overlay and as high as it, in whole pixels.
    p.push_back({"alarmset/hour_scroll.png", kHourWidth, kOverlayHeight, 0.5, [](cairo_t*) {}});
    p.push_back({"alarmset/minute_scroll.png", kMinuteWidth, kOverlayHeight, 0.5, [](cairo_t*) {}});
    p.push_back({"alarmset/int_scroll.png", kDayPartWidth, kOverlayHeight, 2, [](cairo_t* c) {
                     text(c, "24H", kDayPartWidth / 2 + 4, kSelection / 2 + 9, {.size = 24, .fill = ink, .align = 0.5});
                 }});
    p.push_back({"alarmset/selected_time_pad.png", kOverlayWidth, kSelection, 2, [](cairo_t* c) {
                     box(c, 2, 3, kOverlayWidth - 4, kSelection - 6, 16, Color::hex(gold).withAlpha(0.3),
                         Color::hex(gold), 5);
                     box(c, 2, 3, kOverlayWidth - 4, kSelection - 6, 16, {}, ink, 1.5);
                 }});
    // Right-anchored a few points inside the column, so the words sit in its middle.
    p.push_back(inkLabel("alarmset/am_text.png", "AM", 96, 24));
    p.push_back(inkLabel("alarmset/pm_text.png", "PM", 96, 24));
    return p;
}

}  // namespace watch
