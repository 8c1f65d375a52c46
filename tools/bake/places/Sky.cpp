// What moves over the outdoor places: clouds for each light and the field's twinkling stars. The group that
// bakes the places is here too.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "kit/Bake.h"
#include "kit/Props.h"
#include "kit/Synth.h"
#include "places/Light.h"

namespace places {

// Declared outside the unnamed namespace below, because a declaration in there would name a
// different function with internal linkage.
std::vector<bake::Sheet> outdoorSheets();

namespace {

using namespace bake;

// Used by the clouds, streaks and stars. The wheels pass 1 instead; their canvases reach 1200
// points a side.
constexpr double kDensity = 1.5;

// A cloud of round puffs with a flat, shaded belly, filling w x h. `lumps` changes its outline.
void puffs(cairo_t* c, double w, double h, Color top, Color belly, int lumps, int seed) {
    synth::Noise noise{static_cast<uint64_t>(seed)};
    const double base = h * 0.78;
    std::vector<std::tuple<double, double, double>> blobs;
    for (int i = 0; i < lumps; ++i) {
        const double t = (i + 0.5) / lumps;
        // The sine makes the middle puffs the largest. Of four lumps, the outer ones have a radius
        // of about 0.30 h and the inner ones about 0.40 h, before the random part of up to 0.08 h.
        const double r = h * (0.22 + 0.2 * std::sin(t * std::numbers::pi) + 0.08 * noise.uniform());
        blobs.emplace_back(w * (0.1 + 0.8 * t), base - r * (0.55 + 0.3 * noise.uniform()), r);
    }
    // One ramp spans the whole cloud, not each puff, so overlapping puffs have the same colour at
    // the same height and read as one body.
    const Source fill = ramp(0, h, {top, top, belly});
    // All puffs and the belly are laid down before the highlights, or a later puff would cover its
    // neighbour's.
    for (auto [x, y, r] : blobs) oval(c, x, y, r, r, fill);
    // The corner radius is half the bar's height, so its ends are round. It fills the gaps between
    // the puffs along the base.
    box(c, w * 0.08, base - h * 0.2, w * 0.84, h * 0.2, h * 0.1, fill);
    // Light catches the upper side.
    for (auto [x, y, r] : blobs) oval(c, x - r * 0.15, y - r * 0.2, r * 0.6, r * 0.5, top.shade(0.35).withAlpha(0.5));
}

Picture cloudFrame(const std::string& name, double w, double h, const char* top, const char* belly, int lumps, int seed,
                   double alpha = 1) {
    // The drawing keeps copies of its arguments, as it can run after this call has returned. Of
    // top and belly only the pointers are copied, so pass string literals or text that lives as
    // long.
    return {name, w, h, kDensity, [=](cairo_t* c) {
                puffs(c, w, h, Color::hex(top).withAlpha(alpha), Color::hex(belly).withAlpha(alpha), lumps, seed);
            }};
}

// A long thin streak of cloud, as night and a low sun draw them: soft overlapping wisps with a lit upper rim.
Picture streakFrame(const std::string& name, double w, double h, const char* body, const char* rim, int seed) {
    return {name, w, h, kDensity, [=](cairo_t* c) {
                // Made inside the drawing, so that each run starts again from the seed and gives
                // the same streak.
                synth::Noise noise{static_cast<uint64_t>(seed)};
                const Color bodyColor = Color::hex(body), rimColor = Color::hex(rim);
                for (int i = 0; i < 7; ++i) {
                    // The ranges keep every wisp on the canvas: sideways they stay within 0.08 to
                    // 0.92 of w, and upright within 0.1 to 0.95 of h, so no soft edge is cut.
                    const double cx = w * (0.3 + 0.4 * noise.uniform()), cy = h * (0.4 + 0.25 * noise.uniform());
                    const double rx = w * (0.12 + 0.1 * noise.uniform()), ry = h * (0.18 + 0.12 * noise.uniform());
                    oval(c, cx, cy, rx, ry,
                         ramp(cy - ry, cy + ry,
                              {rimColor.withAlpha(0.9), bodyColor.withAlpha(0.85), bodyColor.withAlpha(0.55)}));
                }
            }};
}

// A wheel of small clouds about the centre, turning slowly behind the field's horizon.
Picture wheelFrame(const std::string& name, double radius, int count, double alpha, int seed) {
    // The clouds' centres lie on a circle of this radius, and the extra 160 leaves 80 points
    // outside it for the clouds themselves: radius 330 gives a canvas of 820.
    const double size = 2 * radius + 160;
    return {name, size, size, 1, [=](cairo_t* c) {
                synth::Noise noise{static_cast<uint64_t>(seed)};
                for (int i = 0; i < count; ++i) {
                    // The jitter is less than a third of the gap, so neighbours keep their order:
                    // nine clouds stand 40 degrees apart and shift by up to 12.
                    const double a = (i + 0.3 * noise.uniform()) * 2 * std::numbers::pi / count;
                    // The added quarter turn points each cloud's foot at the centre. At the top of
                    // the wheel the angle is 270 degrees, the turn comes to 360 and the cloud
                    // stands upright.
                    At at(c, size / 2 + radius * std::cos(a), size / 2 + radius * std::sin(a),
                          0.45 + 0.25 * noise.uniform(), 0, a * 180 / std::numbers::pi + 90);
                    cloud(c, 0, 0, 1, Color::hex("#ffffff").withAlpha(alpha));
                }
            }};
}

// A twinkle in ten frames: a point of light that opens into a four-pointed sparkle and closes again.
std::vector<Picture> starFrames(int n, double size, const char* color) {
    std::vector<Picture> frames;
    for (int f = 1; f <= 10; ++f) {
        // Opens from 0 in frame 1 to about 0.98 in frames 5 and 6 and back to 0 in frame 10, so
        // the twinkle repeats without a jump.
        const double open = std::sin((f - 1) / 9.0 * std::numbers::pi);
        // The frame number is padded to equal length: star 1 gives star10003.png for frame 3 and
        // star10010.png for frame 10.
        const std::string name = "star" + std::to_string(n) + "0" + (f < 10 ? "00" : "0") + std::to_string(f) + ".png";
        frames.push_back(
            {name, size, size, kDensity, [=](cairo_t* c) {
                 // Even when closed the sparkle keeps 0.3 of its reach: for size 30 the points
                 // grow from 4.5 to about 14.8.
                 const double m = size / 2, r = m * (0.3 + 0.7 * open);
                 // The glow fades to nothing exactly at the canvas's edge, so no square border
                 // shows.
                 oval(c, m, m, m, m,
                      glow(m, m, m, {Color::hex(color).withAlpha(0.35 * open), Color::hex(color).withAlpha(0)}));
                 star(c, m, m, r, r * 0.22, 4, Color::hex(color));
                 oval(c, m, m, 2 + 1.5 * open, 2 + 1.5 * open, Color::hex("#ffffff"));
             }});
    }
    return frames;
}

}  // namespace

}  // namespace places

