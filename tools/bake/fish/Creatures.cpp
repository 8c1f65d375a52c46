// The pond's five fish and three sharks, all facing left (the game mirrors them to swim right), and the sharks'
// bites. A fish fills its canvas, because the game catches it by nearly the whole of its box; a shark's box
// leaves out its left end and the strip below its belly, so the snout and the hanging fins go there.
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "fish/Fish.h"
#include "kit/Color.h"
#include "kit/Draw.h"

using namespace bake;

namespace fishgame {
namespace {

// Each picture is painted back to front in plain canvas coordinates, y running down: tail and rear
// fins first, then the body's fill, then markings clipped to that body, then its outline, and last
// the near fin and the face. The small helpers at the top build SVG-style path strings out of
// numbers for this. The five fish each have their own function, while the sharks share one that
// branches on kind and on whether the jaws are open. creatures() wraps these functions in closures
// that hold their own settings, so nothing is drawn until a picture's closure is called.
constexpr const char* ink = palette::ink;
// `line` outlines the bodies and the sharks' large fins, `thin` the fishes' tails and back fins,
// and `fine`, often with 0.5 added, the small marks and faces.
constexpr double line = weight::object, thin = weight::detail, fine = weight::fine;

// Turns a number into path text in plain decimals, so 17 can become "17.000000". Callers put the
// spaces between numbers themselves.
std::string n(double v) {
    return std::to_string(v);
}

// Whatever `inside` draws, kept within the path.
void within(cairo_t* c, std::string_view shape, const std::function<void()>& inside) {
    // cairo can only narrow a clip, so the save and restore pair is what lifts it again; without
    // it, the outline and face drawn next would be cut off too. The path must be traced before
    // cairo_clip, which clips to the current path.
    cairo_save(c);
    trace(c, shape);
    cairo_clip(c);
    inside();
    cairo_restore(c);
}

// The pupil sits a little left of centre, so the eye looks the way the creature faces. With r = 7
// its centre is 1.54 to the left and its half-width 3.85, which reaches 5.39 and stays inside the
// white. The glint goes up and to the left, and comes last to lie over the pupil.
void eye(cairo_t* c, double x, double y, double r) {
    oval(c, x, y, r, r, Color::hex("#ffffff"), ink, fine + 0.5);
    oval(c, x - r * 0.22, y + r * 0.05, r * 0.55, r * 0.6, Color::hex("#2a1a10"));
    oval(c, x - r * 0.4, y - r * 0.25, r * 0.2, r * 0.2, Color::hex("#ffffff"));
}

// (x, y) is the left corner and w the width. Both control points lie 0.35 w lower, which makes the
// curve sag by three quarters of that: about 2.1 points for w = 8.
void smile(cairo_t* c, double x, double y, double w) {
    path(c,
         "M " + n(x) + " " + n(y) + " C " + n(x + w * 0.3) + " " + n(y + w * 0.35) + " " + n(x + w * 0.7) + " " +
             n(y + w * 0.35) + " " + n(x + w) + " " + n(y),
         nullptr, ink, fine + 0.5);
}

// A few scale arcs in rows, over a body already drawn.
void scales(cairo_t* c, double x0, double x1, double y0, double y1, double size, Color color) {
    // `size` is the row height, the column gap and the arc height at once. It must be above zero,
    // or the loops would not advance.
    for (double y = y0; y <= y1; y += size) {
        // Every second row moves half a step right, so the arcs interlock like tiles. For the
        // goldfish (x 46 to 80, y 24 to 52, size 10) the rows at 24 and 44 start at x = 46 and the
        // one at 34 starts at 51, giving 4, 3 and 4 arcs.
        const double shift = std::fmod((y - y0) / size, 2.0) * size / 2;
        for (double x = x0 + shift; x <= x1; x += size)
            path(c,
                 "M " + n(x) + " " + n(y - size / 2) + " C " + n(x + size * 0.55) + " " + n(y - size / 3) + " " +
                     n(x + size * 0.55) + " " + n(y + size / 3) + " " + n(x) + " " + n(y + size / 2),
                 nullptr, color, 1.4);
    }
}

// A goldfish: a round orange body and a flowing double tail.
void goldfish(cairo_t* c) {
    // One ramp serves the tail and the back fin, so their colours match at equal heights.
    const Source tailFill = ramp(6, 70, {"#ffd070", "#ff9a2e", "#ffd070"});
    path(c, "M 84 38 C 96 24 108 6 120 6 C 116 20 112 30 114 38 C 112 46 116 56 120 70 C 108 70 96 52 84 38 Z",
         tailFill, ink, thin);
    for (const char* d : {"M 90 36 L 114 14", "M 92 38 L 110 38", "M 90 40 L 114 62"})
        path(c, d, nullptr, Color::hex("#ffb040"), 2);
    path(c, "M 34 18 C 40 4 62 2 76 16 C 64 16 46 18 34 18 Z", tailFill, ink, thin);
    const char* body = "M 5 40 C 5 22 26 12 50 12 C 72 12 88 26 90 38 C 88 52 72 66 50 66 C 26 66 5 56 5 40 Z";
    // Filled without ink here and outlined only after the clipped markings, which would otherwise
    // paint over the inner half of the line.
    path(c, body, ramp(12, 66, {"#ffb347", "#ff7a14"}));
    within(c, body, [c] {
        // The pale belly reaches from y = 50 to 82, but the body ends at 66; the clip turns the
        // oval into a belly that follows the body's edge.
        oval(c, 44, 66, 40, 16, Color::hex("#ffe2a8"));
        scales(c, 46, 80, 24, 52, 10, Color::hex("#e8660c"));
    });
    path(c, body, nullptr, ink, line);
    path(c, "M 30 22 C 38 32 38 48 30 58", nullptr, Color::hex("#d05a08"), thin);
    path(c, "M 42 46 C 52 48 58 56 56 64 C 48 62 42 56 42 46 Z", Color::hex("#ffc060"), ink, fine + 0.5);
    eye(c, 20, 33, 7);
    smile(c, 8, 44, 8);
}

// A blue tang: a tall blue disc with a dark swoosh and a yellow tail.
void tang(cairo_t* c) {
    path(c, "M 90 38 L 118 16 C 112 30 112 46 118 60 Z", ramp(16, 60, {"#ffe066", "#ffb020"}), ink, thin);
    // The upper and lower fins come before the body, which hides their inner edges.
    path(c, "M 24 16 C 40 2 72 0 90 22 C 70 14 44 12 24 16 Z", Color::hex("#2a4fa8"), ink, thin);
    path(c, "M 26 60 C 44 74 70 74 88 54 C 70 62 46 64 26 60 Z", Color::hex("#2a4fa8"), ink, thin);
    const char* body = "M 6 38 C 8 20 30 8 54 8 C 76 8 92 22 96 38 C 92 54 76 68 54 68 C 30 68 8 56 6 38 Z";
    path(c, body, ramp(8, 68, {"#6cc0ff", "#2f78e0"}));
    within(c, body, [c] {
        path(c, "M 40 16 C 62 12 86 24 90 36 C 78 30 66 34 62 44 C 58 54 44 56 36 46 C 48 42 50 30 40 16 Z",
             Color::hex("#1c2c66"));
        oval(c, 70, 54, 10, 5, Color::hex("#ffe066"));
    });
    path(c, body, nullptr, ink, line);
    path(c, "M 46 46 C 54 50 58 56 56 62 C 50 58 46 54 46 46 Z", Color::hex("#ffe066"), ink, fine);
    eye(c, 24, 32, 7);
    smile(c, 8, 42, 7);
}

// A clownfish: orange with three white bands edged in black.
void clownfish(cairo_t* c) {
    const Source finFill = Color::hex("#ff8a2a");
    path(c, "M 86 38 C 98 24 112 20 120 24 C 114 32 114 44 120 52 C 112 56 98 52 86 38 Z", finFill, ink, thin);
    path(c, "M 113 26 C 109 32 109 44 113 50", nullptr, Color::hex("#2a1a10"), 2.5);
    // Two back fins in one path. Neither is closed, so the stroke leaves their bases open where
    // they meet the back, while the fill still closes each one.
    path(c, "M 30 16 C 38 4 56 4 62 16 M 62 16 C 68 6 82 10 84 24", finFill, ink, thin);
    const char* body = "M 5 40 C 7 24 26 14 48 14 C 70 14 86 26 92 38 C 86 50 70 62 48 62 C 26 62 7 56 5 40 Z";
    path(c, body, ramp(14, 62, {"#ff9a3a", "#ff6a10"}));
    within(c, body, [c] {
        // x is a band's centre and w half its width. Only the first entry names its type and the
        // rest convert to it, so whichever entry stands first must keep the std::pair.
        for (auto [x, w] : {std::pair{26.0, 9.0}, {54.0, 10.0}, {84.0, 6.0}}) {
            // Both edges have control points 6 to the left, so the band bows forward by 4.5 and
            // keeps its width: the middle one spans 44 to 64 at its ends and 39.5 to 59.5 halfway
            // down. It runs from y = 0 to 80, well past the body, so the clip removes its end
            // strokes.
            const std::string band = "M " + n(x - w) + " 0 C " + n(x - w - 6) + " 30 " + n(x - w - 6) + " 50 " +
                                     n(x - w) + " 80 L " + n(x + w) + " 80 C " + n(x + w - 6) + " 50 " + n(x + w - 6) +
                                     " 30 " + n(x + w) + " 0 Z";
            path(c, band, Color::hex("#ffffff"), Color::hex("#2a1a10"), 2.5);
        }
    });
    path(c, body, nullptr, ink, line);
    path(c, "M 40 46 C 48 50 52 56 50 62 C 44 58 40 54 40 46 Z", finFill, Color::hex("#2a1a10"), fine + 0.5);
    eye(c, 17, 34, 6.5);
    smile(c, 7, 44, 7);
}

// A koi: long and slim, white with red patches, whiskers and a trailing tail.
void koi(cairo_t* c) {
    const Source cream = ramp(10, 48, {"#ffffff", "#f4e6d4"});
    path(c, "M 90 28 C 102 18 112 10 122 8 C 118 18 116 24 118 28 C 116 32 118 38 122 48 C 112 46 102 38 90 28 Z",
         cream, ink, thin);
    path(c, "M 102 22 C 110 16 116 12 120 10 C 116 18 112 22 102 22 Z", Color::hex("#f0523a"));
    path(c, "M 34 14 C 46 4 66 4 80 16 C 66 14 48 14 34 14 Z", cream, ink, thin);
    const char* body = "M 4 28 C 8 18 24 12 46 12 C 70 12 86 20 96 28 C 86 36 70 44 46 44 C 24 44 8 38 4 28 Z";
    path(c, body, cream);
    within(c, body, [c] {
        path(c, "M 14 12 C 30 8 44 14 40 24 C 36 32 20 30 14 22 Z", Color::hex("#f0523a"));
        path(c, "M 52 10 C 66 10 74 18 70 26 C 64 34 52 30 50 22 Z", Color::hex("#ff6a3a"));
        oval(c, 82, 30, 8, 5, Color::hex("#f0523a"));
        oval(c, 60, 40, 16, 4, Color::hex("#e8d4bc"));
    });
    path(c, body, nullptr, ink, line);
    path(c, "M 40 34 C 48 38 52 44 50 50 C 44 46 40 42 40 34 Z", cream, ink, fine + 0.5);
    // The whiskers are two open strokes in one path, drawn after the outline because they start on
    // the face and hang below it.
    path(c, "M 8 32 C 4 38 3 44 7 48 M 12 34 C 10 40 11 44 14 47", nullptr, ink, fine);
    eye(c, 18, 24, 5.5);
}

// A pufferfish: a round spotted ball with little spikes and a pout.
void puffer(cairo_t* c) {
    // Fourteen spikes at equal angles around (46, 40), turned by 0.2 radians. They are drawn first
    // so that the body covers their bases.
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * 3.14159265 * i / 14 + 0.2;
        // The base lies 31 from the centre, just inside the body's edge at about 32, and the tip
        // at 40, so some 8 points show. For i = 0 the base is near (76.4, 46.2) and the tip near
        // (85.2, 47.9). A smaller body would expose the bases.
        const double x = 46 + 31 * std::cos(a), y = 40 + 31 * std::sin(a);
        const double tx = 46 + 40 * std::cos(a), ty = 40 + 40 * std::sin(a);
        // A vector 4 long at right angles to the spike; adding and subtracting it gives a base 8
        // wide.
        const double px = -std::sin(a) * 4, py = std::cos(a) * 4;
        path(c,
             "M " + n(x - px) + " " + n(y - py) + " L " + n(tx) + " " + n(ty) + " L " + n(x + px) + " " + n(y + py) +
                 " Z",
             Color::hex("#f2d890"), ink, fine);
    }
    path(c, "M 74 40 C 80 30 88 26 94 28 C 92 36 92 44 94 52 C 88 54 80 50 74 40 Z", Color::hex("#e8c060"), ink, thin);
    const char* body = "M 46 8 C 66 8 78 22 78 40 C 78 58 66 72 46 72 C 26 72 12 58 12 40 C 12 22 26 8 46 8 Z";
    path(c, body, ramp(8, 72, {"#fff0a0", "#f0c850"}));
    within(c, body, [c] {
        oval(c, 44, 70, 34, 16, Color::hex("#fffbe4"));
        for (auto [x, y, r] : {std::tuple{40.0, 18.0, 3.5},
                               {54.0, 16.0, 3.0},
                               {62.0, 26.0, 3.5},
                               {50.0, 28.0, 2.5},
                               {68.0, 40.0, 3.0},
                               {58.0, 40.0, 2.5},
                               {32.0, 14.0, 2.5},
                               {70.0, 52.0, 2.5}})
            oval(c, x, y, r, r, Color::hex("#8a5a2a"));
    });
    path(c, body, nullptr, ink, line);
    path(c, "M 42 46 C 50 48 54 54 52 60 C 46 58 42 52 42 46 Z", Color::hex("#e8c060"), ink, fine + 0.5);
    eye(c, 28, 32, 8);
    // The pout straddles the body's left edge, so it must follow the outline to cover it.
    oval(c, 13, 46, 4, 3.5, Color::hex("#ff8a8a"), ink, fine + 0.5);
}

// The sharks, drawn on the same lines: a torpedo body, a tall dorsal fin, a crescent tail and a pale belly.
enum class Shark { Grey = 6, Tiger = 7, Hammerhead = 8 };

// Holds colour strings only. look() fills it from literals, which last for the whole run, so plain
// pointers are enough.
struct SharkLook {
    const char* top;
    const char* bottom;
    const char* fin;
};

// With no default case, a compiler can warn when a new kind lacks colours. A value outside the
// three kinds reaches the last return and yields null pointers.
SharkLook look(Shark kind) {
    switch (kind) {
    case Shark::Grey: return {"#9ab0c4", "#6a8096", "#62788e"};
    case Shark::Tiger: return {"#a8a088", "#7a7460", "#6c6652"};
    case Shark::Hammerhead: return {"#8a9cc8", "#5e70a0", "#566894"};
    }
    return {};
}

// `biting` is first read after the body, fins and eyes are done, so a shark's two pictures match
// up to there and the body stays in place when one replaces the other.
void sharkBody(cairo_t* c, Shark kind, bool biting) {
    const SharkLook l = look(kind);
    const Source skin = ramp(50, 110, {l.top, l.bottom});
    // Fins behind the body: the far pectoral, the tail.
    path(c, "M 288 76 C 302 60 318 34 334 8 C 336 38 328 64 314 82 Z", skin, ink, line);
    path(c, "M 300 84 C 314 94 324 108 328 124 C 312 116 298 104 288 90 Z", skin, ink, line);
    path(c, "M 130 56 C 146 38 156 18 168 4 C 172 24 180 42 198 54 Z", skin, ink, line);
    path(c, "M 206 58 C 212 50 216 44 218 38 C 222 46 226 52 234 58 Z", skin, ink, thin);

    // The two shapes differ only ahead of x = 150. The tiger's control points stand straight above
    // and below its front point, which makes a blunt snout; the other narrows to a tip at x = 20.
    // The back half is the same, so the shared fins and tail fit both.
    const std::string body =
        kind == Shark::Tiger
            ? "M 26 84 C 26 64 70 54 150 52 C 212 50 262 60 300 74 L 302 86 C 262 102 212 110 150 110 C 88 110 "
              "26 104 26 84 Z"
            : "M 20 86 C 36 66 90 54 150 52 C 212 50 262 60 300 74 L 302 86 C 262 102 212 110 150 110 C 88 110 "
              "42 104 20 86 Z";
    path(c, body, skin);
    within(c, body, [&] {
        path(c, "M 0 90 C 60 96 110 100 170 96 C 220 92 262 86 310 80 L 310 130 L 0 130 Z",
             ramp(90, 112, {"#f4f8fa", "#d8e2ea"}));
        // Seven stripes, at x = 120 to 276 in steps of 26. They all start at y = 54, though the
        // back slopes down to about 66 at the last one; the clip cuts off what sticks out.
        if (kind == Shark::Tiger)
            for (double x = 120; x < 290; x += 26)
                path(c, "M " + n(x) + " 54 C " + n(x - 6) + " 64 " + n(x + 4) + " 72 " + n(x - 2) + " 82", nullptr,
                     Color::hex("#4e4838"), 5);
        path(c, "M 60 62 C 110 56 200 54 290 70", nullptr, Color::hex("#ffffff60"), 4);
    });
    path(c, body, nullptr, ink, line);
    for (double x : {92.0, 101.0, 110.0})
        path(c, "M " + n(x) + " 70 C " + n(x + 4) + " 78 " + n(x + 4) + " 86 " + n(x) + " 94", nullptr, ink,
             fine + 0.5);
    // The near fins hang below the belly, in the strip that the game does not bite with.
    path(c, "M 116 100 C 124 116 128 132 122 146 C 140 132 152 116 156 104 Z", skin, ink, line);
    path(c, "M 214 104 C 220 112 222 120 220 128 C 232 120 236 112 238 104 Z", skin, ink, thin);

    // The hammer is drawn over the finished body and hides its pointed snout, so this kind needs
    // no body shape of its own.
    if (kind == Shark::Hammerhead) {
        // The hammer: a flat bar across the front of the head with an eye at each end.
        path(c, "M 34 50 C 22 44 8 48 8 60 L 10 118 C 10 130 24 132 34 124 C 46 114 52 100 52 86 C 52 72 46 56 34 50 Z",
             skin, ink, line);
        path(c, "M 16 64 C 20 80 20 98 16 112", nullptr, Color::hex("#ffffff60"), 3);
        eye(c, 18, 58, 6);
        eye(c, 18, 120, 5);
    } else {
        // The tiger's eye sits 4 further back, but the brow line is the same for both kinds.
        eye(c, kind == Shark::Tiger ? 64 : 60, 76, 6);
        path(c, "M 52 68 C 58 64 66 64 72 68", nullptr, ink, thin);
    }

    if (!biting) {
        if (kind == Shark::Hammerhead) {
            smile(c, 52, 98, 24);
        } else {
            // x is the front corner of the closed mouth, and the teeth are placed from it: for x =
            // 28 they start at 40, 50 and 60. They follow the lip line so that their tops cover
            // it.
            const double x = kind == Shark::Tiger ? 30 : 28;
            path(c, "M " + n(x) + " 94 C " + n(x + 16) + " 102 " + n(x + 34) + " 102 " + n(x + 48) + " 96", nullptr,
                 ink, thin);
            for (double t : {x + 12, x + 22, x + 32})
                path(c, "M " + n(t) + " 99 L " + n(t + 3) + " 105 L " + n(t + 6) + " 99 Z", Color::hex("#ffffff"), ink,
                     1.2);
        }
        // A closed mouth is complete here; everything below belongs to the bite.
        return;
    }
    // Jaws wide open: a dark mouth with a row of teeth above and below, and the lower jaw dropped.
    const double hinge = kind == Shark::Hammerhead ? 100 : 86;
    const double front = kind == Shark::Hammerhead ? 46 : 14;
    const std::string mouth = "M " + n(front) + " 84 L " + n(hinge) + " 94 L " + n(front + 12) + " 134 C " + n(front) +
                              " 120 " + n(front - 4) + " 100 " + n(front) + " 84 Z";
    // The lower jaw shares the edge from (front + 12, 134) to (hinge, 94) with the mouth, so it
    // goes first and the mouth's outline finishes that edge.
    path(c,
         "M " + n(front + 12) + " 134 L " + n(hinge) + " 94 L " + n(hinge + 10) + " 108 C " + n(hinge - 10) + " 124 " +
             n(front + 34) + " 140 " + n(front + 12) + " 134 Z",
         skin, ink, line);
    path(c, mouth, ramp(84, 134, {"#8a1a30", "#4a0a18"}), ink, line);
    for (int i = 0; i < 5; ++i) {
        // Takes the middle of each fifth, 0.1 to 0.9, so no tooth lands on a corner of the mouth.
        const double t = (i + 0.5) / 5;
        // Walks along the upper edge of `mouth`, from (front, 84) to (hinge, 94). With front 14
        // and hinge 86, the middle tooth hangs from (50, 89) to y = 98. These numbers repeat those
        // in `mouth` and must change with them.
        const double ux = front + (hinge - front) * t, uy = 84 + 10 * t;
        path(c,
             "M " + n(ux - 4) + " " + n(uy) + " L " + n(ux) + " " + n(uy + 9) + " L " + n(ux + 4) + " " + n(uy) + " Z",
             Color::hex("#ffffff"), ink, 1.2);
        // The same walk along the lower edge, from (front + 12, 134) up to (hinge, 94); the middle
        // tooth stands at (56, 114) and points up.
        const double lx = front + 12 + (hinge - front - 12) * t, ly = 134 - 40 * t;
        path(c,
             "M " + n(lx - 4) + " " + n(ly) + " L " + n(lx - 1) + " " + n(ly - 8) + " L " + n(lx + 3) + " " +
                 n(ly - 1) + " Z",
             Color::hex("#ffffff"), ink, 1.2);
    }
    // The tongue is an open curve with a fill and no stroke, so the fill closes it with a straight
    // lower edge.
    path(c,
         "M " + n(front + 10) + " 110 C " + n(front + 20) + " 104 " + n(front + 30) + " 108 " + n(front + 34) + " 114",
         Color::hex("#e05a70"), nullptr);
}

}  // namespace

