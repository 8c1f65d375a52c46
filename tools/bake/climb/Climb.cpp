// The tree climb: the endless trunk and the things on it, the climbing kitten, the owls, the backdrop, the
// arrows and the titles of the height display, and the game's two sounds.
//
// The trunk repeats every kPeriod points, the height at which the game stacks one trunk picture on the other
// (its 1512 less the 4 points they overlap), so every mark on the bark is drawn at its place and once more a
// period above and below it. Each obstacle's picture is sized to the box the game tests: the middle half of its
// width without 20 points at the top and the bottom, so the drawing fills that box and a little more.
#include <cmath>
#include <string>
#include <vector>

#include "climb/Treats.h"
#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "kit/Synth.h"
#include "kitten/Rig.h"

using namespace bake;

namespace {

constexpr double kTrunkW = 966, kTrunkH = 1512, kPeriod = 1508;
constexpr double kTau = 2 * M_PI;
constexpr const char* ink = palette::ink;

// The bark's left and right edges at a height y (points from the top); both repeat every period.
double barkLeft(double y) {
    return 262 + 10 * std::sin(kTau * 2 * y / kPeriod) + 6 * std::sin(kTau * 5 * y / kPeriod + 1.3);
}
double barkRight(double y) {
    return 716 + 9 * std::sin(kTau * 3 * y / kPeriod + 0.7) + 5 * std::sin(kTau * 7 * y / kPeriod + 2.1);
}

// A small seeded generator, so the bark's marks come out the same on every bake.
struct Dice {
    std::uint64_t s;
    double next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return double(s >> 11) / double(1ull << 53);
    }
    double in(double a, double b) { return a + (b - a) * next(); }
};

void trunkOutline(cairo_t* c) {
    cairo_move_to(c, barkLeft(-10), -10);
    for (double y = -10; y <= kTrunkH + 10; y += 6) cairo_line_to(c, barkLeft(y), y);
    for (double y = kTrunkH + 10; y >= -10; y -= 6) cairo_line_to(c, barkRight(y), y);
    cairo_close_path(c);
}

void trunk(cairo_t* c) {
    // The wood, rounded by a darker shade towards both edges.
    cairo_save(c);
    trunkOutline(c);
    cairo_clip_preserve(c);
    ramp(250, 0, 730, 0,
         {Color::hex("#6b3f1f"), Color::hex("#a8703c"), Color::hex("#c08a50"), Color::hex("#a8703c"),
          Color::hex("#5e3519")})
        .use(c);
    cairo_fill(c);

    // Long grooves of the bark, wavy and periodic.
    Dice dice{7};
    for (int i = 0; i < 14; ++i) {
        const double x0 = 285 + i * 31 + dice.in(-6, 6);
        const double a = dice.in(4, 9), k = double(1 + int(dice.in(1, 4))), ph = dice.in(0, kTau);
        cairo_move_to(c, x0 + a * std::sin(ph), -10);
        for (double y = -10; y <= kTrunkH + 10; y += 8)
            cairo_line_to(c, x0 + a * std::sin(kTau * k * y / kPeriod + ph), y);
        cairo_set_source_rgba(c, 0.29, 0.16, 0.07, i % 3 == 0 ? 0.6 : 0.35);
        cairo_set_line_width(c, i % 3 == 0 ? 4 : 2.5);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(c);
    }
    // Light ridges beside some grooves, where the bark catches the sun.
    for (int i = 0; i < 9; ++i) {
        const double x0 = 300 + i * 46 + dice.in(-8, 8), ph = dice.in(0, kTau);
        cairo_move_to(c, x0, -10);
        for (double y = -10; y <= kTrunkH + 10; y += 8)
            cairo_line_to(c, x0 + 5 * std::sin(kTau * 2 * y / kPeriod + ph), y);
        cairo_set_source_rgba(c, 1, 0.86, 0.62, 0.18);
        cairo_set_line_width(c, 3);
        cairo_stroke(c);
    }
    // Knots, scales of bark and moss, each drawn at its place and a period above and below.
    struct Mark {
        double x, y;
        int kind;
        double size;
    };
    std::vector<Mark> marks;
    for (int i = 0; i < 34; ++i)
        marks.push_back({dice.in(300, 680), dice.in(0, kPeriod), int(dice.in(0, 3)), dice.in(0.7, 1.3)});
    for (const Mark& m : marks)
        for (double shift : {-kPeriod, 0.0, kPeriod}) {
            const double y = m.y + shift;
            if (y < -80 || y > kTrunkH + 80) continue;
            At here(c, m.x, y, m.size);
            if (m.kind == 0) {
                oval(c, 0, 0, 16, 9, ramp(-9, 9, {"#5a3418", "#3e2210"}), "#3a200e", 2);
                oval(c, 0, -2, 8, 3.5, "#2c170a", {}, 0);
            } else if (m.kind == 1) {
                path(c, "M -22 0 C -12 -10 12 -10 22 0", {}, "#4a2a12cc", 3);
                path(c, "M -16 8 C -8 2 8 2 16 8", {}, "#ffe0b030", 2.5);
            } else {
                oval(c, 0, 0, 20, 12, "#7cab4a70", {}, 0);
                oval(c, -8, -3, 10, 6, "#9bc95a80", {}, 0);
                oval(c, 9, 2, 8, 5, "#6a9a3a80", {}, 0);
            }
        }
    cairo_restore(c);

    // The outline, thick as a drawn thing's, on both edges.
    for (int side = 0; side < 2; ++side) {
        cairo_move_to(c, side ? barkRight(-10) : barkLeft(-10), -10);
        for (double y = -10; y <= kTrunkH + 10; y += 6) cairo_line_to(c, side ? barkRight(y) : barkLeft(y), y);
        Source(ink).use(c);
        cairo_set_line_width(c, weight::object + 1);
        cairo_stroke(c);
    }
}

