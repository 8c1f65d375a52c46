// The word game: a pond in a garden under a leafy branch, the kitten sitting on a board that hangs from the
// branch by seven pieces of rope, the splash when it drops into the water, the letter keyboard on its pad, the
// underlines and the letters that land on them, the hint pad, the speech bubble, and the letter glyphs of the
// hint, the word and the explanation. Every glyph picture has the same height and its baseline at the same
// place, and is as wide as the letter's advance plus the overlap the game takes back, so a row of them reads
// as set text. The places are the game's own, in design points, y up.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "kit/Synth.h"
#include "kitten/Rig.h"

using namespace bake;
using namespace bake::synth;

namespace {

const Color ink = Color::hex(palette::ink);
constexpr double kW = 640;

// The rope point (the middle of the rope and platform pictures) above the bottom edge, tall screens add 134.
constexpr double kRopeX = 304, kRopeY = 724;
// The rope and platform pictures, centred on the rope point.
constexpr double kRigW = 340, kRigH = 560;
// The board the kitten sits on, below the rope point, and the knot where the two side ropes meet above it.
constexpr double kBoardTop = 96, kBoardHalf = 104, kKnotUp = 138;

std::string num(double v) {
    return std::to_string(v);
}

// --- The garden ---------------------------------------------------------------------------------------------

void garden(cairo_t* c, double h, double r) {
    const double pondY = h - (kRopeY + r - 150);  // Cairo's y of the pond's middle
    // Sky, far hills and the garden's lawn.
    cairo_rectangle(c, 0, 0, kW, h);
    ramp(0, pondY - 90, {"#86cff2", "#bfe8f8", "#eefaf0"}).use(c);
    cairo_fill(c);
    cloud(c, 520, pondY - 330, 0.55, Color::hex("#ffffff"));
    cloud(c, 110, pondY - 260, 0.4, Color::hex("#fffffff0"));
    hills(c, kW, pondY - 140, 80, Color::hex("#b4a8da"), 3);
    hills(c, kW, pondY - 110, 70, Color::hex("#a3d48c"), 5);
    cairo_rectangle(c, 0, pondY - 90, kW, h - pondY + 90);
    ramp(pondY - 90, h, {"#a8da78", "#86c85a", "#6ab446"}).use(c);
    cairo_fill(c);
    for (double x : {30.0, 95.0, 560.0, 620.0}) bush(c, x, pondY - 70, 0.55, Color::hex("#5fa844"));
    tree(c, 600, pondY - 80, 0.8, Color::hex("#69b24e"), true);

    // The pond, with a sandy bank, ripples and lily pads.
    oval(c, 320, pondY + 8, 262, 78, "#00000018");
    oval(c, 320, pondY, 258, 74, ramp(pondY - 74, pondY + 74, {"#d8c08a", "#b89a62"}), ink, weight::object);
    oval(c, 320, pondY + 4, 240, 62, ramp(pondY - 60, pondY + 66, {"#3f9fd0", "#2c7fb8", "#2a6fa4"}));
    oval(c, 290, pondY - 24, 150, 18, "#ffffff22");
    for (int i = 0; i < 3; ++i) {
        At at(c, 320, pondY + 10);
        cairo_set_source_rgba(c, 1, 1, 1, 0.35 - 0.08 * i);
        cairo_set_line_width(c, 2);
        cairo_save(c);
        cairo_scale(c, 1, 0.25);
        cairo_arc(c, 0, 0, 70 + 40 * i, 0.2, 2.9);
        cairo_restore(c);
        cairo_stroke(c);
    }
    auto lily = [c](double x, double y, double rx, double turn) {
        At at(c, x, y, 1, 0, turn);
        path(c,
             "M 0 0 L " + num(rx) + " -3 C " + num(rx) + " -" + num(rx * 0.5) + " -" + num(rx) + " -" + num(rx * 0.5) +
                 " -" + num(rx) + " 0 C -" + num(rx) + " " + num(rx * 0.45) + " " + num(rx) + " " + num(rx * 0.45) +
                 " " + num(rx) + " 3 Z",
             "#5cae4a", ink, weight::detail);
    };
    lily(140, pondY + 6, 26, -8);
    lily(500, pondY - 14, 22, 12);
    lily(455, pondY + 30, 18, -20);
    flower(c, 136, pondY, 6, Color::hex("#ffc2d8"));
    for (double x : {74.0, 86.0, 560.0, 574.0, 586.0}) {
        path(c,
             "M " + num(x) + " " + num(pondY + 10) + " C " + num(x - 4) + " " + num(pondY - 30) + " " + num(x + 4) +
                 " " + num(pondY - 60) + " " + num(x + 2) + " " + num(pondY - 80),
             {}, "#3f7f2e", 3);
        oval(c, x + 2, pondY - 70, 4, 12, "#8a5a30", ink, 1.5);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = std::fmod(i * 97.0, kW), y = pondY + 90 + std::fmod(i * 53.0, h - pondY - 90);
        grassTuft(c, x, y, 0.8, Color::hex("#4f9a36"));
    }

    // The branch the rope hangs from, reaching in from a trunk on the left, with leaves along it.
    const double branchY = h - (kRopeY + r + kRigH / 2 - 14);
    path(c,
         "M -20 " + num(h) + " L -20 " + num(branchY - 120) + " C 30 " + num(branchY - 60) + " 30 " +
             num(branchY + 40) + " 40 " + num(h) + " Z",
         ramp(-20, 0, 40, 0, {Color::hex("#8a5a30"), Color::hex("#6e4424")}), ink, weight::object);
    path(c,
         "M -10 " + num(branchY - 30) + " C 120 " + num(branchY - 10) + " 260 " + num(branchY + 6) + " 420 " +
             num(branchY - 20) + " L 424 " + num(branchY - 4) + " C 260 " + num(branchY + 24) + " 120 " +
             num(branchY + 8) + " -10 " + num(branchY + 10) + " Z",
         ramp(branchY - 30, branchY + 24, {"#9a6a3a", "#7a4c28"}), ink, weight::object);
    for (int i = 0; i < 9; ++i) {
        const double x = 20 + i * 52, y = branchY - 14 - std::sin(i * 1.3) * 10;
        oval(c, x, y - 10, 34, 22, i % 2 ? "#5aa844" : "#6cbc52", ink, weight::detail);
    }
}

// A grey veil of rain clouds at the top and a dim rim, shown while the rope is tearing; the middle stays clear
// so the kitten shows through.
void storm(cairo_t* c, double h) {
    cairo_rectangle(c, 0, 0, kW, h);
    Source veil = ramp(0, h, {"#20305a70", "#20305a30", "#20305a00", "#20305a00", "#20305a40"});
    veil.use(c);
    cairo_fill(c);
    for (int i = 0; i < 6; ++i) cloud(c, 40 + i * 120, 60 + (i % 2) * 40, 0.6, Color::hex("#8c94a8e0"));
}

// The pad under the keys, in the short or tall place.
void lettersPad(cairo_t* c, double h, bool tall) {
    const double k = tall ? 58 : 0, d = tall ? 10 : 0;
    const double top = h - (342 + k + d + 46), bottom = h - (202 + k - d - 46);
    shadow(c, 8, 0, 5, Color::hex("#00000040"), [&] { box(c, 6, top, kW - 12, bottom - top, 28, "#000000"); });
    box(c, 6, top, kW - 12, bottom - top, 28, ramp(top, bottom, {"#fff6e8", "#ffe9c4"}), ink, weight::object);
    box(c, 16, top + 10, kW - 32, bottom - top - 20, 20, {}, Color::hex("#e8c89a"), 2);
}

// --- The rope, the board and the kitten --------------------------------------------------------------------

struct Pt {
    double x, y;
};
Pt lerp(Pt a, Pt b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// One piece of twisted rope from a to b, with frayed ends, in the rope pictures' canvas.
void ropePiece(cairo_t* c, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    cairo_set_line_cap(c, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(c, a.x, a.y);
    cairo_line_to(c, b.x, b.y);
    Source(ink).use(c);
    cairo_set_line_width(c, 10);
    cairo_stroke(c);
    cairo_move_to(c, a.x, a.y);
    cairo_line_to(c, b.x, b.y);
    Source(Color::hex("#d8b070")).use(c);
    cairo_set_line_width(c, 6);
    cairo_stroke(c);
    // The twist: short slanted strokes along the rope.
    Source(Color::hex("#a07a40")).use(c);
    cairo_set_line_width(c, 1.6);
    for (double t = 6; t < len - 6; t += 7) {
        const Pt p = lerp(a, b, t / len);
        cairo_move_to(c, p.x - nx * 3 - dx / len * 2, p.y - ny * 3 - dy / len * 2);
        cairo_line_to(c, p.x + nx * 3 + dx / len * 2, p.y + ny * 3 + dy / len * 2);
        cairo_stroke(c);
    }
    // Frayed fibres at both ends, so a gap left by a torn piece shows torn ends.
    for (const auto& [end, dir] : {std::pair{a, -1.0}, std::pair{b, 1.0}}) {
        for (int i = -2; i <= 2; ++i) {
            const double ox = nx * i * 1.6, oy = ny * i * 1.6;
            const double reach = 5 + (i % 2 ? 3 : 0);
            cairo_move_to(c, end.x + ox, end.y + oy);
            cairo_line_to(c, end.x + ox + dir * dx / len * reach + nx * i,
                          end.y + oy + dir * dy / len * reach + ny * i);
            Source(Color::hex("#c89a58")).use(c);
            cairo_set_line_width(c, 1.4);
            cairo_stroke(c);
        }
    }
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
}

// The board hangs from the knot by two side ropes, each a core with three strands twisted round it, and the
// knot from the branch by one rope. Each miss tears a strand, left and right by turns, so the side ropes grow
// visibly thinner; the seventh miss tears the rope above the knot and drops the board. The cores belong to the
// board and fall with it.
constexpr double kStrandWidth = 3.4, kTwistPitch = 40, kTwist = 3.6;

Pt knotPoint() {
    return {kRigW / 2, kRigH / 2 - kKnotUp};
}
Pt boardEnd(double side) {
    return {kRigW / 2 + side * (kBoardHalf - 10), kRigH / 2 + kBoardTop + 4};
}

// A strand from a to b winding round that line with the given phase; a phase below 0 runs straight (a core).
void strand(cairo_t* c, Pt a, Pt b, double phase, double width, const char* colour) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    auto path = [&] {
        cairo_move_to(c, a.x, a.y);
        for (double t = 2; t <= len; t += 2) {
            // The strands gather where the rope is tied, at both ends.
            const double gather = std::clamp(std::min(t, len - t) / 16.0, 0.0, 1.0);
            const double off = phase < 0 ? 0 : kTwist * gather * std::sin(2 * M_PI * t / kTwistPitch + phase);
            cairo_line_to(c, a.x + dx * t / len + nx * off, a.y + dy * t / len + ny * off);
        }
    };
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    path();
    Source(ink).use(c);
    cairo_set_line_width(c, width + 2.4);
    cairo_stroke(c);
    path();
    Source(Color::hex(colour)).use(c);
    cairo_set_line_width(c, width);
    cairo_stroke(c);
}

// Piece i (0 to 6) in tearing order: the strands of the side ropes, left and right by turns, then the rope
// above the knot.
void ropePicture(cairo_t* c, int i) {
    if (i == 6) {
        ropePiece(c, {kRigW / 2, 0}, {knotPoint().x, knotPoint().y - 4});
        return;
    }
    const double side = i % 2 ? 1.0 : -1.0;
    const int turn = i / 2;
    strand(c, boardEnd(side), knotPoint(), 2 * M_PI * turn / 3, kStrandWidth, turn == 1 ? "#e4c286" : "#d8b070");
}

void sideRopeCores(cairo_t* c) {
    for (double side : {-1.0, 1.0}) strand(c, boardEnd(side), knotPoint(), -1, 3.0, "#b88a4c");
}

void knot(cairo_t* c) {
    oval(c, kRigW / 2, kRigH / 2 - kKnotUp, 11, 9, "#c89a58", ink, weight::detail);
}

void platform(cairo_t* c) {
    sideRopeCores(c);
    const double cx = kRigW / 2, top = kRigH / 2 + kBoardTop;
    shadow(c, 4, 0, 3, Color::hex("#00000040"),
           [&] { box(c, cx - kBoardHalf, top, 2 * kBoardHalf, 20, 8, "#000000"); });
    box(c, cx - kBoardHalf, top, 2 * kBoardHalf, 20, 8, ramp(top, top + 20, {"#c8844a", "#9a5a2a"}), ink,
        weight::object);
    for (double x : {-60.0, 0.0, 60.0}) {
        cairo_move_to(c, cx + x, top + 4);
        cairo_line_to(c, cx + x, top + 16);
        Source(Color::hex("#7a4420")).use(c);
        cairo_set_line_width(c, 1.5);
        cairo_stroke(c);
    }
    // The rope's ends knotted round the board.
    for (double x : {-kBoardHalf + 10, kBoardHalf - 10}) oval(c, cx + x, top + 4, 8, 9, "#c89a58", ink, weight::detail);
}

// The kitten's canvas on the board: the rig scaled down, its feet on the canvas's bottom edge.
constexpr double kCatScale = 0.62, kCatW = 124, kCatH = 134;

kitten::Pose blinkPose(int frame) {
    kitten::Pose pose = kitten::still();
    const double t = (frame - 1) / 105.0 * 2 * M_PI;
    pose.tail = 14 * std::sin(t * 2);
    pose.breath = 0.5 + 0.5 * std::sin(t * 3);
    pose.lookY = 0.25;
    pose.pitch = -0.1;
    // Two blinks, and an ear that flicks now and then.
    for (int at : {30, 84}) {
        const int d = std::abs(frame - at);
        if (d < 4) pose.lids = 1 - d / 4.0;
    }
    if (frame > 58 && frame < 66) pose.earR = 16 * std::sin((frame - 58) / 8.0 * M_PI);
    if (frame > 40 && frame < 70) pose.yaw = 0.25 * std::sin((frame - 40) / 30.0 * M_PI);
    return kitten::settle(pose);
}

// --- The splash --------------------------------------------------------------------------------------------

constexpr double kSplashW = 300, kSplashH = 260;

void splash(cairo_t* c, int frame) {
    const double t = frame / 15.0;  // 0 .. 1
    const double cx = kSplashW / 2, base = kSplashH - 60;
    const double fade = t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4;
    const Color water = Color::hex("#bfe8ff").withAlpha(fade);
    const Color deep = Color::hex("#4fa8dc").withAlpha(fade);
    // The ring that spreads on the water.
    oval(c, cx, base + 20, 30 + 110 * t, 8 + 26 * t, {}, Color::hex("#ffffff").withAlpha(0.8 * fade), 3);
    // The crown of water that rises and falls back.
    const double rise = 150 * std::sin(std::min(t, 1.0) * M_PI) + 10;
    for (int i = -3; i <= 3; ++i) {
        const double x = cx + i * (12 + 22 * t);
        const double top = base - rise * (1 - std::abs(i) * 0.16);
        path(c,
             "M " + num(x - 9) + " " + num(base + 10) + " C " + num(x - 6) + " " + num(top + 30) + " " + num(x - 4) +
                 " " + num(top) + " " + num(x) + " " + num(top) + " C " + num(x + 4) + " " + num(top) + " " +
                 num(x + 6) + " " + num(top + 30) + " " + num(x + 9) + " " + num(base + 10) + " Z",
             ramp(top, base + 10, {water, deep}), Color::hex("#2a6fa4").withAlpha(fade), 2);
    }
    // Drops flying out.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + (i - 4.5) * 0.28;
        const double d = 40 + 120 * t;
        const double x = cx + std::cos(a) * d, y = base - 30 + std::sin(a) * d + 200 * t * t;
        oval(c, x, y, 5 - 2 * t, 7 - 2 * t, water, Color::hex("#2a6fa4").withAlpha(fade), 1.5);
    }
}

// --- Keys, underlines, letters -----------------------------------------------------------------------------

void keyTile(cairo_t* c, const std::string& letter) {
    shadow(c, 3, 0, 3, Color::hex("#00000040"), [c] { box(c, 4, 4, 56, 56, 14, "#000000"); });
    box(c, 4, 4, 56, 56, 14, letter.empty() ? Source(Color::hex("#e0d4c0")) : ramp(4, 60, {"#ffffff", "#ffe2b0"}), ink,
        weight::detail);
    if (letter.empty()) {
        box(c, 14, 14, 36, 36, 10, {}, Color::hex("#c8b8a0"), 2);
        return;
    }
    text(c, letter, 32, 45,
         {.size = 34, .fill = Color::hex(palette::orange), .line = palette::ink, .lineWidth = 5, .align = 0.5});
}

// --- Glyphs --------------------------------------------------------------------------------------------------

// Every glyph: this height, the baseline this far down, the letter at this size, and one point of overlap on
// each side, which the game takes back when it sets them.
constexpr double kGlyphH = 36, kBaseline = 28, kGlyphSize = 26;

double advance(const std::string& s) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* c = cairo_create(surface);
    const double w = textWidth(c, s, kGlyphSize, Font::Bold);
    cairo_destroy(c);
    cairo_surface_destroy(surface);
    return std::ceil(w + 2);
}