// Returns eleven pictures: the five fish, then a swimming and a biting one for each shark.
std::vector<Picture> creatures() {
    // Each fish's canvas is cut to its drawing, a point clear all round.
    auto fish = [](int kind, double w, double h, double dx, double dy, void (*draw)(cairo_t*)) {
        // The closure runs after this call has returned, so it copies the shift and the function
        // pointer; references would dangle.
        return Picture{"fishcatch/fish" + std::to_string(kind) + ".png", w, h, 3, [=](cairo_t* c) {
                           // The shift needs a named object: an unnamed one would be destroyed
                           // before draw(c) runs.
                           At at(c, dx, dy);
                           draw(c);
                       }};
    };
    // Size and shift belong to the drawing's coordinates and must change with them. The tang spans
    // x = 6 to 118, so a shift of -3 puts it at 3 to 115 on a canvas 118 wide. The puffer's top
    // spike reaches y = 0, so it is moved down by 1 instead.
    std::vector<Picture> out = {
        fish(1, 121, 69, -2, -3.7, goldfish), fish(2, 118, 70, -3, -3, tang), fish(3, 121, 61, -2, -4.7, clownfish),
        fish(4, 124, 48, -1, -4.3, koi),      fish(5, 92, 82, -5, 1, puffer),
    };
    for (Shark kind : {Shark::Grey, Shark::Tiger, Shark::Hammerhead}) {
        // The enum's values continue the fish numbers and go into the file names, so Grey gives
        // fish6.png and sharkattk6.png; renumbering the enum renames the files.
        const int k = static_cast<int>(kind);
        // Sharks get no shift, since they are drawn directly in the coordinates of the shared
        // canvas.
        out.push_back({"fishcatch/fish" + std::to_string(k) + ".png", kSharkWidth, kSharkHeight, 2,
                       [kind](cairo_t* c) { sharkBody(c, kind, false); }});
        out.push_back({"fishcatch/sharkattk" + std::to_string(k) + ".png", kSharkWidth, kSharkHeight, 2,
                       [kind](cairo_t* c) { sharkBody(c, kind, true); }});
    }
    return out;
}

}  // namespace fishgame
