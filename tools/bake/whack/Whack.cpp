// Whack-a-mouse: the meadow with its nine holes in perspective (tall and short), the front rim of each hole,
// the mouse and the bomb, the flashes of a hit, the kitten watching from behind and its paw, and the game's
// sounds and music.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "kit/Synth.h"

using namespace bake;

namespace {

const Color ink = Color::hex(palette::ink);

// The kitten's key colours, as its rig draws them, so the game's recolour paints them in the player's coat.
constexpr const char* kFur = "#00f000";
constexpr const char* kFurLight = "#38ff38";
constexpr const char* kFurShade = "#00bc00";
constexpr const char* kFurLine = "#006000";
constexpr const char* kBeans = "#ff9cb0";

constexpr double kW = 640;
constexpr std::array<double, 9> kScales = {1, 0.9, 0.8, 0.7, 0.67, 0.6, 0.52, 0.45, 0.35};

// The holes in design points, y up, as the game places them: a risen target's centre and the rim's centre.
struct Hole {
    double mx, my, kx, ky;
};
constexpr std::array<Hole, 9> kTall = {{{480, 425, 481.5, 326},
                                        {194, 483, 192.5, 377},
                                        {356, 579, 352.3, 478},
                                        {184, 673.3, 182.41, 598.92},
                                        {488, 697.3, 488.32, 594.66},
                                        {330, 757, 331.6, 697.2},
                                        {130, 787, 131.3, 748.6},
                                        {286, 843, 283.2, 798.4},
                                        {444, 875, 443.1, 825.6}}};
constexpr std::array<Hole, 9> kShort = {{{480, 352, 481.5, 257.5},
                                         {194, 410, 192.5, 309.5},
                                         {356, 504, 352, 410},
                                         {184, 600, 182.5, 531.5},
                                         {488, 622, 487.6, 527},
                                         {330, 688, 331.5, 629},
                                         {130, 720, 131, 681},
                                         {286, 772, 284, 731},
                                         {444, 804, 443.2, 758}}};

// Where a hole's opening sits below a risen target's centre, in the hole's scale; the mouse's feet stand
// a little below it, behind the front rim.
constexpr double kOpeningDrop = 62, kOpeningRx = 68, kOpeningRy = 21;
// The front rim reaches from just above the opening's middle down to below a target that is still rising.
constexpr double kRimTop = 4, kRimBottom = 134, kRimHalfWidth = 88;

std::string fmt(double v) {
    return std::to_string(v);
}

// --- The meadow -------------------------------------------------------------------------------------------

void meadow(cairo_t* c, double h, const std::array<Hole, 9>& holes) {
    // Sky and the far country, above the field's horizon.
    const double horizon = h - (holes[8].my + 70);  // Cairo's y of the far edge of the field
    cairo_rectangle(c, 0, 0, kW, h);
    ramp(0, horizon, {"#7ec8f0", "#b6e2f6", "#e8f6ee"}).use(c);
    cairo_fill(c);
    oval(c, 520, horizon - 150, 46, 46, glow(520, horizon - 150, 90, {Color::hex("#fff6c8"), Color::hex("#fff6c800")}));
    oval(c, 520, horizon - 150, 34, 34, "#fff4b8");
    cloud(c, 150, horizon - 190, 0.7, Color::hex("#ffffff"));
    cloud(c, 420, horizon - 110, 0.5, Color::hex("#fffffff0"));
    hills(c, kW, horizon - 70, 110, Color::hex("#b3a6d8"), 4);
    hills(c, kW, horizon - 30, 90, Color::hex("#9fcf8a"), 7);
    for (double x : {40.0, 110.0, 560.0, 615.0})
        tree(c, x, horizon + 6, 0.42 + 0.05 * std::fmod(x, 3.0), Color::hex("#74b65c"), true);

    // The field, yellower and paler far away, deeper green near.
    cairo_rectangle(c, 0, horizon - 4, kW, h - horizon + 4);
    ramp(horizon - 4, h, {"#b9df7c", "#93cf5c", "#74bb48", "#5aa53a"}).use(c);
    cairo_fill(c);
    // Mown stripes that run towards the horizon give the field its depth.
    for (int i = -3; i <= 9; ++i) {
        const double farX = kW / 2 + i * 60 - 210, nearX = kW / 2 + (i - 3) * 190;
        if (i % 2) continue;
        path(c,
             "M " + fmt(farX) + " " + fmt(horizon) + " L " + fmt(farX + 60) + " " + fmt(horizon) + " L " +
                 fmt(nearX + 190) + " " + fmt(h) + " L " + fmt(nearX) + " " + fmt(h) + " Z",
             "#ffffff12");
    }
    synth::Noise noise{17};
    for (int i = 0; i < 140; ++i) {
        const double y = horizon + 10 + (h - horizon - 10) * std::pow(noise.uniform(), 0.8);
        const double depth = (y - horizon) / (h - horizon);
        const double x = noise.uniform() * kW;
        grassTuft(c, x, y, 0.5 + 1.1 * depth, Color::hex(depth < 0.5 ? "#6aa844" : "#4f9232"));
        if (i % 7 == 0) {
            const char* petals = i % 3 == 0 ? "#ffffff" : i % 3 == 1 ? "#ffd6e4" : "#fff1a0";
            flower(c, x + 8, y - 2, 2 + 3.5 * depth, Color::hex(petals));
        }
    }
    // The holes' dark openings, with the far half of each rim behind the target.
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const double s = kScales[i], x = holes[i].mx, y = h - (holes[i].my - kOpeningDrop * s);
        oval(c, x, y + 4 * s, (kOpeningRx + 12) * s, (kOpeningRy + 10) * s, "#00000022");
        oval(c, x, y - 3 * s, (kOpeningRx + 10) * s, (kOpeningRy + 9) * s,
             ramp(y - 30 * s, y + 10 * s, {"#b07a44", "#8a5a30"}), ink, weight::object * std::max(s, 0.5));
        oval(c, x, y, kOpeningRx * s, kOpeningRy * s,
             ramp(y - kOpeningRy * s, y + kOpeningRy * s, {"#1e1008", "#3e2412", "#5a3418"}));
    }
}