// A clump of leaves filling w x h, thickest in the middle.
void leafClump(cairo_t* c, double w, double h, int seed, bool bright) {
    Dice dice{std::uint64_t(seed)};
    const double cx = w / 2, cy = h / 2;
    // A dark heart first, then leaves from the middle outwards.
    oval(c, cx, cy, w / 2 - 56, h / 2 - 56, "#3f7f2a", {}, 0);
    for (int i = 0; i < 34; ++i) {
        const double a = dice.in(0, kTau), r = i < 10 ? dice.in(0, 0.35) : std::sqrt(dice.in(0.1, 0.9));
        // Stems inside the picture by more than a leaf's length, so no leaf is cut at an edge.
        const double x = cx + std::cos(a) * r * (w / 2 - 62), y = cy + std::sin(a) * r * (h / 2 - 62);
        const bool light = dice.next() < (bright ? 0.6 : 0.4);
        treats::leaf(c, x, y, dice.in(44, 58), std::atan2(y - cy, x - cx) * 180 / M_PI + 90 + dice.in(-25, 25),
                     light ? "#b6e36a" : "#7cc95a", light ? "#5fa23a" : "#3f7f2a");
    }
}

// The branch: from the trunk at its left end, tapering to the right, with leaves near the tip.
void branch(cairo_t* c) {
    shadow(c, 4, 0, 5, Color::hex("#00000040"), [c] {
        path(c,
             "M 0 18 C 8 24 18 28 34 29 C 110 26 200 35 292 42 C 296 45 296 50 290 52 C 200 58 110 65 34 65 C 18 66 8 "
             "70 0 76 Z",
             "#000", {}, 0);
    });
    // Where it leaves the trunk the branch flares into the bark, with no cut edge to show.
    path(c, "M 0 18 C 8 24 18 28 34 29 L 34 65 C 18 66 8 70 0 76 Z", ramp(18, 76, {"#c08a50", "#8a5428", "#5e3519"}));
    path(c, "M 0 30 C 90 26 190 34 292 42 C 296 45 296 50 290 52 C 190 58 90 66 0 64 Z",
         ramp(28, 64, {"#c08a50", "#8a5428", "#5e3519"}));
    path(c,
         "M 0 18 C 8 24 18 28 34 29 C 110 26 200 35 292 42 C 296 45 296 50 290 52 C 200 58 110 65 34 65 "
         "C 18 66 8 70 0 76",
         {}, ink, weight::object);
    path(c, "M 6 36 C 12 42 12 54 6 60", {}, "#4a2a1290", 2.5);
    path(c, "M 120 38 C 150 24 170 14 196 10", {}, ink, 7);
    path(c, "M 120 38 C 150 24 170 14 196 10", {}, "#8a5428", 3.5);
    path(c, "M 20 46 C 80 44 150 47 230 48", {}, "#4a2a1290", 2);
    treats::leaf(c, 196, 12, 34, 60, "#b6e36a", "#5fa23a");
    treats::leaf(c, 250, 46, 40, 100, "#9bd85a", "#4f922f");
    treats::leaf(c, 276, 50, 34, 140, "#b6e36a", "#5fa23a");
    treats::leaf(c, 232, 52, 30, 200, "#7cc95a", "#3f7f2a");
}

