// The shop list's buttons, separator and backings, and the room offer's picture.
#include <cairo.h>

#include <string>

#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "shop/Items.h"

using namespace bake;

namespace shop {
namespace {

// A cell is 140 units high; the buy button stands alone in its middle, the use button above a side button.
// Centred 537.6 units across a 640-unit cell, they end inside the pad's felt on every screen.
constexpr double kBuyW = 132, kBuyH = 64;
constexpr double kUseW = 130, kUseH = 46;
constexpr double kSideW = 130, kSideH = 44;

TextStyle label(double size, const char* fill = palette::cream) {
    return {.size = size, .fill = fill, .line = palette::ink, .lineWidth = 4, .align = 0.5};
}

// A little room corner seen from inside: the lit wall, or the lit spot in front of or behind on it, says
// where the thing hangs or stands.
void sideDiagram(cairo_t* c, bool left, bool right, int depth) {
    const Color lit = Color::hex(palette::gold), plain = Color::hex("#fff6e8");
    path(c, "M 0 -14 L -18 -10 L -18 12 L 0 8 Z", left ? lit : plain, palette::ink, 1.8);
    path(c, "M 0 -14 L 18 -10 L 18 12 L 0 8 Z", right ? lit : plain, palette::ink, 1.8);
    if (depth != 0) {
        const double x = (left ? -1 : 1) * (depth > 0 ? 13 : 6);
        oval(c, x, 9 + (depth > 0 ? 3 : 0), 3.6, 3.6, palette::pink, palette::ink, 1.4);
    }
}

Picture sideButton(const std::string& name, const char* caption, bool left, bool right, int depth) {
    return {name, kSideW, kSideH + buttonLip, 2, [=](cairo_t* c) {
                button(c, 2, 2, kSideW - 4, kSideH - 4, Color::hex(palette::plum), Press::Up, [&] {
                    {
                        At d(c, -37, -1);
                        sideDiagram(c, left, right, depth);
                    }
                    text(c, caption, 17, 8, label(19));
                });
            }};
}

void coinText(cairo_t* c, const char* word) {
    coin(c, -34, 0, 13);
    text(c, word, 14, 10, label(28));
}

void roomIcon(cairo_t* c) {
    At a(c, kCard / 2, kCard / 2);
    path(c, "M 0 -44 L -50 -30 L -50 30 L 0 44 Z", "#bfe6dc", palette::ink, 3);
    path(c, "M 0 -44 L 50 -30 L 50 30 L 0 44 Z", "#d6f2e8", palette::ink, 3);
    path(c, "M 0 20 L -50 34 L -50 48 L 50 48 L 50 34 Z", "#ecbb7c", palette::ink, 3);
    box(c, 14, -22, 24, 28, 3, "#9fd8f4", palette::ink, 2);
    path(c, "M -16 24 L -16 -10 L -36 -4 L -36 30 Z", palette::wood, palette::ink, 2);
    oval(c, -20, 10, 2, 2, palette::gold);
    oval(c, 0, 40, 22, 6, "#f7a8a0", "#b8605c", 2);
    // A plus: another room.
    oval(c, 40, -40, 15, 15, palette::green, palette::ink, 3);
    path(c, "M 40 -48 L 40 -32 M 32 -40 L 48 -40", nullptr, palette::cream, 4);
}

}  // namespace

std::vector<Picture> controlPictures() {
    std::vector<Picture> pictures = {
        {"shop/buy btn.png", kBuyW, kBuyH + buttonLip, 2,
         [](cairo_t* c) {
             button(c, 2, 2, kBuyW - 4, kBuyH - 4, Color::hex(palette::green), Press::Up, [c] { coinText(c, "Buy"); });
         }},
        {"shop/buy btn_gray.png", kBuyW, kBuyH + buttonLip, 2,
         [](cairo_t* c) {
             button(c, 2, 2, kBuyW - 4, kBuyH - 4, Color::hex(palette::green), Press::Disabled,
                    [c] { coinText(c, "Buy"); });
         }},
        // Lit with a tick while the thing is in use; plain, with an invitation, while it is not.
        {"shop/equip btn.png", kUseW, kUseH + buttonLip, 2,
         [](cairo_t* c) {
             button(c, 2, 2, kUseW - 4, kUseH - 4, Color::hex(palette::teal), Press::Up, [c] {
                 path(c, "M -44 0 L -36 8 L -22 -8", nullptr, palette::ink, 8);
                 path(c, "M -44 0 L -36 8 L -22 -8", nullptr, palette::gold, 4.5);
                 text(c, "In use", 14, 8, label(22));
             });
         }},
        {"shop/equip btn off.png", kUseW, kUseH + buttonLip, 2,
         [](cairo_t* c) {
             button(c, 2, 2, kUseW - 4, kUseH - 4, Color::hex(palette::orange), Press::Up,
                    [c] { text(c, "Use", 0, 9, label(26)); });
         }},
        sideButton("shop/left btn.png", "Left", true, false, 0),
        sideButton("shop/right btn.png", "Right", false, true, 0),
        sideButton("shop/both_btn.png", "Both", true, true, 0),
        sideButton("shop/L front btn.png", "L front", true, false, 1),
        sideButton("shop/R front btn.png", "R front", false, true, 1),
        sideButton("shop/L back btn.png", "L back", true, false, -1),
        sideButton("shop/R back btn.png", "R back", false, true, -1),
        {"shop/line.png", 600, 6, 2,
         [](cairo_t* c) {
             box(c, 0, 1.5, 600, 3, 1.5,
                 ramp(0, 0, 600, 0,
                      {Color::hex("#a8642e00"), Color::hex("#a8642eb0"), Color::hex("#a8642eb0"),
                       Color::hex("#a8642e00")}));
         }},
        {"shop/empty_icon.png", kCard, kCard, 2,
         [](cairo_t* c) {
             box(c, 4, 6, kCard - 8, kCard - 8, 26, "#00000026");
             box(c, 4, 3, kCard - 8, kCard - 8, 26, ramp(3, kCard, {"#fffaf0", "#ffe9c4"}), palette::ink, 3);
         }},
        {"shop/room icon.png", kCard, kCard, 2, roomIcon},
    };
    return pictures;
}

}  // namespace shop
