// The home screen's own pictures: the camera, the arrows, and the plain room that stands until the furnished
// one is drawn.
#include <cmath>
#include <numbers>

#include "HomePictures.h"
#include "kit/Bake.h"
#include "kit/Props.h"
#include "kit/Room.h"

using namespace bake;

namespace {

constexpr double kRoomW = room::width, kRoomH = room::height, kHalf = room::cornerX;
constexpr double kIconSide = 120;  // the header portrait's side, in points

// A four-cornered patch of one wall, from the corner (x 0) outwards, with the origin on the corner's top.
void quad(cairo_t* c, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_move_to(c, x0, y0);
    cairo_line_to(c, x1, y1);
    cairo_line_to(c, x2, y2);
    cairo_line_to(c, x3, y3);
    cairo_close_path(c);
}

// The two walls of the room's corner meet in the middle; the right wall is the lighter one.
void walls(cairo_t* c) {
    for (int side : {-1, 1}) {
        At here(c, kHalf, 0, side);
        const bool right = side > 0;
        quad(c, 0, 0, kHalf, 0, kHalf, room::edgeFloorY, 0, room::cornerFloorY);
        paint(c, ramp(0, room::edgeFloorY, {right ? "#d6f2e8" : "#bfe6dc", right ? "#bce6da" : "#a4d8cc"}));
        for (double x = 22; x < kHalf; x += 56) {
            cairo_move_to(c, x, 0);
            cairo_line_to(c, x, room::floorAt(x));
            paint(c, nullptr, Color::hex("#ffffff38"), 22);
        }
    }
}

void ceiling(cairo_t* c) {
    for (int side : {-1, 1}) {
        At here(c, kHalf, 0, side);
        quad(c, 0, 0, kHalf, 0, kHalf, room::edgeCeilingY, 0, room::cornerCeilingY);
        paint(c, "#fff4e2");
        cairo_move_to(c, 0, room::cornerCeilingY);
        cairo_line_to(c, kHalf + 10, room::ceilingAt(kHalf + 10));
        paint(c, nullptr, "#ecd6b8", 12);
    }
}

void molding(cairo_t* c);

// The floor carries the skirting board along its edge too: furnished or not, the room lays a floor over the
// wallpaper, which would hide the wallpaper's own molding.
void floorBoards(cairo_t* c) {
    cairo_save(c);
    cairo_move_to(c, kHalf, room::cornerFloorY);
    cairo_line_to(c, kRoomW, room::edgeFloorY);
    cairo_line_to(c, kRoomW, kRoomH);
    cairo_line_to(c, 0, kRoomH);
    cairo_line_to(c, 0, room::edgeFloorY);
    cairo_close_path(c);
    cairo_clip(c);
    box(c, 0, room::cornerFloorY - 40, kRoomW, kRoomH - room::cornerFloorY + 44, 1,
        ramp(room::cornerFloorY, kRoomH, {"#d29a5c", "#ecbb7c"}));
    for (int i = -6; i < 14; ++i) {
        cairo_move_to(c, -10, 640 + i * 46);
        cairo_line_to(c, 650, 867 + i * 46);
        paint(c, nullptr, Color::hex("#a86c3860"), 2.5);
    }
    cairo_restore(c);
    molding(c);
}

void molding(cairo_t* c) {
    for (int side : {-1, 1}) {
        At here(c, kHalf, 0, side);
        // The skirting board: 24 points high along the floor line, a little past the frame's edge.
        const double past = kHalf + 10;
        quad(c, 0, room::cornerFloorY - 24, past, room::floorAt(past) - 28, past, room::floorAt(past), 0,
             room::cornerFloorY);
        paint(c, palette::cream, "#c9a67c", 2.5);
    }
}

// A round cream camera on a plum disc, the snapshot button beside the header.
void camera(cairo_t* c, double size) {
    At here(c, size / 2, size / 2, size / 96);
    shadow(c, 3, 0, 3, Color::hex("#00000040"), [&] { oval(c, 0, 0, 44, 44, "#000000"); });
    oval(c, 0, 0, 44, 44, ramp(-44, 44, {shade(palette::plum, 0.3), Color::hex(palette::plum)}), palette::ink, 3.5);
    box(c, -26, -14, 52, 36, 8, palette::cream, palette::ink, 3.5);
    box(c, -12, -22, 22, 10, 4, palette::cream, palette::ink, 3);
    oval(c, 0, 4, 12, 12, ramp(-8, 16, {"#7cc8f4", "#35708f"}), palette::ink, 3);
    oval(c, -4, 0, 3.5, 3.5, "#ffffffc0");
    oval(c, 17, -7, 3, 3, palette::orange);
}

// A fat cream arrow pointing right, mirrored for the left one.
void arrow(cairo_t* c, double w, double h, bool left) {
    At here(c, left ? w : 0, 0, left ? -1 : 1, 1);
    shadow(c, 3, 0, 3, Color::hex("#00000040"),
           [&] { path(c, "M 6 30 L 40 30 L 40 8 L 78 46 L 40 84 L 40 62 L 6 62 Z", "#000000"); });
    path(c, "M 6 30 L 40 30 L 40 8 L 78 46 L 40 84 L 40 62 L 6 62 Z",
         ramp(8, 84, {shade(palette::gold, 0.35), Color::hex(palette::gold)}), palette::ink, 3.5);
    path(c, "M 14 36 L 44 36 L 44 22", nullptr, "#ffffff70", 4);
    (void)h;
}

// The header's pads and bars, sized so that the two pads sit side by side across a 640-point screen.
constexpr double kPadW = 300, kPadH = 150;
constexpr double kSmallBarW = 126, kSmallBarH = 20;
constexpr double kBigBarW = 164, kBigBarH = 28;

// A bar's fill on its own canvas, the groove's size, so that it lies exactly over its pad.
void barFill(cairo_t* c, double w, double h, Color color) {
    box(c, 2, 2, w - 4, h - 4, h / 2 - 2, ramp(0, h, {color.shade(0.45), color, color.shade(-0.12)}));
    box(c, 2 + h * 0.25, 3, w - 4 - h * 0.5, h * 0.22, h * 0.11, "#ffffff50");
}

void groove(cairo_t* c, double w, double h) {
    box(c, 1, 1, w - 2, h - 2, h / 2 - 1, "#4a2408", palette::ink, 2);
}

std::vector<Picture> headerPictures() {
    std::vector<Picture> pictures = {
        {"empty pad.png", kPadW + 4, kPadH + 8, 2, [](cairo_t* c) { woodPanel(c, 2, 2, kPadW, kPadH, 24); }},
        {"pet icon pad.png", 112, 112, 2,
         [](cairo_t* c) {
             oval(c, 56, 56, 53, 53, palette::paper);
             // The ring lies over the icon's edge, so the pad draws only its ground and a thin inner shade.
             oval(c, 56, 56, 50, 50, {}, "#e0b88080", 3);
         }},
        {"smallprogress pad.png", kSmallBarW, kSmallBarH, 2, [](cairo_t* c) { groove(c, kSmallBarW, kSmallBarH); }},
        {"bigprogress pad.png", kBigBarW, kBigBarH, 2, [](cairo_t* c) { groove(c, kBigBarW, kBigBarH); }},
        {"coin1.png", 28, 28, 2, [](cairo_t* c) { coin(c, 14, 14, 12); }},
    };
    struct Fill {
        const char* name;
        double w, h;
        const char* color;
    };
    for (const Fill& f : {Fill{"xp bar.png", kSmallBarW, kSmallBarH, palette::plum},
                          Fill{"playful bar.png", kBigBarW, kBigBarH, palette::teal},
                          Fill{"hunger bar.png", kBigBarW, kBigBarH, palette::orange},
                          Fill{"health bar.png", kBigBarW, kBigBarH, palette::pink}}) {
        pictures.push_back({f.name, f.w, f.h, 2, [f](cairo_t* c) { barFill(c, f.w, f.h, Color::hex(f.color)); }});
    }
    return pictures;
}

}  // namespace

