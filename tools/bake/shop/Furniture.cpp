// Furniture for the home room. Each category knows where in the room its things stand; a thing is drawn once
// around its own origin and then placed either in the room frame or on a shop card.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "kit/Room.h"
#include "shop/Items.h"

using namespace bake;

namespace shop {
namespace {

// Short names for the outline colour and the two stroke weights the drawings below share: line
// mostly goes round a thing's main body, thin round its smaller parts.
constexpr const char* ink = palette::ink;
constexpr double line = weight::object, thin = weight::detail;

using room::wallPoint;
using room::WallPoint;

// Puts the origin at a wall point, with x running along the wall and y straight down.
struct OnWall {
    // The matrix skews rather than rotates. A local x step moves 0.9 × scale across and slope
    // times that down, while a local y step stays vertical. At scale 1 and a slope of 0.3, the
    // point (100, 0) lands 90 right and 27 down of the wall point, so horizontals follow the
    // wall's perspective and uprights stay upright.
    OnWall(cairo_t* c, double u, double v, double scale = 1) : c_(c) {
        cairo_save(c);
        WallPoint p = wallPoint(u, v);
        cairo_matrix_t m;
        cairo_matrix_init(&m, 0.9 * scale, 0.9 * scale * p.slope, 0, scale, p.x, p.y);
        cairo_transform(c, &m);
    }
    // The restore undoes the skew along with whatever clip or line settings were made since the
    // constructor. It must pair with that constructor's save, so an instance has to end its scope
    // before the caller's own cairo_restore runs. In loops it sits inside the body, or the skews
    // would pile up.
    ~OnWall() { cairo_restore(c_); }
    cairo_t* c_;
};

// Lays down the wall's outline as the current path and leaves it to the caller to clip to it or
// paint it.
void rightWall(cairo_t* c) {
    room::traceRightWall(c);
}

// --- Walls -------------------------------------------------------------------------------------------------

constexpr const char* kWallColors[] = {"#ffc9a8", "#c4ecd2", "#bcdcf6", "#dccaf2", "#fbe8a0"};

// Paints the right wall in colour k, counted from 0 to 4 as in kWallColors, and then adds that
// colour's trim. The trims are drawn longer than the wall and rely on the clip to cut them at its
// edges.
void wallColor(cairo_t* c, int k) {
    Color base = Color::hex(kWallColors[k]);
    cairo_save(c);
    rightWall(c);
    // cairo_clip uses up the current path, which is why the wall is traced a second time before it
    // is filled.
    cairo_clip(c);
    rightWall(c);
    paint(c, ramp(room::edgeCeilingY, room::edgeFloorY, {base.shade(0.15), base, base.shade(-0.08)}));
    // Each colour comes with its own trim, so the walls differ in more than colour.
    if (k == 1 || k == 4) {  // a panelled lower half
        // Height of the panelling as a share of the wall, in the v of wallPoint; the panels and
        // the rail below are both placed from it.
        const double top = k == 1 ? 0.36 : 0.3;
        Color panel = base.shade(-0.12);
        // This quadrilateral is built straight from wallPoint, whose results are already frame
        // positions, so no OnWall may be in force here. It runs along the wall's foot from u = 0
        // to 1 and back along the height top. The loop over a single value adds one point.
        cairo_move_to(c, wallPoint(0, 0).x, wallPoint(0, 0).y);
        for (double u : {1.0}) cairo_line_to(c, wallPoint(u, 0).x, wallPoint(u, 0).y);
        cairo_line_to(c, wallPoint(1, top).x, wallPoint(1, top).y);
        cairo_line_to(c, wallPoint(0, top).x, wallPoint(0, top).y);
        cairo_close_path(c);
        paint(c, panel);
        // Five panels, at u = 0.08, 0.28, 0.48, 0.68 and 0.88. Each hangs from just under the
        // rail, since y grows downwards from the wall point.
        for (double u = 0.08; u < 1; u += 0.2) {
            OnWall w(c, u, top - 0.04);
            box(c, 0, 0, 48, 130, 6, panel.shade(0.12), panel.shade(-0.2), 2.5);
        }
        // The rail goes on last, straddling the height top by 6 units each way, so it covers the
        // upper edge of the panelled area.
        OnWall w(c, 0, top);
        box(c, -10, -6, 400, 12, 4, Color::hex(palette::cream), Color::hex("#c9a67c"), 2);
    } else if (k == 2) {  // a rail of clouds along the top
        // Five clouds, at u = 0.05, 0.27, 0.49, 0.71 and 0.93, all at the same height; the half
        // scale in OnWall multiplies the cloud's own 0.6.
        for (double u = 0.05; u < 1; u += 0.22) {
            OnWall w(c, u, 0.86, 0.5);
            cloud(c, 40, 0, 0.6);
        }
    } else if (k == 3) {  // a wavy border at chair height
        OnWall w(c, 0, 0.42);
        // Cairo transforms points as they are added, so the whole border has to be traced while w
        // is alive. Each 20-unit step is one arch that leaves and returns to y = 0 with both
        // control points at -10, which lifts its crest 7.5 units. Twenty-one arches carry it from
        // -10 to 410.
        cairo_move_to(c, -10, 0);
        for (double x = -10; x < 400; x += 20) cairo_curve_to(c, x + 5, -10, x + 15, -10, x + 20, 0);
        paint(c, nullptr, base.shade(-0.3), 6);
    } else {  // a plain wall with a broad picture rail
        OnWall w(c, 0, 0.72);
        box(c, -10, -5, 400, 10, 4, base.shade(-0.2), nullptr);
    }
    cairo_restore(c);
}

// Fills the right wall with a ground colour and repeats a small print over it on a staggered grid.
// k, from 0 to 4, picks the ground, the print colour and the motif together, so the two lists and
// the switch must stay in step.
void wallpaper(cairo_t* c, int k) {
    static const char* grounds[] = {"#f6e2c8", "#ffd7de", "#fff1d0", "#d9ecf9", "#d8f0ee"};
    static const char* prints[] = {"#e8b98a", "#ffffff", "#ff8fa8", "#9bc4e8", "#ff9f43"};
    Color ground = Color::hex(grounds[k]), print = Color::hex(prints[k]);
    cairo_save(c);
    rightWall(c);
    cairo_clip(c);
    rightWall(c);
    paint(c, ramp(room::edgeCeilingY, room::edgeFloorY, {ground.shade(0.1), ground, ground.shade(-0.06)}));
    // The limits lie a little past 1 so that rounding in the repeated additions can't drop the
    // last column. This gives 11 columns, u = 0 to 1.0, and 12 rows, v = 0.02 to 1.01; the clip
    // trims the motifs that cross the wall's edge.
    for (double u = 0.0; u < 1.02; u += 0.1) {
        for (double v = 0.02; v < 1.05; v += 0.09) {
            // Recovers the row number from v: 0.02 / 0.09 rounds to 0, 0.11 / 0.09 to 1, 0.20 /
            // 0.09 to 2. Odd rows then move half a column, 0.05, to the side.
            const bool odd = int(std::round(v / 0.09)) % 2;
            const double uu = u + (odd ? 0.05 : 0);
            // Motifs shrink along the wall, from a scale of 0.9 at u = 0 to 0.7 at u = 1.
            OnWall w(c, uu, v, 0.9 - 0.2 * uu);
            switch (k) {
            case 0:  // stripes
                // Stripes skip the odd rows. Those are shifted sideways, so drawing them too would
                // put a second set of stripes between the first.
                if (!odd) box(c, -6, -40, 12, 90, 2, print, nullptr);
                break;
            case 1: oval(c, 0, 0, 7, 7, print, nullptr); break;
            case 2:
                for (int i = 0; i < 5; ++i) {
                    // Five petals, 72 degrees apart, starting straight up: i = 0 gives (0, -6) and
                    // i = 1 about (5.7, -1.9). The gold centre is drawn after them so that it
                    // covers the place where they meet.
                    const double a = i * 2 * M_PI / 5;
                    oval(c, 6 * std::sin(a), -6 * std::cos(a), 4.5, 4.5, print, nullptr);
                }
                oval(c, 0, 0, 3, 3, Color::hex(palette::gold), nullptr);
                break;
            case 3:
                if (odd) box(c, -9, -9, 18, 18, 1, print.shade(0.2), nullptr);
                break;
            case 4:
                // The body and the triangular tail are two closed parts of one path, filled
                // together.
                path(c, "M -12 0 C -6 -8 6 -8 10 0 C 6 8 -6 8 -12 0 Z M 8 0 L 16 -6 L 16 6 Z", print, nullptr);
                break;
            }
        }
    }
    // The skirting board keeps the floor and the paper apart.
    {
        // Drawn after the prints so that it covers the lowest ones. It reaches from 10 units above
        // its wall point to 6 below, and its ends are left for the clip to trim.
        OnWall w(c, 0, 0.03);
        box(c, -10, -10, 400, 16, 3, Color::hex(palette::cream), Color::hex("#c9a67c"), 2);
    }
    cairo_restore(c);
}

// --- Ceiling -----------------------------------------------------------------------------------------------

void ceilingBand(cairo_t* c) {
    // The ceiling's outline in frame points: its lower edge falls from y = 150 at both sides to
    // the room's corner at (320, 240). The cornice in ceilingStyle and the two plain walls in
    // onCard repeat these points as numbers, so they have to change together.
    trace(c, "M 0 0 L 640 0 L 640 150 L 320 240 L 0 150 Z");
}

// Draws ceiling k, from 0 to 4, in frame coordinates. The ground and the pattern are clipped to
// the band, so the patterns are free to overshoot it; the cornice is added once the clip is gone.
void ceilingStyle(cairo_t* c, int k) {
    static const char* colors[] = {"#fff4e2", "#e0a866", "#2d3a78", "#9fd4f4", "#fff0f0"};
    Color base = Color::hex(colors[k]);
    cairo_save(c);
    ceilingBand(c);
    cairo_clip(c);
    ceilingBand(c);
    paint(c, ramp(0, 240, {base.shade(-0.06), base}));
    switch (k) {
    case 0:  // a plaster rosette over the middle
        oval(c, 320, 150, 46, 18, base.shade(-0.05), Color::hex("#e6cfae"), 3);
        oval(c, 320, 150, 26, 10, nullptr, Color::hex("#e6cfae"), 2.5);
        break;
    case 1:  // beams running to the corner
        // Seven beams converge on the corner. Their centres are 105 apart at y = 0 and 22 apart at
        // y = 240, and their width falls from 32 to 12. The outermost, i = 3, runs from x = 635 to
        // 386. The clip cuts their lower ends along the sloping edge.
        for (int i = -3; i <= 3; ++i) {
            const double x = 320 + i * 105;
            cairo_move_to(c, x - 16, 0);
            cairo_line_to(c, x + 16, 0);
            cairo_line_to(c, 320 + i * 22 + 6, 240);
            cairo_line_to(c, 320 + i * 22 - 6, 240);
            cairo_close_path(c);
            paint(c, Color::hex("#a8642e"), Color::hex(ink), 2.5);
        }
        break;
    case 2:  // night sky with stars and a moon
        // The remainders scatter the stars without a random source, so each bake gives the same
        // sky. For i = 7, 681.1 wraps to x = 41.1, and 371.7 wraps to 71.7, giving y = 83.7.
        for (int i = 0; i < 26; ++i) {
            const double x = std::fmod(i * 97.3, 640), y = 12 + std::fmod(i * 53.1, 150);
            star(c, x, y, 6 + (i % 3) * 2, 2.6, 5, Color::hex("#ffe98a"), nullptr);
        }
        oval(c, 520, 60, 24, 24, Color::hex("#fff6c8"), nullptr);
        // A smaller disc in the sky's base colour, set up and to the right, covers part of the
        // moon and leaves a crescent. It must follow the moon.
        oval(c, 532, 52, 20, 20, base, nullptr);
        break;
    case 3:  // a sky with clouds
        cloud(c, 120, 80, 0.45);
        cloud(c, 470, 60, 0.55);
        cloud(c, 310, 150, 0.35);
        break;
    case 4:  // a circus tent of red and cream gores
        // Seven red wedges, each 60 wide at y = -10 and all meeting at the corner (320, 240).
        // Stepping i by 2 leaves equal gaps in which the cream ground shows as the other gores.
        for (int i = -6; i <= 6; i += 2) {
            cairo_move_to(c, 320 + i * 60, -10);
            cairo_line_to(c, 320 + (i + 1) * 60, -10);
            cairo_line_to(c, 320, 240);
            cairo_close_path(c);
            paint(c, Color::hex("#f26d6d"), nullptr);
        }
        break;
    }
    // The clip has to end before the cornice is stroked. That 10-unit line is centred on the
    // band's edge, and the clip would cut away its lower half.
    cairo_restore(c);
    // The cornice that meets the walls.
    path(c, "M 0 150 L 320 240 L 640 150", nullptr, Color::hex("#ecd6b8"), 10);
}

// Lamps hang from the ceiling's middle; (0, 0) is the end of the cord.
void lamp(cairo_t* c, int k) {
    // The cord comes first so that the shade covers its lower end. It is 150 units long, which
    // takes it up into the ceiling in the room and, at the card's 0.7 scale and origin of 28, past
    // the card's top edge.
    Color cord = Color::hex("#7a4a22");
    path(c, "M 0 -150 L 0 0", nullptr, cord, 3);
    Color warm = Color::hex("#fff2b0");
    switch (k) {
    case 0:  // paper lantern
        oval(c, 0, 38, 44, 40, ramp(0, 78, {"#fff8e0", "#ffd38a"}), Color::hex(ink), line);
        for (double y : {18.0, 38.0, 58.0})
            oval(c, 0, y, 42 - std::abs(y - 38) * 0.6, 2, nullptr, Color::hex("#e0a860"), 2);
        box(c, -12, -4, 24, 8, 3, Color::hex("#c88a4a"), Color::hex(ink), thin);
        break;
    case 1:  // cone pendant
        path(c, "M -10 0 L 10 0 L 44 52 L -44 52 Z", ramp(0, 52, {"#5fd0c8", "#2e9a94"}), Color::hex(ink), line);
        oval(c, 0, 54, 14, 8, warm, Color::hex(ink), thin);
        break;
    case 2:  // chandelier with candles
        path(c, "M -60 30 C -40 60 40 60 60 30", nullptr, Color::hex("#d4a020"), 6);
        path(c, "M 0 0 L 0 52", nullptr, Color::hex("#d4a020"), 6);
        for (double x : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
            // These heights follow the arm's curve by hand: 52 at its lowest point in the middle,
            // 46 at 30 units out and 30 at the tips. If the curve changes, they must change too.
            const double y = x == 0 ? 52 : (std::abs(x) > 40 ? 30 : 46);
            box(c, x - 5, y - 24, 10, 22, 2, Color::hex(palette::cream), Color::hex(ink), 2);
            path(c, "M 0 -12 C 5 -4 4 2 0 2 C -4 2 -5 -4 0 -12 Z", Color::hex(palette::orange), nullptr);
            {
                // The origin moves to 26 above the arm, and the flame's lowest point is 2 below
                // its own origin, so it meets the candle's top at y - 24.
                At a(c, x, y - 26);
                path(c, "M 0 -12 C 5 -4 4 2 0 2 C -4 2 -5 -4 0 -12 Z", Color::hex(palette::orange), Color::hex(ink),
                     1.5);
            }
            oval(c, x, y, 10, 4, Color::hex(palette::gold), Color::hex(ink), 2);
        }
        break;
    case 3:  // tulip glass shades on a bar
        path(c, "M -50 6 L 50 6", nullptr, Color::hex("#d4a020"), 5);
        // The three shades share one path, drawn from the bar downwards, with the origin moved
        // along the bar for each.
        for (double x : {-50.0, 0.0, 50.0}) {
            At a(c, x, 6);
            path(c, "M 0 0 L 0 10 M -16 10 C -18 30 -10 44 -14 48 L 14 48 C 10 44 18 30 16 10 Z",
                 ramp(10, 48, {"#ffd0dc", "#ff7fa0"}), Color::hex(ink), thin);
        }
        break;
    case 4:  // a star
        star(c, 0, 40, 42, 20, 5, ramp(0, 80, {"#fff3a0", "#ffc72c"}), Color::hex(ink), line);
        oval(c, -8, 34, 4, 4, Color::hex(ink), nullptr);
        oval(c, 8, 34, 4, 4, Color::hex(ink), nullptr);
        path(c, "M -6 46 C -2 50 2 50 6 46", nullptr, Color::hex(ink), 2);
        break;
    }
}

// Declared ahead because the ladder bookshelf sets plantlets on its shelves, while the definition
// stands further down with the other plants.
void plantlet(cairo_t* c, double x, double y);

// --- Things against the wall ---------------------------------------------------------------------------------
// Drawn with their feet on y = 0, x running along the wall.

constexpr const char* kWoods[] = {"#c98a4e", "#a8642e", "#e8c89a", "#8a5a3a", "#d0a070"};
// Both this list and kWoods hold five entries, one for each k. Some pieces use k directly and
// others shift it, as in (k + 1) % 5, which gives them another colour for the same number and
// wraps from 4 back to 0.
constexpr const char* kAccents[] = {palette::pink, palette::teal, palette::plum, palette::orange, palette::gold};

// Two legs, each 10 wide and centred on x0 and x1, standing on y = 0 and rising h. The caller sets
// h to reach the underside of the body.
void legs(cairo_t* c, double x0, double x1, double h, Color wood) {
    for (double x : {x0, x1}) box(c, x - 5, -h, 10, h, 3, wood.shade(-0.15), Color::hex(ink), thin);
}

// Each bed is painted from back to front, so the order of the calls decides what hides what. The
// origin is the middle of the foot line, and y is negative upwards.
void bed(cairo_t* c, int k) {
    Color wood = Color::hex(kWoods[k]), cloth = Color::hex(kAccents[k]);
    Source outline = Color::hex(ink);
    switch (k) {
    case 0:  // a round cushion bed: a deep padded rim round a soft middle
        path(c, "M -124 -58 L -124 -26 C -124 12 124 12 124 -26 L 124 -58 Z",
             ramp(-58, 0, {cloth.shade(-0.05), cloth.shade(-0.3)}), outline, line);
        oval(c, 0, -58, 124, 32, cloth.shade(0.1), outline, line);
        oval(c, 0, -56, 92, 19, cloth.shade(0.45), outline, thin);
        for (double x : {-70.0, 0.0, 70.0}) oval(c, x, -24, 7, 5, Color::hex(palette::cream), nullptr);
        break;
    case 1:  // a wooden bed with a headboard
        box(c, -150, -150, 24, 150, 8, wood, outline, line);
        box(c, -130, -70, 270, 40, 10, Color::hex(palette::cream), outline, line);
        box(c, -126, -88, 60, 26, 12, Color::hex("#ffffff"), outline, thin);
        // The blanket starts at x = -60, just past the pillow's right edge at -66, so the pillow
        // stays in view. The rail below ends at y = -12, where the 12-unit legs begin.
        box(c, -60, -84, 198, 34, 12, ramp(-84, -50, {cloth.shade(0.2), cloth}), outline, thin);
        box(c, -134, -34, 280, 22, 6, wood, outline, line);
        legs(c, -124, 134, 12, wood);
        break;
    case 2:  // a canopy bed
        // The legs are 220 high here because they serve as the canopy's posts; the cloth drawn
        // next covers their tops.
        legs(c, -130, 130, 220, wood);
        path(c, "M -140 -220 C -80 -190 80 -190 140 -220 L 130 -150 C 60 -170 -60 -170 -130 -150 Z",
             ramp(-220, -150, {cloth.shade(0.4), cloth}), outline, thin);
        box(c, -130, -70, 260, 44, 10, Color::hex(palette::cream), outline, line);
        box(c, -110, -92, 220, 30, 12, cloth.shade(0.3), outline, thin);
        box(c, -136, -32, 272, 20, 6, wood, outline, line);
        break;
    case 3:  // a wicker basket
        path(c, "M -110 -80 L 110 -80 L 92 0 L -92 0 Z", ramp(-80, 0, {"#e8b070", "#b87a3a"}), outline, line);
        for (double y = -64; y < 0; y += 16) {
            At a(c, 0, y);
            path(c, "M -100 0 L 100 0", nullptr, Color::hex("#9a6030"), 2);
        }
        box(c, -118, -92, 236, 18, 9, Color::hex("#d89a58"), outline, line);
        oval(c, 0, -92, 90, 10, Color::hex(palette::cream), outline, thin);
        break;
    case 4:  // a heart-shaped bed
        path(c,
             "M 0 -40 C -30 -130 -150 -120 -130 -40 C -120 -10 -60 0 0 0 C 60 0 120 -10 130 -40 C 150 -120 30 -130 0 "
             "-40 Z",
             ramp(-130, 0, {"#ff9fb8", "#e85a7a"}), outline, line);
        oval(c, 0, -28, 100, 20, Color::hex("#ffe0e8"), outline, thin);
        break;
    }
}

// Fills a shelf from x0 to about x1 with books standing on y; seed picks where the run of widths,
// heights and colours starts, so shelves differ but each bake is the same. Widths are 10 to 17 and
// heights 0.70 to 0.94 of h. From -48 to 48 with seed 0, six books fit and the last ends at 42.
void books(cairo_t* c, double x0, double x1, double y, double h, int seed) {
    static const char* colors[] = {"#e85a5a", "#3f8fd0", "#7cc95a", "#ffcf3f", "#9b7fe0", "#ff9f43", "#35b8b0"};
    double x = x0;
    int i = seed;
    // A book is started while more than 10 units remain, the least width a book has. As the widest
    // is 17, the last can pass x1 by almost 7, so callers need some slack on the right.
    while (x < x1 - 10) {
        const double w = 10 + (i * 7) % 8, bh = h * (0.7 + ((i * 13) % 5) * 0.06);
        box(c, x, y - bh, w, bh, 2, Color::hex(colors[i % 7]), Color::hex(ink), 1.6);
        x += w + 1;
        ++i;
    }
}

void bookshelf(cairo_t* c, int k) {
    Color wood = Color::hex(kWoods[k]);
    Source outline = Color::hex(ink);
    switch (k) {
    case 0:  // tall
        box(c, -60, -300, 120, 300, 6, wood, outline, line);
        for (int i = 0; i < 4; ++i) {
            // The recess is 62 high, so its floor is at -228 + i * 72, the very y passed to books.
            // The two expressions have to move together.
            box(c, -50, -290 + i * 72, 100, 62, 3, wood.shade(-0.35), nullptr);
            books(c, -48, 48, -228 + i * 72, 50, i * 3);
        }
        break;
    case 1:  // low and wide
        box(c, -110, -120, 220, 120, 6, wood, outline, line);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                // Here too the books' y is the recess's floor: -112 + 48 = -64, plus 56 for each
                // row down.
                box(c, -100 + j * 104, -112 + i * 56, 96, 48, 3, wood.shade(-0.35), nullptr);
                books(c, -98 + j * 104, -6 + j * 104, -64 + i * 56, 40, i * 2 + j);
            }
        break;
    case 2:  // a ladder shelf, narrowing upwards
        // The same path is stroked twice, 14 wide in ink and then 8 wide in wood, which leaves a
        // 3-unit outline on each side. A stroke has no outline of its own, so the ink must come
        // first.
        path(c, "M -70 0 L -30 -280 M 70 0 L 30 -280", nullptr, outline, 14);
        path(c, "M -70 0 L -30 -280 M 70 0 L 30 -280", nullptr, wood, 8);
        for (int i = 0; i < 4; ++i) {
            // The shelves shorten as they climb to keep to the leaning rails: half is 66 at y =
            // -40 and 39 at y = -238.
            const double y = -40 - i * 66, half = 66 - i * 9;
            box(c, -half, y - 6, 2 * half, 10, 3, wood, outline, thin);
            if (i % 2 == 0)
                books(c, -half + 8, half - 8, y - 6, 36, i);
            else
                plantlet(c, 0, y - 6);
        }
        break;
    case 3:  // arched top
        path(c, "M -70 0 L -70 -200 C -70 -290 70 -290 70 -200 L 70 0 Z", wood, outline, line);
        path(c, "M -56 -10 L -56 -200 C -56 -270 56 -270 56 -200 L 56 -10 Z", wood.shade(-0.35), nullptr);
        for (int i = 0; i < 3; ++i) {
            box(c, -58, -70 - i * 66, 116, 8, 2, wood, outline, 1.6);
            books(c, -54, 54, -70 - i * 66, 48, i + 5);
        }
        break;
    case 4:  // cubes of bright colours
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // The top row keeps its middle cube alone, which makes a stepped stack of seven.
                // Cubes on the same diagonal share i + j and with it their colour.
                if (i == 2 && j != 1) continue;
                Color cube = Color::hex(kAccents[(i + j) % 5]);
                const double x = -90 + j * 60, y = -60 - i * 60;
                box(c, x, y, 60, 60, 4, cube, outline, thin);
                box(c, x + 8, y + 8, 44, 44, 3, cube.shade(-0.3), nullptr);
                // Books go where i + j is even, which among the seven cubes means the two bottom
                // corners and the centre. y + 52 is the floor of the recess, 8 + 44 below the
                // cube's top.
                if ((i + j) % 2 == 0) books(c, x + 10, x + 50, y + 52, 34, i + j);
            }
        break;
    }
}

