// Clothes for the kitten. Each piece is drawn in the kitten's own canvas points over its still picture, then
// laid on a canvas twice that size, as the dressed cat wears it: half size, nudged a little right and down.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "kitten/Frames.h"
#include "kitten/Rig.h"
#include "shop/Items.h"

using namespace bake;

namespace shop {
namespace {

constexpr const char* ink = palette::ink;
constexpr double line = weight::object, thin = weight::detail;
// The beads on the tail pick from this list with i % 6, so a change in its length must be made
// there too.
constexpr const char* kBeads[] = {palette::pink, palette::teal,   palette::gold,
                                  palette::plum, palette::orange, "#ffffff"};

// Where the dressed cat puts a piece's canvas over the kitten's: its anchor lies 5% of its width to the left
// and 1% of its height below, and it is shown at half size. The canvas reaches kHatRoom kitten points above
// the kitten's, so that a tall hat keeps its tip; its bottom still lies 1% of its height under the feet.
constexpr double kHatRoom = 65;  // 280 kitten points in all: whole pixels at the clothes' density
// Twice the kitten's size, because the piece is shown at half size. The hat room is added to the
// height alone.
constexpr double kClothesWidth = 2 * kitten::kCanvasWidth, kClothesHeight = 2 * (kitten::kCanvasHeight + kHatRoom);
// The kitten's point at the canvas's top-left corner.
constexpr double kShiftX = 0.05 * kClothesWidth / 2;
// The canvas's bottom lies 1% of its height below the kitten's, and its top follows from that.
// With the 280 points named above, the kitten's canvas is 215 high and this is 215 - 277.2 =
// -62.2, so the canvas starts above the kitten's.
constexpr double kShiftY = kitten::kCanvasHeight - 0.99 * kClothesHeight / 2;

struct Vec {
    double x, y;
};

Vec bezier(Vec a, Vec b, Vec c, Vec d, double t) {
    const double s = 1 - t;
    return {s * s * s * a.x + 3 * s * s * t * b.x + 3 * s * t * t * c.x + t * t * t * d.x,
            s * s * s * a.y + 3 * s * s * t * b.y + 3 * s * t * t * c.y + t * t * t * d.y};
}

// A point along the still kitten's tail, 0 at its root and 1 at its tip.
Vec tailPoint(double t) {
    // Two curves joined at (174, 162), each taking half of t; the tip is at (180, 136). At 0.6 the
    // second curve is a fifth of the way along, near (172, 155). The first curve is more than
    // twice as long as the second, so equal steps in t are not equal distances.
    const Vec root{130, 200};
    auto at = [&](double x, double y) { return Vec{root.x + x, root.y + y}; };
    if (t < 0.5) return bezier(at(0, 0), at(34, 6), at(52, -12), at(44, -38), t * 2);
    return bezier(at(44, -38), at(40, -50), at(42, -60), at(50, -64), t * 2 - 1);
}

// --- Body ----------------------------------------------------------------------------------------------------

void torso(cairo_t* c, double bottom, const Source& fill) {
    // Only the lower part follows bottom, the y of the hem at both sides; neck and sleeves stay
    // fixed. The hem's control points lie 6 lower, which makes it sag by 4.5 in the middle.
    const std::string d = "M 76 120 C 66 124 58 132 56 142 L 62 150 C 60 160 60 " + std::to_string(bottom - 14) +
                          " 64 " + std::to_string(bottom) + " C 84 " + std::to_string(bottom + 6) + " 116 " +
                          std::to_string(bottom + 6) + " 136 " + std::to_string(bottom) + " C 140 " +
                          std::to_string(bottom - 14) + " 140 160 138 150 L 144 142 C 142 132 134 124 124 120 " +
                          "C 116 128 84 128 76 120 Z";
    path(c, d, fill, Color::hex(ink), line);
}

// Draws piece k, from 0 to 4; any other number draws nothing. The landmarks are not used, but the
// parameter lets the function fit Category::draw as it is.
void body(cairo_t* c, int k, const kitten::Landmarks& m) {
    (void)m;
    Source outline = Color::hex(ink);
    switch (k) {
    case 0:  // a T-shirt with a fish on it
        torso(c, 176, ramp(118, 176, {"#5fd0c8", "#2e9a94"}));
        fish(c, 100, 152, 26, Color::hex(palette::cream));
        break;
    case 1: {  // a striped sweater with a rolled collar
        cairo_save(c);
        torso(c, 186, Color::hex("#f26d6d"));
        cairo_restore(c);
        cairo_save(c);
        // The same outline as torso() with bottom 186, written out: 172 is 186 - 14 and 192 is 186
        // + 6. A change to the torso's shape has to be repeated here and in the outline below.
        trace(c,
              "M 76 120 C 66 124 58 132 56 142 L 62 150 C 60 160 60 172 64 186 C 84 192 116 192 136 186 "
              "C 140 172 140 160 138 150 L 144 142 C 142 132 134 124 124 120 C 116 128 84 128 76 120 Z");
        cairo_clip(c);
        // Four stripes, at 136, 152, 168 and 184, each wider than the sweater. The clip trims them
        // to its shape.
        for (double y = 136; y < 196; y += 16) box(c, 40, y, 120, 7, 0, Color::hex(palette::cream), nullptr);
        cairo_restore(c);
        // The outline is drawn again once the clip is gone: the stripes have covered its inner
        // half, and under the clip its outer half would be lost.
        path(c,
             "M 76 120 C 66 124 58 132 56 142 L 62 150 C 60 160 60 172 64 186 C 84 192 116 192 136 186 "
             "C 140 172 140 160 138 150 L 144 142 C 142 132 134 124 124 120 C 116 128 84 128 76 120 Z",
             nullptr, outline, line);
        // A wide dark stroke under a narrower coloured one gives an open curve an outline: 9 under
        // 5 leaves 2 points of ink on both sides. The cape's tie, the goggles' strap, the bell's
        // collar and the tail on the cards are built the same way.
        path(c, "M 74 120 C 84 132 116 132 126 120", nullptr, outline, 9);
        path(c, "M 74 120 C 84 132 116 132 126 120", nullptr, Color::hex("#f26d6d"), 5);
        break;
    }
    case 2:  // a tutu with a bodice
        torso(c, 160, Color::hex("#ff9fb8"));
        // Nine petals, 12 apart and 20 wide at the top, so they overlap. Their upper edges at 158
        // vanish under the belt drawn afterwards from 154 to 162.
        for (int i = 0; i < 9; ++i) {
            const double x = 52 + i * 12;
            path(c,
                 "M " + std::to_string(x - 10) + " 158 C " + std::to_string(x - 14) + " 178 " + std::to_string(x + 14) +
                     " 182 " + std::to_string(x + 10) + " 158 Z",
                 Color::hex(i % 2 ? "#ffc8d8" : "#ffb0c8"), Color::hex("#c04870"), 1.8);
        }
        box(c, 58, 154, 84, 8, 4, Color::hex(palette::plum), outline, 2);
        break;
    case 3:  // a hero's cape, tied under the chin
        // Two separate panels, one at each side, leave the kitten's front open between them, since
        // the piece lies over its picture and not behind it.
        path(c, "M 74 126 C 52 150 40 190 36 212 L 62 206 C 62 180 70 150 84 132 Z",
             ramp(126, 212, {"#ff6b6b", "#c83a3a"}), outline, line);
        path(c, "M 126 126 C 148 150 160 190 164 212 L 138 206 C 138 180 130 150 116 132 Z",
             ramp(126, 212, {"#ff6b6b", "#c83a3a"}), outline, line);
        path(c, "M 74 124 C 86 134 114 134 126 124", nullptr, outline, 8);
        path(c, "M 74 124 C 86 134 114 134 126 124", nullptr, Color::hex("#ff6b6b"), 4);
        star(c, 100, 132, 9, 4, 5, Color::hex(palette::gold), outline, 1.8);
        break;
    case 4:  // a yellow raincoat with big buttons
        torso(c, 194, ramp(118, 194, {"#ffe066", "#f5b820"}));
        path(c, "M 100 128 L 100 194", nullptr, outline, thin);
        // The buttons sit 6 points to one side of the seam at x = 100.
        for (double y : {144.0, 162.0, 180.0}) oval(c, 106, y, 3.5, 3.5, Color::hex("#3f8fd0"), outline, 1.5);
        // Comes last, so that the collar's flaps lie over the coat; the V between them ends where
        // the seam starts, at (100, 128).
        path(c, "M 74 120 L 92 138 L 100 128 L 108 138 L 126 120", Color::hex("#ffe066"), outline, thin);
        break;
    }
}

// --- Feet ----------------------------------------------------------------------------------------------------

void feet(cairo_t* c, int k) {
    Source outline = Color::hex(ink);
    for (int side : {-1, 1}) {
        // Each shoe is drawn once for the right foot, around x = 0 to 30, and mirrored about x =
        // 100 for the left. The origin is at the ground, so heights are negative.
        At a(c, 100, 214, side, 1);
        switch (k) {
        case 0:  // sneakers
            path(c, "M 1 -19 C 8 -24 20 -24 26 -19 C 32 -6 28 0 14 0 C 2 0 -2 -6 1 -19 Z", Color::hex("#ffffff"),
                 outline, thin);
            path(c, "M 0 -6 C 8 -2 22 -2 30 -6", nullptr, Color::hex("#f26d6d"), 4);
            path(c, "M 8 -18 L 18 -14 M 8 -13 L 18 -18", nullptr, Color::hex("#3f8fd0"), 1.6);
            break;
        case 1:  // rain boots
            path(c, "M 2 -44 L 26 -44 L 26 -16 C 32 -6 28 0 14 0 C 2 0 -2 -6 2 -16 Z",
                 ramp(-44, 0, {"#ff9fb8", "#e85a7a"}), outline, thin);
            // The cuff covers the boot's upper edge at -44, so it must follow the shaft.
            box(c, 0, -48, 28, 8, 3, Color::hex("#ffd0dc"), outline, 1.6);
            break;
        case 2:  // striped socks
            cairo_save(c);
            trace(c, "M 3 -50 L 26 -50 L 25 -16 C 32 -6 28 0 14 0 C 2 0 -2 -6 3 -16 Z");
            // A plain cairo_clip would clear the path and leave the next paint nothing to fill;
            // the preserving form keeps it.
            cairo_clip_preserve(c);
            paint(c, Color::hex("#ffffff"));
            for (double y = -48; y < 0; y += 10) box(c, -4, y, 40, 5, 0, Color::hex(palette::plum), nullptr);
            cairo_restore(c);
            // Traced anew because the stripes replaced the current path, and outside the clip so
            // that the line keeps its full width.
            path(c, "M 3 -50 L 26 -50 L 25 -16 C 32 -6 28 0 14 0 C 2 0 -2 -6 3 -16 Z", nullptr, outline, thin);
            break;
        case 3:  // bunny slippers
            path(c, "M 0 -16 C 6 -26 22 -26 28 -16 C 34 -4 28 1 14 1 C 0 1 -6 -4 0 -16 Z", Color::hex("#ffe0ea"),
                 outline, thin);
            for (double x : {9.0, 19.0}) {
                // The ears lean apart from the slipper's middle at 14: the one at 9 turns by -10
                // degrees and the one at 19 by +10.
                At e(c, x, -22, 1, 0, (x - 14) * 2);
                oval(c, 0, -8, 3.6, 9, Color::hex("#ffe0ea"), outline, 1.4);
                oval(c, 0, -8, 1.6, 6, Color::hex(palette::pink), nullptr);
            }
            oval(c, 14, -10, 2, 2, outline, nullptr);
            break;
        case 4:  // ballet shoes with ribbons
            path(c, "M 2 -14 C 8 -20 20 -20 26 -14 C 31 -4 27 0 14 0 C 2 0 -3 -4 2 -14 Z", Color::hex("#ffb0c8"),
                 outline, thin);
            path(c, "M 4 -14 L 24 -34 M 24 -14 L 4 -34 M 6 -26 L 22 -26", nullptr, Color::hex("#ff7fa0"), 2.4);
            break;
        }
    }
}

// --- Glasses -------------------------------------------------------------------------------------------------

void glasses(cairo_t* c, int k, const kitten::Landmarks& m) {
    Source outline = Color::hex(ink);
    const double y = m.eyeY;
    // Runs the same lens drawing with the origin on each eye in turn. The second lens is moved and
    // not mirrored, so the glint of the sunglasses falls on the same side of both.
    auto lensAt = [&](const std::function<void()>& lens) {
        for (double x : {m.eyeLeftX, m.eyeRightX}) {
            At a(c, x, y);
            lens();
        }
    };
    // Half the distance between the eyes.
    const double half = (m.eyeRightX - m.eyeLeftX) / 2;
    switch (k) {
    case 0:  // round
        // The last two digits of the fill are its opacity, here about a fifth, so the kitten's
        // eyes show through the glass.
        lensAt([&] { oval(c, 0, 0, 20, 20, Color::hex("#ffffff30"), Color::hex("#3a2a20"), 3.4); });
        // The bridge starts 19 points in from each eye, just inside the rim's radius of 20, so
        // that no gap opens. Its ends follow the eyes, but the bend is fixed around x = 100, so
        // the eyes must lie on either side of it.
        path(c,
             "M " + std::to_string(m.eyeLeftX + 19) + " " + std::to_string(y - 4) + " C 96 " + std::to_string(y - 10) +
                 " 104 " + std::to_string(y - 10) + " " + std::to_string(m.eyeRightX - 19) + " " +
                 std::to_string(y - 4),
             nullptr, Color::hex("#3a2a20"), 3.4);
        break;
    case 1:  // sunglasses
        lensAt([&] {
            path(c, "M -22 -12 L 22 -12 C 24 8 14 18 0 18 C -14 18 -24 8 -22 -12 Z",
                 ramp(-12, 18, {"#505060", "#202028"}), outline, 3);
            path(c, "M -14 -6 L -6 -6", nullptr, Color::hex("#ffffff90"), 3);
        });
        // The bar spans the space left between two lenses of about 20 points each, so the eyes
        // must be more than 40 apart.
        box(c, m.eyeLeftX + 20, y - 13, 2 * half - 40, 5, 2, outline, nullptr);
        break;
    case 2:  // hearts
        lensAt([&] {
            path(c, "M 0 18 C -30 0 -26 -24 -10 -20 C -4 -18 0 -12 0 -8 C 0 -12 4 -18 10 -20 C 26 -24 30 0 0 18 Z",
                 Color::hex("#ff7fa080"), Color::hex("#e0406a"), 3.2);
        });
        path(c,
             "M " + std::to_string(m.eyeLeftX + 18) + " " + std::to_string(y - 8) + " L " +
                 std::to_string(m.eyeRightX - 18) + " " + std::to_string(y - 8),
             nullptr, Color::hex("#e0406a"), 3.2);
        break;
    case 3:  // stars
        lensAt([&] { star(c, 0, 0, 25, 13, 5, Color::hex("#ffe98a80"), Color::hex("#e09a10"), 3); });
        // The bar reaches to 14 points from the eyes, deeper than in the other pairs, because a
        // star is narrow between its points: its inner radius is 13.
        path(c,
             "M " + std::to_string(m.eyeLeftX + 14) + " " + std::to_string(y - 6) + " L " +
                 std::to_string(m.eyeRightX - 14) + " " + std::to_string(y - 6),
             nullptr, Color::hex("#e09a10"), 3);
        break;
    case 4:  // swimming goggles with a strap
        // The strap goes on before the lenses, whose rims then cover the places where it meets
        // them.
        path(c, "M 32 " + std::to_string(y - 2) + " L 168 " + std::to_string(y - 2), nullptr, outline, 9);
        path(c, "M 32 " + std::to_string(y - 2) + " L 168 " + std::to_string(y - 2), nullptr,
             Color::hex(palette::orange), 5);
        lensAt([&] {
            // Ink first and then a thinner teal ring on the same line, which leaves a dark edge
            // inside and outside the rim.
            oval(c, 0, 0, 21, 19, Color::hex("#35b8b060"), outline, 5);
            oval(c, 0, 0, 21, 19, nullptr, Color::hex(palette::teal), 2.5);
        });
        break;
    }
}

// --- Neck ----------------------------------------------------------------------------------------------------

void neck(cairo_t* c, int k, const kitten::Landmarks& m) {
    Source outline = Color::hex(ink);
    const double y = m.collarY;
    // The pieces are drawn around the collar's middle, so they follow collarY up and down;
    // sideways they stay at x = 100.
    At a(c, 100, y);
    switch (k) {
    case 0:  // a bow tie
        path(c, "M 0 0 L -22 -11 C -26 -4 -26 4 -22 11 Z M 0 0 L 22 -11 C 26 -4 26 4 22 11 Z", Color::hex("#e04a5a"),
             outline, thin);
        oval(c, 0, 0, 6, 6, Color::hex("#c83a48"), outline, 2);
        for (double x : {-15.0, 15.0}) oval(c, x, 0, 2, 2, Color::hex(palette::cream), nullptr);
        break;
    case 1:  // a scarf with a hanging end
        path(c, "M -34 -8 C -16 4 16 4 34 -8 L 36 4 C 16 16 -16 16 -36 4 Z", Color::hex("#35b8b0"), outline, thin);
        // The hanging end starts under the lower edge of the wrap and is drawn over it, as if it
        // came out of the knot.
        path(c, "M 12 8 L 26 8 L 30 52 L 14 54 Z", Color::hex("#35b8b0"), outline, thin);
        path(c, "M 16 54 L 15 60 M 22 54 L 22 60 M 28 53 L 29 59", nullptr, Color::hex("#35b8b0"), 2.5);
        for (double yy : {20.0, 34.0})
            path(c, "M 13 " + std::to_string(yy) + " L 28 " + std::to_string(yy), nullptr, Color::hex(palette::cream),
                 3);
        break;
    case 2:  // a collar with a bell
        path(c, "M -32 -6 C -16 6 16 6 32 -6", nullptr, outline, 9);
        path(c, "M -32 -6 C -16 6 16 6 32 -6", nullptr, Color::hex("#e04a5a"), 5.5);
        // The bell comes after both strokes of the band, so it hangs in front. Its slit and
        // clapper are placed within its radius of 8.
        oval(c, 0, 9, 8, 8, ramp(0, 18, {"#fff08a", "#e0a010"}), outline, 2);
        path(c, "M -7 9 L 7 9", nullptr, outline, 1.5);
        oval(c, 0, 13, 1.8, 1.8, outline, nullptr);
        break;
    case 3:  // pearls
        for (int i = 0; i <= 10; ++i) {
            // t runs from -1 to 1 and the pearls follow a parabola: the ends sit at (-30, 2) and
            // (30, 2), the middle one at (0, 10). They are 6 apart sideways with a radius of 4, so
            // each overlaps the one before.
            const double t = (i - 5) / 5.0;
            // The shine is centred 1.5 points up and to the left of the pearl, which is why 0.5
            // stands here where the pearl itself has 2.
            oval(c, 30 * t, 2 + 8 * (1 - t * t), 4, 4,
                 glow(30 * t - 1.5, 0.5 + 8 * (1 - t * t), 5, {Color::hex("#ffffff"), Color::hex("#e0d4ea")}),
                 Color::hex("#8a6a7a"), 1.2);
        }
        break;
    case 4:  // a bandana with dots
        path(c, "M -34 -6 C -16 4 16 4 34 -6 L 0 34 Z", Color::hex("#3f7fd0"), outline, thin);
        // The first dot spells out its type, from which the loop takes the type of the others in
        // bare braces.
        for (auto [x, yy] : {std::pair{-14.0, 4.0}, {12, 6}, {0, 16}, {-4, 4}})
            oval(c, x, yy, 2.5, 2.5, Color::hex("#ffffff"), nullptr);
        break;
    }
}

// --- Head ----------------------------------------------------------------------------------------------------

void head(cairo_t* c, int k, const kitten::Landmarks& m) {
    Source outline = Color::hex(ink);
    const double top = m.headY - 48;  // the crown of the head between the ears
    // The origin is the crown of the head: negative y rises above it, and the small positive
    // values pull a brim down onto the fur.
    At a(c, m.headX, top);
    switch (k) {
    case 0:  // a party hat
        path(c, "M -20 6 L 0 -46 L 20 6 Z", Color::hex(palette::plum), outline, thin);
        cairo_save(c);
        trace(c, "M -20 6 L 0 -46 L 20 6 Z");
        cairo_clip(c);
        // Four slanting stripes, at -36, -22, -8 and 6, drawn wider than the hat and cut to its
        // cone by the clip.
        for (double y = -36; y < 8; y += 14)
            path(c, "M -30 " + std::to_string(y) + " L 30 " + std::to_string(y - 6), nullptr, Color::hex(palette::gold),
                 4);
        cairo_restore(c);
        // Drawn after the restore, because the pom-pom sits on the tip and would be cut off by the
        // cone's clip.
        oval(c, 0, -48, 6, 6, Color::hex(palette::pink), outline, 2);
        break;
    case 1:  // a crown
        path(c, "M -28 6 L -30 -22 L -16 -8 L 0 -28 L 16 -8 L 30 -22 L 28 6 Z", ramp(-28, 6, {"#fff08a", "#e0a010"}),
             outline, thin);
        for (double x : {-14.0, 0.0, 14.0})
            oval(c, x, -2, 3.5, 3.5, Color::hex(x == 0 ? "#e04a5a" : "#3f8fd0"), nullptr);
        break;
    case 2:  // a knitted beanie with a pom-pom
        path(c, "M -36 14 C -36 -26 36 -26 36 14 Z", Color::hex("#ff9f43"), outline, thin);
        // The rolled edge covers the open bottom of the cap, which ends at 14, within the band's 6
        // to 18.
        box(c, -38, 6, 76, 12, 6, Color::hex("#e07a20"), outline, thin);
        for (double x = -30; x <= 30; x += 8)
            path(c, "M " + std::to_string(x) + " 8 L " + std::to_string(x) + " 16", nullptr, Color::hex("#b85a10"),
                 1.4);
        oval(c, 0, -18, 9, 9, Color::hex(palette::cream), outline, 2);
        break;
    case 3: {  // a little top hat, worn at a slant
        // Moved 6 points off the middle and turned by 10 degrees as a whole, so the parts below
        // can be drawn upright. The brim comes first, then the crown standing on it, then the
        // band.
        At t(c, 6, 0, 1, 0, 10);
        oval(c, 0, 4, 30, 7, Color::hex("#3a3040"), outline, thin);
        box(c, -18, -32, 36, 36, 3, Color::hex("#3a3040"), outline, thin);
        box(c, -18, -6, 36, 7, 0, Color::hex("#e04a5a"), nullptr);
        break;
    }
    case 4:  // a ring of flowers
        for (int i = 0; i < 7; ++i) {
            // The ring bends the other way from the pearls: the middle flower is highest, at 4,
            // and the outer two drop to 14, following the round of the head. Odd ones are pink, so
            // both ends are gold.
            const double t = (i - 3) / 3.0;
            flower(c, 40 * t, 4 + 10 * t * t, 7, Color::hex(i % 2 ? palette::pink : palette::gold));
        }
        break;
    }
}

// --- Tail ----------------------------------------------------------------------------------------------------

void tail(cairo_t* c, int k) {
    Source outline = Color::hex(ink);
    // Anchors for the pieces, both on the tail's line: tip lies a little before its end, near
    // (177, 138), and mid just past the joint of the two curves, near (172, 155).
    const Vec tip = tailPoint(0.92), mid = tailPoint(0.6);
    switch (k) {
    case 0: {  // a ribbon bow
        At a(c, tip.x, tip.y);
        path(c, "M 0 0 L -14 -9 C -17 -3 -17 3 -14 9 Z M 0 0 L 14 -9 C 17 -3 17 3 14 9 Z", Color::hex(palette::pink),
             outline, 2);
        path(c, "M -2 2 L -8 16 M 2 2 L 8 16", nullptr, Color::hex(palette::pink), 3);
        oval(c, 0, 0, 4, 4, Color::hex("#e0406a"), outline, 1.5);
        break;
    }
    case 1: {  // a bell on a band
        // Turned by 20 degrees so that the band lies across the tail here; the bell turns with it.
        // The heart and star charms hang the same way.
        At a(c, mid.x, mid.y, 1, 0, 20);
        box(c, -11, -3, 22, 6, 3, Color::hex(palette::teal), outline, 1.6);
        oval(c, 0, 10, 6.5, 6.5, ramp(3, 17, {"#fff08a", "#e0a010"}), outline, 1.8);
        oval(c, 0, 13, 1.5, 1.5, outline, nullptr);
        break;
    }
    case 2: {  // a heart charm
        At a(c, mid.x, mid.y, 1, 0, 20);
        box(c, -11, -3, 22, 6, 3, Color::hex("#e04a5a"), outline, 1.6);
        path(c, "M 0 20 C -14 12 -12 2 -5 3 C -2 3 0 6 0 8 C 0 6 2 3 5 3 C 12 2 14 12 0 20 Z",
             Color::hex(palette::pink), outline, 1.6);
        break;
    }
    case 3:  // striped bands along the tail
        for (double t : {0.35, 0.5, 0.65, 0.8}) {
            const Vec p = tailPoint(t), q = tailPoint(t + 0.02);
            // The direction of the tail is taken from a second point slightly further on, and a
            // quarter turn sets the band across it. Where the tail runs straight up the angle is
            // -90, the sum is 0 and the band lies level.
            At a(c, p.x, p.y, 1, 0, std::atan2(q.y - p.y, q.x - p.x) * 180 / M_PI + 90);
            box(c, -10, -3, 20, 6, 3, Color::hex(t == 0.5 || t == 0.8 ? palette::gold : palette::plum), outline, 1.4);
        }
        break;
    case 4: {  // a pom-pom on the tip
        // At the very end of the tail and not at tip, so the ball hides the tail's end.
        const Vec end = tailPoint(1);
        oval(c, end.x, end.y, 12, 12, glow(end.x - 4, end.y - 4, 14, {Color::hex("#ffd0e8"), Color::hex("#ff7fa0")}),
             outline, 2);
        break;
    }
    case 5:  // a flower
        flower(c, tip.x, tip.y, 10, Color::hex(palette::gold));
        break;
    case 6: {  // a star charm
        At a(c, mid.x, mid.y, 1, 0, 20);
        box(c, -11, -3, 22, 6, 3, Color::hex(palette::plum), outline, 1.6);
        star(c, 0, 13, 10, 4.5, 5, Color::hex(palette::gold), outline, 1.6);
        break;
    }
    case 7: {  // a tassel
        // The 30 degree turn applies to cap, threads and lines together, which are drawn hanging
        // straight down.
        At a(c, tip.x, tip.y, 1, 0, 30);
        box(c, -6, -4, 12, 8, 3, Color::hex("#d4a020"), outline, 1.6);
        path(c, "M -6 4 L -8 24 L 8 24 L 6 4 Z", Color::hex("#e04a5a"), outline, 1.6);
        path(c, "M -3 8 L -4 22 M 0 8 L 0 22 M 3 8 L 4 22", nullptr, Color::hex("#a02a38"), 1.2);
        break;
    }
    case 8:  // beads along the tail
        for (int i = 0; i < 9; ++i) {
            // Nine beads from 0.2 to 0.88 along the tail, set 7 points to its right so that they
            // run down its side. After six colours the list starts again.
            const Vec p = tailPoint(0.2 + i * 0.085);
            oval(c, p.x + 7, p.y + 2, 3.6, 3.6, Color::hex(kBeads[i % 6]), outline, 1.2);
        }
        break;
    }
}

// One kind of clothing. key becomes part of the file names, and draw is called with piece numbers
// from 0 to count - 1. count must match the cases of the switch behind draw, since a number
// without a case yields an empty picture.
struct Category {
    const char* key;
    int count;
    std::function<void(cairo_t*, int, const kitten::Landmarks&)> draw;
};

// A new piece needs its case in the drawing function and a higher count here. feet and tail take
// no landmarks, so small lambdas drop that argument.
std::vector<Category> categories() {
    return {
        {"body", 5, body},       {"feet", 5, [](cairo_t* c, int k, const kitten::Landmarks&) { feet(c, k); }},
        {"glasses", 5, glasses}, {"neck", 5, neck},
        {"head", 5, head},       {"tail", 9, [](cairo_t* c, int k, const kitten::Landmarks&) { tail(c, k); }},
    };
}

// A length of a plain grey tail for the shop cards, so that what is worn on the tail shows where it goes.
void tailStub(cairo_t* c) {
    // The tail's line as 24 short straight pieces, from 0.3 to the tip; the part near the root is
    // left out. It uses tailPoint like the clothes do, so both stay aligned.
    std::string d;
    for (int i = 0; i <= 24; ++i) {
        const Vec p = tailPoint(0.3 + 0.7 * i / 24.0);
        d += (i == 0 ? "M " : " L ") + std::to_string(p.x) + " " + std::to_string(p.y);
    }
    // The ink is 17 wide under 11 of grey, an outline of 3 on both sides. The light tip below has
    // a radius of 5.5, half the grey's width.
    path(c, d, nullptr, Color::hex(ink), 17);
    path(c, d, nullptr, Color::hex("#a89c94"), 11);
    const Vec end = tailPoint(1);
    oval(c, end.x, end.y, 5.5, 5.5, Color::hex("#fff6e8"), nullptr);
}

// Draws a piece as large as a square card of this size allows, centred, whatever part of the kitten's canvas
// it lies on.
void fitted(cairo_t* c, double size, const std::function<void(cairo_t*)>& draw) {
    // A null extent makes the recording unbounded, so the piece is caught wherever it is drawn,
    // even at negative points. It is drawn once to be measured and then replayed at the right
    // size.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* r = cairo_create(recording);
    draw(r);
    cairo_destroy(r);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    // A piece that left no ink has no size to divide by; the card then stays empty, and the
    // recording is still released below.
    if (w > 0 && h > 0) {
        // The longer side fills 0.88 of the card, leaving at least 6% free at each edge. On a card
        // of 100, ink of 40 by 20 is scaled by 2.2 to 88 by 44.
        const double s = 0.88 * size / std::max(w, h);
        cairo_save(c);
        // Cairo applies these to the drawing in reverse: the middle of the ink moves to the
        // origin, is scaled there and then goes to the middle of the card.
        cairo_translate(c, size / 2, size / 2);
        cairo_scale(c, s, s);
        cairo_translate(c, -(x + w / 2), -(y + h / 2));
        cairo_set_source_surface(c, recording, 0, 0);
        cairo_paint(c);
        cairo_restore(c);
    }
    cairo_surface_destroy(recording);
}

// --- The home screen's dressing toggle -------------------------------------------------------------------------

// A kitten's face on a round button: plain and stirring while the cat is alive, in a hat and bow tie when the
// dressed picture is shown.
void dressingToggle(cairo_t* c, double size, bool dressed) {
    // The numbers below are for a button 96 points wide, measured from its centre; other sizes
    // scale all of it, lines included.
    At here(c, size / 2, size / 2, size / 96);
    const Color ground = Color::hex(dressed ? palette::pink : palette::orange);
    shadow(c, 3, 0, 3, Color::hex("#00000040"), [&] { oval(c, 0, 0, 44, 44, "#000000"); });
    oval(c, 0, 0, 44, 44, ramp(-44, 44, {ground.shade(0.3), ground}), ink, weight::object);
    oval(c, -14, -24, 14, 8, Color::hex("#ffffff50"));

    const Color fur = Color::hex("#f2c79a"), inner = Color::hex("#ffb0b8");
    // The ears go on before the head, whose oval covers their lower ends.
    path(c, "M -24 -4 L -22 -30 L -6 -18 Z M 24 -4 L 22 -30 L 6 -18 Z", fur, ink, thin);
    path(c, "M -19 -10 L -19 -23 L -11 -17 Z M 19 -10 L 19 -23 L 11 -17 Z", inner, nullptr);
    oval(c, 0, 2, 26, 21, fur, ink, thin);
    for (double x : {-10.0, 10.0}) {
        oval(c, x, -1, 3.6, 4.6, ink, nullptr);
        oval(c, x + 1.2, -2.6, 1.3, 1.3, "#ffffff", nullptr);
    }
    path(c, "M -3 6 L 3 6 L 0 9.5 Z", inner, ink, 1.4);
    path(c, "M 0 9.5 C -1 13 -5 13 -6 11 M 0 9.5 C 1 13 5 13 6 11", nullptr, ink, 1.6);
    path(c, "M -14 8 L -30 6 M -14 11 L -29 13 M 14 8 L 30 6 M 14 11 L 29 13", nullptr, ink, 1.2);
    if (!dressed) {
        // the still picture wakes up: little motion marks beside the ears
        for (int side : {-1, 1}) {
            At a(c, side * 30, -20, side, 1);
            path(c, "M 0 0 C 4 -3 6 -6 6 -10 M 5 6 C 9 3 11 0 12 -3", nullptr, Color::hex(palette::cream), 2.6);
        }
        // The plain face ends here; hat and bow tie are for the dressed one only.
        return;
    }
    path(c, "M -14 -17 L 0 -44 L 14 -17 Z", Color::hex(palette::plum), ink, thin);
    path(c, "M -9 -27 L 9 -31 M -5 -36 L 5 -38", nullptr, Color::hex(palette::gold), 2.6);
    oval(c, 0, -45, 4.5, 4.5, Color::hex(palette::gold), ink, 1.6);
    // The knot sits at 22, just above the chin, as the face's oval ends at 23. The small circle
    // after it hides the point where both loops meet.
    path(c, "M 0 22 L -11 16 C -13 20 -13 25 -11 29 Z M 0 22 L 11 16 C 13 20 13 25 11 29 Z", Color::hex("#e04a5a"), ink,
         1.8);
    oval(c, 0, 22, 3.4, 3.4, Color::hex("#c83a48"), ink, 1.4);
}

}  // namespace

// number counts from 1, unlike the piece numbers of the drawing functions: "body" and 3 give
// "dressing/clothes/body 3.png", which shows piece 2.
std::string clothesPicture(const std::string& key, int number) {
    return "dressing/clothes/" + key + " " + std::to_string(number) + ".png";
}

// Gives two pictures for each piece, one to wear and one for its shop card, and then the two faces
// of the toggle. The landmarks are read once, so all pieces are placed on the same still kitten.
std::vector<Picture> clothesPictures() {
    std::vector<Picture> pictures;
    const kitten::Landmarks marks = kitten::landmarks();
    for (const Category& cat : categories()) {
        for (int k = 0; k < cat.count; ++k) {
            // The drawing holds copies of cat, k and marks: cat refers into a temporary list that
            // is gone when this function returns.
            pictures.push_back({clothesPicture(cat.key, k + 1), kClothesWidth, kClothesHeight, kitten::kPictureDensity,
                                [cat, k, marks](cairo_t* c) {
                                    // Scale first, then shift, so the shift counts in kitten
                                    // points: the point (kShiftX, kShiftY) lands on the canvas's
                                    // corner and a kitten point covers two of the canvas's.
                                    cairo_scale(c, 2, 2);
                                    cairo_translate(c, -kShiftX, -kShiftY);
                                    cat.draw(c, k, marks);
                                }});
            char card[128];
            // The cards are numbered from 0, so "_icon_body_2.png" belongs to "body 3.png".
            // snprintf cuts off what does not fit; the longest of these names takes well under
            // half of the buffer.
            std::snprintf(card, sizeof card, "dressing/cat dress icons/_icon_%s_%d.png", cat.key, k);
            pictures.push_back({card, kCard, kCard, 2, [cat, k, marks](cairo_t* c) {
                                    // Capturing by reference is fine for this inner drawing,
                                    // because fitted runs it before it returns.
                                    fitted(c, kCard, [&](cairo_t* r) {
                                        // The key is made a string because comparing the bare
                                        // pointers would not compare the text. The stub goes under
                                        // the piece and counts towards the measured size, so tail
                                        // cards are framed around both.
                                        if (std::string(cat.key) == "tail") tailStub(r);
                                        cat.draw(r, k, marks);
                                    });
                                }});
        }
    }
    // The animated picture shows the plain face and the static one the dressed face, matching the
    // flag passed to each.
    pictures.push_back({"dressing/animated cat.png", 96, 96, 2, [](cairo_t* c) { dressingToggle(c, 96, false); }});
    pictures.push_back({"dressing/static cat.png", 96, 96, 2, [](cairo_t* c) { dressingToggle(c, 96, true); }});
    return pictures;
}

}  // namespace shop
