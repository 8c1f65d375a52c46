#include "Rig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "kit/Draw.h"

namespace kitten {
namespace {

using bake::box;
using bake::Color;
using bake::oval;
using bake::path;
using bake::ramp;
using bake::trace;

// Key colours: the recolour shader replaces each pixel's share of pure green and of pure blue.
const char* const kFur = "#00f000";
const char* const kFurLight = "#38ff38";
const char* const kFurShade = "#00bc00";
const char* const kFurLine = "#006000";
// Stripes and tufts: dark enough beside the fur to stay plain in the charcoal coat by night.
const char* const kFurStripe = "#009000";
const char* const kCream = "#fff6e8";
// What meets the fur or an iris is neutral (its green and blue as high as its red), so that the shader takes a
// mixed pixel's share of the key exactly: a warm line or pink beside the key would mix with it into a yellow
// that no coat takes away. The eye line is a near-black, and pink parts set in the fur have a line of this.
const char* const kEyeLine = "#1a1a1a";
const char* const kSetOff = "#4a4a4a";
// The cream parts' shades and toe lines keep their green near their red, as the cream does: they meet the
// fur's key outline, and a warmer shade would leave an olive edge along it.
const char* const kToes = "#b0a8a0";
const char* const kCreamShade = "#e8e0d6";

struct P {
    double x = 0, y = 0;
};
P lerp(P a, P b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
double clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

std::string fmt(const char* pattern, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// A closed outline of three cubics, kept as points so that two outlines of one topology blend.
using Outline = std::array<P, 10>;
Outline blend(const Outline& a, const Outline& b, double t) {
    Outline o;
    for (std::size_t i = 0; i < o.size(); ++i) o[i] = lerp(a[i], b[i], t);
    return o;
}
std::string outline(const Outline& o) {
    std::string d = fmt("M %.3f %.3f", o[0].x, o[0].y);
    for (int i = 1; i < 10; i += 3)
        d += fmt(" C %.3f %.3f %.3f %.3f %.3f %.3f", o[i].x, o[i].y, o[i + 1].x, o[i + 1].y, o[i + 2].x, o[i + 2].y);
    return d + " Z";
}

const Outline kTorsoSit = {
    {{-24, -98}, {-38, -76}, {-40, -44}, {-33, -18}, {-26, -4}, {26, -4}, {33, -18}, {40, -44}, {38, -76}, {24, -98}}};
const Outline kTorsoLie = {
    {{-36, -66}, {-64, -62}, {-76, -34}, {-66, -12}, {-44, 0}, {44, 0}, {66, -12}, {76, -34}, {64, -62}, {36, -66}}};
const Outline kTorsoCrouch = {
    {{-26, -74}, {-42, -64}, {-44, -38}, {-35, -16}, {-26, -4}, {26, -4}, {35, -16}, {44, -38}, {42, -64}, {26, -74}}};

struct Cubic {
    P a, b, c, d;
    P at(double t) const {
        double u = 1 - t;
        return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
    }
};
Cubic lerp(const Cubic& p, const Cubic& q, double t) {
    return {lerp(p.a, q.a, t), lerp(p.b, q.b, t), lerp(p.c, q.c, t), lerp(p.d, q.d, t)};
}

// Where the body's parts stand for a pose; the head and the body pictures share it so they line up.
struct Frame {
    double lie, crouch, beg;
    Outline torso;
    double torsoTop;
    P head;
};

Frame frameOf(const Pose& p) {
    Frame f;
    f.lie = clamp01(p.lie);
    f.crouch = clamp01(p.crouch) * (1 - f.lie);
    f.beg = clamp01(p.beg) * (1 - f.lie);
    Outline sit = kTorsoSit;
    for (int i : {0, 1, 8, 9}) sit[i].y -= 8 * f.beg;  // sitting up stretches the chest
    for (int i : {1, 2, 7, 8}) sit[i].x *= 1 + 0.035 * p.breath;
    for (int i : {0, 1, 8, 9}) sit[i].y -= 1.6 * p.breath;
    f.torso = blend(blend(sit, kTorsoCrouch, f.crouch), kTorsoLie, f.lie);
    // Turning into three-quarter view, the chest swings round further than the hips.
    for (P& point : f.torso) point.x += 12 * p.bodyYaw * clamp01(-point.y / 98);
    f.torsoTop = f.torso[0].y;
    double headY = lerp(-128 - 4 * f.beg - 1.6 * p.breath, -44, f.crouch);
    headY = lerp(headY, lerp(-98, -66, clamp01(p.curl)), f.lie);
    f.head = {3 * p.yaw + 8 * p.bodyYaw + p.headX, headY + p.sink + p.headY};
    return f;
}

// The tail: two cubics from the base at the hip, a cream tip and three stripes that follow it.
void tail(cairo_t* c, const Pose& p, const Frame& f) {
    Cubic sit1{{0, 0}, {34, 6}, {52, -12}, {44, -38}}, sit2{{44, -38}, {40, -50}, {42, -60}, {50, -64}};
    Cubic lie1{{0, 0}, {16, 10}, {4, 12}, {-24, 12}}, lie2{{-24, 12}, {-52, 12}, {-88, 10}, {-100, -2}};
    double wrap = f.lie * (0.55 + 0.45 * clamp01(p.curl));
    Cubic one = lerp(sit1, lie1, wrap), two = lerp(sit2, lie2, wrap);
    two.c.x += 6 * p.tailCurl;
    two.d.x += 10 * p.tailCurl;
    two.d.y += 3 * std::abs(p.tailCurl);
    P base = lerp(P{30, -14}, P{62, -14}, f.lie);
    // The tail swings in freely but out only a little, which keeps its tip on the canvas.
    bake::At scope(c, base.x, base.y, 1, 1, (p.tail > 0 ? 0.4 * p.tail : p.tail) * (1 - 0.6 * wrap));
    auto curve = [&](double from) {
        P s = from < 1 ? one.at(from) : two.at(from - 1);
        std::string d = fmt("M %.3f %.3f", s.x, s.y);
        if (from < 1)
            d += fmt(" C %.3f %.3f %.3f %.3f %.3f %.3f", one.b.x, one.b.y, one.c.x, one.c.y, one.d.x, one.d.y);
        d += fmt(" C %.3f %.3f %.3f %.3f %.3f %.3f", two.b.x, two.b.y, two.c.x, two.c.y, two.d.x, two.d.y);
        return d;
    };
    path(c, curve(0), {}, kFurLine, 19);
    path(c, curve(0), {}, kFur, 14.6);
    for (double t : {0.55, 0.95, 1.45}) {
        P a = t < 1 ? one.at(t) : two.at(t - 1);
        P b = t < 1 ? one.at(t + 0.04) : two.at(t - 1 + 0.04);
        double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy) + 1e-9;
        double nx = -dy / n * 6, ny = dx / n * 6;
        path(c, fmt("M %.3f %.3f L %.3f %.3f", a.x + nx, a.y + ny, a.x - nx, a.y - ny), {}, kFurStripe, 4.5);
    }
    // The cream tip: the last stretch of the tail drawn again over the fur.
    Cubic tip{two.at(0.78), lerp(two.at(0.78), two.d, 0.33), lerp(two.at(0.78), two.d, 0.66), two.d};
    path(c,
         fmt("M %.3f %.3f C %.3f %.3f %.3f %.3f %.3f %.3f", tip.a.x, tip.a.y, tip.b.x, tip.b.y, tip.c.x, tip.c.y,
             tip.d.x, tip.d.y),
         {}, kCream, 14.6);
}

// A leg from the shoulder (or hip) to the paw: two outlined sides, an open top hidden under the body.
void limb(cairo_t* c, P from, P to, double width, double taper) {
    double dx = to.x - from.x, dy = to.y - from.y, n = std::hypot(dx, dy) + 1e-9;
    double nx = -dy / n, ny = dx / n;
    double w0 = width / 2, w1 = width / 2 * taper;
    std::string sides =
        fmt("M %.3f %.3f L %.3f %.3f M %.3f %.3f L %.3f %.3f", from.x + nx * w0, from.y + ny * w0, to.x + nx * w1,
            to.y + ny * w1, from.x - nx * w0, from.y - ny * w0, to.x - nx * w1, to.y - ny * w1);
    path(c,
         fmt("M %.3f %.3f L %.3f %.3f L %.3f %.3f L %.3f %.3f Z", from.x + nx * w0, from.y + ny * w0, to.x + nx * w1,
             to.y + ny * w1, to.x - nx * w1, to.y - ny * w1, from.x - nx * w0, from.y - ny * w0),
         kFur);
    path(c, sides, {}, kFurLine, 2.2);
}

// A raised leg's segment: a tapered shape with round ends, lit along its top edge, so that it stands out from
// the body that it crosses. Its outline goes all round, or, from a shoulder that grows out of the body, leaves
// the starting end open.
void capsule(cairo_t* c, P from, P to, double w0, double w1, bool openStart = false) {
    double dx = to.x - from.x, dy = to.y - from.y, n = std::hypot(dx, dy) + 1e-9;
    double nx = -dy / n, ny = dx / n;
    double a = std::atan2(dy, dx), r0 = w0 / 2, r1 = w1 / 2;
    cairo_new_path(c);
    cairo_arc(c, to.x, to.y, r1, a - std::numbers::pi / 2, a + std::numbers::pi / 2);
    cairo_arc(c, from.x, from.y, r0, a + std::numbers::pi / 2, a + 3 * std::numbers::pi / 2);
    cairo_close_path(c);
    cairo_path_t* shape = cairo_copy_path(c);
    // Light on the side that faces up, shade on the other.
    const double side = ny < 0 ? 1 : -1;
    P lit = {(from.x + to.x) / 2 + side * nx * r0, (from.y + to.y) / 2 + side * ny * r0};
    P dark = {(from.x + to.x) / 2 - side * nx * r0, (from.y + to.y) / 2 - side * ny * r0};
    cairo_pattern_t* fill = cairo_pattern_create_linear(lit.x, lit.y, dark.x, dark.y);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0x30 / 255.0, 1, 0x30 / 255.0);
    cairo_pattern_add_color_stop_rgb(fill, 0.35, 0, 0xf0 / 255.0, 0);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0, 0xb4 / 255.0, 0);
    cairo_set_source(c, fill);
    cairo_fill(c);
    cairo_pattern_destroy(fill);
    if (openStart) {
        cairo_new_path(c);
        cairo_move_to(c, from.x - nx * r0, from.y - ny * r0);
        cairo_arc(c, to.x, to.y, r1, a - std::numbers::pi / 2, a + std::numbers::pi / 2);
        cairo_line_to(c, from.x + nx * r0, from.y + ny * r0);
    } else {
        cairo_append_path(c, shape);
    }
    cairo_path_destroy(shape);
    cairo_set_source_rgb(c, 0, 0x60 / 255.0, 0);
    cairo_set_line_width(c, 2.8);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c);
}

