// The bottom menu's buttons and the things in its drop-down menus: foods, grooming tools, medicines, the
// actions and the places. Every button is a candy button of its menu's colour with its own icon; the pressed
// look sinks onto its lip, the disabled one is grey.
#include <cmath>

#include "HomePictures.h"
#include "kit/Props.h"

using namespace bake;

namespace {

using Icon = std::function<void(cairo_t*)>;
// These two stand wherever a Source is wanted, as fill or as outline: the cream fills the bone in
// drumstick, while the ink outlines nearly every icon here.
const Source kCream = palette::cream;
const Source kInk = palette::ink;
constexpr double kLine = 3.5;

// Icons, about 70 points across, around (0, 0).
void can(cairo_t* c) {
    // Painted from back to front: the lid comes last because its ellipse, centred on the body's
    // top edge at y -22 and 6 high each way, has to cover that straight edge.
    box(c, -24, -22, 48, 48, 8, ramp(-22, 26, {"#d8e2ea", "#9aa8b4"}), kInk, kLine);
    box(c, -24, -10, 48, 22, 2, palette::teal, kInk, 3);
    fish(c, 0, 1, 30, Color::hex(palette::cream));
    oval(c, 0, -22, 24, 6, "#eef3f6", kInk, 3);
}
void drumstick(cairo_t* c) {
    // The bone is stroked twice along one line: 7 points of ink, then 3 of cream, which leaves 2
    // points of ink showing on either side. The meat comes after both and hides the end at (-6,
    // 10).
    path(c, "M -6 10 L 18 30 M 18 30 L 28 26 M 18 30 L 22 38", nullptr, kInk, 7);
    path(c, "M -6 10 L 18 30", nullptr, kCream, 3);
    path(c, "M -30 -10 C -30 -34 2 -40 10 -20 C 16 -6 8 12 -8 14 C -22 16 -30 4 -30 -10 Z",
         ramp(-36, 14, {"#f2b060", "#c8742e"}), kInk, kLine);
    path(c, "M -20 -20 C -16 -26 -8 -28 -2 -26", nullptr, "#ffffff80", 3);
}
void cheeseIcon(cairo_t* c) {
    cheese(c, 0, 0, 64);
}
void catnip(cairo_t* c) {
    path(c, "M 0 30 C 0 10 2 -10 0 -30", nullptr, "#3f7a3a", 4);
    // Pairs of leaves leave the stem at y 18, 0 and -18; the blossom is drawn after them and
    // covers the stem's tip at -30.
    for (int i = 0; i < 3; ++i) {
        const double y = 18 - i * 18;
        for (int side : {-1, 1}) {
            At leaf(c, 0, y, side, 1, -20 * side);
            path(c, "M 0 0 C 8 -12 22 -12 28 -4 C 22 6 8 6 0 0 Z", ramp(-12, 6, {"#9ee07a", "#4ea048"}), "#2a6030", 3);
        }
    }
    oval(c, 0, -32, 6, 6, palette::plum, kInk, 2.5);
}
void dryFood(cairo_t* c) {
    bowl(c, 0, 6, 72, Color::hex(palette::orange));
}
void drinkIcon(cairo_t* c) {
    path(c, "M -20 -24 L 20 -24 L 16 28 L -16 28 Z", "#ffffffa0", kInk, kLine);
    path(c, "M -18 -4 L 18 -4 L 16 28 L -16 28 Z", ramp(-4, 28, {"#8fd0f4", "#4aa0d8"}));
    // The outline is stroked a second time because the drink shares the glass's two lower corners,
    // and its fill has just covered the inner half of the first stroke there.
    path(c, "M -20 -24 L 20 -24 L 16 28 L -16 28 Z", nullptr, kInk, kLine);
    path(c, "M 6 -24 L 14 -38 L 24 -38", nullptr, palette::pink, 5);
}
void milkIcon(cairo_t* c) {
    milk(c, 0, 0, 66);
}
void water(cairo_t* c) {
    path(c, "M 0 -34 C 12 -16 24 -2 24 12 C 24 26 12 34 0 34 C -12 34 -24 26 -24 12 C -24 -2 -12 -16 0 -34 Z",
         ramp(-34, 34, {"#bfe8ff", "#3a98e0"}), kInk, kLine);
    path(c, "M -12 8 C -12 18 -6 24 2 24", nullptr, "#ffffffb0", 4);
}
void brush(cairo_t* c) {
    box(c, -30, -6, 60, 22, 10, ramp(-6, 16, {"#f5a86c", "#c8742e"}), kInk, kLine);
    // Seven bristles, from -24 to 24, start at y 16, the lower edge of the brush's back.
    // std::to_string writes a double with six decimals, so the path reads "M -24.000000 16" and so
    // on.
    for (double x = -24; x <= 24; x += 8)
        path(c, "M " + std::to_string(x) + " 16 L " + std::to_string(x) + " 30", nullptr, kInk, 3);
    box(c, 22, -20, 12, 30, 5, palette::cream, kInk, 3);
}
void comb(cairo_t* c) {
    box(c, -32, -22, 64, 16, 6, ramp(-22, -6, {"#ff9fbe", palette::pink}), kInk, kLine);
    // The step of 7.4 gives eight teeth, at -26, -18.6 and on to 25.8, with 2.9 points between
    // neighbours. They begin at y -8, two points above the bar's lower edge at -6, so that no gap
    // opens between bar and tooth.
    for (double x = -26; x <= 26; x += 7.4) box(c, x - 2, -8, 4.5, 30, 2, palette::pink, kInk, 2.5);
}
void soap(cairo_t* c) {
    box(c, -28, -4, 46, 28, 10, ramp(-4, 24, {"#c8f0ff", "#7cc8f4"}), kInk, kLine);
    // Only the first bubble spells out std::tuple; the bare braces after it take their type from
    // that one, so it has to stay in front with its doubles. The highlight scales with the bubble:
    // for radius 11 it sits 3.85 points up and to the left, with a radius of 2.75.
    for (const auto& [x, y, r] : {std::tuple{14.0, -18.0, 11.0}, {-8.0, -22.0, 8.0}, {26.0, 2.0, 7.0}}) {
        oval(c, x, y, r, r, "#ffffff90", kInk, 2.5);
        oval(c, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.25, "#ffffff");
    }
}
void crossBottle(cairo_t* c) {
    box(c, -20, -22, 40, 52, 10, ramp(-22, 30, {"#ffffff", "#dfe8ee"}), kInk, kLine);
    box(c, -12, -34, 24, 14, 4, palette::teal, kInk, 3);
    path(c, "M 0 -6 L 0 18 M -12 6 L 12 6", nullptr, "#f0524a", 8);
}
// The six remedies look as they do on the shop's shelf, a little smaller.
void plaster(cairo_t* c) {
    // The remedies are drawn large and then shrunk by 0.76 to 0.8, which is why their outline is
    // 4.5 wide here: 4.5 * 0.78 is 3.51, about the kLine of the icons drawn at full size.
    At turn(c, 0, 0, 0.78, 0, -30);
    box(c, -46, -15, 92, 30, 15, "#f4c89a", kInk, 4.5);
    box(c, -16, -11, 32, 22, 4, "#fff0e0", kInk, 3);
    for (double x : {-34.0, -26.0, 26.0, 34.0})
        for (double y : {-5.0, 5.0}) oval(c, x, y, 1.8, 1.8, "#c8905a");
}
void syrup(cairo_t* c) {
    At small(c, 0, 4, 0.8);
    box(c, -26, -18, 52, 58, 10, ramp(-18, 40, {"#d08a5a", "#8a4a2a"}), kInk, 4.5);
    box(c, -12, -32, 24, 16, 3, "#ffffff", kInk, 3);
    box(c, -22, -4, 44, 28, 4, palette::cream, kInk, 3);
    // Both bars of the cross are centred on (0, 10), the middle of the label above, so label and
    // bars have to be moved together.
    box(c, -4, 2, 8, 16, 1, "#e8404a");
    box(c, -8, 6, 16, 8, 1, "#e8404a");
}
void potion(cairo_t* c) {
    At small(c, 0, 4, 0.76);
    path(c,
         "M -8 -40 L 8 -40 L 8 -16 C 30 -8 36 6 36 16 C 36 34 22 42 0 42 C -22 42 -36 34 -36 16 C -36 6 -30 -8 -8 -16 "
         "Z",
         ramp(-40, 42, {"#ffe0ee", "#ff7fa0"}), kInk, 4.5);
    box(c, -11, -50, 22, 12, 4, "#a8642e", kInk, 3);
    for (auto [x, y, r] : {std::tuple{-10.0, 16.0, 5.0}, {10.0, 24.0, 3.5}, {2.0, 6.0, 2.5}})
        oval(c, x, y, r, r, "#ffffffc0");
    sparkle(c, 24, -20, 9, Color::hex(palette::gold));
}
void booster(cairo_t* c) {
    At small(c, 0, 2, 0.78);
    box(c, -30, -26, 60, 66, 12, ramp(-26, 40, {"#c8b4ff", "#7a5ad0"}), kInk, 4.5);
    box(c, -20, -38, 40, 14, 5, palette::gold, kInk, 3);
    path(c, "M 6 -16 L -12 10 L 0 10 L -6 32 L 14 2 L 2 2 Z", palette::gold, kInk, 3);
}
void vitaDrink(cairo_t* c) {
    At small(c, 0, 4, 0.76);
    path(c, "M -22 -24 L 22 -24 L 18 40 L -18 40 Z", ramp(-24, 40, {"#ffe066", "#ff9f43"}), kInk, 4.5);
    box(c, -24, -30, 48, 10, 4, "#ffffff", kInk, 3);
    path(c, "M 6 -30 L 14 -52 L 26 -50", nullptr, palette::pink, 5);
    orangeFruit(c, 0, 10, 30);
}
void firstAid(cairo_t* c) {
    At small(c, 0, 2, 0.76);
    // The handle has no fill and goes first: it reaches down to y -24, and the case, whose top is
    // at -28, hides its lower edge.
    box(c, -16, -40, 32, 16, 6, nullptr, kInk, 6);
    box(c, -44, -28, 88, 66, 10, ramp(-28, 38, {"#ffffff", "#e4e4ea"}), kInk, 4.5);
    box(c, -8, -18, 16, 46, 2, "#e8404a");
    box(c, -23, -3, 46, 16, 2, "#e8404a");
}
void gear(cairo_t* c) {
    star(c, 0, 0, 32, 24, 8, ramp(-32, 32, {"#f4f4f4", "#b8c4cc"}), kInk, kLine);
    oval(c, 0, 0, 10, 10, palette::plum, kInk, 3);
}
void trophy(cairo_t* c) {
    // The handles precede the cup so that its fill overlaps their upper ends. Each is an ink
    // stroke with a thinner gold one on top, as with the bone in drumstick.
    for (int side : {-1, 1}) {
        At mirror(c, 0, 0, side, 1);
        path(c, "M 20 -20 C 36 -20 34 2 16 4", nullptr, kInk, 7);
        path(c, "M 20 -20 C 36 -20 34 2 16 4", nullptr, palette::gold, 3);
    }
    path(c, "M -22 -28 L 22 -28 C 22 0 12 10 0 10 C -12 10 -22 0 -22 -28 Z", ramp(-28, 10, {"#ffe98a", "#f5a81c"}),
         kInk, kLine);
    box(c, -6, 8, 12, 12, 2, "#f5a81c", kInk, 3);
    box(c, -18, 20, 36, 10, 4, "#a8642e", kInk, 3);
    star(c, 0, -12, 8, 4, 5, "#ffffff");
}
void gamepad(cairo_t* c) {
    path(c,
         "M -34 -10 C -34 -22 -22 -24 -12 -20 L 12 -20 C 22 -24 34 -22 34 -10 L 36 18 C 36 30 24 30 18 20 "
         "L 10 12 L -10 12 L -18 20 C -24 30 -36 30 -36 18 Z",
         ramp(-24, 30, {"#ffffff", "#dcd2f4"}), kInk, kLine);
    path(c, "M -20 -8 L -20 8 M -28 0 L -12 0", nullptr, kInk, 5);
    oval(c, 16, -6, 5, 5, palette::pink, kInk, 2);
    oval(c, 24, 4, 5, 5, palette::teal, kInk, 2);
}
void house(cairo_t* c) {
    box(c, -24, -6, 48, 36, 4, palette::cream, kInk, kLine);
    // The roof follows the walls: its base at y -4 hides their top edge at -6, and its eaves reach
    // 10 points past them on both sides.
    path(c, "M -34 -4 L 0 -32 L 34 -4 Z", "#f0524a", kInk, kLine);
    box(c, -8, 10, 16, 20, 3, "#a8642e", kInk, 3);
}
void gardenIcon(cairo_t* c) {
    path(c, "M 0 30 L 0 -4", nullptr, "#3f7a3a", 5);
    path(c, "M 0 16 C 10 4 22 8 24 12 C 16 20 6 20 0 16 Z", palette::green, "#2a6030", 2.5);
    flower(c, 0, -12, 10, Color::hex(palette::pink));
    // The ground is stroked last so that it covers the foot of the stem, which ends on the same
    // line, y 30.
    path(c, "M -30 30 L 30 30", nullptr, "#8a5a2e", 6);
}
void fieldIcon(cairo_t* c) {
    oval(c, 14, -14, 14, 14, palette::gold, "#d89a20", 3);
    path(c, "M -36 30 C -20 4 14 2 36 16 L 36 30 Z", ramp(0, 30, {"#9ee07a", "#4ea048"}), "#2a6030", 3);
    grassTuft(c, -12, 26, 0.7, Color::hex("#3f7a3a"));
}
void lakeIcon(cairo_t* c) {
    oval(c, 0, 8, 34, 20, ramp(-12, 28, {"#8fd0f4", "#3a88c8"}), kInk, kLine);
    // The control points lie 6 above and then 6 below the line, which makes one crest and one
    // trough: for y 2 the curve runs from (-16, 2) by (-8, -4) and (0, 8) to (8, 2).
    for (double y : {2.0, 14.0})
        path(c,
             "M -16 " + std::to_string(y) + " C -8 " + std::to_string(y - 6) + " 0 " + std::to_string(y + 6) + " 8 " +
                 std::to_string(y),
             nullptr, "#ffffffb0", 3);
    fish(c, 12, -22, 22, Color::hex(palette::orange));
}
void roadIcon(cairo_t* c) {
    path(c, "M -10 -32 L 10 -32 L 32 30 L -32 30 Z", ramp(-32, 30, {"#9aa0a8", "#5a6068"}), kInk, kLine);
    // The gaps between the dashes grow from 9 to 11 points towards the wide end of the road, which
    // helps it to look nearer.
    for (double y : {-22.0, -4.0, 16.0}) box(c, -2.5, y, 5, 9, 2, palette::gold);
}
void forestIcon(cairo_t* c) {
    pine(c, -12, 30, 0.5, Color::hex("#4ea048"));
    pine(c, 14, 30, 0.62, Color::hex("#3f8a40"));
}
void townIcon(cairo_t* c) {
    box(c, -32, -10, 24, 40, 3, "#f5c89a", kInk, 3);
    box(c, -6, -30, 22, 60, 3, "#c8d8f0", kInk, 3);
    box(c, 16, -4, 18, 34, 3, "#ffb0a0", kInk, 3);
    // Windows stop before y 24 so that the lowest stays inside its wall, which ends at 30: the
    // tower's four start at -24, -12, 0 and 12, the left house's three at -2, 10 and 22.
    for (double y = -24; y < 24; y += 12) box(c, 0, y, 10, 6, 1, palette::gold);
    for (double y = -2; y < 24; y += 12) box(c, -26, y, 12, 6, 1, palette::gold);
}

// Three looks of one button: normal, pressed and disabled.
void looks(std::vector<Picture>& out, const std::string& normal, const std::string& pressed,
           const std::string& disabled, double w, double h, const char* color, Icon icon) {
    const Color base = Color::hex(color);
    // draw makes one painter for each look. The painters outlive this call inside the returned
    // pictures, so both outer lambdas copy size, colour and icon; only the innermost captures by
    // reference, to the context and icon of the drawing then under way.
    auto draw = [=](Press press) { return [=](cairo_t* c) { button(c, 2, 2, w, h, base, press, [&] { icon(c); }); }; };
    // The canvas leaves 2 points around the button and room for its lip below: an item of 96 gets
    // a canvas 100 wide. muted repeats this sum, and the two must agree for a thing's two looks to
    // have the same size.
    const double cw = w + 4, ch = h + 4 + buttonLip;
    out.push_back({normal, cw, ch, 2, draw(Press::Up)});
    // An empty name means that the look is not wanted; the normal one is added in any case.
    if (!pressed.empty()) out.push_back({pressed, cw, ch, 2, draw(Press::Down)});
    if (!disabled.empty()) out.push_back({disabled, cw, ch, 2, draw(Press::Disabled)});
}

// The pressed look of a thing in a menu, which the menus also show when the thing is out or the place is still
// locked: sunk onto its lip, its colours drained and dimmed, so that it reads as not to be had.
Picture muted(const std::string& name, double w, double h, const char* color, Icon icon) {
    const Color base = Color::hex(color);
    return {name, w + 4, h + 4 + buttonLip, 2, [=](cairo_t* c) {
                // The button is drawn into a group of its own first, because its finished shape is
                // needed three times: once as the picture and twice as the mask for the tints.
                cairo_push_group(c);
                button(c, 2, 2, w, h, base, Press::Down, [&] { icon(c); });
                cairo_pattern_t* drawn = cairo_pop_group(c);
                cairo_set_source(c, drawn);
                cairo_paint(c);
                cairo_save(c);
                // This operator takes the saturation of the source and keeps the hue and lightness
                // beneath. Grey has none, so at an alpha of 0.75 about three quarters of the
                // colour goes. Masking with the button keeps the clear canvas around it untouched.
                cairo_set_operator(c, CAIRO_OPERATOR_HSL_SATURATION);
                cairo_set_source_rgba(c, 0.5, 0.5, 0.5, 0.75);
                cairo_mask(c, drawn);
                // The operator has to go back to plain painting before the dimming, or the brown
                // would alter only the saturation again. At an alpha of 0.22 an opaque white
                // pixel's red falls from 1 to 0.78 + 0.22 * 0.32, about 0.85.
                cairo_set_operator(c, CAIRO_OPERATOR_OVER);
                cairo_set_source_rgba(c, 0.32, 0.27, 0.24, 0.22);
                cairo_mask(c, drawn);
                cairo_restore(c);
                // Popping the group handed over a reference that has to be released here. The
                // context holds its own through cairo_set_source, so the pattern remains valid as
                // its source.
                cairo_pattern_destroy(drawn);
            }};
}

// "name.png" normal and "name1.png" pressed. An opener's pressed look shows its menu open; a thing's is muted,
// since the menus also show it when the thing is out or the place still locked.
enum class Kind { Opener, Thing };
// Adds exactly two pictures, the normal one first. "canned", an opener, gets both from looks;
// "milk" gets milk.png from looks and milk1.png from muted.
void pair(std::vector<Picture>& out, const std::string& base, double size, const char* color, Icon icon,
          Kind kind = Kind::Thing) {
    if (kind == Kind::Opener) return looks(out, base + ".png", base + "1.png", "", size, size, color, icon);
    looks(out, base + ".png", "", "", size, size, color, icon);
    out.push_back(muted(base + "1.png", size, size, color, icon));
}

}  // namespace

