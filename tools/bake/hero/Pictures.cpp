// The hero game's pictures: a rainbow road running from a glowing gate on the horizon down to the player, one
// lane for each of the heads' paths; the row of catching rings at the hit line, which the heads pass under;
// five kitten heads in five coats; the burst of a hit; the combo banner, which whack-a-mouse shows too; and
// the pads of the scores and the level panel. The lanes are worked out from the same points as the game's
// paths, so a head always runs down the middle of its lane.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "hero/Melodies.h"
#include "kit/Coat.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "kitten/Rig.h"

using namespace bake;

namespace {

constexpr double kWidth = 640;

struct Pt {
    double x, y;
};
// The paths in design points (y up), as the game has them: start, hit and end of lanes 1 to 5.
struct Layout {
    double height;
    Pt start[5], hit[5], end[5];
    // How far below the rings picture's centre the rings stand. They sit a little under the hit line, so that
    // each lies wholly inside its lane's touch area, which reaches 60 points below the line and 40 above.
    double ringsOffset;
};
constexpr Layout kTall = {1136,
                          {{325, 786}, {356, 786}, {390, 786}, {422, 786}, {455, 786}},
                          {{189, 222}, {282, 222}, {377, 222}, {471, 222}, {561, 222}},
                          {{123, -50}, {241, -50}, {374, -50}, {504, -50}, {620, -50}},
                          4};
constexpr Layout kShort = {960,
                           {{330, 665}, {360, 665}, {388, 665}, {419, 665}, {450, 665}},
                           {{194, 200}, {286, 200}, {376, 200}, {466, 200}, {555, 200}},
                           {{122, -50}, {240, -50}, {376, -50}, {506, -50}, {617, -50}},
                           6};

// The colours of lanes 1 to 5, their heads' coats and their bursts.
const char* const kLaneColour[5] = {palette::orange, palette::pink, palette::teal, palette::green, palette::plum};
constexpr bake::Coat kHeadCoat[5] = {{20, 0}, {329, 0}, {0, -80}, {80, 0}, {289, 0}};
constexpr bake::Coat kHeadEyes[5] = {{141, 0}, {212, 0}, {42, 0}, {31, 0}, {192, 0}};

// A point on lane `lane`'s line (0 to 4, or between: 0.5 is the border of the first two) at design height y,
// in picture space (y down).
Pt onLane(const Layout& l, double lane, double y) {
    auto along = [&](const Pt* p, double i) {
        const int a = std::clamp(int(std::floor(i)), 0, 3);
        const double t = i - a;
        return p[a].x + (p[a + 1].x - p[a].x) * t;
    };
    const double xs = along(l.start, lane), xe = along(l.end, lane);
    const double t = (l.start[0].y - y) / (l.start[0].y - l.end[0].y);
    return {xs + (xe - xs) * t, l.height - y};
}

std::string quad(Pt a, Pt b, Pt c, Pt d) {
    auto p = [](Pt q) { return std::to_string(q.x) + " " + std::to_string(q.y); };
    return "M " + p(a) + " L " + p(b) + " L " + p(c) + " L " + p(d) + " Z";
}

void stars(cairo_t* c, double bottom, int seed) {
    unsigned s = unsigned(seed);
    auto next = [&s] { return (s = s * 1103515245u + 12345u) % 10000 / 10000.0; };
    for (int i = 0; i < 46; ++i) {
        const double x = next() * kWidth, y = 20 + next() * (bottom - 60), r = 1 + next() * 2.2;
        if (i % 7 == 0)
            sparkle(c, x, y, r * 3.4, Color::hex("#fff6d0").withAlpha(0.85));
        else
            oval(c, x, y, r, r, Color::hex("#ffffff").withAlpha(0.5 + 0.4 * next()));
    }
}

void note(cairo_t* c, double x, double y, double size, double turn, Color colour) {
    At at(c, x, y, size / 30, 0, turn);
    path(c, "M 6 -26 L 6 4 C 6 12 -10 14 -11 6 C -12 -1 -2 -3 3 -1 L 3 -30 L 18 -24 L 18 -18 Z", colour);
}

void background(cairo_t* c, const Layout& l) {
    const double H = l.height;
    const double horizon = H - l.start[0].y;  // picture y of the heads' gate
    // A dusk sky: deep plum at the top through violet to a warm glow behind the gate.
    box(c, 0, 0, kWidth, horizon + 40, 0, ramp(0, horizon + 30, {"#2e2466", "#5b3d8f", "#b4609e", "#ffad7a"}));
    stars(c, horizon - 80, l.height > 1000 ? 7 : 5);
    {
        At moon(c, 540, horizon * 0.36);
        oval(c, 0, 0, 34, 34, Color::hex("#fff3c8").withAlpha(0.25));
        path(c, "M 0 -26 C 16 -26 26 -14 26 0 C 26 14 16 26 0 26 C 12 18 14 -18 0 -26 Z", "#fff3c8");
    }
    note(c, 96, horizon * 0.45, 34, -14, Color::hex("#ffd6f0").withAlpha(0.55));
    note(c, 186, horizon * 0.68, 26, 10, Color::hex("#ffe9a8").withAlpha(0.5));
    note(c, 470, horizon * 0.62, 30, 16, Color::hex("#c8f0ff").withAlpha(0.5));
    // The glow of the gate the heads come out of.
    oval(c, onLane(l, 2, l.start[0].y).x, horizon, 190, 120,
         glow(onLane(l, 2, l.start[0].y).x, horizon, 190,
              {Color::hex("#fff6d0").withAlpha(0.95), Color::hex("#ffcf9c").withAlpha(0.4),
               Color::hex("#ffad7a").withAlpha(0)}));
    // Far hills, without outlines, fading towards the sky.
    path(c,
         "M 0 " + std::to_string(horizon - 10) + " C 90 " + std::to_string(horizon - 70) + " 180 " +
             std::to_string(horizon - 60) + " 250 " + std::to_string(horizon - 8) + " L 250 " +
             std::to_string(horizon + 20) + " L 0 " + std::to_string(horizon + 20) + " Z",
         "#c586b4");
    path(c,
         "M 530 " + std::to_string(horizon - 6) + " C 580 " + std::to_string(horizon - 64) + " 620 " +
             std::to_string(horizon - 70) + " 640 " + std::to_string(horizon - 56) + " L 640 " +
             std::to_string(horizon + 20) + " L 530 " + std::to_string(horizon + 20) + " Z",
         "#c586b4");
    // The meadow on both sides of the road.
    box(c, 0, horizon, kWidth, H - horizon, 0, ramp(horizon, H, {"#8fcf6a", palette::green, "#5aa852"}));
    for (int i = 0; i < 9; ++i) {
        const double t = (i + 0.5) / 9, y = horizon + 30 + t * t * (H - horizon - 60);
        const double x = i % 2 ? 30 + 40 * t : kWidth - 30 - 40 * t;
        flower(c, x, y, 4 + 6 * t, Color::hex(i % 3 == 0 ? "#ffffff" : i % 3 == 1 ? "#ffd6e4" : "#fff3a8"));
        grassTuft(c, x + (i % 2 ? 30 : -30), y + 14, 0.5 + t, Color::hex("#3c7048"));
    }
    bush(c, 50, horizon + 24, 0.55, Color::hex("#6cb85a"));
    bush(c, 596, horizon + 28, 0.6, Color::hex("#6cb85a"));

    // The road: five lanes between the borders halfway from one path to the next, widened at the edges.
    const double top = l.start[0].y, bottom = l.end[0].y;
    auto edge = [&](double lane, double y) { return onLane(l, lane, y); };
    path(c, quad(edge(-0.62, top), edge(4.62, top), edge(4.62, bottom), edge(-0.62, bottom)), "#6e4a2a");
    for (int lane = 0; lane < 5; ++lane) {
        const Color colour = Color::hex(kLaneColour[lane]);
        const double a = lane == 0 ? -0.5 : lane - 0.5, b = lane == 4 ? 4.5 : lane + 0.5;
        path(c, quad(edge(a, top), edge(b, top), edge(b, bottom), edge(a, bottom)),
             ramp(H - top, H - bottom, {colour.shade(0.45), colour.shade(0.1), colour}));
        // A lighter stripe down the middle, where the heads run.
        path(c,
             quad(edge(lane - 0.16, top), edge(lane + 0.16, top), edge(lane + 0.16, bottom), edge(lane - 0.16, bottom)),
             Color::hex("#ffffff").withAlpha(0.18));
    }
    // The borders of the lanes, and the rungs that mark the beat across the road, closer together far away.
    for (double border : {-0.5, 0.5, 1.5, 2.5, 3.5, 4.5}) {
        cairo_move_to(c, edge(border, top).x, edge(border, top).y);
        cairo_line_to(c, edge(border, bottom).x, edge(border, bottom).y);
        paint(c, {}, Color::hex("#fff6e8").withAlpha(0.75), 2.2);
    }
    for (int rung = 1; rung < 12; ++rung) {
        const double t = std::pow(rung / 12.0, 1.6), y = top + (bottom - top) * t;
        cairo_move_to(c, edge(-0.5, y).x, edge(-0.5, y).y);
        cairo_line_to(c, edge(4.5, y).x, edge(4.5, y).y);
        paint(c, {}, Color::hex("#ffffff").withAlpha(0.16), 1 + 2.5 * t);
    }
    // The road's own outline, and the glowing band of the hit line under the rings.
    path(c, quad(edge(-0.62, top), edge(-0.5, top), edge(-0.5, bottom), edge(-0.62, bottom)), "#8a5a32");
    path(c, quad(edge(4.5, top), edge(4.62, top), edge(4.62, bottom), edge(4.5, bottom)), "#8a5a32");
    const double hitY = l.hit[0].y;
    path(c, quad(edge(-0.62, hitY + 30), edge(4.62, hitY + 30), edge(4.62, hitY - 30), edge(-0.62, hitY - 30)),
         Color::hex("#fff6d0").withAlpha(0.28));
}

// The row of catching rings on the hit line, the picture centred on (376, 200 + the tall screens' 20).
void rings(cairo_t* c, const Layout& l, double width, double height) {
    const double cx = width / 2, cy = height / 2;
    const double outer = l.height > 1000 ? 44 : 43, inner = outer - 9;
    auto place = [&](int lane) { return Pt{cx + l.hit[lane].x - 376, cy + l.ringsOffset}; };
    // The rail the rings hang on, broken where each ring's hole is.
    cairo_save(c);
    cairo_new_path(c);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(c, 0, 0, width, height);
    for (int lane = 0; lane < 5; ++lane) {
        cairo_new_sub_path(c);
        cairo_arc(c, place(lane).x, place(lane).y, inner, 0, 2 * std::numbers::pi);
    }
    cairo_clip(c);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    const double rail = cy + l.ringsOffset;
    box(c, place(0).x - 34, rail - 9, place(4).x - place(0).x + 68, 18, 9,
        ramp(rail - 9, rail + 9, {"#d8955a", palette::wood, "#7e4a22"}), palette::ink, weight::detail);
    cairo_restore(c);
    for (int lane = 0; lane < 5; ++lane) {
        const Pt p = place(lane);
        const Color colour = Color::hex(kLaneColour[lane]);
        At at(c, p.x, p.y);
        cairo_new_path(c);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_arc(c, 0, 0, outer, 0, 2 * std::numbers::pi);
        cairo_new_sub_path(c);
        cairo_arc(c, 0, 0, inner, 0, 2 * std::numbers::pi);
        paint(c, ramp(-outer, outer, {colour.shade(0.3), colour, colour.shade(-0.3)}), palette::ink, weight::object);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
        // A gloss on the upper left of the rim.
        cairo_new_path(c);
        cairo_arc(c, 0, 0, outer - 4.5, std::numbers::pi * 1.08, std::numbers::pi * 1.42);
        paint(c, {}, Color::hex("#ffffff").withAlpha(0.6), 3);
    }
}

// A kitten head of lane `lane`, 0 to 4, in its own coat and mood, cut from the rig's canvas.
constexpr double kHeadSize = 92;
void head(cairo_t* c, int lane) {
    kitten::Pose pose;
    switch (lane) {
    case 0: pose.smile = 0.4, pose.mouth = 0.35; break;
    case 1: pose.mouth = 0.8, pose.ears = -4; break;
    case 2: pose.lids = 1, pose.smile = 1, pose.mouth = 0.5; break;
    case 3: pose.tongue = 1, pose.mouth = 0.45, pose.lookX = 0.4; break;
    default: pose.pupil = 1, pose.smile = 0.5, pose.mouth = 0.25; break;
    }
    const kitten::Landmarks mark = kitten::landmarks();
    // The head spans about 140 points of the canvas from ear tip to cheek.
    const double scale = kHeadSize / 140, density = 3;
    const int size = int(std::ceil(kHeadSize * density));
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* lc = cairo_create(layer);
    cairo_scale(lc, scale * density, scale * density);
    cairo_translate(lc, 70 - mark.headX, 70 - (mark.earTipY + mark.chinY) / 2 - 6);
    kitten::draw(lc, pose, kitten::Part::Head);
    cairo_destroy(lc);
    bake::recolour(layer, kHeadCoat[lane], kHeadEyes[lane]);
    cairo_save(c);
    cairo_scale(c, 1 / density, 1 / density);
    cairo_set_source_surface(c, layer, 0, 0);
    cairo_paint(c);
    cairo_restore(c);
    cairo_surface_destroy(layer);
}

// The burst of a hit: rays and sparkles in the lane's colour around a ring of light.
void burst(cairo_t* c, int lane, double size) {
    const Color colour = Color::hex(kLaneColour[lane]);
    At at(c, size / 2, size / 2);
    star(c, 0, 0, size * 0.47, size * 0.27, 10,
         glow(0, 0, size * 0.47, {Color::hex("#fffbe0"), colour.shade(0.35), colour}), colour.shade(-0.35),
         weight::detail);
    star(c, 0, 0, size * 0.3, size * 0.2, 10, Color::hex("#fffbe0").withAlpha(0.8));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5 + 0.4;
        sparkle(c, std::cos(a) * size * 0.3, std::sin(a) * size * 0.3, 9, Color::hex("#fffbe0"));
    }
    note(c, size * 0.02, size * 0.06, 30, -8, colour.shade(-0.35));
}