// A front paw: on the floor it shows its toes; raised it shows pink pads.
void paw(cairo_t* c, P at, double turn, double raised, double wide) {
    bake::At scope(c, at.x, at.y, 1, 1, turn);
    oval(c, 0, 0, 12.5 * wide, 8.6, kCream, kFurLine);
    if (raised > 0.5) {
        // The pads keep clear of the outline, whose key colour would fringe against the pink.
        oval(c, 0, 1.6, 4.8, 3.3, "#ff9cb0");
        for (double x : {-4.9, 0.0, 4.9}) oval(c, x, -3.4 + std::abs(x) * 0.15, 1.9, 1.7, "#ff9cb0");
    } else {
        path(c, "M -3 0.5 L -3 5.9 M 4 0.5 L 4 5.9", {}, kToes, 1.3);
    }
}

// The raised limbs are drawn in front of the head: a paw at the mouth, a hind foot at the ear.
void raisedLimbs(cairo_t* c, const Pose& p, const Frame& f, bool raised);

void body(cairo_t* c, const Pose& p, const Frame& f) {
    if (f.lie <= 0.5) tail(c, p, f);
    // Haunches and hind paws; in three-quarter view the far one narrows and comes in.
    for (int side : {-1, 1}) {
        double far = std::max(0.0, -side * p.bodyYaw);
        double near = std::max(0.0, side * p.bodyYaw);
        double sx = (1 - 0.55 * far) * (1 + 0.16 * near);
        P hip = lerp(lerp(P{31, -29}, P{33, -26}, f.crouch), P{60, -22}, f.lie);
        double rx = lerp(21, 27, f.lie), ry = lerp(26, 20, f.lie);
        bake::At scope(c, 0, 0, side * sx, 1);
        bool raised = side == 1 && p.scratch > 0;
        oval(c, hip.x, hip.y, rx, ry, ramp(hip.y - 26, hip.y + 29, {kFur, kFurShade}), kFurLine);
        path(c,
             fmt("M %.3f %.3f L %.3f %.3f M %.3f %.3f L %.3f %.3f", hip.x + 18, hip.y - 9, hip.x + 9, hip.y - 6,
                 hip.x + 19, hip.y + 2, hip.x + 11, hip.y + 3),
             {}, kFurStripe, 3.6);
        if (!raised) {
            P foot = lerp(P{39, -9}, P{66, -8}, f.lie);
            if (p.spread > 0) {
                P out = lerp(foot, P{72, -34}, clamp01(p.spread));
                limb(c, hip, out, 20, 0.8);
                foot = out;
            }
            oval(c, foot.x, foot.y, 15, 7.6, kCream, kFurLine);
            path(c,
                 fmt("M %.3f %.3f L %.3f %.3f M %.3f %.3f L %.3f %.3f", foot.x + 3, foot.y + 1, foot.x + 4, foot.y + 6,
                     foot.x + 9, foot.y, foot.x + 10, foot.y + 4),
                 {}, kToes, 1.3);
        }
    }
    // Torso and bib.
    double top = f.torsoTop;
    path(c, outline(f.torso), ramp(top + 3, -5, {"#00a800", kFur, kFur, kFurShade}), kFurLine);
    {
        cairo_save(c);
        trace(c, outline(f.torso));
        cairo_clip(c);
        double sy = lerp(1, 0.55, f.lie) * lerp(1, 0.7, f.crouch) * (1 + 0.12 * f.beg);
        bake::At scope(c, 15 * p.bodyYaw, top + 4, (1 + 0.02 * p.breath) * (1 - 0.12 * std::abs(p.bodyYaw)), sy);
        path(c, "M -19 0 C -24 18 -19 30 -13 38 L -10 34 L 0 52 L 10 34 L 13 38 C 19 30 24 18 19 0 Z",
             ramp(6, 34, {kCreamShade, kCream, "#ffffff"}));
        cairo_restore(c);
    }
    // The scratching hind leg folds up beside the body: a big thigh forward from the haunch, the knee high at
    // the side, and the shin back up to the ear, where the foot shows its pads.
    if (p.scratch > 0) {
        double s = clamp01(p.scratch);
        P hip = {34, -28};
        P knee = lerp(P{48, -16}, P{78, -92}, s);
        P foot = lerp(P{40, -9}, P{f.head.x + 70, f.head.y - 30}, s);
        capsule(c, knee, foot, 19, 15);
        capsule(c, hip, knee, 34, 20, true);
        // The haunch's fur line where the thigh leaves it.
        path(c,
             fmt("M %.3f %.3f C %.3f %.3f %.3f %.3f %.3f %.3f", hip.x - 14, hip.y + 10, hip.x - 4, hip.y + 18,
                 hip.x + 12, hip.y + 16, hip.x + 18, hip.y + 6),
             {}, kFurLine, 2.4);
        double a = std::atan2(foot.y - knee.y, foot.x - knee.x) * 180 / std::numbers::pi;
        // The foot scratches behind the ear, which hides its sole: it shows its toes, and no pink meets the ear.
        paw(c, foot, a - 90, 0, 1.05);
    }
    raisedLimbs(c, p, f, false);
}