// The bodies end at y = -10 and the legs are 12 high, so the two overlap by 2 units and no gap
// shows between them.
void wardrobe(cairo_t* c, int k) {
    Color wood = Color::hex(kWoods[k]);
    Source outline = Color::hex(ink);
    auto knob = [&](double x, double y) { oval(c, x, y, 5, 5, Color::hex(palette::gold), outline, 1.6); };
    switch (k) {
    case 0:
        box(c, -90, -320, 180, 310, 8, wood, outline, line);
        box(c, -80, -306, 76, 284, 5, wood.shade(0.1), outline, thin);
        box(c, 4, -306, 76, 284, 5, wood.shade(0.1), outline, thin);
        knob(-12, -160);
        knob(12, -160);
        legs(c, -76, 76, 12, wood);
        break;
    case 1:  // three doors, the middle one a mirror
        box(c, -130, -320, 260, 310, 8, wood, outline, line);
        // Three doors 78 wide at a pitch of 83, spanning -122 to -44, -39 to 39 and 44 to 122. The
        // mirror is laid over the middle one.
        for (int i = 0; i < 3; ++i) box(c, -122 + i * 83, -308, 78, 288, 5, wood.shade(0.1), outline, thin);
        box(c, -33, -290, 60, 250, 28, ramp(-290, -40, {"#dff4ff", "#9ccbe8"}), outline, thin);
        path(c, "M -20 -250 L 0 -280 M -18 -210 L 14 -262", nullptr, Color::hex("#ffffff"), 4);
        knob(-52, -160);
        knob(52, -160);
        legs(c, -116, 116, 12, wood);
        break;
    case 2:  // round-topped
        path(c, "M -90 -10 L -90 -250 C -90 -340 90 -340 90 -250 L 90 -10 Z", wood, outline, line);
        path(c, "M -2 -24 L -2 -310 M 2 -24 L 2 -310", nullptr, outline, 2);
        oval(c, 0, -250, 30, 30, wood.shade(0.2), outline, thin);
        knob(-14, -150);
        knob(14, -150);
        legs(c, -70, 70, 12, wood);
        break;
    case 3:  // painted with flowers
        box(c, -90, -320, 180, 310, 8, Color::hex("#fff0dc"), outline, line);
        path(c, "M 0 -306 L 0 -22", nullptr, outline, thin);
        // Six flowers in two columns: i % 2 switches between x = -50 and 50 while y goes down 44
        // each time. The sixth wraps round to the first accent.
        for (int i = 0; i < 6; ++i) flower(c, -50 + (i % 2) * 100, -270 + i * 44, 12, Color::hex(kAccents[i % 5]));
        knob(-12, -160);
        knob(12, -160);
        legs(c, -76, 76, 12, wood);
        break;
    case 4:  // tall and narrow with a drawer
        box(c, -50, -340, 100, 330, 8, wood, outline, line);
        box(c, -40, -328, 80, 240, 5, wood.shade(0.1), outline, thin);
        box(c, -40, -80, 80, 56, 5, wood.shade(0.1), outline, thin);
        knob(26, -210);
        knob(0, -52);
        legs(c, -38, 38, 12, wood);
        break;
    }
}

