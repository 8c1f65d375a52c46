// The shop's frame: the backdrop, the pad behind each page, the header and the pictures of the five pages.
#include <cairo.h>

#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "shop/Items.h"

using namespace bake;

namespace shop {
namespace {

constexpr double kIcon = 100;

// A striped awning over warm wood: a shop front seen from inside.
Picture backdrop(const char* name, double height) {
    return {name, 640, height, 2, [height](cairo_t* c) {
                box(c, 0, 0, 640, height, 0, ramp(0, height, {"#f7d9a8", "#e8b878"}));
                for (int stripe = 0; stripe < 8; ++stripe)
                    box(c, stripe * 80, 0, 40, 150, 0, stripe % 2 ? "#ff9f43" : "#ff7fa0");
                box(c, 0, 0, 640, 150, 0, "#ffffff30");
                for (int scallop = 0; scallop < 16; ++scallop)
                    oval(c, 20 + scallop * 40, 150, 20, 14, scallop % 2 ? palette::cream : palette::pink, palette::ink,
                         2);
                box(c, 0, height - 130, 640, 130, 0, ramp(height - 130, height, {palette::wood, "#7a4520"}));
                path(c, "M 0 " + std::to_string(height - 130) + " L 640 " + std::to_string(height - 130), {},
                     palette::ink, 4);
            }};
}

// A wooden tray lined with deep green felt: the white names over the goods and under the grid's icons read on
// it, and the warm goods stand out. The tray leaves a margin above and below it in the picture; on the shorter
// screens it sits low, so that the felt reaches under the whole of the list, whose last row would otherwise show
// over the rim.
Picture pad(const char* name, double height, double above, double below) {
    return {name, 600, height, 2, [height, above, below](cairo_t* c) {
                const double tray = height - above - below;
                woodPanel(c, 4, above, 592, tray, 30);
                const double inset = 12, h = tray - 2 * inset;
                box(c, 4 + inset, above + inset, 592 - 2 * inset, h, 20, ramp(0, height, {"#2f7d76", "#215e59"}),
                    "#5a2e0c", 3);
                // The felt's shade under the tray's rim.
                box(c, 4 + inset + 3, above + inset + 3, 592 - 2 * inset - 6, h - 6, 17, {}, "#00000030", 6);
            }};
}

Picture icon(const char* name, void (*draw)(cairo_t*)) {
    return {name, kIcon, kIcon, 2, [draw](cairo_t* c) {
                At a(c, kIcon / 2, kIcon / 2);
                draw(c);
            }};
}

void drawer(cairo_t* c) {
    box(c, -40, -34, 80, 72, 8, palette::wood, palette::ink, 3);
    for (double y : {-24.0, 2.0}) {
        box(c, -32, y, 64, 22, 4, "#c98a50", palette::ink, 2);
        oval(c, 0, y + 11, 5, 4, palette::gold, palette::ink, 1.5);
    }
    path(c, "M -34 38 L -34 46 M 34 38 L 34 46", {}, palette::ink, 5);
}

void foodIcon(cairo_t* c) {
    bowl(c, 0, 14, 70, Color::hex(palette::teal));
    fish(c, 4, -22, 40);
}

void medicineIcon(cairo_t* c) {
    box(c, -20, -34, 40, 14, 4, palette::cream, palette::ink, 2.5);
    box(c, -28, -22, 56, 62, 12, "#8fd3f0", palette::ink, 3);
    box(c, -20, -4, 40, 26, 4, palette::cream, palette::ink, 2);
    path(c, "M 0 -1 L 0 19 M -10 9 L 10 9", {}, "#f0524a", 5);
}

void hat(cairo_t* c) {
    oval(c, 0, 22, 44, 12, palette::plum, palette::ink, 3);
    path(c, "M -26 20 C -28 -20 -16 -34 0 -34 C 16 -34 28 -20 26 20 Z", palette::plum, palette::ink, 3);
    path(c, "M -26 8 C -10 14 10 14 26 8 L 26 16 C 10 22 -10 22 -26 16 Z", palette::gold, palette::ink, 2);
    oval(c, 16, -30, 8, 8, palette::pink, palette::ink, 2);
}

void room(cairo_t* c) {
    path(c, "M 0 -40 L -42 -28 L -42 24 L 0 36 Z", "#bfe6dc", palette::ink, 3);
    path(c, "M 0 -40 L 42 -28 L 42 24 L 0 36 Z", "#d6f2e8", palette::ink, 3);
    path(c, "M 0 16 L -42 28 L -42 40 L 42 40 L 42 28 Z", "#ecbb7c", palette::ink, 3);
    box(c, 12, -18, 20, 24, 3, "#9fd8f4", palette::ink, 2);
}

void basket(cairo_t* c) {
    At a(c, 0, 4);
    basketIcon(c);
}

}  // namespace

std::vector<Picture> framePictures() {
    return {
        backdrop("shop/back_pad_ip5.png", 1136),
        backdrop("shop/back_pad.png", 960),
        pad("shop/pad ip5.png", 820, 4, 6),
        pad("shop/pad.png", 704, 16, 4),
        icon("shop/drawer.png", drawer),
        icon("shop/FOOD/food icon.png", foodIcon),
        icon("shop/MEDICINE/medicine bottom.png", medicineIcon),
        icon("shop/hat.png", hat),
        icon("shop/room bottom.png", room),
        icon("shop/basket.png", basket),
        {"shop/shop text.png", 200, 80, 2,
         [](cairo_t* c) {
             text(c, "Shop", 100, 60,
                  {.size = 56, .fill = palette::cream, .line = palette::ink, .lineWidth = 6, .align = 0.5});
         }},
        {"shop/coin at top.png", 70, 70, 2, [](cairo_t* c) { coin(c, 35, 35, 30); }},
        // The coin after a reward's amount, which rises from the middle of the screen and beside a popup's reward.
        {"shop/coin graphic at bottom.png", 32, 32, 2, [](cairo_t* c) { coin(c, 16, 16, 14); }},
    };
}

}  // namespace shop