void raisedLimbs(cairo_t* c, const Pose& p, const Frame& f, bool raised) {
    double top = f.torsoTop;
    for (int side : {-1, 1}) {
        // Where the paw is wanted, each pull with its weight: at the mouth, at the chest, above the head or
        // out to the side; the paw goes to their weighted middle, as far as the strongest pull.
        struct Pull {
            double weight;
            P at;
        };
        const Pull pulls[] = {
            {side == -1 ? clamp01(p.pawR) : 0, {f.head.x - 9, f.head.y + 46}},
            {f.beg, {side * 10.0, top + 16}},
            {clamp01(side < 0 ? p.reachR : p.reachL), {side * 64.0, f.head.y - 58}},
            {clamp01(p.spread), {side * 74.0, f.head.y + 54}},
        };
        double raise = 0, weights = 0;
        P up{0, 0};
        for (const Pull& pull : pulls) {
            raise = std::max(raise, pull.weight);
            weights += pull.weight;
            up.x += pull.weight * pull.at.x, up.y += pull.weight * pull.at.y;
        }
        if (weights > 0) up = {up.x / weights, up.y / weights};
        // A paw at the mouth, the chest or out to the side passes in front of the head; one reaching up
        // goes behind it, so a climbing kitten still shows its face.
        const bool inFront = std::max({pulls[0].weight, pulls[1].weight, pulls[3].weight}) > 0.5;
        if (inFront != raised) continue;
        double near = std::max(0.0, side * p.bodyYaw);
        double far = std::max(0.0, -side * p.bodyYaw);
        double x0 = side * 13.5 + 10 * p.bodyYaw - side * 3 * far + side * 1.5 * near;
        P ground = lerp(lerp(P{x0, -10}, P{side * 15.0, -9}, f.crouch), P{side * 36.0, -6}, f.lie);
        P shoulder = lerp(lerp(P{x0 + side * 0.5, -52}, P{side * 17.0, -46}, f.crouch), P{side * 24.0, -30}, f.lie);
        P upShoulder = {side * 16.0, top + 30};
        // The paw travels on an arc, out then up, rather than through the chest.
        double r = raise;
        P to = lerp(ground, up, r);
        to.x += side * 10 * std::sin(r * std::numbers::pi);
        P from = lerp(shoulder, upShoulder, r);
        const double toMouth = pulls[0].weight;
        if (toMouth > 0.5) {
            // Near the mouth the leg bends: the elbow goes out at the side of the chest and the forearm rises
            // across it, lit, so that it reads against the fur behind it. On its way up it is a plain leg.
            const double bend = (toMouth - 0.5) * 2;
            P elbow = lerp(lerp(from, to, 0.5), P{from.x + side * 24, from.y + 12}, bend);
            capsule(c, from, elbow, 22, 19, true);
            capsule(c, elbow, to, 19, 16);
        } else {
            limb(c, from, to, 21 * (1 - 0.1 * far), lerp(1, 0.85, r));
        }
        paw(c, to, -side * 25 * r, r, lerp(lerp(1, 1.1, f.lie), 0.9, r));
    }
}