// The back is drawn before the seat, and in the designs that have arms these come after it, so
// each part overlaps the one behind.
void couch(cairo_t* c, int k) {
    Color cloth = Color::hex(kAccents[(k + 1) % 5]);
    Source outline = Color::hex(ink);
    Color wood = Color::hex(kWoods[k]);
    switch (k) {
    case 0:
    case 3:
        // Designs 0 and 3 share this shape. The stripes of design 3 must be drawn between the back
        // and the cushions, so that the cushions hide their lower ends.
        box(c, -150, -150, 300, 100, 24, cloth.shade(-0.1), outline, line);
        if (k == 3)
            for (double x = -130; x < 140; x += 40) box(c, x, -146, 18, 94, 4, cloth.shade(0.35), nullptr);
        box(c, -130, -80, 126, 44, 14, cloth, outline, thin);
        box(c, 4, -80, 126, 44, 14, cloth, outline, thin);
        box(c, -168, -110, 40, 90, 18, cloth.shade(-0.05), outline, line);
        box(c, 128, -110, 40, 90, 18, cloth.shade(-0.05), outline, line);
        legs(c, -150, 150, 14, wood);
        break;
    case 1:  // tufted, with a rolled back
        path(c, "M -160 -60 C -160 -170 160 -170 160 -60 Z", cloth.shade(-0.1), outline, line);
        // Buttons are 55 apart, and the lower row is moved 27, about half that, so that the two
        // rows alternate.
        for (double x = -110; x <= 110; x += 55)
            for (double y : {-120.0, -90.0}) oval(c, x + (y == -90 ? 27 : 0), y, 3, 3, cloth.shade(-0.4), nullptr);
        box(c, -150, -76, 300, 50, 16, cloth, outline, line);
        legs(c, -140, 140, 20, wood);
        break;
    case 2:  // a curvy loveseat
        path(c, "M -120 -40 C -150 -160 -40 -170 0 -130 C 40 -170 150 -160 120 -40 Z", cloth.shade(-0.1), outline,
             line);
        box(c, -120, -70, 240, 46, 20, cloth, outline, line);
        oval(c, -124, -60, 24, 34, cloth.shade(0.1), outline, thin);
        oval(c, 124, -60, 24, 34, cloth.shade(0.1), outline, thin);
        legs(c, -100, 100, 20, wood);
        break;
    case 4:  // a daybed with one raised end
        box(c, -170, -56, 340, 36, 12, cloth, outline, line);
        path(c, "M -170 -40 L -170 -150 C -140 -160 -130 -120 -140 -40 Z", wood, outline, line);
        box(c, -130, -88, 70, 32, 14, Color::hex(palette::cream), outline, thin);
        legs(c, -160, 160, 20, wood);
        break;
    }
}

