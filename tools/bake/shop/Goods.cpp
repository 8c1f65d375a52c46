// Food and medicine as the shop's list shows them, each on a card of its own.
#include <cairo.h>

#include <functional>

#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "shop/Items.h"

using namespace bake;

namespace shop {
namespace {

// Builds the list of food and medicine pictures. goods() pairs each picture's name with a function
// that draws it around the origin, y growing downwards, and goodsPictures() wraps each pair in a
// square card that moves and enlarges the drawing. Nothing is painted while the list is built: the
// cairo calls run when a card's own function is called. Later shapes cover earlier ones, so the
// order of calls within a drawing matters.
constexpr const char* ink = palette::ink;
constexpr double line = weight::object, thin = weight::detail;

// The drawing knows nothing of the card's size or corner; it works in units around (0, 0), and
// goodsPictures() places it.
struct Good {
    const char* name;
    std::function<void(cairo_t*)> draw;
};

// The picture is called last so that it lies over the label. It is given no context, so the
// caller's lambda must capture the one it draws on. The label runs from y -12 to 30, which puts
// its middle at 9, the height at which the fish is drawn.
void can(cairo_t* c, Color label, const std::function<void()>& picture) {
    groundShadow(c, 0, 40, 40, 8);
    box(c, -36, -22, 72, 62, 8, ramp(-22, 40, {"#e8eef2", "#a8b4bc"}), ink, line);
    box(c, -36, -12, 72, 42, 0, label, ink, thin);
    // The lid must follow the body, whose top edge at y -22 it hides. It reaches down to -13, just
    // above the label's start at -12.
    oval(c, 0, -22, 36, 9, ramp(-31, -13, {"#f4f8fa", "#b8c4cc"}), ink, line);
    oval(c, 0, -22, 26, 5, nullptr, Color::hex("#8a969e"), 1.6);
    path(c, "M 12 -24 L 24 -30", nullptr, ink, 3);
    picture();
}

// A new item needs only an entry here, since goodsPictures() walks the whole list and keeps its
// order.
std::vector<Good> goods() {
    return {
        {"shop/food/fish can.png",
         [](cairo_t* c) { can(c, Color::hex("#3f8fd0"), [c] { fish(c, 0, 9, 44, Color::hex("#ffb070")); }); }},
        {"shop/food/chicken.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 38, 44, 8);
             oval(c, 0, 30, 44, 12, Color::hex("#ffffff"), ink, thin);
             path(c, "M 14 -2 L 30 -20 M 30 -20 C 28 -30 40 -34 42 -26 C 50 -28 50 -16 42 -16 C 42 -10 32 -12 30 -20",
                  Color::hex(palette::cream), ink, thin);
             // The meat comes after the bone and covers the shaft's lower end at (14, -2), so the
             // bone seems to stick out of it.
             path(c, "M -34 22 C -46 -10 -14 -36 12 -16 C 26 -4 22 18 4 26 C -10 32 -28 32 -34 22 Z",
                  ramp(-30, 30, {"#f0a860", "#c0702a"}), ink, line);
             path(c, "M -20 0 C -14 -8 -4 -10 4 -6", nullptr, Color::hex("#ffd8a8"), 4);
         }},
        {"shop/food/cheese.png", [](cairo_t* c) { cheese(c, 0, 4, 90); }},
        {"shop/food/catnip.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 40, 34, 7);
             path(c, "M 0 40 C -2 10 2 -10 0 -34", nullptr, Color::hex("#3f7a3a"), 5);
             // Each entry is a leaf's foot on the stem and its turn in degrees: {4, 8, 60} leans
             // right, {-4, -6, -55} left. Only the first names its type, and the rest convert to
             // it.
             for (auto [x, y, turn] :
                  {std::tuple{-4.0, 20.0, -60.0}, {4, 8, 60}, {-4, -6, -55}, {4, -18, 55}, {0, -32, 0}}) {
                 // Made anew on each pass, so that one leaf's turn does not carry over to the
                 // next. The leaf itself is drawn upwards from (0, 0).
                 At a(c, x, y, 1, 0, turn);
                 path(c, "M 0 0 C -12 -10 -12 -30 0 -38 C 12 -30 12 -10 0 0 Z", ramp(-38, 0, {"#a8e07a", "#4f9a44"}),
                      Color::hex("#2a6030"), thin);
                 path(c, "M 0 -4 L 0 -30", nullptr, Color::hex("#2a603090"), 1.5);
             }
         }},
        {"shop/food/milk.png", [](cairo_t* c) { milk(c, 0, 0, 90); }},
        {"shop/food/water.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 40, 30, 7);
             path(c,
                  "M -8 -36 L 8 -36 L 8 -26 C 22 -20 24 -10 24 0 L 24 34 C 24 40 -24 40 -24 34 L -24 0 C -24 -10 -22 "
                  "-20 -8 -26 Z",
                  ramp(-36, 40, {"#e8f8ff", "#8ccbf0"}), ink, line);
             box(c, -10, -46, 20, 12, 3, Color::hex("#3f8fd0"), ink, thin);
             // The lower edge repeats the bottle's own curve from (24, 34) to (-24, 34), so a
             // change to one needs the same change to the other.
             path(c, "M -24 6 C -10 0 10 12 24 6 L 24 34 C 24 40 -24 40 -24 34 Z", Color::hex("#5fb0e8a0"), nullptr);
             path(c, "M 0 -6 C 8 6 8 14 0 16 C -8 14 -8 6 0 -6 Z", Color::hex("#ffffff"), Color::hex("#3f8fd0"), 2);
         }},
        {"shop/food/dry food.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 40, 44, 8);
             path(c, "M -34 -30 L 34 -30 L 40 40 L -40 40 Z", ramp(-30, 40, {"#ffb070", "#ff8a30"}), ink, line);
             path(c, "M -34 -30 L -30 -40 L 30 -40 L 34 -30", Color::hex("#ffc890"), ink, thin);
             path(c, "M -30 -40 L 30 -40", nullptr, ink, 2);
             oval(c, 0, 6, 22, 20, Color::hex(palette::cream), ink, thin);
             for (auto [x, y] : {std::pair{-8.0, 2.0}, {6, -2}, {2, 12}, {-10, 14}, {12, 10}})
                 oval(c, x, y, 5, 4, Color::hex("#a8642e"), ink, 1.2);
         }},
        {"shop/medicine/plaster.png",
         [](cairo_t* c) {
             // Tilts all that follows, so the strip, pad and holes can be laid out as if level.
             At a(c, 0, 0, 1, 0, -30);
             box(c, -46, -15, 92, 30, 15, Color::hex("#f4c89a"), ink, line);
             box(c, -16, -11, 32, 22, 4, Color::hex("#fff0e0"), ink, thin);
             // Two columns of holes at each end, eight in all, clear of the pad, which ends at x
             // -16 and 16.
             for (double x : {-34.0, -26.0, 26.0, 34.0})
                 for (double y : {-5.0, 5.0}) oval(c, x, y, 1.6, 1.6, Color::hex("#c8905a"), nullptr);
         }},
        {"shop/medicine/first aid kit.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 38, 46, 8);
             // Drawn before the case, whose top at y -28 hides the handle's lower edge at -24.
             box(c, -16, -40, 32, 16, 6, nullptr, ink, 6);
             box(c, -44, -28, 88, 66, 10, ramp(-28, 38, {"#ffffff", "#e4e4ea"}), ink, line);
             // The two bars have no outline, so they merge into one cross. Both centre on y 5, as
             // the case does: -18 + 46 / 2, -3 + 16 / 2 and -28 + 66 / 2.
             box(c, -8, -18, 16, 46, 2, Color::hex("#e8404a"), nullptr);
             box(c, -23, -3, 46, 16, 2, Color::hex("#e8404a"), nullptr);
         }},
        {"shop/medicine/syrup.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 40, 30, 7);
             box(c, -26, -18, 52, 58, 10, ramp(-18, 40, {"#d08a5a", "#8a4a2a"}), ink, line);
             box(c, -12, -32, 24, 16, 3, Color::hex("#ffffff"), ink, thin);
             box(c, -22, -4, 44, 28, 4, Color::hex(palette::cream), ink, thin);
             // This cross centres on y 10, the middle of the label: 2 + 16 / 2 and -4 + 28 / 2.
             box(c, -4, 2, 8, 16, 1, Color::hex("#e8404a"), nullptr);
             box(c, -8, 6, 16, 8, 1, Color::hex("#e8404a"), nullptr);
             box(c, 18, -44, 26, 10, 5, Color::hex("#ffffff"), ink, 2);
         }},
        {"shop/medicine/vita drink.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 40, 28, 6);
             path(c, "M -22 -24 L 22 -24 L 18 40 L -18 40 Z", ramp(-24, 40, {"#ffe066", "#ff9f43"}), ink, line);
             box(c, -24, -30, 48, 10, 4, Color::hex("#ffffff"), ink, thin);
             path(c, "M 6 -30 L 14 -52 L 26 -50", nullptr, Color::hex(palette::pink), 5);
             orangeFruit(c, 0, 10, 30);
         }},
        {"shop/medicine/power booster.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 40, 34, 7);
             box(c, -30, -26, 60, 66, 12, ramp(-26, 40, {"#c8b4ff", "#7a5ad0"}), ink, line);
             box(c, -20, -38, 40, 14, 5, Color::hex(palette::gold), ink, thin);
             path(c, "M 6 -16 L -12 10 L 0 10 L -6 32 L 14 2 L 2 2 Z", Color::hex(palette::gold), ink, thin);
         }},
        {"shop/medicine/potion.png",
         [](cairo_t* c) {
             groundShadow(c, 0, 40, 34, 7);
             path(c,
                  "M -8 -40 L 8 -40 L 8 -16 C 30 -8 36 6 36 16 C 36 34 22 42 0 42 C -22 42 -36 34 -36 16 C -36 6 -30 "
                  "-8 -8 -16 Z",
                  ramp(-40, 42, {"#ffe0ee", "#ff7fa0"}), ink, line);
             box(c, -11, -50, 22, 12, 4, Color::hex("#a8642e"), ink, thin);
             // The 5.0 in the first entry makes the radii doubles; a plain 5 would make them
             // integers and cut 3.5 down to 3.
             for (auto [x, y, r] : {std::tuple{-10.0, 16.0, 5.0}, {10, 24, 3.5}, {2, 6, 2.5}})
                 oval(c, x, y, r, r, Color::hex("#ffffffc0"), nullptr);
             sparkle(c, 24, -20, 9, Color::hex(palette::gold));
         }},
    };
}

}  // namespace

std::vector<Picture> goodsPictures() {
    std::vector<Picture> pictures;
    // The lambda copies its Good because the list from goods() is gone once this loop ends, while
    // the card is drawn later.
    for (const Good& good : goods())
        pictures.push_back({good.name, kCard, kCard, 2, [good](cairo_t* c) {
                                // Puts the drawing's origin at (60, 62) and enlarges it by 1.1, so
                                // a shadow at y 40 lands at 62 + 44 = 106 on the 120-point card.
                                At a(c, kCard / 2, kCard / 2 + 2, 1.1);
                                good.draw(c);
                            }});
    return pictures;
}

}  // namespace shop
