// The six outdoor places of the home screen, each by dusk, day and night. The pictures are 640 x 1136 points;
// on shorter screens the middle 960 points show, so the sky's clouds and the kitten's patch (about y 900 to
// 1000, in front of everything) stay inside that band. A place in two layers has its sky and distance below
// and its foreground on top, with the clouds drifting between them.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "kit/Bake.h"
#include "kit/Props.h"
#include "kit/Synth.h"
#include "places/Scenery.h"

namespace places {
namespace {

using namespace bake;

constexpr double kWidth = 640, kHeight = 1136;
constexpr double kDensity = 1.5;
// This order is also the order of the frames that outdoorSheets() adds in its loop.
constexpr Time kTimes[] = {Time::Dusk, Time::Day, Time::Night};

// Turns a coordinate into text for a path string. std::to_string writes six decimals, so 320
// becomes 320.000000; the callers put the spaces between numbers themselves.
std::string num(double v) {
    return std::to_string(v);
}

// ---- Garden: a lawn behind the house, a fence, an apple tree and flower beds.

void gardenBack(cairo_t* c, const Light& l) {
    sky(c, l, kWidth, 660, 420, 11);
    // Far hills go first and take more haze: 0.85 gives a share of about 0.64, while the nearer
    // row at 0.6 gets 0.45.
    hills(c, kWidth, 600, 50, lit(l, "#9cc8a0", 0.85), 3);
    hills(c, kWidth, 640, 40, lit(l, "#88bc7c", 0.6), 8);
}

// The house, the apple tree and the fence stand in front of the clouds.
void gardenFront(cairo_t* c, const Light& l) {
    // Drawn from back to front, with two grounds. The first lies behind the house, the second is
    // laid after the fence and covers whatever reaches below its edge at about y 790. Nothing here
    // paints a sky, so the layer beneath shows through above the land.
    litTree(c, l, 560, 690, 0.8, "#6cb45e", 0.55);
    ground(c, kWidth, 700, kHeight, 6, 2, lit(l, "#8cc86a"));
    house(c, l, 380, 740, 190, 150, "#ffe0b0", "#d0584a", 5, 0.25);
    litTree(c, l, 110, 760, 1.15, "#5aa85c");
    // Apples, or their dark shapes by night.
    for (auto [x, y] : {std::pair{80.0, 600.0}, {140.0, 560.0}, {60.0, 650.0}, {170.0, 630.0}, {115.0, 520.0}})
        oval(c, x, y, 8, 8, lit(l, "#f0524a"), lit(l, palette::ink), 2);
    fence(c, l, 780, kWidth);
    ground(c, kWidth, 790, kHeight, 10, 4, ramp(780, kHeight, {lit(l, "#92d070"), lit(l, "#5aa852")}),
           lit(l, "#3c7048"));
    // Stepping stones up to the kitten's patch.
    for (auto [x, y, r] : {std::tuple{330.0, 840.0, 16.0}, {300.0, 870.0, 20.0}, {340.0, 1050.0, 30.0}})
        oval(c, x, y, r * 1.6, r * 0.7, lit(l, "#d8cfc0"), lit(l, "#a89c8a"), 2);
    kittenPatch(c, 320, 985, lit(l, "#6cb45a").withAlpha(0.5));
    // The side just picks x. Around x 70 the six flowers run from 10 to 130 in steps of 24, the
    // odd ones pink and 14 lower than the gold ones.
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? 70 : 570;
        litBush(c, l, x, 900, 1.3, "#4c9c50");
        for (int i = 0; i < 6; ++i)
            flower(c, x - 60 + i * 24, 905 + (i % 2) * 14, 6, lit(l, i % 2 ? palette::pink : palette::gold));
    }
    meadowDetail(c, l, 820, 1120, 60, 7, true);
    // The test is on the time and not on l.lamps, because lamps is also true at dusk and the
    // fireflies belong to the night alone.
    if (l.time == Time::Night) fireflies(c, 760, 940, 14, 9);
}

// ---- Field: a wide meadow with haystacks, a windmill and a mouse's hay bale at the right edge.

void fieldSky(cairo_t* c, const Light& l) {
    // Used for dusk and day. At night the field takes its plain sky from fieldNight() and its
    // stars and moon from fieldStars().
    sky(c, l, kWidth, 650, 300, 21);
}

// Paints the land without any sky, so it serves both as the top layer by dusk and day and as part
// of the single night picture. The horizon of 650 used for the sky lies behind its hills, so
// moving one means checking the other.
void fieldLand(cairo_t* c, const Light& l) {
    hills(c, kWidth, 610, 60, lit(l, "#a8c890", 0.9), 5);
    // A windmill on the far hill.
    {
        // While `at` lives, shapes are placed from the mill's foot, with up as negative y. At
        // scale 0.8 the cap's tip at -134 comes to about y 493 in the picture. The braces end this
        // before the nearer hills are drawn.
        At at(c, 150, 600, 0.8);
        const Color wall = lit(l, "#f0e0c8", 0.6), sail = lit(l, "#fff6e8", 0.6);
        path(c, "M -24 0 L -16 -110 L 16 -110 L 24 0 Z", wall);
        path(c, "M -20 -110 L 0 -134 L 20 -110 Z", lit(l, "#c86a4a", 0.6));
        for (int i = 0; i < 4; ++i) {
            // A fresh `turn` in each pass keeps the angles from adding up: the sails stand at 20,
            // 110, 200 and 290. Their boxes start 4 away from the hub.
            At turn(c, 0, -112, 1, 0, 20 + i * 90);
            box(c, -6, -96, 12, 92, 2, sail);
        }
        if (l.lamps) halo(c, 0, -60, 18, Color::hex("#ffd66b"), 0.7);
    }
    hills(c, kWidth, 660, 50, lit(l, "#94c474", 0.5), 12);
    haystack(c, l, 470, 700, 0.55);
    haystack(c, l, 560, 710, 0.45);
    ground(c, kWidth, 720, kHeight, 14, 6, ramp(700, kHeight, {lit(l, "#9ad46a"), lit(l, "#5aa852")}),
           lit(l, "#3c7048"));
    // Furrows of the meadow fan out towards the viewer.
    for (int i = -6; i <= 6; ++i)
        path(c, "M " + num(320 + i * 40) + " 740 L " + num(320 + i * 150) + " 1140", {},
             lit(l, "#7abc5a").withAlpha(0.5), 3);
    // The mouse's bale, where the exclamation mark stands.
    haystack(c, l, 590, 676, 0.6);
    kittenPatch(c, 320, 985, lit(l, "#70b458").withAlpha(0.5));
    meadowDetail(c, l, 760, 1120, 90, 13, true);
}

// The night field in one picture, and its static stars with the moon laid over the twinkling ones.
void fieldNight(cairo_t* c, const Light& l) {
    // A bare gradient is used in place of sky(), which would add its own stars and a crescent at
    // night, next to the moon of fieldStars(). It ends at 650, as the horizon does in fieldSky().
    box(c, 0, 0, kWidth, 700, 0, ramp(0, 650, {l.skyTop, l.skyUpper, l.skyLower, l.skyHorizon}));
    fieldLand(c, l);
    fireflies(c, 700, 960, 18, 23);
}

// Takes no Light because it is drawn for the night alone. It lays no background, so as a picture
// of its own it stays transparent between the stars.
void fieldStars(cairo_t* c) {
    synth::Noise noise{31};
    for (int i = 0; i < 110; ++i) {
        // Starting at 110 keeps the stars below the top 88 points that are lost when 960 of the
        // 1136 points show. The power favours the upper part: a draw of 0.5 gives y of about 321.
        const double x = noise.uniform() * kWidth, y = 110 + std::pow(noise.uniform(), 1.3) * 520;
        const double r = 0.8 + 1.8 * noise.uniform() * noise.uniform();
        oval(c, x, y, r, r, Color::hex("#fff6d8").withAlpha(0.4 + 0.55 * noise.uniform()));
    }
    // A faint milky way across the sky.
    {
        // The origin moves to the middle of the band, so the flat oval tilts about its own centre.
        At band(c, 320, 330, 1, 0, -24);
        oval(c, 0, 0, 420, 60,
             glow(0, 0, 420, {Color::hex("#b8c0ff").withAlpha(0.16), Color::hex("#b8c0ff").withAlpha(0)}));
    }
    // The moon comes after the stars and the band, so its disc hides those behind it. The halo
    // goes under the disc.
    const double mx = 470, my = 380;
    halo(c, mx, my, 180, Color::hex("#dfe6ff"), 0.3);
    oval(c, mx, my, 48, 48, ramp(my - 48, my + 48, {"#fffbea", "#efe2b8"}));
    for (auto [dx, dy, r] : {std::tuple{-14.0, -10.0, 8.0}, {12.0, 14.0, 6.0}, {18.0, -18.0, 4.0}})
        oval(c, mx + dx, my + dy, r, r, Color::hex("#e0d2a4"));
}

// ---- Lake: mountains over still water, a jetty where the fish bite, trees on the near shore.

void lakeBack(cairo_t* c, const Light& l) {
    // The sun or moon is set at x 400 here, and the streaks on the water below repeat that number.
    sky(c, l, kWidth, 610, 400, 41);
    path(c, "M 0 520 C 70 430 130 420 200 500 C 260 560 330 570 400 560 C 480 500 560 440 640 500 L 640 640 L 0 640 Z",
         lit(l, "#b483bc", 0.7));
    // The nearer ridge covers the foot of the far one. Both reach down to 640, and the water laid
    // from 610 cuts them off in a straight shoreline.
    path(c, "M 0 580 C 110 530 220 570 320 596 C 440 590 540 540 640 566 L 640 640 L 0 640 Z", lit(l, "#8470a8", 0.45));
    // The water's colours are picked by time and do not pass through lit(), so a change to a
    // Light's ambient colour or dimming leaves them as they are.
    const Color deep = l.time == Time::Day    ? Color::hex("#5ab0e0")
                       : l.time == Time::Dusk ? Color::hex("#c690c4")
                                              : Color::hex("#1e2a64");
    const Color near = l.time == Time::Day    ? Color::hex("#2f86c4")
                       : l.time == Time::Dusk ? Color::hex("#6f7cc4")
                                              : Color::hex("#141c48");
    // The ramp starts with the sky's horizon colour, so water and sky meet in the same tone. The
    // box goes on to 910, well under the near shore that lakeFront() puts over it.
    box(c, 0, 610, kWidth, 300, 0, ramp(610, 880, {l.skyHorizon, deep, near}));
    // The sun's or the moon's path on the water; by day, scattered glints.
    synth::Noise noise{4};
    // At dusk and night the streaks gather under the sun or moon at 400. By day they scatter about
    // the middle instead.
    const double cx = l.time == Time::Day ? 320 : 400;
    for (int i = 0; i < 36; ++i) {
        // Away from day the spread cycles through 70, 76 and so on up to 100, which gives the path
        // of light a loose edge.
        const double spread = l.time == Time::Day ? 220 : 70 + (i % 6) * 6;
        // w is half a streak's length, as the line runs from x - w to x + w: a w of 25 draws 50
        // points.
        const double x = cx + spread * noise.white(), y = 622 + noise.uniform() * 180, w = 10 + 30 * noise.uniform();
        const Color glint = l.time == Time::Night ? Color::hex("#e8ecff") : Color::hex("#fff6e0");
        path(c, "M " + num(x - w) + " " + num(y) + " L " + num(x + w) + " " + num(y), {}, glint.withAlpha(0.45), 3);
    }
    // The jetty on the left, where the mark sits.
    const Source line = lit(l, palette::ink);
    // The posts go first, so the planks, which reach down to 646, hide their tops at 640.
    for (double x : {40.0, 80.0, 120.0}) box(c, x, 640, 10, 60, 2, lit(l, "#7a4a28"), line, 2);
    path(c, "M -10 628 L 150 628 L 160 646 L -10 646 Z", ramp(628, 646, {lit(l, "#c88a50"), lit(l, "#a06a38")}), line,
         2.5);
    if (l.lamps) {
        // Pole and lantern are drawn just when the lamps are on, so by day the jetty has neither.
        // The pole's foot at 630 dips 2 into the planks.
        box(c, 140, 560, 5, 70, 2, lit(l, "#5a3a20"), line, 2);
        halo(c, 142, 552, 60, Color::hex("#ffd66b"), 0.6);
        oval(c, 142, 552, 9, 11, ramp(541, 563, {"#fff4c0", "#ffc45c"}), line, 2);
    }
}

// The near shore as a layer of its own: above the bank, reeds and trees it stays transparent, so
// the water of lakeBack() shows through.
void lakeFront(cairo_t* c, const Light& l) {
    path(c, "M 0 800 C 140 770 250 836 380 830 C 500 824 560 790 640 796 L 640 1136 L 0 1136 Z",
         ramp(780, kHeight, {lit(l, "#86bd62"), lit(l, "#4a8c52")}), lit(l, "#3c7048"), 3);
    // Reeds at the water's edge.
    for (double x : {170.0, 186.0, 470.0, 488.0, 500.0})
        path(c, "M " + num(x) + " 830 C " + num(x - 4) + " 790 " + num(x + 4) + " 770 " + num(x) + " 744", {},
             lit(l, "#3c7848"), 3);
    // These are heads for two of the five reeds, those at 186 and 488. They sit 2 to the right of
    // the reed's x and start just below its tip at 744.
    for (double x : {188.0, 490.0}) box(c, x - 5, 748, 10, 26, 5, lit(l, "#8a5630"), lit(l, palette::ink), 1.5);
    // The left tree keeps clear of the jetty, where the mark stands.
    litTree(c, l, -6, 860, 0.95, "#5aa85c");
    litTree(c, l, 612, 838, 0.95, "#6cb45e");
    kittenPatch(c, 320, 985, lit(l, "#70b058").withAlpha(0.45));
    meadowDetail(c, l, 860, 1110, 50, 4, true);
    if (l.time == Time::Night) fireflies(c, 720, 900, 12, 44);
}

// ---- Road: a quiet street of houses, lamps along the pavement.

void road(cairo_t* c, const Light& l) {
    // The street is a single picture, painted from the sky down to the verge.
    sky(c, l, kWidth, 640, 470, 51);
    hills(c, kWidth, 600, 40, lit(l, "#a0c4a8", 0.85), 14);
    litTree(c, l, 40, 700, 0.7, "#6cb45e", 0.6);
    litTree(c, l, 610, 690, 0.6, "#6cb45e", 0.6);
    house(c, l, 20, 760, 170, 150, "#ffe0b0", "#c8584a", 61, 0.15);
    litTree(c, l, 228, 770, 0.85, "#5aa85c");
    house(c, l, 270, 760, 150, 170, "#cfe4f0", "#6a7ac8", 62, 0.15);
    house(c, l, 460, 760, 170, 140, "#ffd0d8", "#9b6a4a", 63, 0.15);
    // Lawns, the pavement and a narrow lane, so that the kitten sits on the verge in front.
    box(c, -10, 752, kWidth + 20, 24, 0, lit(l, "#8cc86a"), lit(l, "#3c7048"), 2.5);
    // The strips overlap by 2 where lawn, pavement and verge meet their neighbours: the lawn ends
    // at 776, the pavement starts at 774. They also begin 10 outside the picture, which hides the
    // outlines at the sides.
    box(c, -10, 774, kWidth + 20, 52, 0, lit(l, "#d8d0c4"), lit(l, "#a89c8a"), 2.5);
    for (double x = 0; x < kWidth; x += 64)
        path(c, "M " + num(x) + " 776 L " + num(x - 16) + " 824", {}, lit(l, "#b8ae9e"), 2);
    box(c, -10, 824, kWidth + 20, 10, 0, lit(l, "#bfb4a4"), lit(l, "#8a8070"), 2);
    box(c, -10, 834, kWidth + 20, 86, 0, ramp(834, 920, {lit(l, "#6a6a78"), lit(l, "#585866")}));
    // A dash of 64 every 120 leaves gaps of 56, and the last one, at x 620, runs off the right
    // edge.
    for (double x = 20; x < kWidth; x += 120) box(c, x, 872, 64, 8, 4, lit(l, "#fff6e8").withAlpha(0.85));
    ground(c, kWidth, 918, kHeight, 5, 8, ramp(910, kHeight, {lit(l, "#92d070"), lit(l, "#5aa852")}),
           lit(l, "#3c7048"));
    lampPost(c, l, 120, 818, 0.95);
    lampPost(c, l, 520, 818, 0.95);
    // The pools of light use the same x as the two posts above and lie on the pavement, so posts
    // and pools have to be moved together.
    if (l.lamps)
        for (double x : {120.0, 520.0})
            oval(c, x, 816, 70, 12, Color::hex("#ffd77a").withAlpha(l.time == Time::Night ? 0.3 : 0.18));
    // A letterbox on the verge.
    box(c, 584, 930, 12, 46, 3, lit(l, "#7a4a28"), lit(l, palette::ink), 2.5);
    // The box overlaps the top 6 points of its post, and both are centred on x 590.
    box(c, 566, 906, 48, 30, 10, lit(l, "#ff7f6a"), lit(l, palette::ink), 3);
    kittenPatch(c, 320, 985, lit(l, "#70b458").withAlpha(0.45));
    meadowDetail(c, l, 930, 1120, 40, 5, true);
}

// ---- Town: a square under rooftops, a clock tower over the far houses, a café and a shop.

void townBack(cairo_t* c, const Light& l) {
    sky(c, l, kWidth, 640, 160, 61);
    // The far skyline, with a clock tower.
    synth::Noise noise{62};
    for (double x = -20; x < kWidth; x += 70) {
        // Heights vary from house to house, and the seed made from x, 80 for the first and 150 for
        // the next, differs for each.
        const double h = 90 + 90 * noise.uniform();
        building(c, l, x, 660, 64, h, "#d8c0d8", int(x) + 100, 0.75);
    }
    {
        // At 0.5 the tower takes less haze than the skyline at 0.75, and it is drawn later, so it
        // stands in front.
        const Color stone = lit(l, "#e8d4b8", 0.5);
        box(c, 290, 380, 70, 280, 2, stone);
        path(c, "M 282 384 L 325 320 L 368 384 Z", lit(l, "#b05a4a", 0.5));
        // With the lamps on, the face has a plain bright colour that no dimming touches; otherwise
        // it is lit like any other surface. Both branches are made a Source so that they share one
        // type.
        oval(c, 325, 430, 24, 24, l.lamps ? Source(Color::hex("#fff0b0")) : Source(lit(l, palette::cream, 0.4)));
        path(c, "M 325 430 L 325 414 M 325 430 L 337 436", {}, lit(l, palette::ink, 0.5), 2.5);
        if (l.lamps) halo(c, 325, 430, 60, Color::hex("#ffe6a0"), 0.4);
    }
}

void townFront(cairo_t* c, const Light& l) {
    // The three fronts fill the width without overlapping: -20 + 210 is 190, and 190 + 280 is 470.
    building(c, l, -20, 780, 210, 420, "#f4c890", 71, 0, palette::teal);
    building(c, l, 470, 780, 190, 380, "#e8b8c8", 72, 0, palette::pink);
    building(c, l, 190, 760, 280, 200, "#cfe0e8", 73, 0.35);
    // The cobbled square.
    box(c, -10, 770, kWidth + 20, kHeight - 770, 0, ramp(770, kHeight, {lit(l, "#d8c8b0"), lit(l, "#b8a68a")}),
        lit(l, "#8a7a60"), 2.5);
    synth::Noise noise{74};
    // Stones and gaps grow with y to give depth. In a row at y 890 they are 35 by 16 and 46 apart,
    // and the next row comes 31 lower. A random start for each row keeps the joints from lining
    // up.
    for (double y = 790; y < kHeight; y += 26 + (y - 790) * 0.05)
        for (double x = -10 + noise.uniform() * 30; x < kWidth; x += 40 + (y - 790) * 0.06)
            box(c, x, y, 30 + (y - 790) * 0.05, 14 + (y - 790) * 0.02, 6, {}, lit(l, "#a8967a"), 1.5);
    // Flower tubs and a bench beside the kitten's patch.
    for (double x : {90.0, 560.0}) {
        box(c, x - 36, 900, 72, 46, 8, lit(l, "#a8642e"), lit(l, palette::ink), 3);
        litBush(c, l, x, 906, 0.7, "#5aa85c");
        for (int i = 0; i < 3; ++i)
            flower(c, x - 22 + i * 22, 876 + (i % 2) * 8, 5, lit(l, i % 2 ? palette::gold : palette::pink));
    }
    lampPost(c, l, 200, 860, 0.9);
    lampPost(c, l, 440, 860, 0.9);
    // On stone the patch is a faint shadow; on the lawns of the other places it is a tint of
    // green.
    kittenPatch(c, 320, 985, lit(l, "#000000").withAlpha(0.08));
}

// Back and front go into one picture at night, so nothing can drift between them.
void townNight(cairo_t* c, const Light& l) {
    townBack(c, l);
    townFront(c, l);
}

// ---- Forest: tall trunks on a winding path, ferns and toadstools.

void forest(cairo_t* c, const Light& l) {
    sky(c, l, kWidth, 560, 330, 81);
    box(c, 0, 560, kWidth, 260, 0, ramp(560, 800, {lit(l, "#7ab08a", 0.8), lit(l, "#3f7a48", 0.2)}));
    for (int row = 0; row < 3; ++row) {
        // Rows come nearer as they are drawn: far goes 0.8, 0.5, 0.2 while y goes 600, 670, 740
        // and the trees grow.
        const double far = 0.8 - row * 0.3, y = 600 + row * 70;
        // Each row has its own seed, so changing the draws in one row leaves the others as they
        // were.
        synth::Noise noise{static_cast<uint64_t>(90 + row)};
        for (double x = -30 + noise.uniform() * 40; x < kWidth + 40; x += 90 + row * 30 + noise.uniform() * 40) {
            if (noise.uniform() < 0.55)
                litPine(c, l, x, y, 1.2 + row * 0.5, "#3f8a50", far);
            else
                litTree(c, l, x, y, 0.9 + row * 0.3, "#4f9a52", far);
        }
    }
    // Moonbeams or sunbeams between the trunks.
    for (double x : {180.0, 420.0})
        path(c, "M " + num(x) + " 0 L " + num(x + 60) + " 0 L " + num(x + 160) + " 900 L " + num(x + 40) + " 900 Z",
             Color::hex(l.time == Time::Night ? "#c8d4ff" : "#fff6d0").withAlpha(l.time == Time::Day ? 0.18 : 0.12));
    // The ground comes after the beams and hides their lower ends, which run on to y 900.
    ground(c, kWidth, 780, kHeight, 10, 9, ramp(770, kHeight, {lit(l, "#6aa85a"), lit(l, "#3f7a48")}),
           lit(l, "#2c5a34"));
    // The path into the wood.
    path(c,
         "M 250 780 C 300 800 340 820 330 860 C 320 900 180 930 170 1000 C 160 1060 220 1120 260 1140 L 520 1140 "
         "C 470 1100 440 1050 460 1000 C 480 950 400 900 370 860 C 350 830 330 800 290 780 Z",
         ramp(780, kHeight, {lit(l, "#d8b88a"), lit(l, "#c09868")}), lit(l, "#8a6a40"), 2.5);
    // Near trunks framing the place.
    for (auto [x, w] : {std::pair{-20.0, 80.0}, {585.0, 90.0}}) {
        // The lighter colour in the middle of this sideways ramp makes the trunk look round.
        box(c, x, 0, w, 900, 10, ramp(x, 0, x + w, 0, {lit(l, "#6a4428"), lit(l, "#8a5a34"), lit(l, "#5a3820")}),
            lit(l, palette::ink), 3.5);
        oval(c, x + w / 2, 905, w * 0.8, 16, lit(l, "#000000").withAlpha(0.2));
    }
    // Toadstools and ferns.
    for (auto [x, y, s] : {std::tuple{110.0, 900.0, 1.0}, {140.0, 915.0, 0.7}, {540.0, 1040.0, 1.2}}) {
        // Each toadstool is drawn from its foot at 0, so the scale shrinks or enlarges it without
        // lifting it off its spot.
        At at(c, x, y, s);
        box(c, -6, -22, 12, 22, 4, lit(l, palette::cream), lit(l, palette::ink), 2);
        path(c, "M -22 -20 C -20 -44 20 -44 22 -20 Z", lit(l, "#f0524a"), lit(l, palette::ink), 2.5);
        for (auto [dx, dy] : {std::pair{-10.0, -30.0}, {6.0, -34.0}, {12.0, -24.0}})
            oval(c, dx, dy, 3, 3, lit(l, palette::cream));
    }
    for (auto [x, y] : {std::pair{60.0, 1000.0}, {600.0, 900.0}, {470.0, 830.0}}) {
        At at(c, x, y);
        for (int i = -2; i <= 2; ++i) {
            // One upright frond is turned about the fern's foot to -56, -28, 0, 28 and 56.
            At turn(c, 0, 0, 1, 0, i * 28);
            path(c, "M 0 0 C -10 -30 -6 -60 0 -80 C 8 -60 10 -30 0 0 Z", lit(l, "#4c9c50"), lit(l, "#2c5a34"), 2);
        }
    }
    kittenPatch(c, 320, 985, lit(l, "#000000").withAlpha(0.08));
    meadowDetail(c, l, 800, 1110, 40, 10, false);
    if (l.time == Time::Night) {
        fireflies(c, 600, 960, 22, 88);
        // An owl watching from the left trunk.
        oval(c, 22, 400, 9, 9, "#fff0a0");
        oval(c, 44, 400, 9, 9, "#fff0a0");
        // The pupils go over the eyes, and both keep plain colours, so they shine undimmed. They
        // fit the left trunk, which spans x -20 to 60.
        oval(c, 22, 401, 4, 5, "#332010");
        oval(c, 44, 401, 4, 5, "#332010");
    }
}

// The picture keeps the function it is given, so a lambda must not refer to locals that end
// sooner; those below capture the time by value.
Picture full(const std::string& name, std::function<void(cairo_t*)> draw) {
    return {name, kWidth, kHeight, kDensity, std::move(draw)};
}

// The first name is the one for Time::Dusk, although the files themselves say dawn. The names
// follow no common pattern, so they are written out in full.
const char* timeName(Time time, const char* dusk, const char* day, const char* night) {
    return time == Time::Dusk ? dusk : time == Time::Day ? day : night;
}

}  // namespace