void drawers(cairo_t* c, int k) {
    Color wood = Color::hex(kWoods[(k + 2) % 5]);
    Source outline = Color::hex(ink);
    // Draws a chest whose lower edge is y0, so y0 is minus the height of the legs under it. The
    // rows share the height left by an 8-unit margin at top and bottom, and each front is 6
    // shorter than its pitch. A height of 160 with three rows gives a pitch of 48 and fronts 42
    // high.
    auto chest = [&](double w, double h, int rows, double y0) {
        box(c, -w / 2, y0 - h, w, h, 6, wood, outline, line);
        const double rh = (h - 16) / rows;
        for (int i = 0; i < rows; ++i) {
            box(c, -w / 2 + 8, y0 - h + 8 + i * rh, w - 16, rh - 6, 4, wood.shade(0.12), outline, thin);
            oval(c, 0, y0 - h + 8 + i * rh + (rh - 6) / 2, 5, 5, Color::hex(palette::gold), outline, 1.6);
        }
    };
    switch (k) {
    case 0:
        chest(150, 160, 3, -12);
        legs(c, -64, 64, 12, wood);
        break;
    case 1:  // a nightstand with a little lamp
        chest(80, 90, 2, -16);
        legs(c, -32, 32, 16, wood);
        // The lamp's foot is at y = -106, the chest's top: 16 for the legs plus 90 for the chest.
        path(c, "M 0 -106 L 0 -140", nullptr, outline, 3);
        path(c, "M -22 -140 L 22 -140 L 14 -176 L -14 -176 Z", Color::hex("#ffe08a"), outline, thin);
        oval(c, 0, -106, 16, 4, wood.shade(-0.2), outline, 1.6);
        break;
    case 2:  // a dresser with a mirror
        chest(170, 110, 2, -12);
        legs(c, -74, 74, 12, wood);
        oval(c, 0, -190, 50, 64, wood, outline, line);
        oval(c, 0, -190, 38, 52, ramp(-240, -140, {"#dff4ff", "#9ccbe8"}), outline, thin);
        break;
    case 3:  // a low cabinet with sliding doors
        box(c, -130, -90, 260, 78, 6, wood, outline, line);
        box(c, -120, -80, 118, 58, 4, wood.shade(0.12), outline, thin);
        box(c, 2, -80, 118, 58, 4, wood.shade(0.12), outline, thin);
        oval(c, -20, -51, 8, 3, outline, nullptr);
        oval(c, 20, -51, 8, 3, outline, nullptr);
        legs(c, -110, 110, 12, wood);
        // a fishbowl on top
        oval(c, 60, -118, 28, 26, ramp(-144, -92, {"#e8f8ff", "#8ccbf0"}), outline, thin);
        fish(c, 60, -116, 24, Color::hex(palette::orange));
        break;
    case 4:  // a tower of bright drawers
        // Drawers are stacked upwards from y = -12, the top of the legs, at 50 each; the fifth
        // ends at -262. The loop takes each accent once, so it depends on there being five.
        for (int i = 0; i < 5; ++i) {
            Color drawer = Color::hex(kAccents[i]);
            box(c, -45, -62 - i * 50, 90, 50, 5, drawer, outline, thin);
            oval(c, 0, -37 - i * 50, 5, 5, Color::hex(palette::cream), outline, 1.6);
        }
        legs(c, -38, 38, 12, wood);
        break;
    }
}

