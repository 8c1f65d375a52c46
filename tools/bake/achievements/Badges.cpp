// The achievement badges: a round medal for each step of each subject, the subject drawn in its middle and the
// step shown by the medal's metal and by its number on the ribbon; the category icons of the achievements
// screen; and the three share buttons of the achievement popup.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"

using namespace bake;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSize = 120;  // points; the popup shows a badge 128 points wide on a phone
// Shapes take this ready Color, while the text calls below take the palette entry itself.
const Color ink = Color::hex(palette::ink);

using Subject = std::function<void(cairo_t*)>;  // drawn around (0, 0), within about 32 points

// Bronze, silver and gold first, as the first three steps of every subject; rarer stones after them.
const char* const kMetals[] = {"#d08a4e", "#c9d2da", "#ffcf3f", "#ff7f7f", "#7fb2ff", "#7cc95a", "#b796f0", "#8ff0f0"};

// The medal keeps to the upper part of its square: the achievements screen's grid puts each caption just under
// the ribbon's tails on a tablet, at about 0.72 of the square's height, and lower on a phone.
void medal(cairo_t* c, int step, const Subject& subject) {
    // The disc reaches from y 3 to y 83 and the ribbon's tails end at 84, which is 0.70 of the
    // square and so just above the caption.
    const double cx = kSize / 2, cy = kSize / 2 - 17, r = 40;
    // Steps count from 1, and a 0 would index before the array. Step 1 is bronze, step 8 the last
    // colour, and a ninth step would start again at bronze.
    const Color metal = Color::hex(kMetals[(step - 1) % 8]);
    // The ribbon's short swallow tails behind the medal.
    path(c, "M 35 58 L 24 79 L 35 76 L 41 84 L 52 66 Z", Color::hex(palette::teal), ink, weight::detail);
    // The right tail mirrors the left about x = 60: each x becomes 120 - x, so 35 turns into 85.
    // Change both together.
    path(c, "M 85 58 L 96 79 L 85 76 L 79 84 L 68 66 Z", Color::hex(palette::teal), ink, weight::detail);
    // Drawn before the disc so that only the part shifted out from under it stays visible.
    shadow(c, 3, 0, 2, Color{0.2, 0.1, 0, 0.3}, [&] { oval(c, cx, cy, r, r, "#000000"); });
    oval(c, cx, cy, r, r, ramp(cy - r, cy + r, {metal.shade(0.25), metal, metal.shade(-0.2)}), ink, weight::object);
    // The scalloped rim, then the paper disc the subject stands on.
    for (int i = 0; i < 16; ++i) {
        // Sixteen dots stand 22.5 degrees apart on a circle of radius 35. At 2.2 points each they
        // fit between the paper's edge at 29 and the rim's at 40.
        double a = 2 * kPi * i / 16;
        oval(c, cx + (r - 5) * std::cos(a), cy + (r - 5) * std::sin(a), 2.2, 2.2, metal.shade(0.45));
    }
    oval(c, cx, cy, r - 11, r - 11, ramp(cy - r + 11, cy + r - 11, {palette::cream, palette::paper}),
         metal.shade(-0.35), weight::detail);
    {
        // A subject reaching 32 points out shrinks to 25.6, inside the paper's radius of 29, and
        // sits 4 points higher to leave room for the banner. The braces end this transform, as the
        // banner is placed in the medal's own coordinates.
        At at(c, cx, cy - 4, 0.8);
        subject(c);
    }
    // The step's number on a little banner over the bottom of the rim.
    box(c, cx - 14, cy + 18, 28, 20, 8, metal.shade(-0.1), ink, weight::detail);
    // Room for three digits and the closing zero; the families below go no higher than step 8.
    char number[4];
    std::snprintf(number, sizeof number, "%d", step);
    text(c, number, cx, cy + 34.5,
         {.size = 16, .fill = palette::cream, .line = palette::ink, .lineWidth = 4, .align = 0.5});
}

// --- Subjects ---------------------------------------------------------------------------------------------------

