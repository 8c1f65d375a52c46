// The fall: the sky and its clouds, the trees, bushes and long branches the kitten tumbles past, the fruit and
// sweets, the parachute with its icon and pick-up, the motion lines, the tumbling kitten and the parachute's
// two sounds.
//
// Each obstacle is drawn to the box the game tests, which is cut from its picture by type: a tree's box is
// the middle of its lower crown and of the thicket at its foot, a bush's the lower half of the picture, a long
// branch's the bough itself, so a hit looks like one.
#include <cmath>
#include <cstdio>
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

constexpr double kTau = 2 * M_PI;
constexpr const char* ink = palette::ink;

void sky(cairo_t* c, double h) {
    cairo_rectangle(c, 0, 0, 640, h);
    ramp(0, h, {"#6cc4f0", "#9ed8f6", "#cdeefa", "#e8f8ff"}).use(c);
    cairo_fill(c);
    // Far hills and a haze deep below, where the kitten is falling to.
    hills(c, 640, h * 0.86, h * 0.14, Color::hex("#bfe3d0"), 4);
    hills(c, 640, h * 0.92, h * 0.08, Color::hex("#a6d8b8"), 9);
    for (int i = 0; i < 14; ++i) {
        const double x = std::fmod(i * 173.0, 640), y = std::fmod(i * 311.0, h * 0.8);
        sparkle(c, x, y, 3 + i % 3, Color::hex("#ffffffa0"));
    }
}

// A round tree seen from the side, its trunk down to the bottom edge and a thicket round its foot: the box the
// game tests reaches from the lower crown to near the foot, as wide as the crown, so the thicket fills what the
// bare trunk would leave empty there.
void tree(cairo_t* c) {
    path(c, "M 112 420 C 116 360 114 300 118 240 L 142 240 C 146 300 144 360 148 420 Z",
         ramp(112, 0, 148, 0, {Color::hex("#6b3f1f"), Color::hex("#a8703c"), Color::hex("#6b3f1f")}), ink,
         weight::object);
    path(c, "M 128 300 C 110 280 96 270 80 262", {}, ink, 8);
    path(c, "M 128 300 C 110 280 96 270 80 262", {}, "#8a5428", 4);
    const struct {
        double x, y, rx, ry;
        const char* fill;
    } thicket[] = {{70, 342, 44, 34, "#2f6a22"},
                   {190, 342, 44, 34, "#2f6a22"},
                   {130, 350, 58, 32, "#356f24"},
                   {96, 320, 38, 28, "#3f7f2a"},
                   {164, 320, 38, 28, "#3f7f2a"}};
    for (const auto& p : thicket) oval(c, p.x, p.y, p.rx, p.ry, p.fill, ink, weight::object);
    for (int i = 0; i < 5; ++i) oval(c, 60 + i * 35, 334 + (i % 2) * 12, 6, 4, "#7cc95a90", {}, 0);
    const struct {
        double x, y, rx, ry;
        const char* fill;
    } puffs[] = {{130, 210, 112, 92, "#3f7f2a"}, {80, 200, 62, 56, "#4f922f"}, {182, 196, 64, 58, "#4f922f"},
                 {130, 150, 88, 74, "#5fa23a"},  {96, 126, 54, 46, "#7cc95a"}, {164, 120, 56, 48, "#7cc95a"},
                 {130, 86, 58, 50, "#9bd85a"}};
    for (const auto& p : puffs) oval(c, p.x, p.y, p.rx, p.ry, p.fill, ink, weight::object);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 0.7, r = 40 + (i % 3) * 18;
        oval(c, 130 + r * std::cos(a), 170 + 0.8 * r * std::sin(a), 7, 5, "#b6e36a90", {}, 0);
    }
    oval(c, 104, 170, 9, 9, "#f0524a", ink, 2);
    oval(c, 168, 200, 9, 9, "#f0524a", ink, 2);
    oval(c, 140, 120, 8, 8, "#f0524a", ink, 2);
}