// Three z's that rise from the sleeping head, grow and fade, one cycle of `snooze` from 1 to 2.
void snoozing(cairo_t* c, const Pose& p, const Frame& f) {
    for (int k = 0; k < 3; ++k) {
        double t = p.snooze - 1 + k / 3.0;
        t -= std::floor(t);
        double alpha = std::min({1.0, t / 0.15, (1 - t) / 0.2});
        double size = 4 + 5 * t;
        // They rise from beside the ear rather than over it, where their brown would meet the fur.
        bake::At z(c, f.head.x + 66 + 16 * t + 5 * std::sin(t * 6), f.head.y - 44 - 90 * t, size / 6, 0, -12);
        const char* shape = "M -6 -6 L 6 -6 L -6 6 L 6 6";
        path(c, shape, {}, Color{0.4, 0.2, 0, alpha}, 4.6 * 6 / size);
        path(c, shape, {}, Color{1, 0.965, 0.91, alpha}, 2 * 6 / size);
    }
}

void eye(cairo_t* c, const Pose& p, int side) {
    // Past three quarters shut the lid would leave only the ring of the eye, so the eye reads as shut.
    if (p.lids > 0.75) {
        path(c, p.smile > 0.5 ? "M -13 4 C -8 -8 8 -8 13 4" : "M -13 2 C -8 12 8 12 13 2", {}, kEyeLine, 3.4);
        return;
    }
    cairo_save(c);
    {
        bake::At s(c, 0, 0, 14.5, 16.5);
        cairo_arc(c, 0, 0, 1, 0, 2 * std::numbers::pi);
    }
    cairo_clip(c);
    oval(c, 0, 0, 16, 18, "#ffffff");
    {
        double gx = -1.2 * side + 3 * p.yaw + 3.2 * p.lookX, gy = -3 * p.pitch - 3 * p.lookY;
        bake::At s(c, gx, gy);
        double grow = 1 + 0.08 * p.pupil;
        oval(c, 0, 0, 12.6 * grow, 14.8 * grow, ramp(-14, 14, {"#0000a8", "#0000ff", "#7878ff"}));
        oval(c, 0, -0.5, 7.6 + 2.6 * p.pupil, 10.2 + 1.4 * p.pupil, "#121212");
        oval(c, -4.2, -6.2, 4.4 + 0.8 * p.pupil, 4.6 + 0.8 * p.pupil, "#ffffff");
        oval(c, 4.8, 5.6, 2 + 0.6 * p.pupil, 2 + 0.6 * p.pupil, "#ffffff");
    }
    if (p.lids > 0) {
        bake::At s(c, 0, 0, 1, 1, 14 * side * clamp01((p.ears + p.sick * 30 - 8) / 14));
        box(c, -24, -40, 48, 23 + 33 * p.lids, 1, kFurShade, kEyeLine, 2.6);
    }
    cairo_restore(c);
    oval(c, 0, 0, 14.5, 16.5, {}, kEyeLine, 1.7);
    path(c, "M -14.4 -2 C -13 -21.5 13 -21.5 14.4 -2", {}, kEyeLine, 3);
    if (p.sick > 0) path(c, "M -9 19.5 C -4 22 4 22 9 19.5", {}, Color{0.4, 0.4, 0.4, 0.6 * p.sick}, 1.6);
}