void can(cairo_t* c) {
    box(c, -18, -16, 36, 34, 6, "#b8c4cc", ink, weight::object);
    box(c, -18, -6, 36, 14, 2, Color::hex(palette::orange), ink, weight::detail);
    // The lid is centred on the body's top edge and as wide as the body, so it hides the straight
    // edge and makes the can look round.
    oval(c, 0, -16, 18, 5, "#dfe6ea", ink, weight::detail);
    {
        // The fish of 40 shrinks to 18, which fits on the label of 36.
        At at(c, 0, 1, 0.45);
        fish(c, 0, 0, 40, Color::hex(palette::cream));
    }
}

void kibble(cairo_t* c) {
    bowl(c, 0, 8, 54, Color::hex(palette::teal), Color::hex("#c88a4a"));
}

void snack(cairo_t* c) {
    cheese(c, 0, 2, 52);
}

void drink(cairo_t* c) {
    milk(c, 0, 0, 58);
}

// The same filling as the kibble bowl in another bowl colour, with a fish drawn afterwards so that
// it lies over the food.
void gourmet(cairo_t* c) {
    bowl(c, 0, 12, 50, Color::hex(palette::pink), Color::hex("#c88a4a"));
    {
        At at(c, 2, -12, 0.6);
        fish(c, 0, 0, 40);
    }
}

void meals(cairo_t* c) {
    fish(c, 0, 0, 58);
}

void mouse(cairo_t* c) {
    // The tail comes first so that the body covers its root. The empty fill keeps the open curve a
    // mere line.
    path(c, "M 14 6 C 26 10 28 -4 22 -12", {}, ink, weight::detail);
    oval(c, 0, 4, 18, 12, "#b9b2c4", ink, weight::object);
    oval(c, -14, -8, 7, 7, "#b9b2c4", ink, weight::detail);
    oval(c, -14, -8, 3.5, 3.5, Color::hex(palette::pink));
    oval(c, -16, 2, 2, 2, ink);
    oval(c, -24, 6, 2.4, 2.4, Color::hex(palette::pink));
}

void sleep(cairo_t* c) {
    path(c, "M 6 -24 C -14 -22 -20 4 -6 16 C 6 26 24 18 28 6 C 12 12 -4 0 6 -24 Z", Color::hex(palette::gold), ink,
         weight::object);
    // The second letter is smaller and further out, which makes the two seem to drift away from
    // the moon.
    text(c, "z", -18, -6, {.size = 20, .fill = palette::plum, .line = palette::ink, .lineWidth = 4});
    text(c, "z", -26, -20, {.size = 14, .fill = palette::plum, .line = palette::ink, .lineWidth = 3});
}

void caress(cairo_t* c) {
    heart(c, 0, 2, 24);
    sparkle(c, 20, -18, 6, Color::hex(palette::gold));
}

void turn(cairo_t* c) {
    // A kitten's face between two curved arrows.
    oval(c, 0, 2, 16, 14, Color::hex(palette::orange), ink, weight::object);
    path(c, "M -14 -6 L -12 -20 L -4 -11 Z", Color::hex(palette::orange), ink, weight::detail);
    path(c, "M 14 -6 L 12 -20 L 4 -11 Z", Color::hex(palette::orange), ink, weight::detail);
    oval(c, -6, 0, 2.2, 3, ink);
    oval(c, 6, 0, 2.2, 3, ink);
    path(c, "M -26 8 C -30 -8 -22 -20 -10 -26", {}, Color::hex(palette::teal), 4);
    path(c, "M -14 -30 L -8 -25 L -15 -20", {}, Color::hex(palette::teal), 4);
    // The second arrow is roughly the first turned by half a circle about the face's middle, so
    // both point the same way round. Move a point in one and its partner has to follow.
    path(c, "M 26 -4 C 30 12 22 24 10 28", {}, Color::hex(palette::teal), 4);
    path(c, "M 14 32 L 8 27 L 15 22", {}, Color::hex(palette::teal), 4);
}

void allRound(cairo_t* c) {
    star(c, 0, 0, 28, 13, 5, Color::hex(palette::gold), ink, weight::object);
    oval(c, -6, -2, 2, 2.6, ink);
    oval(c, 6, -2, 2, 2.6, ink);
}