namespace home {

// What the screen asks for by frame name goes into the shared sheet; what it opens as files stays loose.
bool isSheetFrame(const std::string& name) {
    return name.rfind("medicine_buttons/", 0) != 0;
}

std::vector<Picture> sheetFrames() {
    std::vector<Picture> frames = headerPictures();
    for (const Picture& picture : menuPictures())
        if (isSheetFrame(picture.name)) frames.push_back(picture);
    frames.push_back({"camera.png", 96, 96, 2, [](cairo_t* c) { camera(c, 96); }});
    for (bool left : {true, false})
        frames.push_back(
            {left ? "left arrow.png" : "right arrow.png", 84, 92, 2, [left](cairo_t* c) { arrow(c, 84, 92, left); }});
    return frames;
}

}  // namespace home

BAKE_GROUP("home") {
    for (const Picture& picture : home::menuPictures())
        if (!home::isSheetFrame(picture.name)) out.picture(picture);
    for (const Picture& picture : home::carePictures()) out.picture(picture);
    for (const Sound& sound : home::careSounds()) out.sound(sound);
    // The level-up banner: the word, then the level's digits cut from a strip of ten.
    const TextStyle gold{.size = 64,
                         .fill = ramp(0, 80, {"#fff2a0", palette::gold, "#f5a81c"}),
                         .line = palette::ink,
                         .lineWidth = 8,
                         .font = Font::Black,
                         .shadow = 3};
    // The word's picture ends a short space after it, so that the digits follow as a word would.
    const double wordWidth = std::ceil(measuredWidth("Level ", gold.size, gold.font)) + 8;
    out.picture({"minigame_common/gameInfo/leveltip_text.png", wordWidth, 84, 2,
                 [gold](cairo_t* c) { text(c, "Level", 8, 62, gold); }});
    out.picture(digitStrip("minigame_common/gameInfo/level_num.png", "0123456789", 44, 84, 2, gold));
    out.picture({"room/basic wallpaper.png", kRoomW, kRoomH, 1, walls, Trim::Yes});
    for (const char* name : {"room/basic ceiling.png", "room/basic ceiling ip5.png"})
        out.picture({name, kRoomW, kRoomH, 1, ceiling, Trim::Yes});
    for (const char* name : {"room/basic floor.png", "room/basic floor ip5.png"})
        out.picture({name, kRoomW, kRoomH, 1, floorBoards, Trim::Yes});
    for (const char* name : {"room/molding.png", "room/molding ip5.png"})
        out.picture({name, kRoomW, kRoomH, 1, molding, Trim::Yes});
    for (bool left : {true, false}) {
        const char* shop = left ? "shop/left arrow.png" : "shop/right arrow.png";
        out.picture({shop, 84, 92, 2, [left](cairo_t* c) { arrow(c, 84, 92, left); }});
    }
    // The header's portrait is cut by this mask: its opaque part, all round the circle, is what goes.
    out.picture({"petIconMask.png", kIconSide, kIconSide, 2, [](cairo_t* c) {
                     cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
                     cairo_rectangle(c, 0, 0, kIconSide, kIconSide);
                     cairo_arc(c, kIconSide / 2, kIconSide / 2, kIconSide / 2, 0, 2 * std::numbers::pi);
                     cairo_set_source_rgba(c, 0, 0, 0, 1);
                     cairo_fill(c);
                 }});
}