// --- On the wall ---------------------------------------------------------------------------------------------
// Centred on the origin.

void window(cairo_t* c, int k) {
    Source outline = Color::hex(ink);
    Color frame = Color::hex(palette::cream);
    // Paints the sky, hill and cloud inside a pane of any outline. shape must do no more than add
    // that outline to the path: it is called three times, because the clip and the fill each use
    // the path up. The last call follows the restore, so that the clip doesn't cut away the outer
    // half of the outline.
    auto view = [&](std::function<void()> shape) {
        cairo_save(c);
        shape();
        cairo_clip(c);
        shape();
        paint(c, ramp(-120, 120, {"#7cc8f4", "#dcf4ff"}));
        path(c, "M -140 60 C -60 20 20 50 140 30 L 140 140 L -140 140 Z", Color::hex(palette::green), nullptr);
        cloud(c, -20, -60, 0.4);
        cairo_restore(c);
        shape();
        paint(c, nullptr, outline, thin);
    };
    switch (k) {
    case 0:
        box(c, -92, -120, 184, 240, 12, frame, outline, line);
        view([&] { cairo_rectangle(c, -78, -106, 156, 212); });
        path(c, "M 0 -106 L 0 106 M -78 -4 L 78 -4", nullptr, frame, 8);
        // The curtain is drawn once for the right side; an x scale of -1 about the window's middle
        // mirrors it for the left.
        for (int side : {-1, 1}) {
            At a(c, 0, 0, side, 1);
            path(c,
                 "M 52 -132 C 56 -60 80 -10 96 10 C 84 50 84 90 88 124 L 116 124 C 110 80 112 40 112 10 L 112 -132 Z",
                 ramp(-130, 120, {shade(palette::pink, 0.3), Color::hex(palette::pink)}), outline, 3);
        }
        box(c, -122, -142, 244, 13, 6, Color::hex(palette::wood), outline, 3);
        break;
    case 1:  // a porthole
        oval(c, 0, 0, 90, 90, Color::hex("#d4a020"), outline, line);
        view([&] { cairo_arc(c, 0, 0, 70, 0, 2 * M_PI); });
        // Eight rivets, 45 degrees apart, on a circle of radius 80, midway between the glass at 70
        // and the rim at 90.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            oval(c, 80 * std::cos(a), 80 * std::sin(a), 4, 4, Color::hex("#8a6010"), nullptr);
        }
        break;
    case 2:  // arched
        path(c, "M -80 120 L -80 -40 C -80 -150 80 -150 80 -40 L 80 120 Z", frame, outline, line);
        view([&] { trace(c, "M -66 106 L -66 -40 C -66 -132 66 -132 66 -40 L 66 106 Z"); });
        path(c, "M 0 -126 L 0 106 M -66 -20 L 66 -20", nullptr, frame, 7);
        box(c, -96, 112, 192, 16, 5, frame, outline, thin);
        break;
    case 3:  // tall double window
        box(c, -70, -150, 140, 300, 10, frame, outline, line);
        view([&] { cairo_rectangle(c, -58, -138, 116, 276); });
        path(c, "M 0 -138 L 0 138 M -58 -50 L 58 -50 M -58 40 L 58 40", nullptr, frame, 7);
        break;
    case 4:  // shutters
        box(c, -70, -90, 140, 180, 8, frame, outline, line);
        view([&] { cairo_rectangle(c, -58, -78, 116, 156); });
        path(c, "M 0 -78 L 0 78", nullptr, frame, 7);
        // Each shutter's inner edge is at 106 - 34 = 72, just outside the frame's edge at 70. The
        // shutters are moved and not mirrored, so the slats slope the same way on both sides.
        for (int side : {-1, 1}) {
            At a(c, side * 106, 0);
            box(c, -34, -92, 68, 184, 6, Color::hex(palette::teal), outline, thin);
            for (double y = -76; y < 80; y += 16) {
                At b(c, 0, y);
                path(c, "M -24 0 L 24 4", nullptr, Color::hex("#1f7f7a"), 3);
            }
        }
        box(c, -90, 88, 180, 14, 5, frame, outline, thin);
        break;
    }
}

// The frame is drawn first as a solid shape 12 units larger on each side, and the picture is then
// painted over its middle, clipped to w by h.
void painting(cairo_t* c, int k) {
    Source outline = Color::hex(ink);
    static const char* frames[] = {"#d4a020", "#a8642e", "#ff7fa0", "#35b8b0", "#fff6e8"};
    const double w = k == 2 ? 90 : 120, h = k == 2 ? 120 : 90;
    if (k == 2)
        oval(c, 0, 0, w / 2 + 12, h / 2 + 12, Color::hex(frames[k]), outline, line);
    else
        box(c, -w / 2 - 12, -h / 2 - 12, w + 24, h + 24, 6, Color::hex(frames[k]), outline, line);
    cairo_save(c);
    // The oval is a unit circle traced under a scale of (45, 60). Cairo's path isn't part of the
    // saved state, so the ellipse outlives the inner restore and the clip below receives it.
    // cairo_new_path discards the first arc.
    if (k == 2)
        cairo_arc(c, 0, 0, 1, 0, 0), cairo_new_path(c), cairo_save(c), cairo_scale(c, w / 2, h / 2),
            cairo_arc(c, 0, 0, 1, 0, 2 * M_PI), cairo_restore(c);
    else
        cairo_rectangle(c, -w / 2, -h / 2, w, h);
    cairo_clip(c);
    switch (k) {
    case 0:
        // The ground is larger than the picture and leaves its edge to the clip. The ramp runs
        // from -45 to 45, the picture's own half height here, so the whole range of colours shows.
        cairo_rectangle(c, -80, -80, 160, 160);
        paint(c, ramp(-45, 45, {"#9fd8f4", "#3f8fd0"}));
        fish(c, 0, 0, 80, Color::hex(palette::orange));
        break;
    case 1:
        cairo_rectangle(c, -80, -80, 160, 160);
        paint(c, ramp(-45, 45, {"#ffb070", "#ff7fa0", "#9b7fe0"}));
        oval(c, 10, 12, 24, 24, Color::hex("#ffe98a"), nullptr);
        hills(c, 200, 20, 30, Color::hex("#6a4a8a"), 3);
        path(c, "M -60 30 C -20 10 20 20 60 14 L 60 50 L -60 50 Z", Color::hex("#5a3a7a"), nullptr);
        break;
    // The braces matter twice: a case label may not jump past the declaration of a, and a has to
    // end before the cairo_restore after the switch.
    case 2: {  // a cat's face
        cairo_rectangle(c, -80, -80, 160, 160);
        paint(c, Color::hex("#fff0c8"));
        At a(c, 0, 10);
        path(c, "M -30 -10 L -26 -40 L -10 -22 L 10 -22 L 26 -40 L 30 -10 C 34 20 -34 20 -30 -10 Z",
             Color::hex("#f0a050"), outline, 2);
        oval(c, -11, -6, 4, 5, outline, nullptr);
        oval(c, 11, -6, 4, 5, outline, nullptr);
        path(c, "M -4 4 L 4 4 L 0 8 Z", Color::hex(palette::pink), nullptr);
        break;
    }
    case 3:
        cairo_rectangle(c, -80, -80, 160, 160);
        paint(c, Color::hex("#e8f6f4"));
        // The remainders spread the discs without randomness: y offsets run 0, 29, 18, 7, 36, 25,
        // 14, and the radii repeat 8, 14, 20.
        for (int i = 0; i < 7; ++i)
            oval(c, -46 + i * 15, -20 + ((i * 29) % 40), 8 + (i % 3) * 6, 8 + (i % 3) * 6, Color::hex(kAccents[i % 5]),
                 outline, 1.6);
        break;
    case 4:
        cairo_rectangle(c, -80, -80, 160, 160);
        paint(c, Color::hex("#fbe2c8"));
        path(c, "M -18 40 L -14 0 L 14 0 L 18 40 Z", Color::hex(palette::teal), outline, 2);
        for (int i = 0; i < 3; ++i) {
            path(c, "M 0 0 L 0 -20", nullptr, Color::hex("#3f9a4a"), 2.5);
            flower(c, -18 + i * 18, -20 - (i % 2) * 10, 10, Color::hex(kAccents[i]));
        }
        break;
    }
    cairo_restore(c);
}