// --- The rims ---------------------------------------------------------------------------------------------

// The meadow's colour at a design height of the tall layout, as its gradient paints it.
Color fieldColor(double y) {
    const double h = 1136, horizon = h - (kTall[8].my + 70) - 4;
    const Color stops[] = {Color::hex("#b9df7c"), Color::hex("#93cf5c"), Color::hex("#74bb48"), Color::hex("#5aa53a")};
    const double t = std::clamp((h - y - horizon) / (h - horizon), 0.0, 1.0) * 3;
    const int k = std::min(int(t), 2);
    const double f = t - k;
    const Color a = stops[k], b = stops[k + 1];
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1};
}

// Hole i's rim: the front half of the mound of earth, with tufts of grass on it.
Picture rimPicture(std::size_t i) {
    const double s = kScales[i];
    // How far a risen target's centre stands above the rim's centre, between the two layouts.
    const double above = ((kTall[i].my - kTall[i].ky) + (kShort[i].my - kShort[i].ky)) / 2;
    const double dx = ((kTall[i].mx - kTall[i].kx) + (kShort[i].mx - kShort[i].kx)) / 2;
    const double top = above - kOpeningDrop * s + kRimTop * s;  // y up from the picture's centre
    const double bottom = above - kRimBottom * s;
    const double half = std::max(std::abs(top), std::abs(bottom)) + 6;
    const double width = 2 * (kRimHalfWidth * s + std::abs(dx) + 6);
    return {"mousecatch/holemask_" + std::to_string(i + 1) + ".png", std::ceil(width), std::ceil(2 * half), 2,
            [=](cairo_t* c) {
                const double cx = width / 2 + dx, cy = half;  // the picture's centre, in Cairo's y
                const double opening = cy - (above - kOpeningDrop * s);
                const double rx = (kOpeningRx + 10) * s, lip = opening - kRimTop * s;
                const double foot = cy - bottom;
                At here(c, cx, 0);
                // Below the rim, a patch of the field's own grass hides a target that is still rising; its edges
                // are soft, so it melts into the meadow around it.
                const Color grass = fieldColor(kTall[i].my - kOpeningDrop * s - 40 * s);
                shadow(c, 7 * s, 0, 0, grass,
                       [&] { oval(c, 0, (lip + foot) / 2 + 6 * s, rx + 6 * s, (foot - lip) / 2, {}); });
                oval(c, 0, (lip + foot) / 2 + 2 * s, rx - 4 * s, (foot - lip) / 2 - 8 * s, grass);
                // The near half of the earth ring around the opening.
                const double ring = 22 * s;
                const std::string front =
                    "M " + fmt(-rx - 8 * s) + " " + fmt(opening) + " C " + fmt(-rx * 0.8) + " " + fmt(lip + 2 * s) +
                    " " + fmt(rx * 0.8) + " " + fmt(lip + 2 * s) + " " + fmt(rx + 8 * s) + " " + fmt(opening) + " C " +
                    fmt(rx + 6 * s) + " " + fmt(opening + ring) + " " + fmt(rx * 0.7) + " " + fmt(lip + ring * 1.9) +
                    " 0 " + fmt(lip + ring * 1.9) + " C " + fmt(-rx * 0.7) + " " + fmt(lip + ring * 1.9) + " " +
                    fmt(-rx - 6 * s) + " " + fmt(opening + ring) + " " + fmt(-rx - 8 * s) + " " + fmt(opening) + " Z";
                groundShadow(c, 0, lip + ring * 1.7, rx * 0.95, 8 * s, 0.18);
                path(c, front, ramp(lip, lip + ring * 2, {"#c89058", "#a06a38", "#8a5a30"}), ink,
                     weight::object * std::max(s, 0.5));
                // The lip, lighter where the light falls on it.
                path(c,
                     "M " + fmt(-rx * 0.85) + " " + fmt(lip + 7 * s) + " C " + fmt(-rx * 0.4) + " " +
                         fmt(lip + 13 * s) + " " + fmt(rx * 0.4) + " " + fmt(lip + 13 * s) + " " + fmt(rx * 0.85) +
                         " " + fmt(lip + 7 * s),
                     {}, "#e0b07a", 5 * s);
                for (double pebble : {-0.45, 0.1, 0.55})
                    oval(c, rx * pebble, lip + (22 + 8 * std::abs(pebble)) * s, 5 * s, 3.5 * s, "#6a4020");
                for (double tuft : {-0.9, -0.55, -0.15, 0.3, 0.7})
                    grassTuft(c, rx * tuft, lip + ring * 2.1 + (6 + 10 * std::abs(tuft)) * s, 1.6 * s,
                              Color::hex("#4f9232"));
            }};
}