// A hollow in the bark, dark inside, with a rim of lighter wood.
void hole(cairo_t* c) {
    oval(c, 60, 66, 52, 58, ramp(8, 124, {"#d8a068", "#a8703c"}), ink, weight::object);
    oval(c, 60, 70, 38, 44, glow(60, 80, 44, {Color::hex("#0c0602"), Color::hex("#2a1608"), Color::hex("#4a2a12")}),
         "#3a200e", 2.5);
    path(c, "M 30 40 C 44 28 76 28 90 40", {}, "#ffe6c080", 3);
    // Two eyes glinting in the dark, as something lives in there.
    oval(c, 48, 76, 4, 5, "#ffd84a", {}, 0);
    oval(c, 70, 76, 4, 5, "#ffd84a", {}, 0);
}

void snail(cairo_t* c, double x, double y, double s, const char* shell) {
    At here(c, x, y, s);
    path(c, "M -34 18 C -30 8 10 6 30 10 C 40 2 42 -10 38 -16 C 44 -14 48 0 44 14 C 40 22 -20 24 -34 18 Z",
         ramp(-16, 22, {"#f4d8b0", "#d8b088"}), ink, weight::detail);
    path(c, "M 38 -14 L 34 -28", {}, ink, 2);
    path(c, "M 44 -10 L 46 -26", {}, ink, 2);
    oval(c, 34, -29, 3, 3, ink, {}, 0);
    oval(c, 46, -27, 3, 3, ink, {}, 0);
    oval(c, -4, -6, 24, 22, ramp(-28, 16, {"#ffd0a0", shell}), ink, weight::detail);
    path(c, "M -4 -6 C -4 -14 8 -14 8 -6 C 8 4 -12 6 -14 -6 C -14 -20 10 -24 16 -8", {}, ink, 2);
    oval(c, 40, -4, 2, 2.4, ink, {}, 0);
}

void nest(cairo_t* c) {
    oval(c, 44, 30, 13, 16, ramp(14, 46, {"#ffffff", "#d6eef8"}), ink, weight::detail);
    oval(c, 66, 28, 13, 16, ramp(12, 44, {"#fff4d8", "#f4d8a8"}), ink, weight::detail);
    oval(c, 86, 32, 12, 15, ramp(17, 47, {"#ffffff", "#e8def8"}), ink, weight::detail);
    oval(c, 62, 36, 8, 4, "#9ab8d0", {}, 0);
    path(c, "M 6 40 C 10 72 110 72 114 40 C 96 50 24 50 6 40 Z", ramp(40, 72, {"#d8a060", "#8a5428"}), ink,
         weight::object);
    for (int i = 0; i < 7; ++i) {
        const double x = 14 + i * 14;
        path(c,
             "M " + std::to_string(x) + " 46 C " + std::to_string(x + 8) + " 56 " + std::to_string(x + 14) + " 58 " +
                 std::to_string(x + 20) + " 50",
             {}, "#6b3f1f", 2);
    }
    path(c, "M 10 52 C 40 64 80 64 110 52", {}, "#ffe0b070", 2);
}