// --- On the floor --------------------------------------------------------------------------------------------
// Standing on the origin.

void carpet(cairo_t* c, int k) {
    // Carpets are drawn much flatter than they are wide, so that they seem to lie on the floor.
    // The origin is in the carpet's middle, not at its near edge.
    Source outline = Color::hex("#8a4a3a");
    switch (k) {
    case 0:
        oval(c, 0, 0, 214, 62, Color::hex("#f7a8a0"), outline, 3);
        oval(c, 0, 0, 184, 48, nullptr, Color::hex(palette::cream), 5);
        break;
    case 1:
        cairo_save(c);
        cairo_move_to(c, -230, 60);
        cairo_line_to(c, 230, 60);
        cairo_line_to(c, 180, -56);
        cairo_line_to(c, -180, -56);
        cairo_close_path(c);
        // Clip_preserve keeps the path, so the next line can fill it without tracing it again. The
        // stripes run past both sides, and the border is stroked after the restore so that it
        // keeps its full width.
        cairo_clip_preserve(c);
        paint(c, Color::hex("#6fc0e8"));
        for (double y = -56; y < 60; y += 28) box(c, -240, y, 480, 12, 0, Color::hex("#fff6e8"), nullptr);
        cairo_restore(c);
        path(c, "M -230 60 L 230 60 L 180 -56 L -180 -56 Z", nullptr, outline, 3);
        break;
    case 2:  // braided rings
        // Largest ring first, from 200 by 60 down to 56 by 16, each covering the middle of the one
        // before; in the reverse order the first would hide the rest.
        for (int i = 0; i < 5; ++i)
            oval(c, 0, 0, 200 - i * 36, 60 - i * 11, Color::hex(kAccents[(i + 2) % 5]), outline, 2);
        break;
    case 3: {
        // A y scale of 0.32 lays an upright star flat on the floor: its reach of 220 becomes about
        // 70 vertically.
        At a(c, 0, 0, 1, 0.32);
        star(c, 0, 0, 220, 110, 5, Color::hex(palette::gold), outline, 6);
        break;
    }
    case 4: {
        At a(c, 0, 0, 1, 0.36);
        path(c, "M -200 0 C -120 -150 120 -150 160 0 C 120 150 -120 150 -200 0 Z M 150 0 L 230 -90 L 230 90 Z",
             Color::hex("#8ab6d6"), outline, 6);
        oval(c, -130, -20, 16, 16, Color::hex(ink), nullptr);
        break;
    }
    }
}

// A small potted plant whose pot stands on (x, y). The pot is painted after the three fanned
// leaves, so it hides the point they grow from.
void plantlet(cairo_t* c, double x, double y) {
    At a(c, x, y);
    for (double turn : {-30.0, 0.0, 30.0}) {
        At b(c, 0, -12, 1, 0, turn);
        path(c, "M 0 0 C -8 -12 -8 -24 0 -32 C 8 -24 8 -12 0 0 Z", Color::hex("#7cc95a"), Color::hex("#2a6030"), 1.5);
    }
    path(c, "M -14 -14 L 14 -14 L 10 0 L -10 0 Z", Color::hex("#d0643a"), Color::hex(ink), 1.6);
}

// A flower pot standing on the origin, with its rim from y = -86 to -64. Plants meant for it start
// their stems within that band.
void pot(cairo_t* c, Color color) {
    groundShadow(c, 0, 0, 58, 14);
    path(c, "M -42 -70 L 42 -70 L 32 -4 C 14 4 -14 4 -32 -4 Z", ramp(-70, 0, {color.shade(0.15), color.shade(-0.1)}),
         Color::hex(ink), line);
    box(c, -49, -86, 98, 22, 9, color.shade(0.2), Color::hex(ink), line);
}

// Draws plant k behind its pot. Stems and leaves start between y = -76 and -80, inside the rim's
// band, and the pot painted at the end hides those starts.
void plant(cairo_t* c, int k) {
    Source leafLine = Color::hex("#2a6030");
    static const char* pots[] = {"#e07a4a", "#f0c060", "#35b8b0", "#ffffff", "#c98a4e"};
    Color potColor = Color::hex(pots[k]);
    switch (k) {
    case 0:
        // The outer leaves come first and the tallest, upright one last, on top. The first entry
        // spells out std::pair so that the list's type can be worked out; the others then need
        // just braces.
        for (auto [turn, size] : {std::pair{-48.0, 0.8}, {46, 0.82}, {-24, 1}, {22, 1.05}, {0, 1.2}}) {
            At a(c, 0, -76, size, 0, turn);
            path(c, "M 0 0 C -30 -50 -30 -110 0 -150 C 30 -110 30 -50 0 0 Z", ramp(-150, 0, {"#8fd866", "#3f9a4a"}),
                 leafLine, 3);
        }
        break;
    case 1:  // cactus
        path(c, "M -22 -80 L -22 -200 C -22 -230 22 -230 22 -200 L 22 -80 Z", ramp(-230, -80, {"#8fd866", "#4fa050"}),
             leafLine, line);
        // The arm's path is left open where it joins the trunk. Filling closes it, but the stroke
        // doesn't, so no line separates arm from trunk.
        path(c, "M -22 -130 L -44 -130 C -56 -130 -56 -150 -56 -170 C -56 -186 -40 -186 -40 -170 L -40 -148 L -22 -148",
             Color::hex("#6fc05a"), leafLine, thin);
        path(c, "M 22 -110 L 44 -110 C 56 -110 56 -130 56 -150 C 56 -166 40 -166 40 -150 L 40 -128 L 22 -128",
             Color::hex("#6fc05a"), leafLine, thin);
        flower(c, 0, -226, 10, Color::hex(palette::pink));
        break;
    case 2:  // round bush
        path(c, "M 0 -80 L 0 -120", nullptr, Color::hex("#7a4a22"), 8);
        // The glow's centre is 20 left of and 20 above the bush's own, which puts the light at the
        // upper left.
        oval(c, 0, -170, 66, 62, glow(-20, -190, 80, {Color::hex("#9ee070"), Color::hex("#3f9a4a")}), leafLine, line);
        for (int i = 0; i < 6; ++i) oval(c, -40 + i * 16, -200 + (i % 3) * 22, 5, 5, Color::hex("#f0524a"), nullptr);
        break;
    case 3:  // tulips
        for (int i = 0; i < 3; ++i) {
            // Three stems at x = -28, 0 and 28, the middle one 24 higher than its neighbours.
            const double x = -28 + i * 28, top = -170 - (i % 2) * 24;
            {
                At a(c, x, 0);
                path(c, "M 0 -80 L 0 " + std::to_string(top + 20), nullptr, Color::hex("#3f9a4a"), 5);
                At b(c, 0, top);
                path(c, "M -16 0 L -16 -24 L -8 -14 L 0 -28 L 8 -14 L 16 -24 L 16 0 C 16 18 -16 18 -16 0 Z",
                     Color::hex(kAccents[i]), Color::hex(ink), thin);
            }
        }
        {
            At a(c, -30, -100, 1, 0, -30);
            path(c, "M 0 0 C -10 -20 -4 -40 6 -50 C 10 -30 8 -10 0 0 Z", Color::hex("#6fc05a"), leafLine, 2);
        }
        break;
    case 4:  // palm
        path(c, "M 0 -80 C -6 -140 6 -190 0 -240", nullptr, Color::hex("#8a5a3a"), 14);
        for (double turn : {-110.0, -60.0, -20.0, 20.0, 60.0, 110.0}) {
            At a(c, 0, -240, 1, 0, turn);
            path(c, "M 0 0 C 20 -30 60 -30 90 0 C 60 -14 20 -14 0 0 Z", Color::hex("#6fc05a"), leafLine, thin);
        }
        break;
    }
    pot(c, potColor);
}