// A bush with its body in the lower part of the picture.
void bush(cairo_t* c) {
    const struct {
        double x, y, rx, ry;
        const char* fill;
    } puffs[] = {{110, 190, 104, 52, "#3f7f2a"}, {60, 170, 52, 46, "#4f922f"}, {160, 168, 54, 48, "#4f922f"},
                 {110, 150, 66, 52, "#5fa23a"},  {78, 136, 38, 32, "#7cc95a"}, {144, 134, 40, 34, "#7cc95a"}};
    for (const auto& p : puffs) oval(c, p.x, p.y, p.rx, p.ry, p.fill, ink, weight::object);
    for (int i = 0; i < 6; ++i)
        flower(c, 50 + i * 24, 150 + (i % 2) * 26, 7, Color::hex(i % 2 ? "#ff7fa0" : "#fff6e8"));
}

// A long bough growing in from the left edge, with leaves on top and hanging below. The game tests a band
// across the upper third of the picture (top 70 to 130, left 70 to 330) against the kitten's lower body, so
// the wood lies in that band and the lower part of the picture stays clear.
void longBranch(cairo_t* c) {
    At band(c, 0, -104);
    path(c, "M 0 176 C 120 180 260 190 392 200 C 398 204 398 210 390 212 C 260 214 120 222 0 232 Z",
         ramp(176, 232, {"#c08a50", "#8a5428", "#5e3519"}), ink, weight::object);
    path(c, "M 10 204 C 120 202 240 206 360 206", {}, "#4a2a1280", 2.5);
    path(c, "M 200 196 C 230 170 250 150 280 140", {}, ink, 8);
    path(c, "M 200 196 C 230 170 250 150 280 140", {}, "#8a5428", 4);
    for (int i = 0; i < 12; ++i) {
        const double x = 40 + i * 30;
        treats::leaf(c, x, 188 + i % 2 * 6, 30 + (i % 3) * 6, -30 + (i % 5) * 15, i % 2 ? "#b6e36a" : "#9bd85a",
                     "#4f922f");
        if (i % 2 == 0) treats::leaf(c, x + 10, 224, 26, 180 + (i % 3) * 12 - 12, "#7cc95a", "#3f7f2a");
    }
    treats::leaf(c, 280, 140, 34, 30, "#b6e36a", "#5fa23a");
}

void orange(cairo_t* c) {
    At inside(c, 2.4, 4.2, 0.92);  // the leaf inside the picture's top
    oval(c, 30, 34, 24, 23, glow(22, 26, 34, {Color::hex("#ffd080"), Color::hex("#ff9f43"), Color::hex("#e07020")}),
         ink, weight::object);
    for (int i = 0; i < 6; ++i) oval(c, 20 + (i % 3) * 10, 30 + (i / 3) * 12, 1.4, 1.4, "#c8601890", {}, 0);
    treats::leaf(c, 32, 12, 16, 40, "#9bd85a", "#4f922f");
}

void grapes(cairo_t* c) {
    At inside(c, 1.6, 3.5, 0.95);  // the stem inside the picture's top
    path(c, "M 30 12 C 30 6 34 2 38 0", {}, ink, 3);
    const double pts[][2] = {{20, 20}, {32, 20}, {44, 20}, {26, 31}, {38, 31}, {20, 42},
                             {32, 42}, {44, 42}, {26, 53}, {38, 53}, {32, 63}};
    for (auto& p : pts)
        oval(c, p[0], p[1], 7.5, 7.5,
             glow(p[0] - 2, p[1] - 3, 10, {Color::hex("#d8b8ff"), Color::hex("#9b7fe0"), Color::hex("#6a50b0")}), ink,
             2);
    treats::leaf(c, 36, 12, 16, 60, "#9bd85a", "#4f922f");
}

void pineapple(cairo_t* c) {
    for (int i = -2; i <= 2; ++i) treats::leaf(c, 30, 30, 24 - std::abs(i) * 3, i * 24, "#9bd85a", "#3f7f2a");
    oval(c, 30, 50, 17, 21, ramp(29, 71, {"#ffd84a", "#f0a020"}), ink, weight::object);
    for (int i = 0; i < 3; ++i)
        path(c, "M " + std::to_string(18 + i * 8) + " 36 L " + std::to_string(30 + i * 8) + " 66", {}, "#c07018a0",
             1.8);
}