void pineapple(cairo_t* c) {
    for (int i = -2; i <= 2; ++i) treats::leaf(c, 34, 42, 36 - std::abs(i) * 5, i * 24, "#9bd85a", "#3f7f2a");
    oval(c, 34, 68, 24, 30, ramp(38, 98, {"#ffd84a", "#f0a020"}), ink, weight::object);
    cairo_save(c);
    cairo_translate(c, 34, 68);
    cairo_scale(c, 22, 28);
    cairo_arc(c, 0, 0, 1, 0, kTau);
    cairo_restore(c);
    cairo_clip(c);
    for (int i = -2; i <= 2; ++i) {
        path(c, "M " + std::to_string(14 + i * 12) + " 48 L " + std::to_string(46 + i * 12) + " 94", {}, "#c07018a0",
             2);
        path(c, "M " + std::to_string(54 + i * 12) + " 48 L " + std::to_string(22 + i * 12) + " 94", {}, "#c07018a0",
             2);
    }
    oval(c, 26, 58, 6, 9, "#ffffff50", {}, 0);
    cairo_reset_clip(c);
}

// An owl in flight, facing left (the game mirrors it to fly to the right), wings up.
void owl(cairo_t* c, bool second) {
    // A little inside its picture, so the wing tips keep their outline.
    At inside(c, 4.1, 4.1, 0.94);
    const char* feather = second ? "#9b7fe0" : "#b07a48";
    const char* dark = second ? "#6a50b0" : "#7a4a22";
    path(c, "M 70 62 C 96 30 122 20 134 26 C 126 40 118 58 98 78 Z", ramp(20, 80, {feather, dark}), ink,
         weight::object);
    path(c, "M 52 62 C 30 30 10 24 2 30 C 10 46 20 62 40 78 Z", ramp(20, 80, {feather, dark}), ink, weight::object);
    oval(c, 66, 86, 34, 38, ramp(48, 124, {feather, dark}), ink, weight::object);
    oval(c, 66, 96, 22, 24, "#ffe9c4", {}, 0);
    for (int i = 0; i < 3; ++i) {
        const double x = 56 + i * 10;
        path(c, "M " + std::to_string(x) + " 92 L " + std::to_string(x + 4) + " 97 L " + std::to_string(x + 8) + " 92",
             {}, "#c8a078", 2);
    }
    path(c, "M 38 56 L 42 34 L 54 50 Z", dark, ink, 2.5);
    path(c, "M 94 56 L 90 34 L 78 50 Z", dark, ink, 2.5);
    oval(c, 54, 64, 13, 13, "#fff6e8", ink, 2.5);
    oval(c, 80, 64, 13, 13, "#fff6e8", ink, 2.5);
    oval(c, 52, 65, 6, 6.5, "#26160a", {}, 0);
    oval(c, 78, 65, 6, 6.5, "#26160a", {}, 0);
    oval(c, 50, 62, 2, 2, "#ffffff", {}, 0);
    oval(c, 76, 62, 2, 2, "#ffffff", {}, 0);
    path(c, "M 62 72 L 67 82 L 72 72 Z", palette::gold, ink, 2);
    path(c, "M 56 122 L 52 130 M 62 124 L 62 132 M 74 122 L 78 130 M 68 124 L 68 132", {}, "#f0a020", 3);
}

// The climbing kitten, frame i of 20, seen from behind on the trunk: a front paw reaches up while the hind foot
// of the other side steps up with it, then the other pair; the body pulls up and sways with each reach.
void climbingCat(cairo_t* c, int i) {
    const double t = double(i) / 20;
    const double swing = std::sin(kTau * t);
    kitten::Pose pose;
    pose.reachL = 0.5 + 0.5 * swing;
    pose.reachR = 0.5 - 0.5 * swing;
    pose.spread = 0.5;
    pose.y = -5 * std::fabs(std::sin(kTau * t));
    pose.tail = 24 * std::sin(kTau * t + 1);
    pose.lean = 3 * swing;
    pose.tilt = -4 * swing;
    pose.ears = -4;
    pose = kitten::settle(pose);
    // High enough on its canvas that the hanging tail ends inside it, round, rather than cut off at the edge.
    At here(c, 0, 12, 0.75);
    kitten::drawFromBehind(c, pose);
}