// Backs, seats and arms are painted in an order that differs by design; the later part overlaps
// the earlier. The wood and cloth are shifted by different amounts, so for k = 0 they are entries
// 3 and 2 of their lists.
void chair(cairo_t* c, int k) {
    Color wood = Color::hex(kWoods[(k + 3) % 5]);
    Source outline = Color::hex(ink);
    Color cloth = Color::hex(kAccents[(k + 2) % 5]);
    switch (k) {
    case 0:
        legs(c, -36, 36, 70, wood);
        box(c, -44, -82, 88, 16, 4, wood, outline, line);
        box(c, 24, -170, 14, 92, 4, wood, outline, thin);
        box(c, -38, -170, 14, 92, 4, wood, outline, thin);
        box(c, -38, -170, 76, 22, 6, wood.shade(0.1), outline, thin);
        box(c, -38, -130, 76, 12, 4, wood.shade(0.1), outline, thin);
        break;
    case 1:  // stool
        path(c, "M -30 0 L -20 -80 M 30 0 L 20 -80", nullptr, outline, 11);
        path(c, "M -30 0 L -20 -80 M 30 0 L 20 -80", nullptr, wood, 6);
        oval(c, 0, -86, 46, 14, cloth, outline, line);
        break;
    case 2:  // rocking chair
        path(c, "M -70 -10 C -30 10 30 10 70 -10", nullptr, outline, 12);
        path(c, "M -70 -10 C -30 10 30 10 70 -10", nullptr, wood, 7);
        legs(c, -34, 34, 0, wood);
        path(c, "M -34 0 L -34 -70 M 34 0 L 34 -70", nullptr, wood, 8);
        box(c, -44, -82, 88, 14, 4, wood, outline, line);
        // Five spindles, at x = -30 to 30 in steps of 15, reaching from y = -180 down to the seat;
        // the top rail is drawn after them and covers their upper ends.
        for (double x = -30; x <= 30; x += 15) box(c, x - 4, -180, 8, 100, 3, wood, outline, 1.6);
        box(c, -40, -190, 80, 16, 8, wood.shade(0.1), outline, thin);
        break;
    case 3:  // armchair
        box(c, -60, -170, 120, 110, 30, cloth.shade(-0.1), outline, line);
        box(c, -50, -86, 100, 40, 14, cloth, outline, thin);
        box(c, -72, -110, 28, 80, 12, cloth.shade(0.05), outline, line);
        box(c, 44, -110, 28, 80, 12, cloth.shade(0.05), outline, line);
        legs(c, -56, 56, 18, wood);
        break;
    case 4:  // beanbag
        // onCard adds no shadow under a chair, so on the card this is the one the beanbag has. In
        // the room it lies over the one from inRoom.
        groundShadow(c, 0, 0, 70, 14);
        path(c, "M -70 -6 C -90 -60 -40 -130 0 -130 C 40 -130 90 -60 70 -6 C 40 6 -40 6 -70 -6 Z",
             ramp(-130, 0, {cloth.shade(0.2), cloth.shade(-0.1)}), outline, line);
        path(c, "M -40 -60 C -20 -40 20 -40 40 -60", nullptr, cloth.shade(-0.3), 3);
        break;
    }
}

// Tables stand on y = 0. What lies on them is placed by number against the tabletop, so moving a
// top means moving its things as well.
void table(cairo_t* c, int k) {
    Color wood = Color::hex(kWoods[(k + 1) % 5]);
    Source outline = Color::hex(ink);
    switch (k) {
    case 0:  // round, one leg
        groundShadow(c, 0, 0, 50, 10);
        box(c, -8, -96, 16, 92, 4, wood.shade(-0.1), outline, thin);
        oval(c, 0, -4, 34, 8, wood.shade(-0.1), outline, thin);
        oval(c, 0, -100, 76, 20, wood, outline, line);
        apple(c, -14, -118, 26);
        break;
    case 1:  // with a cloth and a teapot
        legs(c, -56, 56, 90, wood);
        path(c, "M -76 -96 L 76 -96 L 84 -54 L -84 -54 Z", Color::hex("#fff6e8"), outline, line);
        // Eight drops along the lower edge of the cloth, at x = -70 to 70 in steps of 20.
        for (double x = -70; x < 80; x += 20) oval(c, x, -56, 5, 4, Color::hex(palette::pink), nullptr);
        oval(c, 0, -120, 24, 20, Color::hex(palette::teal), outline, thin);
        path(c, "M 22 -124 C 36 -128 38 -138 42 -142", nullptr, outline, 4);
        oval(c, 0, -142, 8, 4, Color::hex(palette::teal), outline, 1.6);
        break;
    case 2:  // low coffee table with a book
        legs(c, -84, 84, 42, wood);
        box(c, -100, -56, 200, 18, 6, wood, outline, line);
        // The book's lower edge, -70 + 14 = -56, is the tabletop's upper edge.
        box(c, -30, -70, 60, 14, 3, Color::hex("#3f8fd0"), outline, 1.6);
        break;
    case 3:  // side table with a lamp
        legs(c, -30, 30, 80, wood);
        box(c, -42, -92, 84, 14, 5, wood, outline, line);
        path(c, "M 0 -92 L 0 -140", nullptr, outline, 4);
        path(c, "M -30 -140 L 30 -140 L 20 -186 L -20 -186 Z", Color::hex("#ffe08a"), outline, thin);
        break;
    case 4:  // a picnic table with a checked top
        path(c, "M -80 0 L -50 -90 M 80 0 L 50 -90 M -50 0 L -80 -90 M 50 0 L 80 -90", nullptr, outline, 10);
        path(c, "M -80 0 L -50 -90 M 80 0 L 50 -90 M -50 0 L -80 -90 M 50 0 L 80 -90", nullptr, wood, 5);
        box(c, -100, -104, 200, 20, 4, Color::hex("#ffffff"), outline, line);
        for (double x = -96; x < 100; x += 24) box(c, x, -102, 12, 16, 0, Color::hex("#f05a5a"), nullptr);
        path(c, "M -100 -84 L 100 -84", nullptr, outline, thin);
        break;
    }
}

// --- The table of categories ---------------------------------------------------------------------------------

enum class Place { Wall, Ceiling, Lamp, AgainstWall, OnWall, HighOnWall, Carpet, FloorSpot };

// One row of the table: which drawing function makes the things, how many there are, and where
// they go in the room and on the card. Rows are filled by position, so the order of the fields is
// part of the table's format; two number fields swapped would still compile.
struct Category {
    const char* folder;  // room pictures: room/<folder>/<folder> N.png
    const char* card;    // the shop picture's name, with the item number
    Place place;
    // Called with k counted from 0, while the file names count from 1.
    std::function<void(cairo_t*, int)> draw;
    // The place decides the unit. Things on or against the wall take shares of the wall, such as
    // 0.6 and 0 for beds; lamps, carpets and things on the floor take frame points, such as 320
    // and 190. Whole walls and ceilings ignore both.
    double u = 0, v = 0;      // along the wall, or a spot on the floor in frame points
    double size = 1;          // the thing's size in the room
    double cardScale = 0.35;  // and on its shop card
    double cardY = 0;         // where its origin sits on the card
    // The colour lists are indexed with k as well, so a higher count needs longer lists, not just
    // another case.
    int count = 5;            // things drawn, items 1 to count: the drawing function has a case for each
};