namespace home {

// Builds the whole list afresh at each call. The shared sheet and the loose files both start from
// it and divide it with isSheetFrame, so each picture ends up in one of the two. Names have to be
// unique, since pack throws when two frames of a sheet share one.
std::vector<Picture> menuPictures() {
    std::vector<Picture> out;
    // The bottom row, as wide as five buttons and their padding across 640 points.
    struct Bottom {
        const char* base;
        const char* color;
        void (*icon)(cairo_t*);
    };
    for (const Bottom& b : {Bottom{"food", palette::orange, fishIcon}, Bottom{"pet", palette::pink, pawIcon},
                            Bottom{"shop", palette::teal, basketIcon}, Bottom{"place", palette::green, pinIcon},
                            Bottom{"actions", palette::plum, starIcon}})
        looks(out, std::string(b.base) + ".png", std::string(b.base) + "1.png", "", kBottomButtonW, kBottomButtonH,
              b.color, [icon = b.icon](cairo_t* c) { icon(c); });

    struct Thing {
        const char* base;
        const char* color;
        Icon icon;
        // Entries that leave out the kind become things, as dryfood does although it has the
        // openers' deeper orange; the kind decides the pressed look, not the colour.
        Kind kind = Kind::Thing;
    };
    const Thing foods[] = {
        {"canned", palette::orange, can, Kind::Opener},
        {"snacks", palette::orange, cheeseIcon, Kind::Opener},
        {"dryfood", palette::orange, dryFood},
        {"drink", palette::orange, drinkIcon, Kind::Opener},
        {"fish can", "#ffc078", can},
        {"chicken", "#ffc078", drumstick},
        {"cheese", "#ffc078", cheeseIcon},
        {"catnip", "#ffc078", catnip},
        {"milk", "#ffc078", milkIcon},
        {"water", "#ffc078", water},
        {"groom", palette::pink, brush, Kind::Opener},
        {"comb", "#ffb0c8", comb},
        {"wash", "#ffb0c8", soap},
        {"setup", palette::plum, gear, Kind::Opener},
        {"levels", palette::plum, trophy, Kind::Opener},
    };
    for (const Thing& t : foods) pair(out, t.base, kItemSize, t.color, t.icon, t.kind);
    // The numbered names do not fit pair, which would append its 1 to the whole base, so looks is
    // called directly. The pressed look therefore keeps its full colour, like an opener's.
    looks(out, "games0001.png", "games0002.png", "", kItemSize, kItemSize, palette::plum, gamepad);

    // Medicine: the opener, then the three remedies of the sheet and the three of their own files.
    looks(out, "medicine20001.png", "medicine20002.png", "", kItemSize, kItemSize, palette::pink, crossBottle);
    // The order sets the file numbers: plaster is 20003 and 20006, syrup 20004 and 20007, potion
    // 20005 and 20008. The two runs touch, so a fourth entry with the same sums would use 20006
    // twice.
    const Icon remedies[] = {plaster, syrup, potion};
    for (int i = 0; i < 3; ++i) {
        looks(out, "medicine2000" + std::to_string(3 + i) + ".png", "", "", kItemSize, kItemSize, "#ffb0c8",
              remedies[i]);
        out.push_back(
            muted("medicine2000" + std::to_string(6 + i) + ".png", kItemSize, kItemSize, "#ffb0c8", remedies[i]));
    }
    struct Remedy {
        const char* name;
        Icon icon;
    };
    for (const Remedy& r :
         {Remedy{"power booster", booster}, Remedy{"vita drink", vitaDrink}, Remedy{"first aid kit", firstAid}}) {
        // The folder must match the prefix that isSheetFrame tests; it is what keeps these six
        // pictures out of the sheet and has them written as files.
        const std::string file = std::string("medicine_buttons/") + r.name;
        // Unlike the remedies of the sheet, these use the button's own disabled look for their
        // second picture rather than muted.
        looks(out, file + ".png", "", file + " bw.png", kItemSize, kItemSize, "#ffb0c8", r.icon);
    }

    const Thing places[] = {
        {"home", palette::green, house},      {"garden", palette::green, gardenIcon},
        {"field", palette::green, fieldIcon}, {"lake", palette::green, lakeIcon},
        {"road", palette::green, roadIcon},   {"forest", palette::green, forestIcon},
        {"town", palette::green, townIcon},
    };
    // No place names a kind, so each gets a muted second picture, such as lake1.png beside
    // lake.png.
    for (const Thing& t : places) pair(out, t.base, kItemSize, t.color, t.icon);
    return out;
}

}  // namespace home