void comb(cairo_t* c) {
    At at(c, 0, 0, 1, 0, -20);
    box(c, -26, -14, 52, 12, 5, Color::hex(palette::pink), ink, weight::object);
    // Nine teeth 5.2 apart span x from -22 to about 22, inside the back's 52 points. They start
    // one point above its lower edge so that no gap shows between them.
    for (int i = 0; i < 9; ++i) box(c, -22 + i * 5.2, -3, 2.6, 16, 1.2, Color::hex(palette::pink), ink, 1.2);
}

void wash(cairo_t* c) {
    box(c, -20, -2, 40, 20, 6, Color::hex("#8ab6d6"), ink, weight::object);
    // The first entry names std::tuple, which fixes the type of the list and lets the others be
    // bare braces. Each holds a centre and a radius.
    for (auto [x, y, r] : {std::tuple{-10.0, -10.0, 9.0}, {6.0, -16.0, 7.0}, {16.0, -4.0, 6.0}, {-18.0, 0.0, 5.0}})
        oval(c, x, y, r, r, Color{1, 1, 1, 0.85}, Color::hex("#6f9fc4"), weight::fine);
}

void heal(cairo_t* c) {
    box(c, -26, -20, 52, 42, 8, Color::hex("#ffffff"), ink, weight::object);
    // The cross is 30 points each way around (0, 1), the same centre as the case, so moving one
    // means moving the other.
    path(c, "M -6 -14 L 6 -14 L 6 -5 L 15 -5 L 15 7 L 6 7 L 6 16 L -6 16 L -6 7 L -15 7 L -15 -5 L -6 -5 Z",
         Color::hex("#f0524a"), ink, weight::detail);
}

void home(cairo_t* c) {
    path(c, "M -24 -2 L 0 -24 L 24 -2 Z", Color::hex("#f0524a"), ink, weight::object);
    // The walls are drawn over the roof's base and are 12 points narrower, which leaves eaves of 6
    // on either side.
    box(c, -18, -4, 36, 28, 2, Color::hex(palette::paper), ink, weight::object);
    box(c, -5, 8, 10, 16, 2, Color::hex(palette::wood), ink, weight::detail);
    heart(c, 10, 4, 4);
}

void outdoors(cairo_t* c) {
    oval(c, 14, -16, 8, 8, Color::hex(palette::gold), ink, weight::detail);
    tree(c, -4, 24, 0.2, Color::hex(palette::green));
}

void yarn(cairo_t* c) {
    oval(c, 0, 0, 22, 22, Color::hex(palette::pink), ink, weight::object);
    // Each strand is an S curve at its own height: for -10 the control points lie at -24 and 4. At
    // x = 20 the upper and lower strands end about on the ball's outline.
    for (double k : {-10.0, 0.0, 10.0})
        path(c,
             "M -20 " + std::to_string(k) + " C -6 " + std::to_string(k - 14) + " 8 " + std::to_string(k + 14) +
                 " 20 " + std::to_string(k),
             {}, ink, weight::fine);
    path(c, "M 18 12 C 28 20 20 30 30 30", {}, ink, weight::detail);
}

void hat(cairo_t* c) {
    oval(c, 0, 12, 28, 7, Color::hex(palette::plum), ink, weight::object);
    // The crown is drawn over the brim and ends at the brim's middle line, so the brim's front
    // half shows below it. The band goes on last.
    box(c, -16, -20, 32, 32, 6, Color::hex(palette::plum), ink, weight::object);
    box(c, -16, 2, 32, 7, 1, Color::hex(palette::gold), ink, weight::detail);
}

void glasses(cairo_t* c) {
    for (double x : {-13.0, 13.0}) oval(c, x, 0, 11, 10, Color{0.55, 0.8, 0.95, 0.6}, ink, weight::object);
    // The bridge spans the 4 points between the lenses, whose inner edges are at -2 and 2. The
    // arms below start at their outer edges, -24 and 24.
    path(c, "M -2 -2 C -1 -6 1 -6 2 -2", {}, ink, weight::detail);
    path(c, "M -24 -2 L -30 -8 M 24 -2 L 30 -8", {}, ink, weight::detail);
}