void backdrop(cairo_t* c, double h) {
    cairo_rectangle(c, 0, 0, 640, h);
    ramp(0, h, {"#bfe8ff", "#d8f2e8", "#a8d890", "#6fae5a"}).use(c);
    cairo_fill(c);
    // Far trunks in the haze, then near foliage along both sides where the course leaves them in view.
    for (double x : {40.0, 150.0, 500.0, 610.0}) {
        box(c, x - 18, 0, 36, h, 10, "#8fb58a70", {}, 0);
    }
    Dice dice{11};
    for (int i = 0; i < 22; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? dice.in(-20, 70) : dice.in(570, 660), y = dice.in(0, h);
        bush(c, x, y, dice.in(0.9, 1.6), Color::hex(i % 3 ? "#5fa23a" : "#7cc95a"));
    }
    for (int i = 0; i < 10; ++i) sparkle(c, dice.in(10, 630), dice.in(0, h), dice.in(4, 8), Color::hex("#ffffffa0"));
}

void arrowButton(cairo_t* c, bool right) {
    shadow(c, 4, 0, 4, Color::hex("#00000040"), [c] { oval(c, 50, 50, 44, 44, "#000", {}, 0); });
    oval(c, 50, 52, 44, 44, "#4f8a2a", {}, 0);
    oval(c, 50, 48, 44, 44, ramp(4, 92, {"#a8e070", palette::green, "#5fa23a"}), ink, weight::object);
    At here(c, 50, 48, right ? 1 : -1);
    path(c, "M -18 -12 L 4 -12 L 4 -24 L 26 0 L 4 24 L 4 12 L -18 12 Z", palette::cream, ink, weight::object);
}

const TextStyle kTitle{.size = 17, .fill = palette::cream, .line = ink, .lineWidth = 5, .align = 0.5};

// Effects -----------------------------------------------------------------------------------------------------

Sound bonusSound() {
    using namespace synth;
    Samples out = silence(0.6);
    const double notes[] = {1046.5, 1568.0, 2093.0};
    for (int i = 0; i < 3; ++i) {
        Samples tone = ring(0.4, notes[i], {{1, 1, 3}, {2.76, 0.3, 6}, {5.4, 0.12, 10}});
        envelope(tone, 0.003, 0.25, 0.1);
        mix(out, tone, i * 0.06, 0.5);
    }
    return toSound("minigame_common/sound/Bonus.mp3", out);
}

Sound catFallSound() {
    using namespace synth;
    Samples out = silence(1.0);
    Samples whistle = sine(0.7, glide({{0, 1400}, {0.7, 300}}));
    envelope(whistle, 0.02, 0.5, 0.15);
    mix(out, whistle, 0, 0.45);
    Noise noise(5);
    Samples rustle = noise.white(0.5);
    filter(rustle, Filter::BandPass, line({{0, 3000}, {0.5, 900}}), 1.2);
    envelope(rustle, 0.05, 0.3, 0.1);
    mix(out, rustle, 0.05, 0.35);
    Samples thump = sine(0.25, glide({{0, 120}, {0.25, 50}}));
    envelope(thump, 0.004, 0.14, 0.05);
    mix(out, thump, 0.7, 0.9);
    return toSound("minigame_common/sound/CatFall.mp3", out);
}

}  // namespace