// Draws a whole place on one context, its layers straight over each other, in 640 x 1136
// coordinates under whatever scale the caller has set. An unknown name draws nothing and reports
// nothing.
void drawPlace(cairo_t* c, const std::string& place, Time time) {
    const Light& l = light(time);
    if (place == "garden") {
        gardenBack(c, l);
        gardenFront(c, l);
    } else if (place == "field") {
        if (time == Time::Night) {
            fieldNight(c, l);
            fieldStars(c);
        } else {
            fieldSky(c, l);
            fieldLand(c, l);
        }
    } else if (place == "lake") {
        lakeBack(c, l);
        lakeFront(c, l);
    } else if (place == "road") {
        road(c, l);
    } else if (place == "town") {
        if (time == Time::Night) {
            townNight(c, l);
        } else {
            townBack(c, l);
            townFront(c, l);
        }
    } else if (place == "forest") {
        forest(c, l);
    }
}

// Builds seven sheets: one for each place and one for the stars. Where a place has two layers, the
// bottom one is added before the top one.
std::vector<Sheet> outdoorSheets() {
    std::vector<Sheet> sheets;
    Sheet garden{"mainscreen_garden_bg-iphone5", {}};
    Sheet field{"mainscreen_field_bg-iphone5", {}};
    Sheet lake{"mainscreen_lake_bg-iphone5", {}};
    Sheet road{"mainscreen_suburban_bg-iphone5", {}};
    Sheet town{"mainscreen_town_bg-iphone5", {}};
    Sheet forest{"mainscreen_forest_bg-iphone5", {}};
    for (Time time : kTimes) {
        garden.frames.push_back(full(
            timeName(time, "garden_dawn_bottom_layer.png", "garden_day_btm_layer.png", "garden_night_bottom_layer.png"),
            [time](cairo_t* c) { gardenBack(c, light(time)); }));
        garden.frames.push_back(
            full(timeName(time, "garden_top_layer.png", "garden_day_top_layer.png", "garden_night_top_layer.png"),
                 [time](cairo_t* c) { gardenFront(c, light(time)); }));
        lake.frames.push_back(full(
            timeName(time, "lake dawn bottom layer.png", "lake day bottom layer.png", "lake night bottom layer.png"),
            [time](cairo_t* c) { lakeBack(c, light(time)); }));
        lake.frames.push_back(
            full(timeName(time, "lake dawn front layer.png", "lake day top layer.png", "lake night top layer.png"),
                 [time](cairo_t* c) { lakeFront(c, light(time)); }));
        // The local Sheet named road hides the function, so the call needs places:: in front; the
        // same goes for forest.
        road.frames.push_back(full(timeName(time, "road dawn.png", "road day.png", "road night.png"),
                                   [time](cairo_t* c) { places::road(c, light(time)); }));
        forest.frames.push_back(full(timeName(time, "forest dawn.png", "forest day.png", "forest night.png"),
                                     [time](cairo_t* c) { places::forest(c, light(time)); }));
    }
    // Field and town are listed by hand because their night is a single picture: two layers for
    // dusk, two for day and one for night make five frames.
    field.frames = {full("dawn sky background.png", [](cairo_t* c) { fieldSky(c, light(Time::Dusk)); }),
                    full("dawn sky foreground.png", [](cairo_t* c) { fieldLand(c, light(Time::Dusk)); }),
                    full("field day bottom layer.png", [](cairo_t* c) { fieldSky(c, light(Time::Day)); }),
                    full("field day top layer.png", [](cairo_t* c) { fieldLand(c, light(Time::Day)); }),
                    full("field night bg.png", [](cairo_t* c) { fieldNight(c, light(Time::Night)); })};
    town.frames = {full("town dawn btm layer.png", [](cairo_t* c) { townBack(c, light(Time::Dusk)); }),
                   full("town dawn top layer.png", [](cairo_t* c) { townFront(c, light(Time::Dusk)); }),
                   full("town btm layer.png", [](cairo_t* c) { townBack(c, light(Time::Day)); }),
                   full("town day top layer.png", [](cairo_t* c) { townFront(c, light(Time::Day)); }),
                   full("town night.png", [](cairo_t* c) { townNight(c, light(Time::Night)); })};
    // The list copies the sheets, so frames added to the locals after this line would be lost.
    sheets = {garden, field, lake, road, town, forest};
    sheets.push_back({"mainscreen_stars_bg", {full("stars static image.png", [](cairo_t* c) { fieldStars(c); })}});
    return sheets;
}

}  // namespace places