void bowTie(cairo_t* c) {
    path(c, "M 0 0 L -24 -14 L -24 14 Z", Color::hex("#f0524a"), ink, weight::object);
    path(c, "M 0 0 L 24 -14 L 24 14 Z", Color::hex("#f0524a"), ink, weight::object);
    // The knot covers the point where the two triangles meet.
    oval(c, 0, 0, 6, 7, Color::hex("#f0524a").shade(-0.15), ink, weight::detail);
}

void tail(cairo_t* c) {
    path(c, "M -20 24 C -28 0 -10 -10 2 -16 C 14 -22 18 -30 12 -34", {}, ink, 11);
    // The same curve is stroked twice, 11 wide in ink and then 7 wide in orange, which leaves an
    // outline of 2 on each side. Both strings must stay identical.
    path(c, "M -20 24 C -28 0 -10 -10 2 -16 C 14 -22 18 -30 12 -34", {}, Color::hex(palette::orange), 7);
    path(c, "M -4 -10 L -16 -20 L -14 -4 Z M -4 -10 L 8 -2 L -8 2 Z", Color::hex(palette::pink), ink, weight::detail);
}

void outfit(cairo_t* c) {
    // Sleeves and body are one closed outline, so no seam is drawn between them.
    path(c,
         "M -10 -22 L -26 -14 L -20 0 L -14 -4 L -14 24 L 14 24 L 14 -4 L 20 0 L 26 -14 L 10 -22 C 6 -16 -6 -16 "
         "-10 -22 Z",
         Color::hex(palette::teal), ink, weight::object);
    star(c, 0, 6, 7, 3, 5, Color::hex(palette::gold));
}

void boot(cairo_t* c) {
    path(c, "M -10 -24 L 6 -24 L 6 6 L 24 12 C 28 14 28 22 22 22 L -10 22 Z", Color::hex(palette::wood), ink,
         weight::object);
    // The cuff comes last and sticks out 2 points on either side of the shaft, hiding its top
    // edge.
    box(c, -12, -26, 20, 8, 3, Color::hex(palette::paper), ink, weight::detail);
}

void hanger(cairo_t* c) {
    path(c, "M -4 -20 C -4 -30 8 -30 8 -22 C 8 -16 0 -16 0 -10", {}, ink, weight::object);
    // The triangle's tip is the point where the hook's curve ends, so the two join.
    path(c, "M 0 -10 L -28 10 L 28 10 Z", {}, ink, weight::object);
    heart(c, 0, 18, 6);
}

void lamp(cairo_t* c) {
    path(c, "M 0 -30 L 0 -16", {}, ink, weight::detail);
    path(c, "M -20 6 L -10 -16 L 10 -16 L 20 6 Z", Color::hex(palette::gold), ink, weight::object);
    // The bulb's centre lies 4 points below the shade's lower edge, so nearly all of it shows.
    oval(c, 0, 10, 6, 5, Color::hex("#fff6b0"), ink, weight::detail);
}

void carpet(cairo_t* c) {
    box(c, -26, -16, 52, 32, 6, Color::hex("#f0524a"), ink, weight::object);
    // An empty fill draws only the golden line and leaves the red carpet visible inside.
    box(c, -18, -9, 36, 18, 4, {}, Color::hex(palette::gold), 3);
    // Tassels along both short sides.
    for (double x : {-29.0, 29.0})
        for (double y : {-10.0, 0.0, 10.0}) oval(c, x, y, 2, 2, Color::hex(palette::gold), ink, 1);
}

void wallpaper(cairo_t* c) {
    box(c, -22, -24, 44, 48, 3, Color::hex(palette::paper), ink, weight::object);
    for (double x : {-12.0, 0.0, 12.0}) box(c, x - 3, -24, 6, 48, 0, Color::hex(palette::teal).withAlpha(0.6));
    // The stripes run the full height and paint over the inked edge, so the outline is drawn a
    // second time without a fill.
    box(c, -22, -24, 44, 48, 3, {}, ink, weight::object);
    for (double y : {-12.0, 8.0}) heart(c, 0, y, 4);
}