using namespace bake;
using places::cloudFrame;
using places::streakFrame;

BAKE_GROUP("places") {
    // Each sheet is taken by value, because frames may be added to it before it is handed on.
    for (Sheet sheet : places::outdoorSheets()) {
        // The field's twinkling stars live beside its static ones.
        if (sheet.name == "mainscreen_stars_bg") {
            const char* colours[] = {"#fff6c8", "#ffffff", "#ffe8a0", "#e8f0ff", "#fff6c8", "#ffffff", "#ffe0c0"};
            // One colour for each star, so this count and the list must change together. The sizes
            // go round in threes: 30, 34, 26, then 30 again.
            for (int n = 1; n <= 7; ++n)
                for (Picture& frame : places::starFrames(n, 26 + 4 * (n % 3), colours[n - 1]))
                    sheet.frames.push_back(frame);
        }
        out.sheet(sheet);
    }

    // Each cloud has a seed of its own, which fixes its outline. Changing a seed or a lump count
    // reshapes that cloud alone.
    out.sheet({"mainscreen_garden_clouds",
               {cloudFrame("garden_dawn_clouds.png", 240, 120, "#ffd9dc", "#e8a0b8", 4, 1),
                cloudFrame("garden_day_cloud1.png", 340, 150, "#ffffff", "#dcecf8", 5, 2),
                cloudFrame("garden_day_cloud2.png", 300, 140, "#ffffff", "#d4e8f6", 4, 3),
                cloudFrame("garden_day_cloud3.png", 380, 160, "#ffffff", "#dcecf8", 5, 4),
                cloudFrame("garden_day_cloud4.png", 330, 170, "#ffffff", "#d8eaf8", 4, 5),
                cloudFrame("garden_day_cloud5.png", 360, 190, "#ffffff", "#dcecf8", 5, 6),
                cloudFrame("garden_day_cloud6.png", 300, 150, "#ffffff", "#d4e8f6", 4, 7),
                cloudFrame("garden_day_cloud7.png", 320, 170, "#ffffff", "#dcecf8", 4, 8),
                cloudFrame("garden_day_cloud8.png", 260, 120, "#eef6fc", "#cfe2f2", 4, 9, 0.8),
                streakFrame("garden_night_cloud1.png", 420, 110, "#3a4680", "#8a96c8", 10)}});
    out.sheet({"mainscreen_field_clouds1",
               {cloudFrame("field dawn cloud1.png", 300, 150, "#ffd0c8", "#e890a8", 5, 21),
                cloudFrame("field dawn cloud2.png", 280, 140, "#ffe0c0", "#f0a0a8", 4, 22)}});
    // Larger wheels carry more and fainter clouds. Along all three circles the centres stay about
    // 230 to 240 points apart.
    out.sheet({"mainscreen_field_clouds2",
               {places::wheelFrame("field_day_cloud1.png", 330, 9, 0.9, 31),
                places::wheelFrame("field_day_cloud2.png", 420, 11, 0.75, 32),
                places::wheelFrame("field_day_cloud3.png", 520, 14, 0.6, 33)}});
    out.sheet({"mainscreen_lake_clouds",
               {streakFrame("lake dawn cloud back1.png", 520, 130, "#c890c0", "#ffc8b0", 41),
                cloudFrame("lake dawn cloud front.png", 360, 140, "#ffd0d8", "#e898b8", 5, 42),
                cloudFrame("lake day cloud.png", 400, 170, "#ffffff", "#d8eaf8", 5, 43),
                streakFrame("lake night cloud.png", 480, 130, "#2c3870", "#7884bc", 44)}});
    out.sheet({"mainscreen_town_clouds",
               {cloudFrame("cloud.png", 380, 150, "#ffd8c0", "#f0a0a8", 5, 51),
                cloudFrame("cloud1.png", 260, 130, "#ffffff", "#d8eaf8", 4, 52),
                cloudFrame("cloud2.png", 300, 140, "#ffffff", "#d4e8f6", 4, 53)}});
}