const char* const kHead =
    "M 0 -50 C 34 -50 58 -32 62 -4 L 70 6 L 63 10 L 69 20 L 59 22 C 50 40 28 48 0 48 "
    "C -28 48 -50 40 -59 22 L -69 20 L -63 10 L -70 6 L -62 -4 C -58 -32 -34 -50 0 -50 Z";

const char* const kInnerEar = "M -9 -11 C -3 -22 6 -31 14 -34 C 18 -22 18 -9 16 3 Z";

// An ear's own place on the head, turned by its droop.
void earFrame(cairo_t* c, const Pose& p, int side) {
    double droop = p.ears + (side < 0 ? p.earL : p.earR);
    cairo_translate(c, side * 36 - 4 * p.yaw, -32 + 3 * p.pitch);
    cairo_rotate(c, side * droop * std::numbers::pi / 180);
    cairo_scale(c, side * (1 - 0.12 * std::max(0.0, -side * p.yaw)), 1);
}

void head(cairo_t* c, const Pose& p) {
    for (int side : {-1, 1}) {
        cairo_save(c);
        earFrame(c, p, side);
        path(c, "M -22 -10 C -14 -26 2 -40 17 -45 C 21 -46 22 -43 23 -40 C 27 -22 26 -2 21 16 Z", kFur, kFurLine);
        path(c, kInnerEar, ramp(-34, 0, {"#ffb4c0", "#f07890"}), kSetOff, 1.4);
        path(c, "M 2 -8 L 8 -17 M 7 -4 L 13 -11", {}, kCream, 1.8);
        cairo_restore(c);
    }
    path(c, kHead, ramp(-50, 48, {kFurLight, kFur, kFur, "#00d400"}));
    double dx = 20 * p.yaw, dy = -9 * p.pitch;
    cairo_save(c);
    trace(c, kHead);
    cairo_clip(c);
    for (auto [x, drop] : {std::pair{-13.0, 0.0}, {0.0, 7.0}, {13.0, 0.0}}) {
        bake::At s(c, x + dx, dy * 0.6);
        path(
            c,
            fmt("M -5 -60 L 5 -60 C 5 -42 3 %.1f 0 %.1f C -3 %.1f -5 -42 -5 -60 Z", -32 + drop, -29 + drop, -32 + drop),
            kFurStripe);
    }
    for (int side : {-1, 1}) {
        bake::At s(c, dx * 0.4, 0, side);
        path(c, "M 80 -12 L 49 -5 L 80 0 Z M 80 4 L 52 8 L 80 15 Z", kFurStripe);
    }
    {
        bake::At s(c, dx, dy);
        path(c, "M 0 -4 C 7 -4 7 12 18 18 C 34 26 36 46 24 62 L -24 62 C -36 46 -34 26 -18 18 C -7 12 -7 -4 0 -4 Z",
             ramp(10, 50, {"#ffffff", kCream, kCreamShade}));
    }
    cairo_restore(c);
    path(c, kHead, {}, kFurLine);
    // Where the head's outline crosses the pink of an ear, a neutral line runs beside it, as round the rest of
    // the pink.
    for (int side : {-1, 1}) {
        cairo_save(c);
        cairo_save(c);
        earFrame(c, p, side);
        trace(c, kInnerEar);
        cairo_restore(c);
        cairo_clip(c);
        path(c, kHead, {}, kSetOff, 2.2 + 2 * 1.4);
        path(c, kHead, {}, kFurLine);
        cairo_restore(c);
    }
    bake::At face(c, dx, dy);
    for (int side : {-1, 1}) {
        bake::At s(c, side * 27 * (1 - 0.12 * std::abs(p.yaw)), 1, 1 - 0.28 * std::max(0.0, side * p.yaw), 1);
        eye(c, p, side);
        if (p.worry > 0) {
            bake::At b(c, 0, -27 - 3 * p.worry, 1, 1, side * -14 * p.worry);
            path(c, "M -8 0 C -3 -3 3 -3 8 0", {}, Color{0.22, 0.22, 0.22, clamp01(p.worry * 1.5)}, 2.4);
        }
    }
    if (p.sick > 0) {
        // Flushed cheeks on the cream of the muzzle beside the mouth: pink on the fur would fringe.
        for (int side : {-1, 1}) oval(c, side * 22, 32, 6.5 * p.sick, 3.3 * p.sick, "#ffa4b4");
    }
    bake::At mouthAt(c, 3 * p.yaw, 0);
    bool sad = p.ears > 20 || p.sick > 0.5;
    double open = std::max(p.mouth, 0.28 * p.chew);
    if (open > 0.02) {
        double h = 26 + 20 * open;
        path(c, fmt("M -9 28 C -4 29 -1 27 0 24 C 1 27 4 29 9 28 C 9 %.2f -9 %.2f -9 28 Z", h, h), "#802838", "#401414",
             1.5);
        oval(c, 0, 25 + 12 * open, 4.6, 3.2 * open, "#ff8ca0");
    }
    if (p.tongue > 0.02) {
        double t = clamp01(p.tongue);
        // Out as far as it goes, the tongue stays clear of the chin's outline, whose key colour would fringe.
        path(c, fmt("M -5.5 28 C -6 %.2f 6 %.2f 5.5 28 Z", 28 + 13 * t, 28 + 13 * t), "#ff8ca0", "#a04858", 1.2);
        path(c, fmt("M 0 29 L 0 %.2f", 28 + 8 * t), {}, "#e0607a", 1);
    }
    path(c,
         sad && open <= 0.02 ? "M 0 20 L 0 25 M -8 31 C -5 25 5 25 8 31"
                             : "M -12 25 C -9 31 -1 30 0 22 C 1 30 9 31 12 25",
         {}, "#502828", 1.9);
    path(c, "M -6 15 C -4 12.6 4 12.6 6 15 C 6 18 2 21.6 0 21.6 C -2 21.6 -6 18 -6 15 Z", "#ff8098", "#a04858", 1.1);
    for (int side : {-1, 1}) {
        bake::At s(c, 0, 0, side);
        path(c, "M 31 23 C 45 18 58 18 72 21 M 32 28 C 45 27 56 30 67 35", {}, "#ffffff", 1.1);
    }
}

