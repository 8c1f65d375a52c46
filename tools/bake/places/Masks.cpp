// The places as the alarm clock shows them: its own default place, the kitten's front garden before the house,
// and every place at a quarter of its size, which the clock lays over the ends of its scrolling lists so that
// they seem to pass behind the picture. Black is drawn at an eighth.
#include <string>

#include "kit/Bake.h"
#include "kit/Props.h"
#include "places/Scenery.h"

namespace {

using namespace bake;
using namespace places;

constexpr double kWidth = 640, kHeight = 1136;
constexpr Time kTimes[] = {Time::Dusk, Time::Day, Time::Night};

// The kitten's own garden: the front of its house with the door ajar, a path over the lawn, a bench under the
// window and a tree with a swing, lit from the windows after dark.
void frontGarden(cairo_t* c, const Light& l) {
    sky(c, l, kWidth, 620, 520, 91);
    hills(c, kWidth, 560, 50, lit(l, "#a4c8a4", 0.85), 31);
    litTree(c, l, 600, 640, 0.6, "#6cb45e", 0.6);
    ground(c, kWidth, 660, kHeight, 6, 12, ramp(660, kHeight, {lit(l, "#94cf72"), lit(l, "#5aa852")}),
           lit(l, "#3c7048"));
    // The house fills the left and middle, its door at the end of the path.
    house(c, l, 40, 820, 420, 300, "#ffe6c0", "#d0604e", 95);
    box(c, 205, 700, 90, 120, 12, lit(l, "#a8642e"), lit(l, palette::ink), 3);
    box(c, 213, 708, 36, 104, 8, lit(l, "#8a4e22"));
    oval(c, 282, 764, 5, 5, lit(l, palette::gold), lit(l, palette::ink), 1.5);
    if (l.lamps) {
        // Light through the door left ajar, and a lamp over it.
        path(c, "M 249 708 L 287 708 L 287 812 L 249 812 Z", Color::hex("#ffd77a").withAlpha(0.8));
        halo(c, 250, 680, 70, Color::hex("#ffe6a0"), 0.5);
    }
    oval(c, 250, 684, 10, 10, l.lamps ? Source(Color::hex("#fff3c0")) : Source(lit(l, "#f6efe0")), lit(l, palette::ink),
         2);
    // The path from the door to the front.
    path(c, "M 214 820 L 286 820 L 380 1136 L 120 1136 Z", ramp(820, kHeight, {lit(l, "#e8d8bc"), lit(l, "#cbb894")}),
         lit(l, "#9c8866"), 2.5);
    for (double y = 860; y < kHeight; y += 60) {
        const double t = (y - 820) / (kHeight - 820);
        box(c, 250 - 20 - 60 * t, y, 40 + 120 * t, 6, 3, lit(l, "#bfae8a").withAlpha(0.7));
    }
    // A bench under the window, and flowers along the wall.
    box(c, 330, 790, 110, 14, 5, lit(l, palette::wood), lit(l, palette::ink), 2.5);
    box(c, 338, 804, 10, 26, 3, lit(l, "#8a4e22"), lit(l, palette::ink), 2);
    box(c, 422, 804, 10, 26, 3, lit(l, "#8a4e22"), lit(l, palette::ink), 2);
    for (double x = 60; x < 200; x += 28) flower(c, x, 830, 8, lit(l, x < 120 ? palette::pink : palette::gold));
    // The swing tree on the right.
    litTree(c, l, 560, 980, 1.2, "#5aa85c");
    path(c, "M 520 760 L 520 900 M 580 760 L 580 900", {}, lit(l, "#7a4a28"), 3);
    box(c, 506, 896, 88, 14, 5, lit(l, palette::wood), lit(l, palette::ink), 2.5);
    kittenPatch(c, 190, 985, lit(l, "#70b458").withAlpha(0.45));
    meadowDetail(c, l, 900, 1120, 40, 17, true);
    if (l.time == Time::Night) fireflies(c, 760, 1000, 16, 93);
}

void drawWhole(cairo_t* c, const std::string& place, Time time) {
    if (place == "default")
        frontGarden(c, light(time));
    else
        drawPlace(c, place, time);
}

const char* timeName(Time time) {
    return time == Time::Dusk ? "dawn" : time == Time::Day ? "day" : "night";
}

}  // namespace

BAKE_GROUP("place-masks") {
    Sheet home{"mainscreen_default_bg-iphone5", {}};
    for (Time time : kTimes)
        home.frames.push_back({std::string("default_") + timeName(time) + ".png", kWidth, kHeight, 1.5,
                               [time](cairo_t* c) { frontGarden(c, light(time)); }});
    out.sheet(home);

    std::vector<Picture> masks;
    for (const char* place : {"default", "garden", "field", "lake", "road", "town", "forest"})
        for (Time time : kTimes) {
            const std::string name =
                std::string("top_bottom_mask/") + place + "/big/" + place + "_" + timeName(time) + ".png";
            masks.push_back({name, kWidth / 4, kHeight / 4, 2, [place = std::string(place), time](cairo_t* c) {
                                 cairo_scale(c, 0.25, 0.25);
                                 drawWhole(c, place, time);
                             }});
        }
    masks.push_back({"top_bottom_mask/black/black.png", kWidth / 8, kHeight / 8, 1, [](cairo_t* c) {
                         cairo_set_source_rgb(c, 0, 0, 0);
                         cairo_paint(c);
                     }});
    out.pictures(masks);
}