// --- The targets ------------------------------------------------------------------------------------------

constexpr double kMouseW = 130, kMouseH = 150;

// The mouse, facing the player, its feet on the picture's bottom edge. `dizzy` is the mouse just whacked.
void mouse(cairo_t* c, bool dizzy) {
    const Color fur = Color::hex("#b7aec4"), light = Color::hex("#dcd4e4");
    // Ears behind the head.
    for (double side : {-1.0, 1.0}) {
        oval(c, 65 + side * 38, 40, 25, 25, ramp(15, 65, {light, fur}), ink, weight::object);
        oval(c, 65 + side * 38, 42, 15, 15, "#ffb8c8");
    }
    // Body and tummy.
    path(c, "M 28 150 C 20 110 30 80 65 78 C 100 80 110 110 102 150 Z", ramp(78, 150, {fur, fur.shade(-0.12)}), ink,
         weight::object);
    oval(c, 65, 124, 22, 24, "#f3eef6");
    // Head.
    oval(c, 65, 66, 40, 34, ramp(32, 100, {light, fur}), ink, weight::object);
    if (dizzy) {
        for (double side : {-1.0, 1.0})
            path(c,
                 "M " + fmt(65 + side * 16 - 6) + " 56 L " + fmt(65 + side * 16 + 6) + " 68 M " +
                     fmt(65 + side * 16 + 6) + " 56 L " + fmt(65 + side * 16 - 6) + " 68",
                 {}, palette::ink, 3.2);
        oval(c, 65, 84, 8, 5, "#7a2a3a", ink, weight::fine);
        oval(c, 74, 34, 10, 7, "#ff9aa8", ink, weight::fine);  // the bump
    } else {
        for (double side : {-1.0, 1.0}) {
            oval(c, 65 + side * 16, 60, 8, 10, "#241418");
            oval(c, 65 + side * 16 - 3, 56, 3, 3.4, "#ffffff");
        }
        path(c, "M 58 84 C 62 88 68 88 72 84", {}, palette::ink, 2.2);
    }
    oval(c, 65, 76, 6, 4.5, palette::pink, ink, weight::fine);
    for (double side : {-1.0, 1.0})
        for (double k : {-1.0, 1.0})
            path(c,
                 "M " + fmt(65 + side * 12) + " " + fmt(78 + k * 2) + " L " + fmt(65 + side * 36) + " " +
                     fmt(74 + k * 6),
                 {}, "#7a6a80", 1.4);
    // Paws on the rim.
    for (double side : {-1.0, 1.0}) oval(c, 65 + side * 22, 112, 9, 7, light, ink, weight::detail);
    if (dizzy)
        for (int i = 0; i < 3; ++i)
            star(c, 38 + i * 27, 20 - (i == 1 ? 8 : 0), 8, 3.5, 5, Color::hex(palette::gold), ink, weight::fine);
}