// Seen from behind, as it climbs: the back of the head between the ears, the striped back with no bib, the
// front legs reaching up past the head and the hind legs gripping out to the sides, the tail hanging below.
const char* const kBackStripe = "M -30 0 C -16 -7 16 -7 30 0 L 27 7 C 14 1 -14 1 -27 7 Z";

void backOfHead(cairo_t* c, const Pose& p) {
    for (int side : {-1, 1}) {
        double droop = p.ears + (side < 0 ? p.earL : p.earR);
        bake::At s(c, side * 36, -32, side, 1, side * droop);
        // The back of the ear is fur all over, its rim a little darker.
        path(c, "M -22 -10 C -14 -26 2 -40 17 -45 C 21 -46 22 -43 23 -40 C 27 -22 26 -2 21 16 Z", kFur, kFurLine);
        path(c, "M -12 -8 C -5 -20 6 -30 15 -35 C 19 -22 19 -9 17 4 Z", kFurShade);
    }
    path(c, kHead, ramp(-50, 48, {kFurLight, kFur, kFur, kFurShade}));
    cairo_save(c);
    trace(c, kHead);
    cairo_clip(c);
    // The forehead's three stripes run on over the crown and down the nape.
    for (auto [x, length] : {std::pair{-15.0, 38.0}, {0.0, 64.0}, {15.0, 38.0}}) {
        bake::At s(c, x, -52);
        path(c,
             fmt("M -5 0 L 5 0 C 5 %.1f 2 %.1f 0 %.1f C -2 %.1f -5 %.1f -5 0 Z", length * 0.6, length, length + 3,
                 length, length * 0.6),
             kFurStripe);
    }
    for (int side : {-1, 1}) {
        bake::At s(c, 0, 0, side);
        path(c, "M 80 -12 L 49 -5 L 80 0 Z M 80 4 L 52 8 L 80 15 Z", kFurStripe);
    }
    // The nape in the shade of the head.
    oval(c, 0, 50, 40, 16, kFurShade);
    cairo_restore(c);
    path(c, kHead, {}, kFurLine);
}