// Builds the table afresh on each call. The third row must remain the ceiling styles, because
// furniturePictures picks it out by index. A folder's name needn't match what is drawn: the row
// "ceiling colors" paints the wall.
std::vector<Category> categories() {
    return {
        {"ceiling colors", "shop/FURNITURE/ceiling colors/%03d.png", Place::Wall, wallColor},
        {"ceiling lamps", "shop/FURNITURE/ceiling lamps/%03d.png", Place::Lamp, lamp, 320, 190, 1, 0.7, 28},
        {"ceiling styles", "shop/FURNITURE/ceiling styles/%03d.png", Place::Ceiling, ceilingStyle},
        {"beds", "shop/FURNITURE/beds/bed graphics%04d.png", Place::AgainstWall, bed, 0.6, 0, 1, 0.33, 95},
        {"bookshelves", "shop/FURNITURE/bookshelves/bookshelves graphics%04d.png", Place::AgainstWall, bookshelf, 0.7,
         0, 1, 0.34, 112},
        {"wardrobe", "shop/FURNITURE/wardrobe/wardrobe graphics%03d.png", Place::AgainstWall, wardrobe, 0.68, 0, 1, 0.3,
         112},
        {"carpets", "shop/FURNITURE/carpets/carpet graphics%03d.png", Place::Carpet, carpet, 320, 958, 1, 0.22, 60},
        {"couches", "shop/FURNITURE/couches/couch graphics%03d.png", Place::AgainstWall, couch, 0.58, 0, 0.8, 0.32, 95},
        {"chairs", "shop/FURNITURE/chairs/chair graphics%04d.png", Place::FloorSpot, chair, 488, 1000, 0.8, 0.5, 106},
        {"plants", "shop/FURNITURE/plants/plants graphics%04d.png", Place::FloorSpot, plant, 64, 1000, 0.8, 0.4, 110},
        {"tables", "shop/FURNITURE/tables/tables graphics%04d.png", Place::FloorSpot, table, 190, 955, 0.85, 0.48, 100},
        {"drawers", "shop/FURNITURE/drawers/drawers graphics%04d.png", Place::AgainstWall, drawers, 0.7, 0, 0.9, 0.34,
         108},
        {"wallpapers", "shop/FURNITURE/wallpapers/%03d.png", Place::Wall, wallpaper},
        {"windows", "shop/FURNITURE/windows/windows graphics%04d.png", Place::OnWall, window, 0.6, 0.55, 0.85, 0.34,
         60},
        {"paintings", "shop/FURNITURE/paintings/paintings graphics%04d.png", Place::HighOnWall, painting, 0.17, 0.62,
         0.8, 0.55, 60},
    };
}

// Puts a number into a card name: "%03d" turns 1 into 001 and "%04d" into 0001. The pattern must
// hold exactly one int conversion. snprintf cuts a name at 159 characters, so a longer one would
// lose its ending.
std::string numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// How far below the wall's foot line furniture stands, which brings it forward onto the floor.
constexpr double kOffWall = 36;

// Draws thing k at its place in the full room frame. Walls and ceilings already draw in frame
// coordinates and need no placing; the others draw round their own origin, so the transform must
// be set before the call to draw.
void inRoom(cairo_t* c, const Category& cat, int k) {
    switch (cat.place) {
    case Place::Wall:
    case Place::Ceiling: cat.draw(c, k); break;
    case Place::Lamp: {
        At a(c, cat.u, cat.v, cat.size);
        cat.draw(c, k);
        break;
    }
    case Place::AgainstWall: {
        // A soft shadow on the floor, then the thing with its back to the wall.
        // It stands a little out from the wall, so that the same picture shrunk towards the corner for the back
        // of the room still stands on the floor there.
        WallPoint p = wallPoint(cat.u, 0);
        // Drawn before OnWall takes effect, so the shadow stays level instead of leaning with the
        // wall, and before the thing, so it lies beneath.
        groundShadow(c, p.x, p.y + kOffWall - 2, 130 * cat.size, 16);
        OnWall w(c, cat.u, 0, cat.size);
        // OnWall keeps y vertical, so this moves the thing straight down. The distance is scaled
        // with the thing: a couch at 0.8 moves 28.8 points.
        cairo_translate(c, 0, kOffWall);
        cat.draw(c, k);
        break;
    }
    case Place::OnWall:
    case Place::HighOnWall: {
        // This is the struct OnWall; the enumerator of the same name needs its Place:: prefix, so
        // the two don't clash. Both wall places are drawn alike and differ in the u and v from the
        // table.
        OnWall w(c, cat.u, cat.v, cat.size);
        cat.draw(c, k);
        break;
    }
    case Place::Carpet:
    case Place::FloorSpot: {
        // Carpets share this placement but get no shadow, since they lie flat.
        if (cat.place == Place::FloorSpot) groundShadow(c, cat.u, cat.v, 60 * cat.size, 12);
        At a(c, cat.u, cat.v, cat.size);
        cat.draw(c, k);
        break;
    }
    }
}

// A shop card shows the thing alone; the walls show a corner of the room in their dress, and a ceiling is seen
// from close by, over the top of two plain walls.
void onCard(cairo_t* c, const Category& cat, int k) {
    if (cat.place == Place::Ceiling) {
        cairo_save(c);
        // The card's rounded square, as a clip.
        trace(c,
              "M 24 6 L 96 6 C 106 6 114 14 114 24 L 114 96 C 114 106 106 114 96 114 L 24 114 C 14 114 6 106 6 96 "
              "L 6 24 C 6 14 14 6 24 6 Z");
        // The clip is set while the units are still those of the card. After the scaling below,
        // the same numbers would trace a far smaller square.
        cairo_clip(c);
        // With this scale and the shift on the next line, the room's corner at (320, 240) lands in
        // the card's middle at y = 4 + 0.4 × 240 = 100. The ceiling fills most of the card and the
        // walls show as a strip below it.
        At a(c, kCard / 2, 4, 0.4);
        cairo_translate(c, -320, 0);
        path(c, "M 320 240 L 0 150 L 0 420 L 320 420 Z", "#bfe6dc");
        path(c, "M 320 240 L 640 150 L 640 420 L 320 420 Z", "#d6f2e8");
        path(c, "M 320 240 L 320 420", nullptr, Color::hex("#00000030"), 6);
        // Calls the ceiling drawing directly and not through cat.draw, so another category given
        // Place::Ceiling would show these ceilings on its cards.
        ceilingStyle(c, k);
        cairo_restore(c);
        box(c, 6, 6, kCard - 12, kCard - 12, 18, {}, Color::hex(ink), weight::detail);
        return;
    }
    // A list cell puts its name 118 points right of the card's left edge, so what a card shows stays within
    // about 108 points of the card's width.
    if (cat.place == Place::Wall) {
        // At 0.165 the 640-point frame becomes 105.6 wide, which keeps within the 108 points named
        // above.
        At a(c, kCard / 2, -4, 0.165);
        cairo_translate(c, -320, 0);
        cairo_rectangle(c, 0, 0, 640, 640);
        cairo_clip(c);
        {
            // The drawing functions know the right wall alone. Flipping x about the frame, x to
            // 640 - x, turns that wall into the left one; the braces end the flip before the right
            // wall is drawn as it is.
            At m(c, 640, 0, -1, 1);
            cat.draw(c, k);
        }
        cat.draw(c, k);
        path(c, "M 320 240 L 320 760", nullptr, Color::hex("#00000030"), 6);
        return;
    }
    // cardY is where the feet or the centre go, and the thing rises from there. The tallest
    // wardrobe, 340 units at 0.3, takes up 102 of the 112 above its feet and so stays 10 below the
    // card's top.
    At a(c, kCard / 2, cat.cardY, cat.cardScale);
    cat.draw(c, k);
}

}  // namespace

// The number counts from 1, so folder "beds" and number 1 give "room/beds/beds 1.png". The
// folder's name appears twice, as directory and as the start of the file name.
std::string roomPicture(const std::string& folder, int number) {
    return "room/" + folder + "/" + folder + " " + std::to_string(number) + ".png";
}

// Lists two pictures for each thing, one in the room frame and one for its shop card, and one more
// for the category grid: 15 categories of 5 things make 151. Nothing is drawn here; each entry
// carries a function that draws when called.
std::vector<Picture> furniturePictures() {
    std::vector<Picture> pictures;
    for (const Category& cat : categories()) {
        for (int k = 0; k < cat.count; ++k) {
            // The lambda copies cat and k. The table lives just as long as this loop, and the
            // pictures are returned to the caller, so a captured reference would dangle.
            pictures.push_back({roomPicture(cat.folder, k + 1), kRoomWidth, kRoomHeight, 1.5,
                                [cat, k](cairo_t* c) { inRoom(c, cat, k); }, Trim::Yes});
            pictures.push_back(
                {numbered(cat.card, k + 1), kCard, kCard, 2, [cat, k](cairo_t* c) { onCard(c, cat, k); }});
        }
    }
    // The category grid shows the first ceiling style under a name of its own.
    const Category ceilings = categories()[2];
    // The same drawing as the card of ceiling style 1, since index 0 is item 1.
    pictures.push_back({"room/ceiling/ceiling styles/ceiling1.png", kCard, kCard, 2,
                        [ceilings](cairo_t* c) { onCard(c, ceilings, 0); }});
    return pictures;
}

}  // namespace shop