Picture glyph(const std::string& name, const std::string& s) {
    const double w = advance(s);
    return {"doveriri/Hint_Letter/Hint_" + name + ".png", w, kGlyphH, 3, [s, w](cairo_t* c) {
                text(c, s, w / 2, kBaseline,
                     {.size = kGlyphSize, .fill = Color::hex("#5a3a1a"), .align = 0.5, .font = Font::Bold});
            }};
}

// --- Pads and bubble ---------------------------------------------------------------------------------------

void hintPad(cairo_t* c) {
    shadow(c, 5, 0, 3, Color::hex("#00000030"), [c] { box(c, 4, 4, 328, 62, 24, "#000000"); });
    box(c, 4, 4, 328, 62, 24, ramp(4, 66, {"#fffdf4", "#fff0cc"}), ink, weight::detail);
}

void bubble(cairo_t* c) {
    shadow(c, 6, 0, 4, Color::hex("#00000030"), [c] { box(c, 6, 6, 468, 200, 40, "#000000"); });
    path(c, "M 150 196 L 196 196 L 170 236 Z", "#fffdf4", ink, weight::object);
    box(c, 6, 6, 468, 200, 40, ramp(6, 206, {"#ffffff", "#fff4dc"}), ink, weight::object);
    path(c, "M 152 200 L 194 200 L 170 230 Z", "#fff4dc");
}