void chair(cairo_t* c) {
    box(c, -14, -26, 28, 26, 6, Color::hex(palette::orange), ink, weight::object);
    box(c, -18, -2, 36, 10, 4, Color::hex(palette::orange).shade(-0.1), ink, weight::object);
    // Each x is a leg's left edge: 4 points wide from -14 and from 10, the legs stand evenly about
    // the middle.
    for (double x : {-14.0, 10.0}) box(c, x, 8, 4, 18, 1.5, Color::hex(palette::wood), ink, weight::detail);
}

void painting(cairo_t* c) {
    box(c, -26, -20, 52, 40, 3, Color::hex(palette::wood), ink, weight::object);
    box(c, -19, -13, 38, 26, 2, Color::hex("#bfe3f2"), ink, weight::detail);
    // The hills start and end exactly in the canvas's lower corners, at x -19 and 19 and y 13.
    path(c, "M -19 13 L -6 -2 L 4 8 L 10 2 L 19 13 Z", Color::hex(palette::green), ink, weight::fine);
    oval(c, 10, -6, 3.5, 3.5, Color::hex(palette::gold));
}

void hammer(cairo_t* c) {
    At at(c, 0, 0, 1, 0, -30);
    box(c, -3, -8, 6, 36, 2, Color::hex(palette::wood), ink, weight::detail);
    // The head overlaps the handle by 2 points and is drawn after it, so the joint is covered.
    box(c, -18, -22, 36, 16, 5, Color::hex("#f0524a"), ink, weight::object);
}

void rod(cairo_t* c) {
    path(c, "M -24 22 L 14 -26", {}, ink, weight::object);
    path(c, "M 14 -26 L 14 6", {}, ink, weight::fine);
    // Turned by 90 degrees, the fish hangs from the line. At about 18 long around y 14 it reaches
    // up to 5, where it meets the line's end at 6.
    At at(c, 12, 14, 0.45, 0, 90);
    fish(c, 0, 0, 40);
}

void mountain(cairo_t* c) {
    path(c, "M -28 22 L -4 -22 L 8 -4 L 14 -12 L 28 22 Z", Color::hex("#9aa7b5"), ink, weight::object);
    // The cap's lower corners lie on the mountain's two slopes, so its edges follow them. Change
    // the summit in both paths.
    path(c, "M -12 -7 L -4 -22 L 4 -10 Z", Color::hex("#ffffff"), ink, weight::fine);
    path(c, "M -4 -22 L -4 -34 L 8 -30 L -4 -26", Color::hex("#f0524a"), ink, weight::fine);
}

void parachute(cairo_t* c) {
    path(c, "M -26 -6 C -26 -34 26 -34 26 -6 C 18 -12 10 -12 0 -6 C -10 -12 -18 -12 -26 -6 Z",
         Color::hex(palette::pink), ink, weight::object);
    path(c, "M -26 -6 L -4 16 M 26 -6 L 4 16 M 0 -6 L 0 16", {}, ink, weight::fine);
    // The cords run on to y 16, and the box starting at 14 is drawn over their ends.
    box(c, -6, 14, 12, 12, 3, Color::hex(palette::orange), ink, weight::detail);
}

void drum(cairo_t* c) {
    box(c, -22, -8, 44, 26, 4, Color::hex("#f0524a"), ink, weight::object);
    oval(c, 0, -8, 22, 7, Color::hex(palette::cream), ink, weight::object);
    // The sticks come after the drum's skin so that their tips rest on it.
    path(c, "M -16 -32 L -4 -12 M 16 -32 L 4 -12", {}, Color::hex(palette::wood), 4);
    path(c, "M -22 4 L -10 18 L 0 4 L 10 18 L 22 4", {}, Color::hex(palette::gold), 2.5);
}

