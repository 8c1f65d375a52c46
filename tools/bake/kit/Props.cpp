/*
 * Draws buttons, panels, meters, icons, food and scenery straight onto a cairo context, back to
 * front, so that later shapes hide the joints of earlier ones. Most props are written as paths
 * around (0, 0) in a fixed design size and brought to the caller's place and size by a scale. The
 * props keep nothing between calls; what they share is the ink colour, the outline weight and the
 * palette. digitStrip differs: it returns a Picture whose drawing runs later.
 */
#include "Props.h"

#include <cmath>

#include "Synth.h"

namespace bake {

namespace {

const Source ink = palette::ink;
// Scaled props that should keep this weight pass it multiplied by the inverse of their scale. Food
// designed 80 across and drawn at 160 has scale 2 and passes half the weight, which comes out
// whole again. Sizes and radii must therefore be above zero.
constexpr double outline = weight::object;

// Goes from a at t = 0 to b at t = 1, alpha included; t is not clamped.
Color mixColor(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Color disabled(Color color) {
    // The weights add up to 1, so a colour that is already grey keeps its brightness here, and
    // white gives 1.
    const double grey = 0.3 * color.r + 0.55 * color.g + 0.15 * color.b;
    return mixColor(Color{grey, grey, grey, color.a}, Color::hex("#b8aca0"), 0.5);
}

void button(cairo_t* c, double x, double y, double w, double h, Color color, Press press,
            const std::function<void()>& icon) {
    const double r = std::min(w, h) * 0.28;
    if (press == Press::Disabled) color = disabled(color);
    if (press == Press::Down) color = color.shade(-0.12);
    // The lip is 6 deep and a pressed face moves down 4, so 2 points of lip still show. The gloss
    // and the icon add the same sink and move with the face.
    const double sink = press == Press::Down ? buttonLip - 2 : 0;
    box(c, x, y + buttonLip, w, h, r, color.shade(-0.35), ink, outline);
    box(c, x, y + sink, w, h, r,
        ramp(y + sink, y + sink + h, {color.shade(press == Press::Disabled ? 0.12 : 0.3), color}), ink, outline);
    // The radius is half the gloss's height (0.145 of 0.29), which gives it fully round ends, and
    // 0.11 is left free on either side of its 0.78 width.
    if (press != Press::Disabled) box(c, x + w * 0.11, y + sink + h * 0.07, w * 0.78, h * 0.29, h * 0.145, "#ffffff40");
    if (icon) {
        At centre(c, x + w / 2, y + sink + h / 2 + 1);
        // The icon is drawn into a group and painted once at 0.55. Fading its shapes one by one
        // would let the lower ones show through where they overlap.
        if (press == Press::Disabled) {
            // The icon fades with the button.
            cairo_push_group(c);
            icon();
            cairo_pop_group_to_source(c);
            cairo_paint_with_alpha(c, 0.55);
        } else {
            icon();
        }
    }
}

void woodPanel(cairo_t* c, double x, double y, double w, double h, double radius) {
    box(c, x + 1, y + 4, w, h, radius, "#00000030");
    box(c, x, y, w, h, radius, ramp(y, y + h, {"#c9854a", "#a8642e"}), ink, outline);
    // A few quiet grain lines keep it wood rather than brown plastic.
    cairo_save(c);
    box(c, x + 3, y + 3, w - 6, h - 6, radius - 3, {}, {}, 0);
    cairo_new_path(c);
    // The grain is clipped to 4 points inside the edge; the restore below lifts the clip again
    // before the inner rim is drawn.
    cairo_rectangle(c, x + 4, y + 4, w - 8, h - 8);
    cairo_clip(c);
    // The spacing follows the height: a board 100 high gets lines at 22, 41, 60 and 79, and the
    // next, at 98, falls past the limit of 94.
    for (double gy = y + h * 0.22; gy < y + h - 6; gy += h * 0.19)
        path(c,
             "M " + std::to_string(x + w * 0.08) + " " + std::to_string(gy) + " C " + std::to_string(x + w * 0.4) +
                 " " + std::to_string(gy - 3) + " " + std::to_string(x + w * 0.6) + " " + std::to_string(gy + 3) + " " +
                 std::to_string(x + w * 0.92) + " " + std::to_string(gy),
             {}, "#8a4e2040", 2);
    cairo_restore(c);
    box(c, x + 6, y + 6, w - 12, h - 12, radius - 5, {}, "#ffffff38", 2);
}

void paperPanel(cairo_t* c, double x, double y, double w, double h, double radius) {
    shadow(c, 8, 0, 5, Color{0.2, 0.1, 0, 0.25}, [&] { box(c, x, y, w, h, radius, "#000000"); });
    box(c, x, y, w, h, radius, ramp(y, y + h, {palette::cream, palette::paper}), ink, outline);
    // Set in by 7 with a radius 6 smaller, so its corners run nearly parallel to the card's.
    box(c, x + 7, y + 7, w - 14, h - 14, radius - 6, {}, "#e0b88060", 2);
}

void meter(cairo_t* c, double x, double y, double w, double h, double share, Color color) {
    box(c, x, y, w, h, h / 2, "#4a2408", ink, 2);
    if (share > 0) {
        // The fill is at least as wide as it is high, so its round ends keep their shape. In a
        // meter of 104 by 14, a share of 0.5 gives 50, but 0.05 would give 5 and is raised to 10,
        // so shares up to 0.1 look alike. Shares above 1 count as 1, and zero or less leaves the
        // groove empty.
        const double inner = std::max(h - 4, (w - 4) * std::min(share, 1.0));
        box(c, x + 2, y + 2, inner, h - 4, h / 2 - 2, ramp(y, y + h, {color.shade(0.45), color, color.shade(-0.12)}));
        // The gloss is shorter than the fill by half the meter's height; the floor of 0 keeps its
        // width from going negative on very low meters.
        box(c, x + 2 + h * 0.25, y + 3, std::max(0.0, inner - h * 0.5), h * 0.22, h * 0.11, "#ffffff50");
    }
}

void ribbon(cairo_t* c, double x, double y, double w, double h, Color color) {
    const double tail = h * 0.6;
    for (int side : {-1, 1}) {
        const double ex = side < 0 ? x : x + w;
        // The tails are placed 0.35 of their length inside the band's ends, and the band, drawn
        // last, covers what lies under it. With h = 40 a tail is 24 long, starts 8.4 inside and
        // hangs 12 lower than the band.
        At flip(c, ex - side * tail * 0.35, y + h * 0.3, side, 1);
        path(c,
             "M 0 0 L " + std::to_string(tail) + " 0 L " + std::to_string(tail) + " " + std::to_string(h) + " L 0 " +
                 std::to_string(h) + " L " + std::to_string(tail * 0.45) + " " + std::to_string(h / 2) + " Z",
             color.shade(-0.25), ink, outline);
    }
    box(c, x, y, w, h, h * 0.18, ramp(y, y + h, {color.shade(0.2), color}), ink, outline);
}

void coin(cairo_t* c, double x, double y, double r) {
    // The same disc, lowered by 0.12 r, is what shows as the coin's thickness. The outline is 0.16
    // r, 3.2 for r = 20, but never under 1.5, so that small coins keep a visible edge.
    oval(c, x, y + r * 0.12, r, r, "#c98a10", ink, std::max(1.5, r * 0.16));
    oval(c, x, y, r, r, ramp(y - r, y + r, {"#ffe98a", "#f5a81c"}), ink, std::max(1.5, r * 0.16));
    oval(c, x, y, r * 0.66, r * 0.66, {}, "#d08a1080", std::max(1.0, r * 0.1));
    At here(c, x, y);
    star(c, 0, r * 0.04, r * 0.38, r * 0.17, 5, "#fff4c0");
    path(c,
         "M " + std::to_string(-r * 0.55) + " " + std::to_string(-r * 0.45) + " C " + std::to_string(-r * 0.4) + " " +
             std::to_string(-r * 0.7) + " " + std::to_string(-r * 0.1) + " " + std::to_string(-r * 0.78) + " " +
             std::to_string(r * 0.12) + " " + std::to_string(-r * 0.76),
         {}, "#ffffffb0", std::max(1.0, r * 0.12));
}

void heart(cairo_t* c, double x, double y, double r, Color color) {
    // The path is drawn for r = 30, hence the 30 / r on the outline.
    At here(c, x, y, r / 30);
    path(c,
         "M 0 30 C -20 16 -32 4 -32 -10 C -32 -24 -20 -30 -11 -30 C -5 -30 -1 -26 0 -22 "
         "C 1 -26 5 -30 11 -30 C 20 -30 32 -24 32 -10 C 32 4 20 16 0 30 Z",
         ramp(-30, 30, {color.shade(0.3), color}), ink, outline * 30 / r);
    oval(c, -15, -14, 6, 4, "#ffffff90");
}

void sparkle(cairo_t* c, double x, double y, double r, Color color) {
    At here(c, x, y, r / 10);
    path(c, "M 0 -10 C 1 -3 3 -1 10 0 C 3 1 1 3 0 10 C -1 3 -3 1 -10 0 C -3 -1 -1 -3 0 -10 Z", color);
}

void fishIcon(cairo_t* c) {
    // The tail goes first: it starts at x = 14 and the body reaches 22, which hides the joint.
    path(c, "M 14 0 L 36 -17 C 32 -5 32 5 36 17 Z", palette::cream, ink, outline);
    path(c, "M -36 0 C -24 -27 10 -24 22 0 C 10 24 -24 27 -36 0 Z", palette::cream, ink, outline);
    oval(c, -21, -3, 3.2, 3.2, ink);
    path(c, "M -11 -11 C -6 -5 -6 5 -11 11", {}, ink, 3);
}

void pawIcon(cairo_t* c) {
    path(c, "M 0 -2 C 12 -2 24 14 21 23 C 18 31 8 26 0 26 C -8 26 -18 31 -21 23 C -24 14 -12 -2 0 -2 Z", palette::cream,
         ink, outline);
    // The first pair sets the element type, which the plain braces after it then take.
    for (auto [x, y] : {std::pair{-27.0, -4.0}, {-11.0, -21.0}, {11.0, -21.0}, {27.0, -4.0}})
        oval(c, x, y, 8, 10.5, palette::cream, ink, outline);
}

void basketIcon(cairo_t* c) {
    // The handle's ends, at y = -6, disappear behind the rim, which covers -11 to 1 and is drawn
    // after it.
    path(c, "M -18 -6 C -16 -38 16 -38 18 -6", {}, ink, 4.5);
    path(c, "M -30 -4 L 30 -4 L 23 28 L -23 28 Z", palette::cream, ink, outline);
    box(c, -35, -11, 70, 12, 6, palette::cream, ink, outline);
    path(c, "M -12 9 L -10 20 M 0 9 L 0 20 M 12 9 L 10 20", {}, ink, 3);
}

void pinIcon(cairo_t* c) {
    // The control points at y = -40 only pull the head up to about -32 (a quarter of -9 plus three
    // quarters of -40). With the tip at 32 the pin is thus centred on 0.
    path(c, "M 0 32 C -12 16 -24 4 -24 -9 C -24 -40 24 -40 24 -9 C 24 4 12 16 0 32 Z", palette::cream, ink, outline);
    oval(c, 0, -9, 9, 9, palette::green, ink, outline);
}

void starIcon(cairo_t* c) {
    // A five-pointed star standing upright reaches 34 above its centre but only about 27.5 below
    // it, so moving it down by 3 centres it to the eye.
    star(c, 0, 3, 34, 17, 5, palette::cream, ink, outline);
}

void fish(cairo_t* c, double x, double y, double size, Color color) {
    At here(c, x, y, size / 80);
    path(c, "M 18 0 L 40 -18 C 35 -6 35 6 40 18 Z", color.shade(-0.15), ink, outline * 80 / size);
    path(c, "M -40 0 C -26 -28 12 -26 24 0 C 12 26 -26 28 -40 0 Z", ramp(-24, 24, {color.shade(0.35), color}), ink,
         outline * 80 / size);
    // The gill and scale lines have a fixed 2.5 in design units, so unlike the outline they grow
    // with the fish.
    path(c, "M -6 -18 C -2 -8 -2 8 -6 18", {}, color.shade(-0.3), 2.5);
    path(c, "M 6 -12 C 9 -4 9 4 6 12", {}, color.shade(-0.3), 2.5);
    oval(c, -24, -4, 4, 4, ink);
    oval(c, -25, -5, 1.4, 1.4, "#ffffff");
}

void bowl(cairo_t* c, double x, double y, double size, Color color, Color food) {
    At here(c, x, y, size / 100);
    const double w = outline * 100 / size;
    groundShadow(c, 0, 24, 52, 8);
    // A heap of kibble peeks over the rim.
    for (int i = 0; i < 9; ++i) {
        // The angle runs from 0 to 3.12, about half a turn, so the heap rises from -14 at the ends
        // to -24 in the middle. Odd pieces sit 4 higher, which breaks up the arch: piece 3 lies at
        // about -27. The bowl and its rim, drawn later, hide the lower part.
        const double kx = -34 + i * 8.5, ky = -14 - 10 * std::sin(i * 0.39) - (i % 2) * 4;
        oval(c, kx, ky, 9, 7, ramp(ky - 7, ky + 7, {food.shade(0.3), food}), food.shade(-0.45), 2);
    }
    path(c, "M -50 -6 L 50 -6 C 48 14 36 24 0 24 C -36 24 -48 14 -50 -6 Z",
         ramp(-6, 24, {color.shade(0.25), color.shade(-0.1)}), ink, w);
    box(c, -54, -12, 108, 12, 6, color.shade(0.35), ink, w);
    path(c, "M -28 6 C -16 12 16 12 28 6", {}, "#ffffff50", 4);
}

void apple(cairo_t* c, double x, double y, double size, Color color) {
    At here(c, x, y, size / 80);
    const double w = outline * 80 / size;
    path(c, "M 2 -26 C 2 -34 6 -40 10 -42", {}, "#6a3c14", 5);
    path(c, "M 4 -30 C 14 -44 30 -40 32 -34 C 22 -28 10 -28 4 -30 Z", ramp(-44, -28, {"#9be070", "#4c9c40"}), ink,
         w * 0.7);
    path(c,
         "M 0 -26 C 12 -36 36 -32 36 -6 C 36 20 20 36 8 34 C 4 33 -4 33 -8 34 C -20 36 -36 20 -36 -6 "
         "C -36 -32 -12 -36 0 -26 Z",
         ramp(-34, 34, {color.shade(0.3), color, color.shade(-0.2)}), ink, w);
    path(c, "M -24 -14 C -22 -22 -16 -26 -10 -26", {}, "#ffffffa0", 5);
}

void pear(cairo_t* c, double x, double y, double size) {
    At here(c, x, y, size / 80);
    const double w = outline * 80 / size;
    // The stem's foot, at y = -30, lies just inside the body, which starts at -32 and is drawn
    // over it.
    path(c, "M 0 -30 C 0 -36 3 -42 6 -44", {}, "#6a3c14", 5);
    path(c, "M 0 -32 C 12 -32 14 -16 18 -6 C 34 4 32 36 0 36 C -32 36 -34 4 -18 -6 C -14 -16 -12 -32 0 -32 Z",
         ramp(-32, 36, {"#e6f08a", "#b8d048", "#98b038"}), ink, w);
    path(c, "M -14 4 C -18 12 -16 20 -10 24", {}, "#ffffff80", 5);
}

void banana(cairo_t* c, double x, double y, double size) {
    At here(c, x, y, size / 80, 0, -20);
    const double w = outline * 80 / size;
    path(c, "M -36 -10 C -20 18 24 20 38 -14 C 40 -20 34 -22 32 -16 C 20 6 -14 6 -30 -14 C -34 -18 -38 -16 -36 -10 Z",
         ramp(-20, 14, {"#fff27a", "#f7cf2a", "#e0a820"}), ink, w);
    path(c, "M -20 0 C -6 10 12 10 26 -2", {}, "#c8901880", 2.5);
    // The dark stub goes on last, to cover the end of the fruit.
    box(c, 30, -22, 7, 8, 2, "#6a4a14", ink, w * 0.6);
}

void cherries(cairo_t* c, double x, double y, double size) {
    At here(c, x, y, size / 80);
    const double w = outline * 80 / size;
    // Both stalks meet at (10, -36) under the leaf. Their lower ends, at y = 10 and 14, lie inside
    // the cherries, whose tops are at 2 and 4, so the fruit hides them.
    path(c, "M -14 10 C -10 -14 0 -30 10 -36 M 16 14 C 16 -8 12 -26 10 -36", {}, "#4c7a2c", 4);
    path(c, "M 10 -36 C 18 -44 30 -40 32 -34 C 24 -30 16 -32 10 -36 Z", "#7cc95a", ink, w * 0.6);
    for (auto [cx, cy] : {std::pair{-14.0, 18.0}, {16.0, 20.0}}) {
        oval(c, cx, cy, 17, 16, ramp(cy - 16, cy + 16, {"#ff6a6a", "#d01e3a", "#a01028"}), ink, w);
        oval(c, cx - 6, cy - 6, 4.5, 3, "#ffffffb0");
    }
}

void strawberry(cairo_t* c, double x, double y, double size) {
    At here(c, x, y, size / 80);
    const double w = outline * 80 / size;
    path(c, "M 0 -26 C 22 -30 36 -18 32 0 C 28 18 12 34 0 38 C -12 34 -28 18 -32 0 C -36 -18 -22 -30 0 -26 Z",
         ramp(-26, 38, {"#ff6a70", "#e8283c"}), ink, w);
    for (int row = 0; row < 4; ++row)
        for (int col = -2; col <= 2; ++col) {
            const double sx = col * 11 + (row % 2) * 5.5, sy = -12 + row * 12;
            // Odd rows are shifted by half a step and the allowed width shrinks by 5 a row, so the
            // seeds follow the taper: 5, 4, 3 and 2 from top to bottom.
            if (std::abs(sx) < 26 - row * 5) oval(c, sx, sy, 1.8, 2.6, "#ffe680");
        }
    path(c, "M -20 -26 L -8 -30 L 0 -40 L 8 -30 L 20 -26 L 8 -22 L 0 -24 L -8 -22 Z", "#5cb048", ink, w * 0.7);
}

void orangeFruit(cairo_t* c, double x, double y, double size) {
    At here(c, x, y, size / 80);
    const double w = outline * 80 / size;
    oval(c, 0, 2, 34, 33, ramp(-32, 36, {"#ffc060", "#ff9420", "#e87810"}), ink, w);
    // The remainders scatter the pores without a random source, so the picture is the same on each
    // bake. Pore 0 lies at (-14, -10) and pore 1 at (-5, 13); x stays within -14 to 13 and y
    // within -10 to 19, well inside the peel.
    for (int i = 0; i < 9; ++i) oval(c, -14 + (i * 37 % 28), -10 + (i * 23 % 30), 1.4, 1.4, "#e0801880");
    path(c, "M -2 -30 C 6 -40 20 -40 24 -34 C 16 -28 6 -28 -2 -30 Z", "#6cbc50", ink, w * 0.7);
    path(c, "M -22 -12 C -20 -20 -14 -24 -8 -26", {}, "#ffffffa0", 5);
}

void carrot(cairo_t* c, double x, double y, double size) {
    At here(c, x, y, size / 80, 0, 30);
    const double w = outline * 80 / size;
    // The three leaves share one foot at y = -26, and the root is drawn over it.
    for (double turn : {-25.0, 0.0, 25.0}) {
        At leaf(c, 0, -26, 1, 0, turn);
        path(c, "M 0 0 C -8 -10 -6 -24 0 -30 C 6 -24 8 -10 0 0 Z", "#6cc050", ink, w * 0.6);
    }
    // The ramp is given two points here, so the colour changes across the root and not down it.
    path(c, "M -14 -26 C -8 -30 8 -30 14 -26 C 12 0 4 26 0 38 C -4 26 -12 0 -14 -26 Z",
         ramp(-14, 0, 14, 0, {Color::hex("#ffa040"), Color::hex("#f07818")}), ink, w);
    path(c, "M -10 -12 L -4 -12 M 4 0 L 10 0 M -6 14 L -1 14", {}, "#c0581080", 2.5);
}

void cheese(cairo_t* c, double x, double y, double size) {
    At here(c, x, y, size / 80);
    const double w = outline * 80 / size;
    path(c, "M -36 4 L 30 -26 L 36 -10 L 36 24 L -36 24 Z", "#ffd24a", ink, w);
    // The top face reuses three corners of the whole wedge, so the edges coincide; change them
    // together.
    path(c, "M -36 4 L 30 -26 L 36 -10 L -36 4 Z", "#ffe680", ink, w);
    for (auto [hx, hy, hr] : {std::tuple{-16.0, 14.0, 5.0}, {10.0, 8.0, 6.5}, {24.0, 18.0, 3.5}, {4.0, 20.0, 2.5}})
        oval(c, hx, hy, hr, hr * 0.85, "#e8a824");
}

void milk(cairo_t* c, double x, double y, double size) {
    At here(c, x, y, size / 80);
    const double w = outline * 80 / size;
    path(c, "M -18 -20 L -10 -34 L 10 -34 L 18 -20 L 18 34 L -18 34 Z", "#ffffff", ink, w);
    path(c, "M -18 -20 L 18 -20", {}, ink, w * 0.7);
    box(c, -12, -42, 24, 10, 3, palette::teal, ink, w * 0.7);
    box(c, -18, 0, 36, 18, 0, "#8fd0f0", ink, w * 0.7);
    oval(c, 0, 9, 6, 5, "#ffffff");
}

void tree(cairo_t* c, double x, double y, double scale, Color leaf, bool far) {
    At here(c, x, y, scale);
    const Source bark = far ? Source{} : Source("#553018");
    path(c, "M -16 0 C -8 -40 -10 -80 -8 -120 L 10 -120 C 12 -80 10 -40 20 0 Z",
         far ? leaf.shade(-0.35) : Color::hex("#8a5630"), bark, 3);
    const double blobs[4][3] = {{-58, -140, 50}, {56, -146, 52}, {0, -198, 62}, {0, -134, 50}};
    // The dark discs, 3 larger, are laid down before the leaf discs. In a single loop their edges
    // would cut through the crown; this way the line shows only around its outside.
    if (!far)
        for (const auto& b : blobs) oval(c, b[0], b[1], b[2] + 3, b[2] + 3, leaf.shade(-0.5));
    // One ramp spans the whole crown, from the top of the highest disc (-198 - 62 = -260) to the
    // foot of the lowest (-134 + 50 = -84), so the discs blend into one shape. Moving a disc means
    // adjusting these ends.
    for (const auto& b : blobs)
        oval(c, b[0], b[1], b[2], b[2], ramp(-260, -84, {leaf.shade(0.3), leaf, leaf.shade(-0.25)}));
    if (!far)
        for (auto [lx, ly] : {std::pair{-30.0, -170.0}, {28.0, -200.0}, {60.0, -150.0}, {-64.0, -130.0}})
            path(c,
                 "M " + std::to_string(lx) + " " + std::to_string(ly) + " C " + std::to_string(lx + 6) + " " +
                     std::to_string(ly - 6) + " " + std::to_string(lx + 14) + " " + std::to_string(ly - 6) + " " +
                     std::to_string(lx + 20) + " " + std::to_string(ly),
                 {}, leaf.shade(0.35), 3);
}

void pine(cairo_t* c, double x, double y, double scale, Color leaf, bool far) {
    At here(c, x, y, scale);
    const Source edge = far ? Source{} : Source(leaf.shade(-0.5));
    box(c, -8, -30, 16, 30, 2, far ? leaf.shade(-0.35) : Color::hex("#7a4a28"), far ? Source{} : Source("#553018"), 3);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers start at -150, -114 and -78 and are 62 high, so each lower one covers 26
        // points of the one above. The last ends at -16 and hides the top of the trunk, which
        // reaches up to -30.
        const double top = -150 + tier * 36, half = 34 + tier * 14, bottom = top + 62;
        path(c,
             "M 0 " + std::to_string(top) + " C 8 " + std::to_string(top + 20) + " " + std::to_string(half * 0.7) +
                 " " + std::to_string(bottom - 14) + " " + std::to_string(half) + " " + std::to_string(bottom) + " C " +
                 std::to_string(half * 0.4) + " " + std::to_string(bottom + 6) + " " + std::to_string(-half * 0.4) +
                 " " + std::to_string(bottom + 6) + " " + std::to_string(-half) + " " + std::to_string(bottom) + " C " +
                 std::to_string(-half * 0.7) + " " + std::to_string(bottom - 14) + " -8 " + std::to_string(top + 20) +
                 " 0 " + std::to_string(top) + " Z",
             ramp(top, bottom, {leaf.shade(0.25), leaf, leaf.shade(-0.2)}), edge, 3);
    }
}

void bush(cairo_t* c, double x, double y, double scale, Color leaf) {
    At here(c, x, y, scale);
    const double blobs[5][3] = {{-40, -22, 24}, {-14, -36, 30}, {18, -34, 28}, {42, -20, 22}, {0, -18, 30}};
    for (const auto& b : blobs) oval(c, b[0], b[1], b[2] + 3, b[2] + 3, leaf.shade(-0.5));
    // Lies over the dark discs and under the leaf discs, so it clears the outline from inside the
    // foot of the bush.
    box(c, -56, -20, 112, 20, 8, leaf.shade(-0.2));
    for (const auto& b : blobs)
        oval(c, b[0], b[1], b[2], b[2], ramp(-66, 0, {leaf.shade(0.3), leaf, leaf.shade(-0.2)}));
}

void cloud(cairo_t* c, double x, double y, double scale, Color color) {
    At here(c, x, y, scale);
    for (auto [cx, cy, r] :
         {std::tuple{-60.0, 8.0, 30.0}, {-22.0, -14.0, 42.0}, {28.0, -4.0, 36.0}, {64.0, 12.0, 26.0}})
        oval(c, cx, cy, r, r, color);
    // Gives the cloud a flat underside: it ends at y = 38, where the two outer discs also end, and
    // runs between their centres. The parts are painted one by one, so a translucent colour would
    // look denser where they overlap.
    box(c, -60, 8, 124, 30, 1, color);
}

void hills(cairo_t* c, double width, double top, double depth, Color color, int seed) {
    synth::Noise noise{static_cast<uint64_t>(seed)};
    // For seeds from zero up this gives 3 to 5 humps; seed 7 gives 4. The seed also starts the
    // noise, so a given seed always yields the same skyline.
    const int humps = 3 + seed % 3;
    cairo_move_to(c, 0, top + depth);
    double px = 0, py = top + depth * 0.4 * noise.uniform();
    cairo_line_to(c, px, py);
    for (int i = 1; i <= humps; ++i) {
        const double nx = width * i / humps, ny = top + depth * 0.5 * noise.uniform();
        // The valley is drawn from the noise before the peak; changing the order or number of
        // draws reshapes the hills of existing seeds. The peak is where both control points lie,
        // so the curve itself rises only three quarters of the way to it.
        const double peak = top - depth * (0.2 + 0.5 * noise.uniform());
        cairo_curve_to(c, px + (nx - px) * 0.3, peak, px + (nx - px) * 0.7, peak, nx, ny);
        px = nx, py = ny;
    }
    // The fill goes down to four depths below top, so whatever stands in front has to cover the
    // lower edge.
    cairo_line_to(c, width, top + depth * 4);
    cairo_line_to(c, 0, top + depth * 4);
    cairo_close_path(c);
    paint(c, color);
}

void flower(cairo_t* c, double x, double y, double r, Color petals) {
    for (int a = 0; a < 5; ++a)
        oval(c, x + r * 1.25 * std::cos(a * 1.2566), y + r * 1.25 * std::sin(a * 1.2566), r * 0.95, r * 0.95, petals);
    oval(c, x, y, r * 0.75, r * 0.75, palette::gold);
}

void grassTuft(cairo_t* c, double x, double y, double scale, Color color) {
    At here(c, x, y, scale);
    path(c, "M -7 -9 L -3 0 M 0 -13 L 0 0 M 7 -9 L 3 0", {}, color, 2.4);
}

Picture digitStrip(const std::string& name, const std::string& characters, double cellWidth, double cellHeight,
                   double density, const TextStyle& style) {
    Picture strip{name, cellWidth * double(characters.size()), cellHeight, density};
    // Captures copies, as the drawing runs after this call has returned.
    strip.draw = [characters, cellWidth, cellHeight, style](cairo_t* c) {
        TextStyle centred = style;
        centred.align = 0.5;
        // Works byte by byte, so the characters must be single-byte ones. With cells 20 wide the
        // texts are centred at 10, 30, 50 and so on, whatever alignment the style came with.
        for (size_t i = 0; i < characters.size(); ++i)
            text(c, std::string(1, characters[i]), cellWidth * (double(i) + 0.5), cellHeight * 0.5 + style.size * 0.36,
                 centred);
    };
    return strip;
}

}  // namespace bake
