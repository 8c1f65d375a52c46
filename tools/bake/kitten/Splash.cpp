// The two pictures of the loading scene: the kitten waits on a sunny meadow while the game loads, then
// greets the player. Each is stretched to fill the window, so what matters stays clear of the edges.
#include <cmath>
#include <numbers>

#include "Bake.h"
#include "Rig.h"
#include "kit/Coat.h"
#include "kit/Draw.h"

namespace {

using namespace bake;

// The hill paths, flowers, paw prints and hearts below use literal x positions meant for this
// width, so a change here must be carried into them too.
constexpr double kWidth = 640;
// An orange tabby with green eyes: the coat of the picture book's cover.
constexpr bake::Coat kFur = bake::kCoats[9], kEyes = bake::kCoats[1];

// Draws the kitten centred on x with the bottom of its canvas at `feet`. It gets a layer of its
// own because the recolour works on a whole surface, and on the shared picture it would also reach
// the green meadow.
void cat(cairo_t* c, double x, double feet, double scale, const kitten::Pose& pose) {
    // Two pixels to a point, rounded up so that no part row or column is lost: a scale of 0.46
    // gives 184 x 198, the height coming from 197.8.
    const int w = int(std::ceil(kitten::kCanvasWidth * scale * 2)),
              h = int(std::ceil(kitten::kCanvasHeight * scale * 2));
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* lc = cairo_create(layer);
    cairo_scale(lc, scale * 2, scale * 2);
    kitten::draw(lc, pose);
    cairo_destroy(lc);
    bake::recolour(layer, kFur, kEyes);
    // Painted before the layer, so that the shadow lies beneath the paws.
    groundShadow(c, x, feet - 4 * scale, 70 * scale, 12 * scale, 0.22);
    cairo_save(c);
    // The move comes before the halving, so its offsets are in points: at x 320 and scale 2.1 the
    // left edge falls at 320 - 210 = 110. The halving then undoes the layer's double size.
    cairo_translate(c, x - kitten::kCanvasWidth * scale / 2, feet - kitten::kCanvasHeight * scale);
    cairo_scale(c, 0.5, 0.5);
    cairo_set_source_surface(c, layer, 0, 0);
    cairo_paint(c);
    cairo_restore(c);
    cairo_surface_destroy(layer);
}

void pawPrint(cairo_t* c, double x, double y, double size, double turn, Color colour) {
    At at(c, x, y, size, 0, turn);
    oval(c, 0, 4, 9, 7.5, colour);
    // The first pair names its type so that the bare ones after it can take it. With y down, the
    // two middle toes sit higher, at -11 against -6.
    for (auto [px, py] : {std::pair{-10.0, -6.0}, {-3.5, -11.0}, {3.5, -11.0}, {10.0, -6.0}})
        oval(c, px, py, 3.4, 4.2, colour);
}

void heart(cairo_t* c, double x, double y, double size, double turn) {
    At at(c, x, y, size, 0, turn);
    // The outline runs from the point at the bottom up the left lobe, through the notch at (0, -9)
    // and down the right.
    path(c, "M 0 8 C -14 -2 -12 -14 -5 -14 C -2 -14 0 -11 0 -9 C 0 -11 2 -14 5 -14 C 12 -14 14 -2 0 8 Z",
         ramp(-14, 8, {"#ffa8c0", palette::pink}), palette::ink, 1.6);
}

// Sky, sunrays, far hills, the meadow and a few flowers; `height` is 1136 or 960 points.
void meadow(cairo_t* c, double height) {
    const double horizon = height * 0.62;
    box(c, 0, 0, kWidth, height, 0, ramp(0, horizon, {"#ffcf9c", "#ffe2b4", palette::paper}));
    {
        // The sun's centre lies 40 points above the horizon, where the far hills dip at x 330, so
        // those hills, painted later, hide its lower part.
        At sun(c, kWidth / 2, horizon - 40);
        // Sixteen rays at 22.5 degrees close the full circle. Their length of 900 passes the
        // farthest corner, about 737 points away on the taller picture.
        for (int ray = 0; ray < 16; ++ray) {
            At turn(c, 0, 0, 1, 0, ray * 22.5);
            path(c, "M 0 0 L -60 -900 L 60 -900 Z", Color::hex("#ffffff").withAlpha(0.16));
        }
        oval(c, 0, 0, 120, 120, Color::hex("#fff6d0").withAlpha(0.5));
        oval(c, 0, 0, 80, 80, "#fff3c8");
    }
    // The hills reach 40 points below the horizon so that the meadow, which falls to 10 below it
    // at the right, overlaps them and no sky shows between.
    path(c,
         "M 0 " + std::to_string(horizon - 30) + " C 120 " + std::to_string(horizon - 120) + " 220 " +
             std::to_string(horizon - 110) + " 330 " + std::to_string(horizon - 40) + " C 430 " +
             std::to_string(horizon - 130) + " 560 " + std::to_string(horizon - 120) + " 640 " +
             std::to_string(horizon - 60) + " L 640 " + std::to_string(horizon + 40) + " L 0 " +
             std::to_string(horizon + 40) + " Z",
         ramp(horizon - 130, horizon, {"#e8b8c8", "#d4a4c0"}));
    path(c,
         "M 0 " + std::to_string(horizon) + " C 160 " + std::to_string(horizon - 40) + " 420 " +
             std::to_string(horizon - 40) + " 640 " + std::to_string(horizon + 10) + " L 640 " +
             std::to_string(height) + " L 0 " + std::to_string(height) + " Z",
         ramp(horizon - 40, height, {"#9ad46a", palette::green, "#5aa852"}), "#3c7048", 3);
    // Points across, then a share of the height; every share exceeds the horizon's 0.62, which
    // keeps the flowers on the grass at either height.
    const double flowers[][2] = {{60, 0.72}, {150, 0.80}, {520, 0.74}, {590, 0.83}, {90, 0.9}, {560, 0.93}};
    for (auto [x, fy] : flowers) {
        At at(c, x, height * fy);
        for (int petal = 0; petal < 5; ++petal) {
            const double a = petal * 2 * std::numbers::pi / 5;
            oval(c, 6 * std::cos(a), 6 * std::sin(a), 4.6, 4.6, palette::cream, "#c98a60", 1);
        }
        oval(c, 0, 0, 3.6, 3.6, palette::gold);
    }
}

// The word is set twice at the same place: first for its shadow, then with its face and outline on
// top. Size, position and alignment must agree in both.
void title(cairo_t* c, double y) {
    shadow(c, 6, 0, 6, Color::hex("#66330060"),
           [&] { text(c, "Zumira", kWidth / 2, y, {.size = 128, .fill = palette::ink, .align = 0.5}); });
    text(c, "Zumira", kWidth / 2, y,
         {.size = 128,
          .fill = ramp(y - 100, y, {"#ffe98a", palette::orange}),
          .line = palette::ink,
          .lineWidth = 14,
          .align = 0.5});
}

void waiting(cairo_t* c, double height) {
    meadow(c, height);
    title(c, height * 0.2);
    // Odd prints sit 16 points higher, which makes the row read as steps.
    for (int i = 0; i < 5; ++i)
        pawPrint(c, 140 + i * 90, height * 0.965 - (i % 2) * 16, 1, 20, Color::hex("#3c704860"));
    kitten::Pose pose;
    pose.tail = 6;
    cat(c, kWidth / 2, height * 0.84, 2.1, pose);
    text(c, "Loading...", kWidth / 2, height * 0.93,
         {.size = 34, .fill = palette::cream, .line = palette::ink, .lineWidth = 7, .align = 0.5});
}

void greeting(cairo_t* c, double height) {
    meadow(c, height);
    title(c, height * 0.2);
    kitten::Pose pose;
    // The smile arches the eyes only when they are shut, so `lids` goes with it.
    pose.lids = 1, pose.smile = 1, pose.mouth = 0.8, pose.tilt = 6, pose.tail = -10, pose.pawR = 1, pose.sink = 2;
    // The kitten's size does not follow the height, so the shorter picture leaves less room under
    // the title: about 163 points instead of 276.
    cat(c, kWidth / 2, height * 0.84, 2.1, pose);
    heart(c, 150, height * 0.38, 2.2, -16);
    heart(c, 500, height * 0.34, 1.7, 14);
    heart(c, 540, height * 0.47, 1.2, 24);
    text(c, "Hello!", kWidth / 2, height * 0.93,
         {.size = 40, .fill = palette::cream, .line = palette::ink, .lineWidth = 8, .align = 0.5});
}

// The desktop's icon: the greeting kitten on a tile of the same sky and meadow, 128 points square.
void icon(cairo_t* c) {
    const double size = 128, edge = 4, corner = 28;
    shadow(c, 3, 0, 2, Color::hex("#00000050"),
           [&] { box(c, edge, edge, size - 2 * edge, size - 2 * edge, corner, "#000000"); });
    box(c, edge, edge, size - 2 * edge, size - 2 * edge, corner, ramp(edge, size * 0.7, {"#ffcf9c", "#ffe2b4"}));
    cairo_save(c);
    // Drops any path left over, which would otherwise join the clip.
    cairo_new_path(c);
    cairo_move_to(c, edge + corner, edge);
    cairo_arc(c, size - edge - corner, edge + corner, corner, -std::numbers::pi / 2, 0);
    cairo_arc(c, size - edge - corner, size - edge - corner, corner, 0, std::numbers::pi / 2);
    cairo_arc(c, edge + corner, size - edge - corner, corner, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(c, edge + corner, edge + corner, corner, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(c);
    // Holds the sun, hill and kitten inside the rounded tile. The hill is drawn out to 0 and 128
    // and relies on this to be trimmed.
    cairo_clip(c);
    oval(c, 96, 34, 16, 16, "#fff3c8");
    path(c, "M 0 92 C 30 80 98 80 128 94 L 128 128 L 0 128 Z", ramp(80, 128, {"#9ad46a", palette::green}), "#3c7048",
         2);
    kitten::Pose pose;
    pose.lids = 1, pose.smile = 1, pose.mouth = 0.8, pose.tilt = 6, pose.tail = -10, pose.sink = 2;
    // At 0.46 the canvas is 98.9 points high, so it spans from 21.1 down to 120, inside the tile's
    // lower edge at 124.
    cat(c, size / 2, 120, 0.46, pose);
    cairo_restore(c);
    // Drawn after the restore, since the clip would cut off the outer half of the line.
    box(c, edge, edge, size - 2 * edge, size - 2 * edge, corner, {}, palette::ink, 4);
}

}  // namespace

// Each splash height is given twice, to the picture and to its scene, and the two must match for
// the meadow to reach the bottom edge.
BAKE_GROUP("splash") {
    out.picture({"zumira-icon.png", 128, 128, 2, icon});
    out.picture({"Default-568h@2x.png", kWidth, 1136, 2, [](cairo_t* c) { waiting(c, 1136); }});
    out.picture({"splash-two_iphone5.png", kWidth, 1136, 2, [](cairo_t* c) { greeting(c, 1136); }});
    out.picture({"splash-two.png", kWidth, 960, 2, [](cairo_t* c) { greeting(c, 960); }});
}