void keys(cairo_t* c) {
    box(c, -26, -16, 52, 34, 3, Color::hex("#ffffff"), ink, weight::object);
    for (int i = 1; i < 6; ++i) box(c, -26 + i * 52.0 / 6 - 0.7, -16, 1.4, 34, 0, ink);
    // The black keys sit on the borders between white ones, and border 3 has none, as between E
    // and F on a keyboard that starts at C. At 6 wide, each is shifted by 3 to centre it.
    for (int i : {1, 2, 4, 5}) box(c, -26 + i * 52.0 / 6 - 3, -16, 6, 20, 1, ink);
}

void letters(cairo_t* c) {
    box(c, -24, -20, 28, 30, 4, Color::hex(palette::paper), ink, weight::detail);
    text(c, "A", -10, 4, {.size = 24, .fill = palette::teal, .line = palette::ink, .lineWidth = 4, .align = 0.5});
    // The second card overlaps the first by 4 points, so each letter is drawn right after its own
    // card.
    box(c, 0, -6, 26, 30, 4, Color::hex(palette::paper), ink, weight::detail);
    text(c, "Z", 13, 18, {.size = 24, .fill = palette::orange, .line = palette::ink, .lineWidth = 4, .align = 0.5});
}

void alarmClock(cairo_t* c) {
    for (double x : {-16.0, 16.0}) oval(c, x, -20, 9, 7, Color::hex(palette::gold), ink, weight::detail);
    path(c, "M -14 20 L -20 28 M 14 20 L 20 28", {}, ink, weight::object);
    // The body is drawn after the bells and the feet, hiding their inner parts.
    oval(c, 0, 2, 22, 22, Color::hex("#f0524a"), ink, weight::object);
    oval(c, 0, 2, 16, 16, Color::hex(palette::cream), ink, weight::detail);
    path(c, "M 0 2 L 0 -9 M 0 2 L 8 6", {}, ink, weight::detail);
}

// Each subject's folder and drawing; the catalogue names the badges "achievements/<folder>/<step>.png".
struct Family {
    const char* folder;
    // Steps are numbered from 1 up to and including this count, with one picture baked for each.
    int steps;
    Subject subject;
};

// Folders go into the file names exactly as written, capitals included, so on a case-sensitive
// file system "Heal" and "heal" would be different places. A larger step count adds pictures
// without any further change here.
std::vector<Family> families() {
    return {
        {"food/drink", 5, drink},
        {"food/dry", 5, kibble},
        {"food/snack", 5, snack},
        {"food/can", 5, can},
        {"food/all", 5, gourmet},
        {"food/eat", 3, meals},
        {"moves/catch", 5, mouse},
        {"moves/sleep", 5, sleep},
        {"moves/pet", 5, caress},
        {"moves/turn", 5, turn},
        {"moves/allround", 6, allRound},
        {"groom/comb", 5, comb},
        {"groom/wash", 5, wash},
        {"Heal", 6, heal},
        {"Location/home", 5, home},
        {"Location/outside", 5, outdoors},
        {"playing", 5, yarn},
        {"clothes/head", 3, hat},
        {"clothes/glasses", 3, glasses},
        {"clothes/neck", 3, bowTie},
        {"clothes/tail", 3, tail},
        {"clothes/body", 3, outfit},
        {"clothes/feet", 3, boot},
        {"clothes/all", 3, hanger},
        {"decorations/ceiling", 3, lamp},
        {"decorations/carpet", 3, carpet},
        {"decorations/wallpaper", 3, wallpaper},
        {"decorations/furniture", 6, chair},
        {"decorations/painting", 3, painting},
        {"games/whack", 7, hammer},
        {"games/fish", 7, rod},
        {"games/climb", 8, mountain},
        {"games/fall", 7, parachute},
        {"games/hero", 7, drum},
        {"games/piano", 7, keys},
        {"games/words", 7, letters},
        {"secret", 6, alarmClock},
    };
}

// The share buttons: a speech bubble, a thumb up and a letter, on round buttons.
void shareButton(cairo_t* c, const char* color, const Subject& sign) {
    shadow(c, 2, 0, 2, Color{0.2, 0.1, 0, 0.3}, [&] { oval(c, 32, 32, 28, 28, "#000000"); });
    oval(c, 32, 32, 28, 28, ramp(4, 60, {Color::hex(color).shade(0.2), Color::hex(color)}), ink, weight::object);
    // Moves the origin to the button's middle, since the signs are drawn around (0, 0). It may
    // last to the end of the function because nothing is drawn after the sign.
    At at(c, 32, 32);
    sign(c);
}

