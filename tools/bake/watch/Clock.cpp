// The alarm clock's face: big outlined digits in white, which the clock tints, stacked hours over minutes over
// seconds on a frosted plate; the date line above them; the 24-hour, AM and PM lamps below; the menu's bars and
// buttons and the ringing screen. The group that bakes the whole alarm clock is here too.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Props.h"
#include "watch/WatchArt.h"

namespace watch {

using namespace bake;

void word(cairo_t* c, const std::string& s, double x, double y, double size, const Source& fill, const Source& line) {
    text(c, s, x, y + size * 0.36, {.size = size, .fill = fill, .line = line, .lineWidth = size * 0.16, .align = 0.5});
}

void well(cairo_t* c, double x, double y, double w, double h, double radius) {
    box(c, x, y, w, h, radius, ramp(y, y + h, {"#e9cfa4", "#f6e2bf", "#f3dcb4"}), palette::ink, weight::detail);
    box(c, x + 4, y + 3, w - 8, 10, 5, "#a8642e22");
}

namespace {

using namespace palette;

// The scratch surface that measures text before a picture's size is known.
double measure(const std::string& s, double size) {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    thread_local cairo_t* c = cairo_create(surface);
    return textWidth(c, s, size);
}

// A digit for the clock: white with a warm ink outline and a grey lower half, so that any tint keeps its shading
// and reads against any place.
Picture clockDigit(const std::string& name, int digit, double w, double h, double size) {
    return {name, w, h, 2, [=](cairo_t* c) {
                const std::string s = std::to_string(digit);
                const double base = h / 2 + size * 0.36;
                shadow(c, size * 0.05, 0, size * 0.03, Color::hex("#00000060"), [&] {
                    text(c, s, w / 2, base, {.size = size, .fill = "#000000", .lineWidth = size * 0.1, .align = 0.5});
                });
                text(c, s, w / 2, base,
                     {.size = size,
                      .fill = ramp(base - size * 0.75, base, {"#ffffff", "#ffffff", "#d9d9d9"}),
                      .line = "#3a1e08",
                      .lineWidth = size * 0.1,
                      .align = 0.5});
            }};
}

// A wheel's number: ink on the wheel's paper.
Picture wheelDigit(int digit) {
    return {"alarmset/time_numbers/time_number" + std::to_string(digit) + ".png", 44, 60, 2,
            [digit](cairo_t* c) { text(c, std::to_string(digit), 22, 49, {.size = 52, .fill = ink, .align = 0.5}); }};
}

// A word of the date line. The weekday stands left of the month within the plate, so a long one is set smaller.
Picture dateText(const std::string& name, const std::string& label, double widest = 1000) {
    const double size = std::min(27.0, 27 * widest / measure(label, 27)), w = measure(label, size) + 12;
    return {name, w, 40, 2, [=](cairo_t* c) {
                text(c, label, w / 2, 30,
                     {.size = size,
                      .fill = ramp(8, 32, {"#ffffff", "#dedede"}),
                      .line = "#3a1e08",
                      .lineWidth = 5,
                      .align = 0.5});
            }};
}

// A lamp. The clock tints it, so its word is cut out of it and shows the plate's cream through an ink outline,
// which reads in every tint, black included. Lit, it is a solid glowing pill; unlit, only a faint one.
Picture lamp(const std::string& name, const std::string& label, double w, bool lit) {
    const double h = 44;
    return {name, w + 16, h + 16, 2, [=](cairo_t* c) {
                const double x = 8, y = 8, mid = x + w / 2, base = y + h / 2 + 8;
                if (lit)
                    oval(c, mid, y + h / 2, w / 2 + 8, h / 2 + 6,
                         glow(mid, y + h / 2, w / 2 + 8, {Color::hex("#ffffffa0"), Color::hex("#ffffff00")}));
                box(c, x, y, w, h, h / 2,
                    lit ? ramp(y, y + h, {"#ffffff", "#e6e6e6"}) : Source(Color::hex("#ffffff40")),
                    lit ? Source("#3a1e08") : Source(Color::hex("#3a1e0870")), weight::detail);
                if (lit) box(c, x + 6, y + 3, w - 12, 10, 5, "#ffffffc0");
                const TextStyle word{.size = 22,
                                     .fill = "#000000",
                                     .line = lit ? Source("#3a1e08") : Source("#3a1e0880"),
                                     .lineWidth = 4,
                                     .align = 0.5};
                text(c, label, mid, base, word);
                cairo_save(c);
                cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
                text(c, label, mid, base, {.size = 22, .fill = "#000000", .align = 0.5});
                cairo_restore(c);
                if (!lit) text(c, label, mid, base, {.size = 22, .fill = Color::hex("#ffffff50"), .align = 0.5});
            }};
}

void clockPlate(cairo_t* c) {
    const double w = 344, h = 640;
    shadow(c, 10, 0, 6, Color::hex("#00000040"), [&] { box(c, 10, 10, w - 20, h - 20, 44, "#000000"); });
    box(c, 10, 10, w - 20, h - 20, 44, ramp(10, h - 10, {Color::hex("#fff6e8d8"), Color::hex("#ffe9c4d0")}),
        Color::hex("#663300b0"), weight::object);
    box(c, 22, 20, w - 44, 40, 20, "#ffffff50");
    // Soft grooves between the date, the hours, the minutes and the seconds.
    for (double y : {118.0, 270.0, 426.0, 560.0}) box(c, 46, y, w - 92, 4, 2, "#a8642e30");
}

// The ringing screen: a dark veil with a bell swinging between two ringing arcs.
void ringingScreen(cairo_t* c) {
    const double w = 640, h = 960;
    box(c, 0, 0, w, h, 0, ramp(0, h, {Color::hex("#2a1848e8"), Color::hex("#3a2050e0"), Color::hex("#2a1848e8")}));
    for (int i = 0; i < 26; ++i) {
        const double x = std::fmod(i * 197.0, w), y = std::fmod(i * 131.0, 330) + 20;
        star(c, x, y, 4 + (i % 3) * 2, 1.6, 4, Color::hex("#ffe8a0").withAlpha(0.6));
    }
    At bell(c, w / 2, 200, 1.05, 0, -12);
    oval(c, 0, 0, 150, 150, glow(0, 0, 150, {Color::hex("#ffd77a70"), Color::hex("#ffd77a00")}));
    for (int side : {-1, 1})
        for (int arc = 0; arc < 3; ++arc) {
            cairo_new_path(c);
            const double middle = side > 0 ? 0 : std::numbers::pi;
            cairo_arc(c, 0, 0, 112 + arc * 22, middle - 0.6, middle + 0.6);
            paint(c, nullptr, Color::hex("#fff6e8").withAlpha(0.8 - arc * 0.22), 6);
        }
    path(c, "M -80 50 C -80 -30 -60 -90 0 -92 C 60 -90 80 -30 80 50 L 96 70 L -96 70 Z",
         ramp(-92, 70, {"#ffe27a", gold, "#e8a82a"}), ink, weight::object);
    path(c, "M -50 40 C -52 -20 -40 -66 -8 -74", {}, "#ffffff90", 6);
    oval(c, 0, 86, 20, 18, "#e8a82a", ink, weight::object);
    box(c, -14, -112, 28, 24, 10, "#e8a82a", ink, weight::object);
}

void bar(cairo_t* c, double w, double h, bool top) {
    const double r = 34;
    box(c, -20, top ? -r : 0, w + 40, h + r, r, ramp(0, h, {Color::hex("#a8642ef0"), Color::hex("#8a4e22f0")}), ink,
        weight::object);
    box(c, 0, top ? h - 12 : 8, w, 4, 2, "#ffffff30");
}

Picture menuButton(const std::string& name, const std::string& label, const char* color, bool pressed,
                   void (*icon)(cairo_t*)) {
    return {name, 200, 112, 2, [=](cairo_t* c) {
                button(c, 4, 4, 192, 96, Color::hex(color), pressed ? Press::Down : Press::Up, [&] {
                    {
                        At here(c, -58, 0, 0.9);
                        icon(c);
                    }
                    text(c, label, 24, 13, {.size = 36, .fill = cream, .line = ink, .lineWidth = 6, .align = 0.5});
                });
            }};
}

// Three sliders: the clock's looks.
void slidersIcon(cairo_t* c) {
    for (int i = 0; i < 3; ++i) {
        box(c, -22, -20 + i * 18 - 3, 44, 6, 3, cream, ink, weight::fine);
        oval(c, -12 + i * 12, -20 + i * 18, 8, 8, gold, ink, weight::detail);
    }
}
// An alarm clock with its two bells.
void alarmIcon(cairo_t* c) {
    oval(c, -15, -19, 10, 8, gold, ink, weight::detail);
    oval(c, 15, -19, 10, 8, gold, ink, weight::detail);
    oval(c, 0, 2, 22, 22, cream, ink, weight::object);
    path(c, "M 0 2 L 0 -11 M 0 2 L 9 8", {}, ink, weight::detail);
}

Picture roundButton(const std::string& name, const char* color, bool pressed, int kind) {
    return {name, 240, 250, 2, [=](cairo_t* c) {
                const double sink = pressed ? 6 : 0;
                oval(c, 120, 128, 110, 110, Color::hex(color).shade(-0.35), ink, weight::object);
                oval(c, 120, 120 + sink, 110, 110, ramp(10, 230, {Color::hex(color).shade(0.35), Color::hex(color)}),
                     ink, weight::object);
                oval(c, 120, 64 + sink, 66, 28, "#ffffff40");
                At here(c, 120, 110 + sink);
                if (kind == 0) {
                    // Snooze: a sleeping moon and its z's.
                    path(c, "M 6 -52 C -30 -50 -44 -10 -30 16 C -16 40 22 40 36 22 C 6 24 -12 -4 6 -52 Z", gold, ink,
                         weight::object);
                    text(c, "z", 26, -26, {.size = 30, .fill = cream, .line = ink, .lineWidth = 5, .align = 0.5});
                    text(c, "z", 46, -48, {.size = 22, .fill = cream, .line = ink, .lineWidth = 4, .align = 0.5});
                    text(c, "SNOOZE", 0, 80, {.size = 30, .fill = cream, .line = ink, .lineWidth = 6, .align = 0.5});
                } else {
                    // Stop: a bell with a bar across it.
                    path(c, "M -30 20 C -30 -14 -22 -40 0 -42 C 22 -40 30 -14 30 20 L 38 30 L -38 30 Z", gold, ink,
                         weight::object);
                    oval(c, 0, 36, 8, 7, gold, ink, weight::detail);
                    path(c, "M -44 -40 L 44 44", {}, ink, 14);
                    path(c, "M -44 -40 L 44 44", {}, cream, 7);
                    text(c, "STOP", 0, 80, {.size = 32, .fill = cream, .line = ink, .lineWidth = 6, .align = 0.5});
                }
            }};
}

Picture wideButton(const std::string& name, const std::string& label, const char* color, bool pressed) {
    return {name, 232, 104, 2, [=](cairo_t* c) {
                button(c, 4, 4, 224, 88, Color::hex(color), pressed ? Press::Down : Press::Up, [&] {
                    text(c, label, 0, 13, {.size = 38, .fill = cream, .line = ink, .lineWidth = 6, .align = 0.5});
                });
            }};
}

}  // namespace

std::vector<Picture> clockPictures() {
    std::vector<Picture> p;
    // The face itself is only the frame of reference for what is on it; its plate is a picture of its own.
    p.push_back({"Time_Bg.png", 640, 1136, 0.05, [](cairo_t*) {}});
    p.push_back({"watch_elements/clock_plate.png", 344, 640, 2, clockPlate});
    for (int d = 0; d <= 9; ++d) {
        p.push_back(clockDigit("watch_elements/hour_numbers/hour_" + std::to_string(d) + ".png", d, 120, 150, 140));
        p.push_back(clockDigit("watch_elements/date_numbers/date_" + std::to_string(d) + ".png", d, 50, 60, 46));
        p.push_back(wheelDigit(d));
    }
    const char* months[] = {"january", "february", "march",     "april",   "may",      "june",
                            "july",    "august",   "september", "october", "november", "december"};
    const char* days[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    const auto upper = [](std::string s) {
        for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    };
    for (const char* m : months)
        p.push_back(
            dateText(std::string("watch_elements/texts/months/") + m + ".png", upper(std::string(m).substr(0, 3))));
    for (const char* d : days)
        p.push_back(dateText(std::string("watch_elements/texts/days/") + d + ".png", upper(d), 140));
    const std::string lamps = "watch_elements/am_pm_int/";
    p.push_back(lamp(lamps + "int.png", "24H", 76, true));
    p.push_back(lamp(lamps + "int_off.png", "24H", 76, false));
    p.push_back(lamp(lamps + "am.png", "AM", 58, true));
    p.push_back(lamp(lamps + "am_off.png", "AM", 58, false));
    p.push_back(lamp(lamps + "pm.png", "PM", 58, true));
    p.push_back(lamp(lamps + "pm_off.png", "PM", 58, false));
    p.push_back({"watch_elements/top_pad.png", 640, 200, 2, [](cairo_t* c) { bar(c, 640, 200, true); }});
    p.push_back({"watch_elements/bottom_pad.png", 640, 160, 2, [](cairo_t* c) {
                     At flip(c, 0, 160, 1, -1);
                     bar(c, 640, 160, true);
                 }});
    for (bool pressed : {false, true}) {
        const std::string sel = pressed ? "_sel" : "";
        p.push_back(menuButton("buttons/mode" + sel + ".png", "Mode", teal, pressed, slidersIcon));
        p.push_back(menuButton("buttons/alarm" + sel + ".png", "Alarm", orange, pressed, alarmIcon));
        p.push_back(wideButton("buttons/set_button" + sel + ".png", "OK", green, pressed));
        p.push_back(wideButton("buttons/cancel_button" + sel + ".png", "Cancel", pink, pressed));
        p.push_back(roundButton("buttons/snooze" + sel + ".png", plum, pressed, 0));
        p.push_back(roundButton("buttons/alarm_off" + sel + ".png", "#f0604a", pressed, 1));
    }
    p.push_back({"alarmset/snooze_bg.png", 640, 960, 1, ringingScreen});
    return p;
}

}  // namespace watch

BAKE_GROUP("watch") {
    out.pictures(watch::clockPictures());
    out.pictures(watch::panelPictures());
    for (const bake::Sound& sound : watch::watchSounds()) out.sound(sound);
}
