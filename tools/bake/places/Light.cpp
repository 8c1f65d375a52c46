/*
 * Sets the colours of a scene by the time of day and paints the sky, glow and rolling ground that
 * outdoor pictures share. A caller takes a Light from light(), hands it to sky() and runs its own
 * colours through lit() before drawing with them. sky() and ground() start their noise afresh from
 * the seed they are given, so an equal seed repeats the same stars or humps. Later shapes cover
 * earlier ones.
 */
#include "places/Light.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "kit/Synth.h"

namespace places {

using namespace bake;

const Light& light(Time time) {
    static const Light kDusk{Time::Dusk,
                             Color::hex("#6d62c4"),
                             Color::hex("#e58bb4"),
                             Color::hex("#ffb884"),
                             Color::hex("#ffe6a0"),
                             Color::hex("#f08a9a"),
                             0.22,
                             0.12,
                             Color::hex("#e8a2bc"),
                             Color::hex("#ffd9a0"),
                             true};
    static const Light kDay{Time::Day,
                            Color::hex("#5fb4ee"),
                            Color::hex("#8ccdf4"),
                            Color::hex("#c4e8fa"),
                            Color::hex("#eef9ff"),
                            Color::hex("#fffbe8"),
                            0.0,
                            0.0,
                            Color::hex("#cfe8f4"),
                            Color::hex("#bfe6fa"),
                            false};
    static const Light kNight{Time::Night,
                              Color::hex("#0c1236"),
                              Color::hex("#18225a"),
                              Color::hex("#2c3a78"),
                              Color::hex("#46508e"),
                              Color::hex("#22306e"),
                              0.55,
                              0.35,
                              Color::hex("#3a4886"),
                              Color::hex("#ffd66b"),
                              true};
    return time == Time::Dusk ? kDusk : time == Time::Day ? kDay : kNight;
}

// t is not clamped: 0 gives a, 1 gives b, and values outside run past them. Alpha is blended too.
Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color lit(const Light& light, Color color, double far) {
    Color shown = mix(color, light.ambient, light.ambientShare).shade(-light.dim);
    // Haze goes on after the dimming, so the distance colour itself is not darkened. A far of 0.6
    // gives a haze share of 0.45, and even at 1 a quarter of the thing's own colour stays.
    shown = mix(shown, light.haze, std::clamp(far, 0.0, 1.0) * 0.75);
    // The mixes pulled alpha towards that of the light's colours, so the thing's own transparency
    // is put back.
    shown.a = color.a;
    return shown;
}

Color lit(const Light& light, const char* hex, double far) {
    return lit(light, Color::hex(hex), far);
}

void halo(cairo_t* c, double x, double y, double radius, Color color, double strength) {
    oval(c, x, y, radius, radius, glow(x, y, radius, {color.withAlpha(strength), color.withAlpha(0)}));
}

void sky(cairo_t* c, const Light& light, double width, double horizon, double sunX, int seed) {
    box(c, 0, 0, width, horizon + 80, 0,
        ramp(0, horizon, {light.skyTop, light.skyUpper, light.skyLower, light.skyHorizon}));
    synth::Noise noise{static_cast<uint64_t>(seed)};
    switch (light.time) {
    case Time::Day: {
        // By day sunX is not used: at width 640 the sun stands at x 524.8.
        const double x = width * 0.82, y = horizon * 0.3;
        halo(c, x, y, 150, Color::hex("#ffffff"), 0.45);
        oval(c, x, y, 46, 46, ramp(y - 46, y + 46, {"#fffbe0", "#ffe58a"}));
        break;
    }
    case Time::Dusk: {
        // The centre is 40 above the horizon and the radius 62, so the lowest 22 points wait for
        // the land to cover them.
        const double y = horizon - 40;
        for (auto [r, a] : {std::pair{190.0, 0.16}, {130.0, 0.22}, {92.0, 0.3}})
            oval(c, sunX, y, r, r, Color::hex("#fff0b8").withAlpha(a));
        oval(c, sunX, y, 62, 62, ramp(y - 62, y + 62, {"#fff8d8", "#ffd27a"}));
        break;
    }
    case Time::Night: {
        for (int i = 0; i < 90; ++i) {
            // The power crowds the stars towards the top: a draw of 0.5 lands at about 0.34 of the
            // horizon's height.
            const double x = noise.uniform() * width, y = std::pow(noise.uniform(), 1.4) * horizon * 0.9;
            const double r = 0.8 + 1.6 * noise.uniform() * noise.uniform();
            oval(c, x, y, r, r, Color::hex("#fff6d8").withAlpha(0.45 + 0.5 * noise.uniform()));
        }
        const double y = horizon * 0.3;
        halo(c, sunX, y, 170, Color::hex("#dfe6ff"), 0.3);
        // A crescent: the moon's disc without the part in the earth's shadow. No star shines through the
        // shadow, so the sky is laid again there first; the disc is then drawn with the shadow cut out of it,
        // which leaves no lit rim around the shadow's edge.
        cairo_save(c);
        cairo_arc(c, sunX, y, 44, 0, 2 * std::numbers::pi);
        cairo_clip(c);
        // A second clip narrows the first, so the patch fills just the overlap of moon and shadow.
        cairo_arc(c, sunX + 20, y - 10, 38, 0, 2 * std::numbers::pi);
        cairo_clip(c);
        box(c, 0, 0, width, horizon, 0,
            ramp(0, horizon, {light.skyTop, light.skyUpper, light.skyLower, light.skyHorizon}));
        halo(c, sunX, y, 170, Color::hex("#dfe6ff"), 0.3);
        cairo_restore(c);
        // The group is a layer of its own, so DEST_OUT erases from the disc alone; straight on the
        // picture it would cut through the sky. Popping it also brings back the former operator.
        cairo_push_group(c);
        oval(c, sunX, y, 44, 44, ramp(y - 44, y + 44, {"#fffbea", "#f2e6c0"}));
        cairo_set_operator(c, CAIRO_OPERATOR_DEST_OUT);
        cairo_arc(c, sunX + 20, y - 10, 38, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(c, 0, 0, 0, 1);
        cairo_fill(c);
        cairo_pop_group_to_source(c);
        cairo_paint(c);
        // The spots must stay off the shadow: the first is 48.7 from the shadow's centre, more
        // than 38 plus its own radius of 5.
        for (auto [dx, dy, r] : {std::tuple{-26.0, 6.0, 5.0}, {-18.0, 24.0, 3.5}, {-30.0, -14.0, 3.0}})
            oval(c, sunX + dx, y + dy, r, r, Color::hex("#e4d6ac"));
        break;
    }
    }
}

void ground(cairo_t* c, double width, double top, double bottom, double wave, int seed, const Source& fill,
            const Source& line) {
    synth::Noise noise{static_cast<uint64_t>(seed)};
    cairo_move_to(c, -10, top + wave * noise.white());
    const int humps = 3;
    double px = -10, py = top;
    for (int i = 1; i <= humps; ++i) {
        // For a width of 640 the humps end at x 210, 430 and 650. Starting and finishing 10
        // outside the picture keeps the side outlines out of sight.
        const double nx = (width + 20) * i / humps - 10, ny = top + wave * noise.white();
        cairo_curve_to(c, px + (nx - px) * 0.35, py - wave * noise.uniform(), px + (nx - px) * 0.65,
                       ny - wave * noise.uniform(), nx, ny);
        px = nx, py = ny;
    }
    cairo_line_to(c, width + 10, bottom);
    cairo_line_to(c, -10, bottom);
    cairo_close_path(c);
    paint(c, fill, line, 3);
}

}  // namespace places