// --- Sounds --------------------------------------------------------------------------------------------------

Sound pressSound() {
    Samples tick = ring(0.12, 880, {{1, 1, 0.04}, {2.4, 0.4, 0.02}});
    Samples thump = sine(0.06, glide({{0, 300}, {0.06, 160}}));
    envelope(thump, 0.001, 0.02, 0.02);
    mix(tick, thump, 0, 0.6);
    return toSound("minigame_common/sound/ButtonPress.mp3", tick);
}

Sound correctSound() {
    Samples out = silence(0.9);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        Samples bell = ring(0.6, notes[i], {{1, 1, 0.25}, {2, 0.35, 0.12}, {3, 0.15, 0.08}});
        mix(out, bell, 0.08 * i, 0.5);
    }
    return toSound("minigame_common/sound/Correct.mp3", out);
}

Sound fallSound() {
    Noise noise{41};
    Samples out = silence(1.2);
    // A little worried mew, then the plop and the rush of water.
    Samples mew = voice(0.35, glide({{0, 620}, {0.12, 760}, {0.35, 480}}),
                        {{line({{0, 900}, {0.35, 700}}), line({{0, 120}}), line({{0, 1}})},
                         {line({{0, 2400}, {0.35, 1800}}), line({{0, 200}}), line({{0, 0.5}})}},
                        0.1, 7);
    envelope(mew, 0.02, 0, 0.1);
    mix(out, mew, 0, 0.7);
    Samples plop = sine(0.18, glide({{0, 200}, {0.05, 700}, {0.18, 300}}));
    envelope(plop, 0.002, 0.06, 0.05);
    mix(out, plop, 0.3, 0.9);
    Samples rush = noise.white(0.8);
    filter(rush, Filter::LowPass, glide({{0, 3000}, {0.8, 600}}), 0.8);
    envelope(rush, 0.005, 0.25, 0.2);
    mix(out, rush, 0.3, 0.6);
    return toSound("minigame_common/sound/Kitty_fall_water.mp3", out);
}

}  // namespace