// The bomb as it is shown, fuse up; the game flips its picture, so it is drawn upside down.
void bomb(cairo_t* c) {
    At flipped(c, 0, 140, 1, -1);
    oval(c, 60, 88, 46, 46, glow(46, 72, 60, {Color::hex("#6a6a7a"), Color::hex("#26262e"), Color::hex("#141418")}),
         ink, weight::object);
    box(c, 46, 34, 28, 16, 4, "#8a8a96", ink, weight::detail);
    path(c, "M 60 34 C 60 22 70 18 78 14", {}, "#c8a878", 4);
    star(c, 80, 12, 11, 4, 8, Color::hex("#ffd23f"), "#ff7a2a", 1.5);
    oval(c, 80, 12, 3.5, 3.5, "#ffffff");
    // A cross face: it means trouble.
    for (double side : {-1.0, 1.0}) {
        oval(c, 60 + side * 15, 88, 7, 8, "#ffffff");
        oval(c, 60 + side * 15, 90, 3.5, 4.5, "#141418");
        path(c, "M " + fmt(60 + side * 24) + " 74 L " + fmt(60 + side * 7) + " 80", {}, "#ffffff", 3.5);
    }
    path(c, "M 48 110 C 56 104 64 104 72 110", {}, "#ffffff", 3);
    oval(c, 40, 66, 10, 6, "#ffffff30");
}

std::vector<Picture> targetPictures() {
    return {
        {"mousecatch/mouse.png", kMouseW, kMouseH, 2, [](cairo_t* c) { mouse(c, false); }},
        {"mousecatch/mouse_hit.png", kMouseW, kMouseH, 2, [](cairo_t* c) { mouse(c, true); }},
        {"mousecatch/bomb.png", 120, 140, 2, bomb},
        {"mousecatch/hit_explode.png", 170, 170, 2,
         [](cairo_t* c) {
             star(c, 85, 85, 80, 44, 12, ramp(10, 160, {"#fff8c0", palette::gold, palette::orange}), ink,
                  weight::object);
             star(c, 85, 85, 46, 28, 10, "#ffffff");
         }},
        {"mousecatch/bomb_explode.png", 220, 220, 2,
         [](cairo_t* c) {
             star(c, 110, 110, 106, 60, 14, ramp(0, 220, {"#fff0a0", "#ff9a2a", "#e0402a"}), ink, weight::object);
             for (auto [x, y, r] : {std::tuple{70.0, 80.0, 34.0}, {140.0, 76.0, 30.0}, {108.0, 136.0, 38.0}})
                 oval(c, x, y, r, r, "#7a6a6a", ink, weight::detail);
             oval(c, 110, 108, 30, 30, "#fff6c8");
         }},
        {"mousecatch/slice.png", 150, 150, 2,
         [](cairo_t* c) {
             for (int k = 0; k < 3; ++k) {
                 const double o = k * 24 - 24;
                 const std::string claw = "M " + fmt(40 + o) + " " + fmt(20 - o * 0.3) + " C " + fmt(70 + o) + " " +
                                          fmt(60 + o * 0.2) + " " + fmt(90 + o) + " " + fmt(90 + o * 0.3) + " " +
                                          fmt(110 + o) + " " + fmt(132 + o * 0.3);
                 path(c, claw, {}, "#ff7fa0b0", 11);
                 path(c, claw, {}, "#ffffff", 5);
             }
         }},
    };
}