void combo(cairo_t* c) {
    const double w = 260;
    for (auto [x, y, r, turn] : {std::tuple{24.0, 30.0, 16.0, -12.0},
                                 {236.0, 26.0, 18.0, 14.0},
                                 {30.0, 88.0, 11.0, 8.0},
                                 {232.0, 86.0, 12.0, -10.0}}) {
        At at(c, x, y, 1, 0, turn);
        star(c, 0, 0, r, r * 0.45, 5, palette::gold, palette::ink, weight::detail);
    }
    ribbon(c, 26, 52, w - 52, 40, Color::hex(palette::pink));
    text(c, "Combo!", w / 2, 80,
         {.size = 52,
          .fill = ramp(40, 80, {"#fff3a8", palette::orange}),
          .line = palette::ink,
          .lineWidth = 9,
          .align = 0.5});
}

// The game's own pads, the shapes of the common ones in the colours of its dusk: plum boards with a soft shadow,
// a light rim and a darker window where the number stands.
void duskBoard(cairo_t* c, double x, double y, double w, double h, double radius) {
    shadow(c, 5, 0, 4, Color::hex("#1a0f3a70"), [&] { box(c, x, y, w, h, radius, "#000000"); });
    box(c, x, y, w, h, radius, ramp(y, y + h, {"#8a6ad0", "#6a4aa8", "#4e3488"}), palette::ink, weight::object);
    box(c, x + 5, y + 5, w - 10, h - 10, radius - 5, {}, Color::hex("#ffffff").withAlpha(0.35), 2);
}

}  // namespace