void bubble(cairo_t* c) {
    // The tail belongs to the same path as the bubble, so no line separates them.
    path(c,
         "M -14 -12 L 14 -12 C 18 -12 18 -10 18 -8 L 18 6 C 18 8 16 10 14 10 L -2 10 L -10 18 L -10 10 L -14 10 "
         "C -16 10 -18 8 -18 6 L -18 -8 C -18 -10 -16 -12 -14 -12 Z",
         Color::hex(palette::cream), ink, weight::detail);
}

void thumb(cairo_t* c) {
    path(c,
         "M -12 -2 L -4 -2 L 2 -16 C 6 -18 8 -14 6 -8 L 4 -2 L 14 -2 C 18 -2 18 4 14 4 C 18 4 18 10 14 10 C 16 12 "
         "14 16 10 16 L -4 16 L -12 16 Z",
         Color::hex(palette::cream), ink, weight::detail);
}

void letter(cairo_t* c) {
    box(c, -18, -12, 36, 26, 3, Color::hex(palette::cream), ink, weight::detail);
    // The flap starts in the envelope's two upper corners and meets at (0, 4).
    path(c, "M -18 -12 L 0 4 L 18 -12", {}, ink, weight::detail);
}

}  // namespace

BAKE_GROUP("achievements") {
    std::vector<Picture> pictures;
    for (const Family& f : families())
        for (int step = 1; step <= f.steps; ++step) {
            char name[96];
            // The step is padded to two digits, so the first can becomes
            // "achievements/food/can/01.png". The longest name here has 41 characters, well within
            // the buffer.
            std::snprintf(name, sizeof name, "achievements/%s/%02d.png", f.folder, step);
            // The drawing is copied and captured by value because the pictures are handed over
            // after the loop, when the list that f refers to is gone.
            Subject subject = f.subject;
            pictures.push_back({name, kSize, kSize, 2, [subject, step](cairo_t* c) { medal(c, step, subject); }});
        }
    // The grooming category's icon stands for both of its subjects.
    pictures.push_back({"achievements/groom/01.png", kSize, kSize, 2, [](cairo_t* c) {
                            // The medal takes any drawing as its subject, so two are combined here
                            // at 0.7 each, on top of the medal's own 0.8. Step 1 makes it bronze.
                            medal(c, 1, [](cairo_t* c) {
                                {
                                    // The braces end this shift before the comb's begins;
                                    // otherwise the comb would be placed and shrunk relative to
                                    // the tub.
                                    At at(c, -6, 6, 0.7);
                                    wash(c);
                                }
                                At at(c, 8, -8, 0.7);
                                comb(c);
                            });
                        }});
    pictures.push_back({"achievements/twitter.png", 64, 64, 2, [](cairo_t* c) { shareButton(c, "#35b8e8", bubble); }});
    pictures.push_back({"achievements/facebook.png", 64, 64, 2, [](cairo_t* c) { shareButton(c, "#5a78c8", thumb); }});
    pictures.push_back(
        {"achievements/email.png", 64, 64, 2, [](cairo_t* c) { shareButton(c, palette::orange, letter); }});
    out.pictures(pictures);
}

// --- The achievements screen -------------------------------------------------------------------------------------