// --- The kitten --------------------------------------------------------------------------------------------

// The kitten seen from behind, sitting at the bottom edge and watching the field; its head stands clear of
// the HP bar that the game lays over its shoulders.
void catFromBehind(cairo_t* c) {
    // The tail curls out to the right.
    path(c, "M 196 262 C 262 262 282 214 266 172 C 258 154 242 160 248 176 C 260 210 238 240 190 242 Z",
         ramp(150, 262, {kFurLight, kFur, kFurShade}), kFurLine, weight::object);
    // Back and shoulders.
    path(c, "M 52 310 C 46 220 82 140 150 138 C 218 140 254 220 248 310 Z",
         ramp(138, 310, {kFurLight, kFur, kFurShade}), kFurLine, weight::object);
    for (double x : {-30.0, 0.0, 30.0})
        path(c,
             "M " + fmt(150 + x) + " 156 C " + fmt(150 + x * 1.1) + " 176 " + fmt(150 + x * 1.1) + " 194 " +
                 fmt(150 + x) + " 210",
             {}, kFurShade, 5);
    // Ears, then the back of the head.
    for (double side : {-1.0, 1.0}) {
        At ear(c, 150 + side * 46, 40, 1, 0, side * 16);
        path(c, "M -28 20 C -20 -10 -8 -34 4 -44 C 18 -28 26 -4 28 20 Z", ramp(-44, 20, {kFurLight, kFur}), kFurLine,
             weight::object);
        path(c, "M -14 14 C -9 -6 -2 -20 4 -27 C 12 -14 16 -2 16 14 Z", ramp(-27, 14, {"#ffb4c0", "#f07890"}));
    }
    oval(c, 150, 84, 72, 62, ramp(22, 146, {kFurLight, kFur, kFur, kFurShade}), kFurLine, weight::object);
    for (double x : {-22.0, 0.0, 22.0})
        path(c,
             "M " + fmt(150 + x) + " 26 C " + fmt(150 + x * 1.15) + " 42 " + fmt(150 + x * 1.15) + " 56 " +
                 fmt(150 + x * 1.05) + " 68",
             {}, kFurShade, 6);
    // Whisker tips peek out beside the cheeks.
    for (double side : {-1.0, 1.0})
        for (double k : {0.0, 8.0})
            path(c,
                 "M " + fmt(150 + side * 68) + " " + fmt(100 + k) + " L " + fmt(150 + side * 96) + " " +
                     fmt(94 + k * 1.4),
                 {}, "#ffffff", 2);
}

// The paw, pads towards the player, its forearm reaching in from the lower right and fading away there, so
// that it reads as a swipe from out of the picture wherever the game puts it.
void paw(cairo_t* c) {
    cairo_push_group(c);
    {
        At place(c, 12, 1);  // the pad's centre is the point the game puts on the touch
        path(c, "M 52 46 C 56 96 84 150 104 190 L 148 190 C 134 140 118 84 114 40 Z",
             ramp(40, 190, 40, 190, {Color::hex(kFurLight), Color::hex(kFur), Color::hex(kFurShade)}), kFurLine,
             weight::object);
        oval(c, 84, 38, 34, 30, ramp(8, 68, {"#ffffff", "#fff6e8", "#f0dcc8"}), ink, weight::object);
        oval(c, 84, 46, 14, 11, kBeans);
        for (auto [x, y] : {std::pair{66.0, 30.0}, {78.0, 22.0}, {92.0, 22.0}, {103.0, 31.0}})
            oval(c, x, y, 6, 7, kBeans);
    }
    cairo_pop_group_to_source(c);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 100, 0, 190);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(c, fade);
    cairo_pattern_destroy(fade);
}