BAKE_GROUP("climb") {
    std::vector<Picture> pictures;
    pictures.push_back({"zumiclimb/tree.png", kTrunkW, kTrunkH, 1.5, trunk});
    pictures.push_back({"zumiclimb/bg_big.png", 640, 1136, 1, [](cairo_t* c) { backdrop(c, 1136); }});
    pictures.push_back({"zumiclimb/bg_small.png", 640, 960, 1, [](cairo_t* c) { backdrop(c, 960); }});
    pictures.push_back({"zumiclimb/tree obstacle.png", 300, 90, 2, branch});
    pictures.push_back({"zumiclimb/tree hole.png", 120, 130, 2, hole});
    pictures.push_back({"zumiclimb/snails.png", 150, 90, 2, [](cairo_t* c) {
                            snail(c, 46, 56, 0.9, "#f0a020");
                            snail(c, 104, 62, 0.75, "#ff7fa0");
                        }});
    pictures.push_back({"zumiclimb/tree leaves.png", 260, 200, 2, [](cairo_t* c) { leafClump(c, 260, 200, 3, true); }});
    pictures.push_back(
        {"zumiclimb/tree leaves1.png", 240, 190, 2, [](cairo_t* c) { leafClump(c, 240, 190, 9, false); }});
    pictures.push_back({"zumiclimb/egg nest.png", 120, 80, 2, nest});
    pictures.push_back({"zumiclimb/apple.png", 64, 70, 2, [](cairo_t* c) { apple(c, 32, 38, 56); }});
    pictures.push_back({"zumiclimb/pineapple.png", 68, 104, 2, pineapple});
    pictures.push_back({"zumiclimb/banana.png", 84, 64, 2, [](cairo_t* c) { banana(c, 42, 32, 70); }});
    const char* sweets[] = {"candy.png",     "candy1.png", "cake.png",    "cake1.png",
                            "chocolate.png", "cookie.png", "lolipop.png", "lolipop1.png"};
    for (int k = 0; k < 8; ++k)
        pictures.push_back(
            {std::string("zumiclimb/sweets/") + sweets[k], 56, 56, 2, [k](cairo_t* c) { treats::sweet(c, k); }});
    for (int i = 1; i <= 20; ++i)
        pictures.push_back({"zumiclimb/cat/cat" + std::to_string(i) + ".png", 150, 186, 2,
                            [i](cairo_t* c) { climbingCat(c, i - 1); }});
    pictures.push_back({"zumifall/owl1.png", 136, 136, 2, [](cairo_t* c) { owl(c, false); }});
    pictures.push_back({"zumifall/owl2.png", 136, 136, 2, [](cairo_t* c) { owl(c, true); }});
    pictures.push_back(
        {"minigame_common/button/left arrow.png", 100, 100, 2, [](cairo_t* c) { arrowButton(c, false); }});
    pictures.push_back(
        {"minigame_common/button/right arrow.png", 100, 100, 2, [](cairo_t* c) { arrowButton(c, true); }});
    pictures.push_back({"minigame_common/gameInfo/Level_pad1.png", 206, 88, 2, [](cairo_t* c) {
                            woodPanel(c, 3, 3, 200, 80, 22);
                            box(c, 92, 11, 104, 64, 16, "#00000026", "#ffffff30", 2);
                            treats::leaf(c, 26, 74, 24, -50, "#b6e36a", "#5fa23a");
                            treats::leaf(c, 32, 78, 20, -10, "#9bd85a", "#4f922f");
                        }});
    pictures.push_back({"zumiclimb/record height horizontal text.png", 150, 26, 2,
                        [](cairo_t* c) { text(c, "Best height", 75, 20, kTitle); }});
    pictures.push_back({"zumiclimb/current height horizontal text.png", 150, 26, 2,
                        [](cairo_t* c) { text(c, "Height", 75, 20, kTitle); }});
    pictures.push_back({"minigame_common/gameInfo/bonus_text_fall.png", 240, 56, 2, [](cairo_t* c) {
                            text(c, "Quick pair!", 120, 42,
                                 {.size = 36,
                                  .fill = ramp(10, 44, {"#fff2a0", palette::gold, "#f5a81c"}),
                                  .line = ink,
                                  .lineWidth = 7,
                                  .align = 0.5});
                        }});
    out.pictures(pictures);
    out.sound(bonusSound());
    out.sound(catFallSound());
}