BAKE_GROUP("words") {
    const std::string d = "doveriri/";
    std::vector<Picture> pictures;
    for (bool tall : {true, false}) {
        const double h = tall ? 1136 : 960, r = tall ? 134 : 0;
        pictures.push_back(
            {d + (tall ? "bg_big.png" : "bg_small.png"), kW, h, 1.5, [h, r](cairo_t* c) { garden(c, h, r); }});
        pictures.push_back({d + (tall ? "background cover ip5.png" : "background cover.png"), kW, h, 1,
                            [h](cairo_t* c) { storm(c, h); }});
        pictures.push_back({d + (tall ? "letters pad ip5.png" : "letters pad.png"), kW, h, 1.5,
                            [h, tall](cairo_t* c) { lettersPad(c, h, tall); }});
    }
    pictures.push_back({d + "platform.png", kRigW, kRigH, 2, [](cairo_t* c) { platform(c); }});
    for (int i = 0; i < 7; ++i)
        pictures.push_back({d + "rope" + std::to_string(i + 1) + ".png", kRigW, kRigH, 2, [i](cairo_t* c) {
                                ropePicture(c, i);
                                if (i == 6) knot(c);
                            }});
    pictures.push_back(
        {d + "pond_shadow.png", 200, 40, 2, [](cairo_t* c) {
             oval(c, 100, 20, 90, 14, glow(100, 20, 90, {Color::hex("#10305080"), Color::hex("#10305000")}));
         }});
    for (int f = 1; f <= 15; ++f)
        pictures.push_back({d + "splash/water_splash" + std::to_string(f) + ".png", kSplashW, kSplashH, 2,
                            [f](cairo_t* c) { splash(c, f); }});
    for (int k = 0; k < 26; ++k) {
        const std::string letter(1, char('A' + k));
        pictures.push_back(
            {d + "KeyBoard/Keyboard_" + letter + ".png", 64, 66, 2, [letter](cairo_t* c) { keyTile(c, letter); }});
        pictures.push_back({d + "letter/" + letter + ".png", 40, 48, 3, [letter](cairo_t* c) {
                                text(c, letter, 20, 40,
                                     {.size = 40,
                                      .fill = Color::hex(palette::teal),
                                      .line = palette::ink,
                                      .lineWidth = 6,
                                      .align = 0.5});
                            }});
    }
    pictures.push_back({d + "KeyBoard/Keyboard_blank.png", 64, 66, 2, [](cairo_t* c) { keyTile(c, ""); }});
    pictures.push_back({d + "half_size_underline.png", 32, 8, 3,
                        [](cairo_t* c) { box(c, 1, 1, 30, 6, 3, Color::hex(palette::ink), {}, 0); }});
    pictures.push_back({d + "correct_image.png", 260, 260, 2, [](cairo_t* c) {
                            star(c, 130, 138, 118, 62, 8,
                                 glow(130, 130, 120, {Color::hex("#fff6b0"), Color::hex(palette::gold)}), ink,
                                 weight::object);
                            path(c, "M 82 136 L 118 172 L 182 96", {}, Color::hex("#ffffff"), 26);
                            path(c, "M 82 136 L 118 172 L 182 96", {}, Color::hex(palette::green), 16);
                        }});
    pictures.push_back({d + "btn_ok.png", 168, 84, 2, [](cairo_t* c) {
                            button(c, 4, 3, 160, 70, Color::hex(palette::green), Press::Down, [c] {
                                text(c, "OK", 0, 12, {.size = 34, .line = palette::ink, .lineWidth = 6, .align = 0.5});
                            });
                        }});
    pictures.push_back({d + "hint_pad.png", 336, 70, 2, [](cairo_t* c) { hintPad(c); }});
    pictures.push_back(
        {d + "hint_text.png", 110, 44, 2, [](cairo_t* c) {
             text(c, "Hint", 55, 32,
                  {.size = 30, .fill = Color::hex(palette::gold), .line = palette::ink, .lineWidth = 6, .align = 0.5});
         }});
    pictures.push_back(
        {d + "hint_cloud.png", 70, 60, 2, [](cairo_t* c) {
             cloud(c, 35, 40, 0.3, Color::hex("#ffffff"));
             text(c, "?", 35, 44,
                  {.size = 28, .fill = Color::hex(palette::plum), .line = palette::ink, .lineWidth = 5, .align = 0.5});
         }});
    pictures.push_back({d + "explanation bubble.png", 480, 240, 2, [](cairo_t* c) { bubble(c); }});

    // The glyphs: small letters, capitals, and the marks by their character codes.
    for (char ch = 'a'; ch <= 'z'; ++ch) pictures.push_back(glyph(std::string(1, ch), std::string(1, ch)));
    for (char ch = 'A'; ch <= 'Z'; ++ch) pictures.push_back(glyph("Cap_" + std::string(1, ch), std::string(1, ch)));
    for (char ch : {' ', '!', '"', '\'', ',', '-', '.', '?'})
        pictures.push_back(glyph(std::to_string(int(ch)), std::string(1, ch)));
    out.pictures(pictures);

    std::vector<Picture> cats;
    for (int f = 1; f <= 105; ++f)
        cats.push_back({"cat blink" + std::to_string(f) + ".png", kCatW, kCatH, 2, [f](cairo_t* c) {
                            At at(c, (kCatW - kitten::kCanvasWidth * kCatScale) / 2,
                                  kCatH - kitten::kCanvasHeight * kCatScale, kCatScale);
                            kitten::draw(c, blinkPose(f));
                        }});
    out.sheet({"DoveRiriCats", cats});
    for (const Sound& sound : {pressSound(), correctSound(), fallSound()}) out.sound(sound);
}