// --- Sounds -----------------------------------------------------------------------------------------------

using namespace synth;

// A mouse pops up: a quick rising squeak with a soft pop under it.
Sound appearSound() {
    Samples squeak = sine(0.16, glide({{0, 1500}, {0.09, 2600}, {0.16, 2300}}));
    envelope(squeak, 0.01, 0.06, 0.04);
    Samples pop = sine(0.08, glide({{0, 420}, {0.08, 180}}));
    envelope(pop, 0.002, 0.03, 0.02);
    Samples out = silence(0.2);
    mix(out, pop, 0, 0.8);
    mix(out, squeak, 0.03, 0.45);
    return toSound("minigame_common/sound/MouseAppear.mp3", out);
}

// A whack: a wooden bonk and a squeak that drops.
Sound hitSound() {
    Samples bonk = ring(0.3, 360, {{1, 1, 0.08}, {2.76, 0.5, 0.05}, {5.4, 0.25, 0.03}});
    Noise noise{5};
    Samples click = noise.white(0.03);
    filter(
        click, Filter::BandPass, [](double) { return 2200.0; }, 1.5);
    envelope(click, 0.001, 0.01, 0.01);
    Samples squeak = sine(0.22, glide({{0, 2800}, {0.22, 1500}}));
    envelope(squeak, 0.01, 0.1, 0.05);
    Samples out = silence(0.4);
    mix(out, bonk, 0, 0.9);
    mix(out, click, 0, 0.6);
    mix(out, squeak, 0.05, 0.35);
    return toSound("minigame_common/sound/MouseHit.mp3", out);
}

// A cartoon boom: a falling thump inside a burst of low noise.
Sound explosionSound() {
    Noise noise{11};
    Samples burst = noise.white(1.0);
    filter(burst, Filter::LowPass, line({{0, 2400}, {0.3, 600}, {1.0, 200}}), 0.8);
    envelope(burst, 0.004, 0.28, 0.2);
    Samples thump = sine(0.5, glide({{0, 120}, {0.5, 38}}));
    envelope(thump, 0.003, 0.18, 0.1);
    Samples out = silence(1.0);
    mix(out, burst, 0, 0.9);
    mix(out, thump, 0, 0.9);
    return toSound("minigame_common/sound/Explosion.mp3", out);
}

// A swipe at nothing: a soft whoosh through the air.
Sound missSound() {
    Noise noise{23};
    Samples whoosh = noise.white(0.32);
    filter(whoosh, Filter::BandPass, glide({{0, 600}, {0.16, 2400}, {0.32, 900}}), 2.2);
    envelope(whoosh, 0.06, 0.12, 0.1);
    return toSound("minigame_common/sound/MouseMiss.mp3", whoosh);
}

}  // namespace

BAKE_GROUP("whack") {
    std::vector<Picture> pictures = targetPictures();
    pictures.push_back({"mousecatch/bg_big.png", kW, 1136, 1, [](cairo_t* c) { meadow(c, 1136, kTall); }});
    pictures.push_back({"mousecatch/bg_small.png", kW, 960, 1, [](cairo_t* c) { meadow(c, 960, kShort); }});
    for (std::size_t i = 0; i < 9; ++i) pictures.push_back(rimPicture(i));
    pictures.push_back({"mousecatch/cat.png", 300, 310, 2, catFromBehind});
    pictures.push_back({"mousecatch/cat_paw.png", 160, 194, 2, paw});
    out.pictures(pictures);
    for (const Sound& sound : {appearSound(), hitSound(), explosionSound(), missSound()}) out.sound(sound);
}