// A paw seen from behind, gripping: the cream toes and the lines between them.
void gripPaw(cairo_t* c, P at, double turn) {
    bake::At scope(c, at.x, at.y, 1, 1, turn);
    oval(c, 0, 0, 11.5, 8.6, kCream, kFurLine);
    path(c, "M -4 -7 L -3.5 -2 M 0 -8 L 0 -3 M 4 -7 L 3.5 -2", {}, kToes, 1.3);
}

void drawBack(cairo_t* c, const Pose& p) {
    const P head{p.headX, -128 + p.headY};
    // Hind legs: out to the sides from the haunches, each foot gripping lower while the other reaches.
    const double spread = clamp01(p.spread);
    for (int side : {-1, 1}) {
        const double reach = clamp01(side < 0 ? p.reachR : p.reachL);
        P hip{side * 24.0, -42};
        P foot{side * (44 + 22 * spread), -14 - 28 * reach};
        limb(c, hip, foot, 20, 0.8);
        gripPaw(c, foot, side * 30.0);
    }
    // The tail hangs from the base of the back and swings with the climb.
    {
        bake::At scope(c, 0, -30, 1, 1, 0.6 * p.tail);
        const char* d = "M 0 0 C 2 14 -6 22 -4 34";
        path(c, d, {}, kFurLine, 19);
        path(c, d, {}, kFur, 14.6);
        path(c, "M -1.5 26 C -2.6 29 -4.4 31 -4 34", {}, kCream, 14.6);
        for (double y : {9.0, 18.0}) path(c, fmt("M -7 %.1f L 6 %.1f", y, y - 2), {}, kFurStripe, 4.5);
    }
    // Haunches, then the back over them.
    for (int side : {-1, 1}) oval(c, side * 24.0, -40, 20, 24, ramp(-64, -16, {kFur, kFurShade}), kFurLine);
    const Outline back = {{{-22, -110},
                           {-38, -94},
                           {-40, -62},
                           {-36, -40},
                           {-30, -22},
                           {30, -22},
                           {36, -40},
                           {40, -62},
                           {38, -94},
                           {22, -110}}};
    path(c, outline(back), ramp(-110, -22, {kFurLight, kFur, kFur, kFurShade}), kFurLine);
    cairo_save(c);
    trace(c, outline(back));
    cairo_clip(c);
    for (double y : {-92.0, -74.0, -56.0, -38.0}) {
        bake::At s(c, 0, y, 1 - 0.1 * (y + 92) / 54, 1);
        path(c, kBackStripe, kFurStripe);
    }
    path(c, "M 0 -104 L 0 -30", {}, kFurShade, 3);
    cairo_restore(c);
    // Front legs: from the shoulders out beside the head and up, the higher paw the one that reaches; the upper
    // legs pass behind the head, the forearms grip the bark beside it.
    struct Arm {
        P shoulder, elbow, paw;
    };
    auto arm = [&](int side) {
        const double reach = clamp01(side < 0 ? p.reachL : p.reachR);
        return Arm{{side * 30.0, -96},
                   {side * (64 + 2 * reach), head.y + 14 - 20 * reach},
                   {side * (64 - 8 * reach), head.y - 10 - 50 * reach}};
    };
    for (int side : {-1, 1}) capsule(c, arm(side).shoulder, arm(side).elbow, 21, 19, true);
    {
        bake::At h(c, head.x, head.y, 0.88, 0.88, p.tilt);
        backOfHead(c, p);
    }
    for (int side : {-1, 1}) {
        const Arm a = arm(side);
        capsule(c, a.elbow, a.paw, 19, 16);
        gripPaw(c, a.paw, side * 10.0);
    }
}

}  // namespace