// The canopy, as the kitten holds it: the striped dome above and the cords down to the paws.
void canopy(cairo_t* c, double w, double h) {
    const double cx = w / 2;
    path(c,
         "M " + std::to_string(cx - 20) + " " + std::to_string(h) + " L 14 62 M " + std::to_string(cx + 20) + " " +
             std::to_string(h) + " L " + std::to_string(w - 14) + " 62 M " + std::to_string(cx - 8) + " " +
             std::to_string(h) + " L " + std::to_string(cx - 30) + " 70 M " + std::to_string(cx + 8) + " " +
             std::to_string(h) + " L " + std::to_string(cx + 30) + " 70",
         {}, ink, 2);
    path(c,
         "M 8 64 C 8 10 " + std::to_string(w - 8) + " 10 " + std::to_string(w - 8) + " 64 C " +
             std::to_string(w * 0.75) + " 56 " + std::to_string(w * 0.25) + " 56 8 64 Z",
         ramp(10, 64, {"#ff9fb8", "#ff7fa0"}), ink, weight::object);
    for (int i = 1; i < 4; ++i) {
        const double x = 8 + (w - 16) * i / 4;
        path(c,
             "M " + std::to_string(x) + " 58 C " + std::to_string(x) + " 40 " + std::to_string(cx + (x - cx) * 0.6) +
                 " 20 " + std::to_string(cx + (x - cx) * 0.5) + " 14",
             {}, "#fff6e8", 5);
    }
    path(c, "M 30 36 C 44 22 64 18 80 18", {}, "#ffffff80", 4);
}

void parachuteIcon(cairo_t* c) {
    oval(c, 36, 38, 32, 32, ramp(6, 70, {"#e8f8ff", "#9ed8f6"}), ink, weight::object);
    At here(c, 8, 12, 0.5);
    canopy(c, 112, 90);
}

// The kitten tumbling, frame i of 41: it turns a slow somersault with its legs out and its ears blown back.
void tumblingCat(cairo_t* c, int i) {
    const double t = double(i) / 41;
    kitten::Pose pose;
    pose.spread = 0.75 + 0.25 * std::sin(2 * kTau * t);
    pose.reachL = 0.35 + 0.35 * std::sin(kTau * t);
    pose.reachR = 0.35 - 0.35 * std::sin(kTau * t);
    pose.spin = 20 * std::sin(kTau * t);
    pose.ears = 14 + 6 * std::sin(3 * kTau * t);
    pose.tail = 40 * std::sin(kTau * t + 1);
    pose.tailCurl = std::sin(2 * kTau * t);
    pose.mouth = 0.55;
    pose.pupil = 0.6;
    pose.worry = 0.4;
    pose.y = -10;
    pose = kitten::settle(pose);
    // A little smaller than the sitting kitten, and centred, so that the spread paws and the swinging tail stay
    // inside the picture in every frame.
    At here(c, 4.3, 25, 0.7);
    kitten::draw(c, pose);
}

void motionLines(cairo_t* c, double h) {
    // Streaks rising past the kitten; they repeat on the strip's own length, less the 4 points of overlap.
    const double period = h - 4;
    for (int i = 0; i < 26; ++i) {
        const double x = std::fmod(i * 97.0 + 13, 640), y = std::fmod(i * 263.0, period), len = 70 + (i % 5) * 30;
        for (double shift : {-period, 0.0, period}) {
            const double y0 = y + shift;
            if (y0 > h + 10 || y0 + len < -10) continue;
            cairo_move_to(c, x, y0);
            cairo_line_to(c, x, y0 + len);
            cairo_set_source_rgba(c, 1, 1, 1, 0.28 + (i % 3) * 0.08);
            cairo_set_line_width(c, 3 + i % 3);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(c);
        }
    }
}

Sound openSound() {
    using namespace synth;
    Samples out = silence(0.6);
    Noise noise(21);
    Samples whoosh = noise.white(0.35);
    filter(whoosh, Filter::BandPass, glide({{0, 500}, {0.3, 2600}}), 1.5);
    envelope(whoosh, 0.08, 0.2, 0.06);
    mix(out, whoosh, 0, 0.6);
    Samples pop = sine(0.22, glide({{0, 320}, {0.22, 180}}));
    envelope(pop, 0.004, 0.12, 0.05);
    mix(out, pop, 0.3, 0.9);
    return toSound("minigame_common/sound/Parachute open.mp3", out);
}

