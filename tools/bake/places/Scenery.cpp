/*
 * Draws the pieces of an outdoor picture, from houses and shop fronts to trees, grass and
 * fireflies, straight onto the caller's cairo context. Solid things take their colours through
 * lit() with the picture's Light, while lit windows, lamps and fireflies glow in fixed colours.
 * Functions with a seed build their own noise source from it, so the order of their random draws
 * is part of the result. Those with a far value drop outlines and fine detail around 0.5. No state
 * is kept between calls, and later shapes cover earlier ones, so a scene is built from back to
 * front.
 */
#include "places/Scenery.h"

#include <cmath>

#include "kit/Props.h"
#include "kit/Synth.h"

namespace places {

using namespace bake;

namespace {

// A pane glows only if it is switched on and the light has lamps; otherwise it is tinted glass,
// with a glint by day. Above 0.5 far it loses its outline, and from 0.5 on also its crossbars.
void windowPane(cairo_t* c, const Light& light, double x, double y, double w, double h, bool on, double far) {
    const Color frame = lit(light, palette::cream, far);
    if (on && light.lamps) {
        // The halo goes down before the pane, so the glow spreads around the window and not over
        // it.
        halo(c, x + w / 2, y + h / 2, std::max(w, h) * 1.3, Color::hex("#ffcf6a"),
             light.time == Time::Night ? 0.35 : 0.2);
        box(c, x, y, w, h, 3, ramp(y, y + h, {"#fff0a8", "#ffc45c"}), far > 0.5 ? Source{} : Source(frame), 2.5);
    } else {
        const Color glass = lit(light, light.time == Time::Day ? "#a8dcf6" : "#6c78a8", far);
        box(c, x, y, w, h, 3, ramp(y, y + h, {glass.shade(0.3), glass}), far > 0.5 ? Source{} : Source(frame), 2.5);
        if (light.time == Time::Day)
            path(c,
                 "M " + std::to_string(x + w * 0.2) + " " + std::to_string(y + h * 0.7) + " L " +
                     std::to_string(x + w * 0.6) + " " + std::to_string(y + h * 0.2),
                 {}, Color::hex("#ffffff").withAlpha(0.6), 2.5);
    }
    if (far < 0.5) {
        cairo_move_to(c, x + w / 2, y);
        cairo_line_to(c, x + w / 2, y + h);
        cairo_move_to(c, x, y + h / 2);
        cairo_line_to(c, x + w, y + h / 2);
        paint(c, {}, frame, 2);
    }
}

// Which windows are lit: a few at dusk, most at night.
bool windowOn(const Light& light, synth::Noise& noise) {
    // The roll is taken even by day, when its value is not used, so the noise runs on equally in
    // each light. A window keeps its roll across pictures of one place: 0.2 is lit at dusk and at
    // night, 0.5 only at night, 0.9 in neither.
    const double roll = noise.uniform();
    return light.time == Time::Night ? roll < 0.75 : light.time == Time::Dusk ? roll < 0.35 : false;
}

// An empty source means no outline. The limit is the same as in windowPane, so walls and panes
// lose their lines together.
Source edge(const Light& light, double far) {
    return far > 0.5 ? Source{} : Source(lit(light, palette::ink));
}

}  // namespace

void house(cairo_t* c, const Light& light, double x, double y, double w, double h, const char* wall, const char* roof,
           int seed, double far) {
    // The first draw picks the chimney's side and the next three light the windows: left, right,
    // attic. Another draw in between would change the look of existing houses.
    synth::Noise noise{static_cast<uint64_t>(seed)};
    const Source line = edge(light, far);
    const Color wallColor = lit(light, wall, far);
    box(c, x, y - h, w, h, 2, ramp(y - h, y, {wallColor.shade(0.08), wallColor.shade(-0.08)}), line, 3);
    // The roof adds 0.55 h above the walls: with y = 500 and h = 100 the walls span 400 to 500 and
    // the ridge is at 345. The eaves hang 12 points out on both sides and start 4 below the wall's
    // top, hiding the join.
    const double peak = h * 0.55;
    path(c,
         "M " + std::to_string(x - 12) + " " + std::to_string(y - h + 4) + " L " + std::to_string(x + w / 2) + " " +
             std::to_string(y - h - peak) + " L " + std::to_string(x + w + 12) + " " + std::to_string(y - h + 4) + " Z",
         ramp(y - h - peak, y - h, {lit(light, roof, far).shade(0.1), lit(light, roof, far).shade(-0.15)}), line, 3);
    // A chimney on one side.
    const double cx = x + w * (noise.uniform() < 0.5 ? 0.22 : 0.7);
    box(c, cx, y - h - peak * 0.75, w * 0.1, peak * 0.45, 1, lit(light, "#b06a4a", far), line, 2.5);
    // For w = 200 a pane is 40 wide; the lower two span 28 to 68 and 132 to 172, so both margins
    // are 28.
    const double pane = w * 0.2;
    windowPane(c, light, x + w * 0.14, y - h * 0.72, pane, pane * 1.1, windowOn(light, noise), far);
    windowPane(c, light, x + w * 0.66, y - h * 0.72, pane, pane * 1.1, windowOn(light, noise), far);
    windowPane(c, light, x + w * 0.4, y - h - peak * 0.45, pane * 0.9, pane * 0.8, windowOn(light, noise), far);
    // The door.
    box(c, x + w * 0.4, y - h * 0.45, w * 0.2, h * 0.45, 6, lit(light, "#a8642e", far), line, 2.5);
    oval(c, x + w * 0.56, y - h * 0.22, 2, 2, lit(light, palette::gold, far));
}

// A non-null awning is the colour of the shop's stripes and turns the lowest 0.3 h into a shop
// front; null gives windows down to the ground. w must be above zero, since the step between
// window rows grows with it.
void building(cairo_t* c, const Light& light, double x, double y, double w, double h, const char* wall, int seed,
              double far, const char* awning) {
    synth::Noise noise{static_cast<uint64_t>(seed)};
    const Source line = edge(light, far);
    const Color wallColor = lit(light, wall, far);
    box(c, x, y - h, w, h, 3, ramp(y - h, y, {wallColor.shade(0.06), wallColor.shade(-0.1)}), line, 3);
    box(c, x - 6, y - h - 12, w + 12, 14, 3, lit(light, Color::hex(wall).shade(-0.25), far), line, 2.5);
    // At least two columns, however narrow the house: w = 200 gives 4 cells of 50 with panes of
    // 25, w = 60 gives 2 cells of 30.
    const int columns = std::max(2, int(w / 46));
    const double cell = w / columns, pane = cell * 0.5;
    const double groundFloor = awning ? h * 0.3 : 0;
    // Rows start 24 below the wall's top and stop while a pane still clears the ground floor by 8.
    // With y = 1000, h = 300 and w = 200 there are 4 rows above a shop and 5 without one.
    for (double row = y - h + 24; row + pane * 1.3 < y - groundFloor - 8; row += pane * 1.9)
        for (int col = 0; col < columns; ++col)
            windowPane(c, light, x + cell * col + (cell - pane) / 2, row, pane, pane * 1.3, windowOn(light, noise),
                       far);
    if (awning) {
        const double top = y - groundFloor;
        // The shop window takes no roll: it is lit whenever the lamps are. It ends 8 above the
        // ground, and its height of groundFloor - 38 is positive only for h above about 127.
        windowPane(c, light, x + w * 0.1, top + 30, w * 0.45, groundFloor - 38, light.lamps, far);
        box(c, x + w * 0.64, top + 24, w * 0.24, groundFloor - 24, 6, lit(light, "#a8642e", far), line, 2.5);
        // A striped awning over the shop window.
        const int stripes = 7;
        // Even stripes take the awning's colour, and with seven of them both ends do. The
        // scalloped hem sags to top + 32, over the upper edges of the window and door drawn before
        // it.
        for (int i = 0; i < stripes; ++i) {
            const double sx = x + w * i / stripes, sw = w / stripes;
            path(c,
                 "M " + std::to_string(sx) + " " + std::to_string(top) + " L " + std::to_string(sx + sw) + " " +
                     std::to_string(top) + " L " + std::to_string(sx + sw) + " " + std::to_string(top + 26) + " C " +
                     std::to_string(sx + sw * 0.7) + " " + std::to_string(top + 34) + " " +
                     std::to_string(sx + sw * 0.3) + " " + std::to_string(top + 34) + " " + std::to_string(sx) + " " +
                     std::to_string(top + 26) + " Z",
                 lit(light, i % 2 ? palette::cream : awning, far));
        }
        // Drawn last, so the rail covers the straight upper edge of the stripes.
        box(c, x - 2, top - 4, w + 4, 8, 3, lit(light, Color::hex(awning).shade(-0.3), far), line, 2.5);
    }
}

void lampPost(cairo_t* c, const Light& light, double x, double y, double scale) {
    // From here the origin is the foot of the post and heights are negative, so the whole lamp
    // scales about the point where it stands.
    At at(c, x, y, scale);
    const Source line = lit(light, palette::ink);
    box(c, -5, -190, 10, 190, 3, lit(light, "#4a5a6a"), line, 2.5);
    box(c, -12, -12, 24, 12, 3, lit(light, "#4a5a6a"), line, 2.5);
    // Laid down before the lantern, which stays crisp in front of its own glow.
    if (light.lamps) halo(c, 0, -206, light.time == Time::Night ? 110 : 70, Color::hex("#ffd77a"), 0.55);
    path(c, "M -18 -192 L 18 -192 L 12 -222 L -12 -222 Z",
         light.lamps ? ramp(-222, -192, {"#fff4c0", "#ffcf5a"}) : Source(lit(light, "#dff2fa")), line, 2.5);
    path(c, "M -22 -222 L 22 -222 L 0 -240 Z", lit(light, "#4a5a6a"), line, 2.5);
}

void fence(cairo_t* c, const Light& light, double y, double width) {
    const Color wood = lit(light, "#d8a46a"), dark = lit(light, "#b07a44");
    const Source line = lit(light, palette::ink);
    // The rails run 10 points past both ends, which puts their end outlines outside the given
    // width. The pickets come after and cover them.
    box(c, -10, y - 62, width + 20, 12, 3, dark, line, 2.5);
    box(c, -10, y - 30, width + 20, 12, 3, dark, line, 2.5);
    // Pickets are 28 wide every 44, leaving gaps of 16. The last may pass the end: for width 640
    // it starts at 624 and reaches 652.
    for (double x = 8; x < width; x += 44)
        path(c,
             "M " + std::to_string(x) + " " + std::to_string(y) + " L " + std::to_string(x) + " " +
                 std::to_string(y - 78) + " L " + std::to_string(x + 14) + " " + std::to_string(y - 92) + " L " +
                 std::to_string(x + 28) + " " + std::to_string(y - 78) + " L " + std::to_string(x + 28) + " " +
                 std::to_string(y) + " Z",
             ramp(y - 92, y, {wood.shade(0.1), wood}), line, 2.5);
}

void haystack(cairo_t* c, const Light& light, double x, double y, double scale) {
    At at(c, x, y, scale);
    groundShadow(c, 0, 0, 70, 12, 0.2);
    path(c, "M -66 0 C -70 -60 -40 -104 0 -106 C 40 -104 70 -60 66 0 Z",
         ramp(-106, 0, {lit(light, "#ffe08a"), lit(light, "#e0a848")}), lit(light, palette::ink), 3);
    // Each straw bends inwards as it rises, ending at 0.3 of its starting offset: from 40 at the
    // foot to 12 near the top.
    for (double dx : {-40.0, -14.0, 14.0, 40.0})
        path(c,
             "M " + std::to_string(dx) + " -8 C " + std::to_string(dx * 0.9) + " -40 " + std::to_string(dx * 0.6) +
                 " -70 " + std::to_string(dx * 0.3) + " -96",
             {}, lit(light, "#c8903a"), 2);
}

void litTree(cairo_t* c, const Light& light, double x, double y, double scale, const char* leaf, double far) {
    // The shadow is drawn outside the tree's own scaling, so its size is multiplied by hand. From
    // 0.5 far on it is left out.
    if (far < 0.5) groundShadow(c, x, y, 60 * scale, 10 * scale, 0.18);
    tree(c, x, y, scale, lit(light, leaf, far), far >= 0.5);
}

void litPine(cairo_t* c, const Light& light, double x, double y, double scale, const char* leaf, double far) {
    pine(c, x, y, scale, lit(light, leaf, far), far >= 0.5);
}

void litBush(cairo_t* c, const Light& light, double x, double y, double scale, const char* leaf) {
    bush(c, x, y, scale, lit(light, leaf));
}

void meadowDetail(cairo_t* c, const Light& light, double top, double bottom, int count, int seed, bool flowers) {
    synth::Noise noise{static_cast<uint64_t>(seed)};
    const char* petals[] = {palette::cream, "#ffd0e0", "#fff0a0", "#d8c8ff"};
    for (int i = 0; i < count; ++i) {
        // Scattered across 8 to 632, leaving a small margin at both sides of the 640-point
        // picture.
        const double x = 8 + noise.uniform() * 624, y = top + noise.uniform() * (bottom - top);
        // Keep the kitten's own patch clear.
        if (std::abs(x - 320) < 120 && y > 900 && y < 1010) continue;
        // Size grows from 0.7 at the top of the band to 1.3 at the bottom, so nearer plants look
        // larger. bottom must differ from top, as it divides here. Plants skipped above are not
        // replaced, so fewer than count may appear.
        const double size = 0.7 + 0.6 * (y - top) / (bottom - top);
        // Without flowers no roll is taken here, so one seed scatters plants differently with and
        // without them. The % 4 keeps the colour index in range even for a roll of exactly 1.
        if (flowers && noise.uniform() < 0.3)
            flower(c, x, y, 3.2 * size, lit(light, petals[int(noise.uniform() * 4) % 4]));
        else
            grassTuft(c, x, y, size, lit(light, "#3c7848"));
    }
}

// Takes no Light: the colours are fixed, as these are light sources themselves.
void fireflies(cairo_t* c, double top, double bottom, int count, int seed) {
    synth::Noise noise{static_cast<uint64_t>(seed)};
    for (int i = 0; i < count; ++i) {
        const double x = noise.uniform() * 640, y = top + noise.uniform() * (bottom - top);
        halo(c, x, y, 12, Color::hex("#f4ff9a"), 0.6);
        oval(c, x, y, 2.2, 2.2, "#fbffd8");
    }
}

void kittenPatch(cairo_t* c, double x, double y, const Source& fill) {
    // (x, y) is the centre, and the patch is 380 by 92 across. The caller's fill decides how soft
    // its edge is.
    oval(c, x, y, 190, 46, fill);
}

}  // namespace places