Pose mix(const Pose& a, const Pose& b, double t) {
    Pose o;
    auto* oa = reinterpret_cast<const double*>(&a);
    auto* ob = reinterpret_cast<const double*>(&b);
    auto* oo = reinterpret_cast<double*>(&o);
    for (std::size_t i = 0; i < sizeof(Pose) / sizeof(double); ++i) oo[i] = oa[i] + (ob[i] - oa[i]) * t;
    return o;
}

Pose settle(const Pose& pose) {
    Pose o = pose;
    auto* v = reinterpret_cast<double*>(&o);
    for (std::size_t i = 0; i < sizeof(Pose) / sizeof(double); ++i) {
        v[i] = std::round(v[i] * 200) / 200;
        if (v[i] == 0) v[i] = 0;  // no negative zero
    }
    return o;
}

bool operator==(const Pose& a, const Pose& b) {
    auto* va = reinterpret_cast<const double*>(&a);
    auto* vb = reinterpret_cast<const double*>(&b);
    return std::equal(va, va + sizeof(Pose) / sizeof(double), vb);
}

Landmarks landmarks() {
    const Frame f = frameOf(still());
    const double x = 100 + f.head.x, y = 214 + f.head.y;
    return {x, y, x - 27, x + 27, y + 1, y + 17, y + 48, y + 44, y - 77, 214};
}

void drawFromBehind(cairo_t* cr, const Pose& pose) {
    bake::At scope(cr, 100 + pose.x, 214 + pose.y, 1, 1, pose.lean);
    drawBack(cr, pose);
}

void draw(cairo_t* cr, const Pose& pose, Part part) {
    static_assert(sizeof(Pose) % sizeof(double) == 0, "a pose is numbers only");
    cairo_t* c = cr;
    Frame f = frameOf(pose);
    bake::At scope(c, 100 + pose.x, 214 + pose.y, 1, 1, pose.lean);
    bake::At spun(c, 0, -100, 1, 1, pose.spin);
    cairo_translate(c, 0, 100);
    if (part != Part::Head) body(c, pose, f);
    if (part != Part::Body) {
        bake::At h(c, f.head.x, f.head.y, 1, 1, pose.tilt);
        head(c, pose);
    }
    if (part != Part::Head) raisedLimbs(c, pose, f, true);
    // Lying, the tail wraps round in front of the paws.
    if (part != Part::Head && f.lie > 0.5) tail(c, pose, f);
    if (part != Part::Head && pose.snooze >= 1) snoozing(c, pose, f);
}

}  // namespace kitten

namespace kitten {

using bake::Color;
using bake::oval;
using bake::path;
using bake::ramp;
using bake::trace;

void drawBowl(cairo_t* cr, double grow, double food) {
    if (grow <= 0) return;
    cairo_t* c = cr;
    const double scale = grow * 1.15;
    bake::At scope(c, 0, 0, scale, scale);
    oval(c, 0, 19, 50, 6, "#00000030");
    // The bowl stands in front of the fur, which must meet a neutral edge rather than the warm outline: a dark
    // rim a point and a bit wide, whatever the bowl's size, just outside it.
    const double rim = 3.2 + 2 * 1.3 / scale;
    path(c, "M -46 -2 C -44 16 -30 22 0 22 C 30 22 44 16 46 -2 Z", {}, "#3a3a3a", rim);
    oval(c, 0, -2, 46, 9, {}, "#3a3a3a", rim);
    path(c, "M -46 -2 C -44 16 -30 22 0 22 C 30 22 44 16 46 -2 Z", ramp(-2, 22, {"#ffb070", "#ff9f43", "#e07a28"}),
         "#663300", 3.2);
    path(c, "M -30 8 C -16 12 16 12 30 8", {}, "#ffffff50", 4);
    oval(c, 0, -2, 46, 9, "#c86a24", "#663300", 3.2);
    if (food > 0) {
        cairo_save(c);
        trace(c, "M -42 -2 C -42 -8 42 -8 42 -2 C 42 4 -42 4 -42 -2 Z");
        cairo_clip(cr);
        double h = 4 + 7 * food;
        path(c, fmt("M -44 4 C -30 %.2f 30 %.2f 44 4 Z", -h * 1.6, -h * 1.6), ramp(-h - 2, 4, {"#c98a50", "#9c5e2c"}));
        for (auto [x, y] : {std::pair{-22.0, -1.0}, {-10.0, -3.5}, {4.0, -2.0}, {16.0, -4.0}, {26.0, -1.0}})
            oval(c, x, y - 4 * food, 4, 2.6, "#b4743c", "#7a4420", 1);
        cairo_restore(c);
    }
    oval(c, 0, -2, 46, 9, {}, "#663300", 3.2);
}

}  // namespace kitten