Sound closeSound() {
    using namespace synth;
    Samples out = silence(0.9);
    Noise noise(22);
    for (int i = 0; i < 4; ++i) {
        Samples flap = noise.white(0.12);
        filter(flap, Filter::BandPass, line({{0, 1600 - i * 200}, {0.12, 900 - i * 100}}), 2);
        envelope(flap, 0.01, 0.08, 0.03);
        mix(out, flap, i * 0.2, 0.6);
    }
    Samples sigh = sine(0.4, glide({{0, 700}, {0.4, 350}}));
    envelope(sigh, 0.02, 0.3, 0.08);
    mix(out, sigh, 0.45, 0.35);
    return toSound("minigame_common/sound/Parachute closes.mp3", out);
}

void bakeFall(Output& out) {
    std::vector<Picture> pictures;
    pictures.push_back({"zumifall/bg_big.png", 640, 1136, 1, [](cairo_t* c) { sky(c, 1136); }});
    pictures.push_back({"zumifall/bg_small.png", 640, 960, 1, [](cairo_t* c) { sky(c, 960); }});
    const double cloudScales[] = {1.6, 1.2, 1.9, 1.0};
    const char* cloudNames[] = {"zumifall/cloud.png", "zumifall/cloud1.png", "zumifall/cloud2.png",
                                "zumifall/cloud3.png"};
    for (int i = 0; i < 4; ++i) {
        const double s = cloudScales[i];
        pictures.push_back({cloudNames[i], 200 * s, 110 * s, 1.5, [s](cairo_t* c) {
                                cloud(c, 100 * s + 4, 58 * s + 6, s * 0.8, Color::hex("#c8dcf0"));
                                cloud(c, 100 * s, 58 * s, s * 0.8);
                            }});
    }
    pictures.push_back({"zumifall/tree.png", 260, 420, 2, tree});
    pictures.push_back({"zumifall/middle bush.png", 220, 240, 2, bush});
    pictures.push_back({"zumifall/long tree branch.png", 400, 300, 2, longBranch});
    pictures.push_back({"zumifall/bonus/orange.png", 60, 60, 2, orange});
    pictures.push_back({"zumifall/bonus/pineapple.png", 60, 74, 2, pineapple});
    pictures.push_back({"zumifall/bonus/banana.png", 70, 56, 2, [](cairo_t* c) { banana(c, 35, 28, 60); }});
    pictures.push_back({"zumifall/bonus/grapes.png", 64, 74, 2, grapes});
    pictures.push_back({"zumifall/bonus/apple.png", 60, 64, 2, [](cairo_t* c) { apple(c, 30, 35, 52); }});
    const char* sweets[] = {"candy.png",     "candy1.png", "cake.png",    "cake1.png",
                            "chocolate.png", "cookie.png", "lolipop.png", "lolipop1.png"};
    for (int k = 0; k < 8; ++k)
        pictures.push_back(
            {std::string("zumifall/bonus/") + sweets[k], 56, 56, 2, [k](cairo_t* c) { treats::sweet(c, k); }});
    pictures.push_back({"zumifall/bonus/parachute_bonus.png", 72, 72, 2, parachuteIcon});
    pictures.push_back({"zumifall/parachute icon.png", 72, 72, 2, parachuteIcon});
    pictures.push_back({"zumifall/parachute1.png", 180, 130, 2, [](cairo_t* c) { canopy(c, 180, 130); }});
    pictures.push_back({"zumifall/motion lines.png", 640, 1136, 1, [](cairo_t* c) { motionLines(c, 1136); }});
    char name[64];
    for (int i = 1; i <= 41; ++i) {
        std::snprintf(name, sizeof name, "zumifall/cat falling/catfall10%03d.png", i);
        pictures.push_back({name, 150, 186, 2, [i](cairo_t* c) { tumblingCat(c, i - 1); }});
    }
    out.pictures(pictures);
    out.sound(openSound());
    out.sound(closeSound());
}

// The fall packs the shared treats and the kitten's rig, so a change to either bakes it again.
const bool registered = registerGroup({"fall", __FILE__, &bakeFall, {"../climb", "../kitten"}});

}  // namespace
