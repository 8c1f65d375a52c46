// The photo dialog's pictures: the white card that frames the photo, the paper plane whose height sets the share
// buttons' height, and the like button.
#include <vector>

#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"

using namespace bake;

namespace {

const Color ink = Color::hex(palette::ink);

// The card has the design screen's shape plus a margin of 20 points all round, which the photo leaves white,
// and is just tall enough for the share row below it to stay on screen.
constexpr double kMargin = 20;
constexpr double kShareHeight = 72;

double cardHeight(bool tall) {
    return tall ? 925 : 788;
}
double cardWidth(bool tall) {
    const double photoHeight = cardHeight(tall) - 2 * kMargin;
    return 2 * kMargin + photoHeight * 640 / (tall ? 1136 : 960);
}

void card(cairo_t* c, double w, double h) {
    box(c, 1.5, 1.5, w - 3, h - 3, 14, ramp(0, h, {"#ffffff", "#f7f1e8"}), ink, weight::detail);
    // A faint line where the photo's edge will lie, so the margin reads as a mount.
    box(c, kMargin - 5, kMargin - 5, w - 2 * kMargin + 10, h - 2 * kMargin + 10, 6, {}, "#e6d8c480", 2);
}

// A cream paper plane on a teal disc, the same round button as the other share buttons.
void send(cairo_t* c) {
    const double r = kShareHeight / 2;
    shadow(c, 2, 0, 2, Color{0.2, 0.1, 0, 0.3}, [&] { oval(c, r, r, r - 4, r - 4, "#000000"); });
    oval(c, r, r, r - 4, r - 4, ramp(4, 2 * r, {Color::hex(palette::teal).shade(0.2), Color::hex(palette::teal)}), ink,
         weight::object);
    At at(c, r, r);
    path(c, "M -18 2 L 18 -14 L 8 16 L 0 6 Z", Color::hex(palette::cream), ink, weight::detail);
    path(c, "M 0 6 L 18 -14", nullptr, ink, 2);
}

constexpr double kLikeW = 168;

// A pink pill with a heart and the word, as tall as the share buttons beside it.
void like(cairo_t* c) {
    button(c, 4, 4, kLikeW - 8, kShareHeight - 12, Color::hex(palette::pink));
    heart(c, 38, 34, 15, Color::hex(palette::cream));
    text(c, "Like", 106, 46, {.size = 32, .fill = palette::cream, .line = palette::ink, .lineWidth = 5, .align = 0.5});
}

}  // namespace

namespace bake::dialogs {

std::vector<Picture> snapshotPictures(bool tall) {
    const double w = cardWidth(tall), h = cardHeight(tall);
    return {
        {"whitebg.png", w, h, 2, [w, h](cairo_t* c) { card(c, w, h); }},
        {"send.png", kShareHeight, kShareHeight, 2, send},
        {"like.png", kLikeW, kShareHeight, 2, like},
    };
}

}  // namespace bake::dialogs