namespace hero {

void bakePictures(Output& out) {
    std::vector<Picture> pictures = {
        {"zumihero/bg_big.png", kWidth, 1136, 2, [](cairo_t* c) { background(c, kTall); }},
        {"zumihero/bg_small.png", kWidth, 960, 2, [](cairo_t* c) { background(c, kShort); }},
        {"zumihero/cat heads ip5.png", 520, 150, 3, [](cairo_t* c) { rings(c, kTall, 520, 150); }},
        {"zumihero/cat heads.png", 520, 150, 3, [](cairo_t* c) { rings(c, kShort, 520, 150); }},
        {"zumihero/combo.png", 260, 110, 3, [](cairo_t* c) { combo(c); }},
        {"zumihero/Score_pad.png", 196, 96, 2, [](cairo_t* c) { duskBoard(c, 3, 3, 190, 88, 22); }},
        {"zumihero/Level_pad.png", 206, 96, 2,
         [](cairo_t* c) {
             duskBoard(c, 3, 3, 200, 88, 22);
             box(c, 92, 12, 104, 70, 16, Color::hex("#1a0f3a").withAlpha(0.3), Color::hex("#ffffff").withAlpha(0.25),
                 2);
         }},
        {"zumihero/LevelSel_pad.png", 146, 392, 2,
         [](cairo_t* c) {
             duskBoard(c, 3, 3, 140, 384, 30);
             for (int i = 0; i < 3; ++i)
                 sparkle(c, 30 + 40 * i, 362 - 8 * (i % 2), 7, Color::hex("#fff3c8").withAlpha(0.8));
         }},
    };
    for (int lane = 0; lane < 5; ++lane) {
        const std::string n = std::to_string(lane + 1);
        pictures.push_back(
            {"zumihero/heads" + n + ".png", kHeadSize, kHeadSize, 3, [lane](cairo_t* c) { head(c, lane); }});
        pictures.push_back(
            {"zumihero/heads hit" + n + ".png", 150, 150, 2, [lane](cairo_t* c) { burst(c, lane, 150); }});
    }
    out.pictures(pictures);
}

}  // namespace hero