namespace {

// A phone's screen in points; the game stretches the picture to any other.
constexpr double kScreenWidth = 640, kScreenHeight = 1136;

void screenBackground(cairo_t* c) {
    const double w = kScreenWidth, h = kScreenHeight;
    // Both heights follow the picture's: at 1136 the upper band is about 152 points and the lower
    // bar about 139.
    const double band = h * 148 / 1106, bar = h * 135 / 1106;
    // The home's striped wallpaper in a deeper teal, on which the white of reached rows and the grey of the others
    // both read; it darkens towards the floor.
    box(c, 0, 0, w, h, 0, ramp(0, h, {"#93ccd0", "#6aaeb6"}));
    for (double x = 20; x < w; x += 80) box(c, x, 0, 40, h, 0, Color{1, 1, 1, 0.07});
    // These lines are 3 wide from 58, so each straddles the right edge of a stripe, which runs
    // from 20 to 60.
    for (double x = 58; x < w; x += 80) box(c, x, 0, 3, h, 0, Color{0.2, 0.4, 0.45, 0.06});
    // Soft paw prints on the paper.
    for (int i = 0; i < 14; ++i) {
        // Multiplying the index and keeping the remainder scatters the prints without random
        // numbers, so each bake gives the same wall. Print 1 lands at x 257, y about 323, turned
        // by 7 degrees. The cast is needed because % takes whole numbers only.
        double x = 60 + (i * 197) % 540, y = band + 40 + (i * 131) % int(h - band - bar - 80);
        At at(c, x, y, 0.5, 0, (i * 37) % 60 - 30);
        oval(c, 0, 8, 14, 12, Color{1, 1, 1, 0.16});
        // Four toes 10 apart, the two middle ones 6 points higher, form an arc over the pad.
        for (int t = 0; t < 4; ++t) oval(c, -15 + t * 10, -10 - (t == 1 || t == 2 ? 6 : 0), 5, 6, Color{1, 1, 1, 0.16});
    }
    // The wooden bands cast a soft shadow on the wall.
    box(c, 0, band, w, 22, 0, ramp(band, band + 22, {Color{0.2, 0.1, 0, 0.22}, Color{0.2, 0.1, 0, 0}}));
    // The clear end keeps the same brown with no opacity, so the shadow fades without changing its
    // hue.
    box(c, 0, h - bar - 16, w, 16, 0, ramp(h - bar - 16, h - bar, {Color{0.2, 0.1, 0, 0}, Color{0.2, 0.1, 0, 0.16}}));
    // The panels run 30 points past the picture's sides and outer edge, so only their inner edge
    // is seen.
    woodPanel(c, -30, -30, w + 60, band + 30, 30);
    woodPanel(c, -30, h - bar, w + 60, bar + 30, 30);
    // A cream trim along the bands' inner edges, as the room's molding.
    box(c, 0, band - 7, w, 5, 0, Color::hex("#fff6e8a0"));
    // Both trims lie on the wood: this one starts 3 points below the bar's edge, the upper one
    // ends 2 points above the band's.
    box(c, 0, h - bar + 3, w, 4, 0, Color::hex("#fff6e870"));
}

void backArrow(cairo_t* c) {
    oval(c, 40, 40, 34, 34, ramp(6, 74, {"#c07a3e", "#8a4f22"}), ink, weight::object);
    // The head and the shaft are two strokes of one path that meet at the tip, (26, 40).
    path(c, "M 48 20 L 26 40 L 48 60 M 26 40 L 58 40", {}, Color::hex(palette::cream), 9);
}

void closeCross(cairo_t* c) {
    shadow(c, 2, 0, 2, Color{0.2, 0.1, 0, 0.3}, [&] { oval(c, 40, 40, 34, 34, "#000000"); });
    oval(c, 40, 40, 34, 34, ramp(6, 74, {"#ff8a7a", "#e0443a"}), ink, weight::object);
    // The arms run from 27 to 53, so they cross at the button's centre of 40 and end about 18
    // points from it, well inside the radius of 34.
    path(c, "M 27 27 L 53 53 M 53 27 L 27 53", {}, Color::hex(palette::cream), 9);
}

}  // namespace

// These drawings need nothing but the context, so the functions are passed directly, where the
// badges need lambdas that carry a step.
BAKE_GROUP("achievements-screen") {
    out.pictures({
        {"achievements/background.png", kScreenWidth, kScreenHeight, 1, screenBackground},
        {"achievements/btn_back_brown.png", 80, 80, 2, backArrow},
        // The shop's backing card under an icon comes from the shop's own group; the close cross is drawn here.
        {"shop/close_btn.png", 80, 80, 2, closeCross},
    });
}
