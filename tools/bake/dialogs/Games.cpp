// The game chooser's pictures: its window and title, the close cross, and a tile for each game, in colour and,
// for a game still locked, in grey.
#include <cairo.h>

#include <functional>
#include <vector>

#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"

using namespace bake;

namespace bake::dialogs {
// Settings.cpp repeats this declaration by hand, so a change to the signature must be made there
// too. It calls this once per screen height, 960 and 1136.
std::vector<Picture> gamePictures(double height);
}

namespace {

const Color ink = Color::hex(palette::ink);
constexpr double kTile = 118;

// The face is 110 by 104 points, which leaves 4 clear at each side, 3 above and 11 below. The icon
// goes on last, so it covers the face.
void tile(cairo_t* c, const char* color, const std::function<void()>& icon) {
    button(c, 4, 3, kTile - 8, kTile - 14, Color::hex(color));
    icon();
}

// The same tile with its colour drained, for a game not yet reached.
void grey(cairo_t* c, const std::function<void(cairo_t*)>& draw) {
    // Drawing into a group gives the tile as one pattern, used three times below: once as colour,
    // twice as a mask.
    cairo_push_group(c);
    draw(c);
    cairo_pattern_t* drawn = cairo_pop_group(c);
    cairo_set_source(c, drawn);
    cairo_paint(c);
    // This operator keeps the hue and lightness already there and takes the saturation of the
    // source, which is zero for a grey. Masking with the tile's own alpha leaves its surroundings
    // untouched.
    cairo_set_operator(c, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgb(c, 0.5, 0.5, 0.5);
    cairo_mask(c, drawn);
    // A shade deeper, so that the white level written over a locked tile stands out from it.
    cairo_set_operator(c, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(c, 0.16, 0.1, 0.06, 0.32);
    // At 0.32 opacity, a white red channel drops from 1 to 0.68 + 0.32 x 0.16, about 0.73.
    cairo_mask(c, drawn);
    // Popping the group handed its reference to this function, so it must be released here.
    cairo_pattern_destroy(drawn);
}

struct Game {
    const char* name;
    const char* color;
    std::function<void(cairo_t*)> icon;
};

void mouse(cairo_t* c) {
    oval(c, 56, 58, 26, 18, "#b8b0c8", ink, weight::object);
    oval(c, 38, 40, 10, 10, "#d8c8e0", ink, weight::detail);
    oval(c, 74, 40, 10, 10, "#d8c8e0", ink, weight::detail);
    oval(c, 48, 56, 3, 3, palette::ink);
    oval(c, 64, 56, 3, 3, palette::ink);
    oval(c, 56, 64, 4, 3, palette::pink);
}

void notes(cairo_t* c) {
    star(c, 56, 52, 28, 13, 5, Color::hex(palette::gold), ink, weight::object);
}

void mountain(cairo_t* c) {
    path(c, "M 20 84 L 50 30 L 66 56 L 76 44 L 96 84 Z", "#8fcf7a", palette::ink, weight::object);
    // The cap's lower corners lie on the slopes, which at y = 44 are near x = 42 and 58. Moving
    // the summit means changing both paths.
    path(c, "M 42 44 L 50 30 L 58 44 Z", palette::cream);
}

void falling(cairo_t* c) {
    cloud(c, 56, 70, 0.5);
    oval(c, 56, 40, 12, 12, palette::orange, ink, weight::object);
}

void letters(cairo_t* c) {
    text(c, "ABC", 56, 68, {.size = 30, .fill = palette::cream, .line = palette::ink, .lineWidth = 5, .align = 0.5});
}

void keys(cairo_t* c) {
    box(c, 22, 34, 68, 46, 6, palette::cream, ink, weight::object);
    // Lines fall at 39, 56 and 73, making four keys 17 wide; x = 90 is the box's own edge and ends
    // the loop.
    for (double x = 39; x < 90; x += 17) {
        cairo_move_to(c, x, 36);
        cairo_line_to(c, x, 78);
        paint(c, nullptr, ink, weight::fine);
    }
    for (double x : {34.0, 51.0, 68.0}) box(c, x, 36, 9, 24, 2, palette::ink);
}

void clockFace(cairo_t* c) {
    oval(c, 56, 56, 28, 28, palette::cream, ink, weight::object);
    path(c, "M 56 56 L 56 38 M 56 56 L 68 62", nullptr, palette::ink, 4);
    for (double x : {36.0, 76.0}) oval(c, x, 30, 8, 6, palette::pink, ink, weight::detail);
}

const std::vector<Game>& games() {
    static const std::vector<Game> list = {
        {"whack", palette::orange, mouse}, {"fish", palette::teal, [](cairo_t* c) { fish(c, 56, 54, 60); }},
        {"hero", palette::plum, notes},    {"climb", palette::green, mountain},
        {"fall", "#7fb6e8", falling},      {"hang", palette::pink, letters},
        {"piano", palette::wood, keys},    {"watch", palette::gold, clockFace},
    };
    return list;
}

void window(cairo_t* c, double w, double h) {
    // Both are heights measured up from the lower edge, while cairo's y runs down, hence h -
    // bottom for the upper side. At h = 960 the window spans y = 134.4 to 556.8.
    const double top = 0.42 * h, bottom = 0.86 * h;
    shadow(c, 8, 0, 5, Color{0.2, 0.1, 0, 0.3}, [&] { box(c, 16, h - bottom, w - 32, bottom - top, 36, "#000000"); });
    box(c, 16, h - bottom, w - 32, bottom - top, 36, ramp(h - bottom, h - top, {palette::cream, palette::paper}), ink,
        weight::object);
    box(c, 28, h - bottom + 12, w - 56, bottom - top - 24, 26, {}, "#e0b88080", 3);
}

}  // namespace

namespace bake::dialogs {

std::vector<Picture> gamePictures(double height) {
    // The density of 2 is provisional, as the settings sheet sets 1.5 on every picture it gathers.
    std::vector<Picture> pictures = {
        {"games_bg.png", 640, height, 2, [height](cairo_t* c) { window(c, 640, height); }},
        // Tall enough for the ribbon's tails, which hang below it.
        {"minigame text.png", 460, 100, 2,
         [](cairo_t* c) {
             ribbon(c, 30, 6, 400, 66, Color::hex(palette::teal));
             text(c, "Games", 230, 52, {.size = 42, .line = palette::ink, .lineWidth = 6, .align = 0.5});
         }},
        {"close.png", 72, 72, 2,
         [](cairo_t* c) {
             oval(c, 36, 36, 30, 30, Color::hex(palette::pink), ink, weight::object);
             path(c, "M 24 24 L 48 48 M 48 24 L 24 48", nullptr, palette::cream, 7);
         }},
    };
    for (const Game& game : games()) {
        const auto draw = [game](cairo_t* c) { tile(c, game.color, [&] { game.icon(c); }); };
        pictures.push_back({std::string(game.name) + ".png", kTile, kTile, 2, draw});
        // The closure holds its own copy of draw, because the local one ends with this pass of the
        // loop while the picture is returned.
        pictures.push_back(
            {std::string(game.name) + " bw.png", kTile, kTile, 2, [draw](cairo_t* c) { grey(c, draw); }});
    }
    return pictures;
}

}  // namespace bake::dialogs
