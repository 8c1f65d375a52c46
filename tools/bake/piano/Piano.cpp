// The piano game, drawn for a device held sideways: a little concert stage with curtains and footlights for
// the seven singing cats, each in a coat and with a bow of its own, who open their mouths and sway through
// nineteen frames as their note sounds; the glow behind a sounding cat; the faint listen sign; the song
// titles; the round and bonus pictures; the red HP alert; the free-piano button; and fourteen sung tones, a
// long and a short one for each step of a major scale from middle C, each cat with a voice of its own.
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/Bake.h"
#include "kit/Coat.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Pool.h"
#include "kit/Props.h"
#include "kit/Synth.h"
#include "kitten/Rig.h"

using namespace bake;
using namespace bake::synth;

namespace {

// The bake group at the end builds lists of pictures, each a name, a size, a density and a
// callback that draws it on a cairo context, and hands them to the output as single pictures or as
// sheets. The animation callbacks take a frame number from 1 to 19 and turn it into a time from 0
// to 1, so a frame depends on its number alone and can be drawn in any order. A singing cat takes
// the longest path: its pose is computed, drawn on a layer of its own, recoloured, and laid on the
// picture before its bow and note are added. The tones need no pictures; they are synthesised in
// parallel and handed over afterwards in a fixed order.
const Color ink = Color::hex(palette::ink);

// The cats by picture number 1 to 7 (key order is 5, 2, 1, 3, 6, 4, 7): coat, eyes and bow colour.
struct Singer {
    // Each coat is a hue and a delta, as in the baker's --fur and --eyes options; {0, -80} is the
    // charcoal one.
    bake::Coat fur, eyes;
    const char* bow;
};
// Stored from index 0 while cats are numbered from 1, so cat 1 is kSingers[0]. The order is that
// of the picture numbers, not of the keys.
const Singer kSingers[7] = {
    {{20, 0}, {141, 0}, palette::pink},  {{0, -80}, {42, 0}, palette::gold}, {{212, 0}, {31, 0}, palette::orange},
    {{0, -50}, {212, 0}, palette::teal}, {{329, 0}, {80, 0}, palette::plum}, {{141, 0}, {206, 0}, palette::gold},
    {{289, 0}, {192, 0}, "#ff6a5a"},
};

// Width and height are in points, before the picture's density; the scale takes the rig's own
// canvas units to these points.
constexpr double kCatW = 170, kCatH = 190, kCatScale = 0.8;

// Frame f of 19 of a singing cat: the mouth opens wide for the note and closes again, the head tilts with
// it and the body sways.
// A quaver (or two beamed ones) with its head at (x, y).
void musicNote(cairo_t* c, double x, double y, Color fill, Color line, bool pair) {
    const int heads = pair ? 2 : 1;
    for (int i = 0; i < heads; ++i) {
        // The second head sits 16 to the right and 4 up, the same step the beam makes between the
        // two stems below.
        At at(c, x + i * 16, y - i * 4, 1, 0, -20);
        oval(c, 0, 0, 7, 5, fill, line, 2);
    }
    // The stem starts at the right side of the head, x + 6, and rises 28. A pair then goes along
    // the beam to x + 22 and down to the second head, in one stroke; a single note ends in a
    // curved flag instead.
    path(c,
         "M " + std::to_string(x + 6) + " " + std::to_string(y - 2) + " L " + std::to_string(x + 6) + " " +
             std::to_string(y - 30) +
             (pair ? " L " + std::to_string(x + 22) + " " + std::to_string(y - 34) + " L " + std::to_string(x + 22) +
                         " " + std::to_string(y - 6)
                   : " C " + std::to_string(x + 16) + " " + std::to_string(y - 24) + " " + std::to_string(x + 18) +
                         " " + std::to_string(y - 16) + " " + std::to_string(x + 12) + " " + std::to_string(y - 10)),
         {}, line, 3);
}

kitten::Pose singPose(int cat, int f) {
    // Frame 1 gives 0, frame 10 gives 0.5 and frame 19 gives 1.
    const double t = (f - 1) / 18.0;  // 0 .. 1
    // The mouth is widest around frames 7 and 8 and shut from frame 14 on, where t * 1.4 passes 1.
    // Without the min the sine would turn negative there and push the mouth, lids and smile below
    // their resting values.
    const double open = std::sin(std::min(1.0, t * 1.4) * M_PI);
    kitten::Pose pose = kitten::still();
    pose.mouth = 0.15 + 0.85 * open;
    pose.lids = 0.2 + 0.5 * open;
    pose.smile = 0.6 * open;
    pose.pitch = 0.25 * open;
    // One swing out and back, furthest at frame 10. Odd and even cats swing to opposite sides, so
    // they don't all move as one.
    pose.tilt = (cat % 2 ? 1 : -1) * 9 * std::sin(t * M_PI);
    pose.lean = (cat % 2 ? -1 : 1) * 4 * std::sin(t * 2 * M_PI);
    pose.breath = open;
    // The cat number shifts the phase, so the tails are out of step. A whole cycle fits in the 19
    // frames, so the tail, like the other parts, ends where it began and the last frame meets the
    // first.
    pose.tail = 18 * std::sin(t * 2 * M_PI + cat);
    pose.ears = -4 * open;
    return kitten::settle(pose);
}

void singer(cairo_t* c, int cat, int f) {
    // cat must be 1 to 7; there is no range check.
    const Singer& s = kSingers[cat - 1];
    // Equal to the density given to the cat pictures in the bake group, so one layer pixel lands
    // on one picture pixel. If that one changes, change this too, or the cat is resampled.
    const double density = 2;
    const int w = int(kCatW * density), h = int(kCatH * density);
    // The kitten gets a layer of its own because recolour works on a whole surface. The shadow,
    // bow and note are drawn outside it and so keep their own colours.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* lc = cairo_create(layer);
    cairo_scale(lc, density, density);
    // Centres the rig's canvas across the picture and leaves 6 points under it. It comes before
    // the scale by kCatScale, so these offsets are in picture points rather than rig units.
    cairo_translate(lc, (kCatW - kitten::kCanvasWidth * kCatScale) / 2, kCatH - kitten::kCanvasHeight * kCatScale - 6);
    cairo_scale(lc, kCatScale, kCatScale);
    kitten::draw(lc, singPose(cat, f));
    cairo_destroy(lc);
    bake::recolour(layer, s.fur, s.eyes);
    // Painted before the layer, so that the cat stands on top of its shadow.
    groundShadow(c, kCatW / 2, kCatH - 8, 60, 9);
    cairo_save(c);
    // The layer is 340 by 380 pixels; halving brings it back to the 170 by 190 points of the
    // picture. The save and restore keep this scale from the bow and the note.
    cairo_scale(c, 1 / density, 1 / density);
    cairo_set_source_surface(c, layer, 0, 0);
    cairo_paint(c);
    cairo_restore(c);
    cairo_surface_destroy(layer);
    // Its bow under the chin, and the notes that rise while it sings.
    const kitten::Landmarks mark = kitten::landmarks();
    // Repeats by hand the layer's translation and scale, to find the rig's collar in picture
    // points. Change it together with the cairo_translate above, or the bow leaves the neck. The
    // landmarks are asked for without a pose, so the bow stays in place while the head tilts.
    const double bx = (kCatW - kitten::kCanvasWidth * kCatScale) / 2 + mark.headX * kCatScale;
    const double by = kCatH - kitten::kCanvasHeight * kCatScale - 6 + mark.collarY * kCatScale;
    const std::string x0 = std::to_string(bx), y0 = std::to_string(by);
    const std::string up = std::to_string(by - 9), down = std::to_string(by + 9);
    path(c,
         "M " + x0 + " " + y0 + " L " + std::to_string(bx - 16) + " " + up + " L " + std::to_string(bx - 16) + " " +
             down + " Z",
         s.bow, ink, weight::detail);
    path(c,
         "M " + x0 + " " + y0 + " L " + std::to_string(bx + 16) + " " + up + " L " + std::to_string(bx + 16) + " " +
             down + " Z",
         s.bow, ink, weight::detail);
    // The knot comes last, to cover the point where the two wings meet.
    oval(c, bx, by, 5, 5, s.bow, ink, weight::fine);
    const double t = (f - 1) / 18.0;
    // Keeps the note to frames 3 to 17. The fade below is a half sine over just this span, so it
    // starts and ends near zero and is full at frame 10.
    if (t > 0.1 && t < 0.9) {
        const double a = std::sin((t - 0.1) / 0.8 * M_PI);
        // The note climbs about 23 points as it fades in and out, to the left of odd cats and to
        // the right of even ones.
        const double y = 40 - 30 * t, x = bx + (cat % 2 ? -52 : 52);
        // Cats 3 and 6 get the beamed pair, the others a single quaver.
        musicNote(c, x, y + 30, Color::hex(s.bow).withAlpha(a), ink.withAlpha(a), cat % 3 == 0);
    }
}

void glowFrame(cairo_t* c, int f) {
    const double t = (f - 1) / 18.0;
    // The glow spreads from 60 to 100 as it fades, so frame 19 is fully transparent.
    const double r = 60 + 40 * t, a = 0.85 * (1 - t);
    oval(c, kCatW / 2, kCatH / 2 + 10, r, r * 1.05,
         glow(kCatW / 2, kCatH / 2 + 10, r,
              {Color::hex("#fff6b0").withAlpha(a), Color::hex("#ffcf3f").withAlpha(a * 0.6), Color::hex("#ffcf3f00")}));
    // Six sparkles, 60 degrees apart, turn slowly with t and shrink. The limit on t leaves them
    // out of frame 19 only, where their size would be zero.
    for (int i = 0; i < 6 && t < 0.95; ++i) {
        const double ang = i * M_PI / 3 + t;
        sparkle(c, kCatW / 2 + std::cos(ang) * r * 0.9, kCatH / 2 + 10 + std::sin(ang) * r * 0.9, 7 * (1 - t),
                Color::hex("#ffffff").withAlpha(a));
    }
}

// The stage, seen sideways: `len` points along the long edge, 640 across.
void stage(cairo_t* c, double len) {
    // The height is fixed and only the length varies, so both backgrounds share the same floor
    // line and curtains, and the spacing of the repeated ornaments stays the same.
    const double hh = 640;
    cairo_rectangle(c, 0, 0, len, hh);
    ramp(0, hh, {"#5a2a5e", "#7a3a6a", "#9a4a6a"}).use(c);
    cairo_fill(c);
    // Wallpaper dots and a spotlight on the singers.
    for (int i = 0; i < 40; ++i)
        star(c, std::fmod(i * 131.0, len), 40 + std::fmod(i * 71.0, 240), 5, 2, 5, Color::hex("#ffffff18"));
    oval(c, len / 2, 380, len * 0.45, 240,
         glow(len / 2, 380, len * 0.45, {Color::hex("#fff2c050"), Color::hex("#fff2c000")}));
    // The floor.
    const double floor = 330;
    cairo_rectangle(c, 0, floor, len, hh - floor);
    ramp(floor, hh, {"#c8844a", "#a8642e", "#7a4420"}).use(c);
    cairo_fill(c);
    for (int i = 1; i < 7; ++i) {
        // Squaring i widens the gaps towards the viewer, which makes the boards seem to recede:
        // the lines fall 7.5, 30, 67.5 and so on up to 270 below the floor's edge, still inside
        // its 310.
        const double y = floor + i * i * 7.5;
        cairo_move_to(c, 0, y);
        cairo_line_to(c, len, y);
        Source(Color::hex("#6a3a1a60")).use(c);
        cairo_set_line_width(c, 1.5);
        cairo_stroke(c);
    }
    // A dark strip over the seam between wall and floor, drawn after both so that it hides the
    // join.
    cairo_rectangle(c, 0, floor - 6, len, 10);
    Source(Color::hex("#5a3018")).use(c);
    cairo_fill(c);
    // Footlights along the front edge.
    for (double x = 40; x < len; x += 80) {
        // One lamp every 80 points from 40, so 14 on the 1136 stage and 12 on the 960 one.
        oval(c, x, hh - 14, 16, 8, glow(x, hh - 14, 16, {Color::hex("#fff8d0"), Color::hex("#ffcf3f")}), ink, 2);
    }
    // Curtains at both ends and a pelmet along the top.
    for (int side = 0; side < 2; ++side) {
        // For the right end the origin moves to the far edge and x is mirrored, so one set of
        // coordinates draws both curtains.
        At at(c, side ? len : 0, 0, side ? -1 : 1, 1);
        path(c, "M 0 0 L 110 0 C 90 200 60 420 120 640 L 0 640 Z",
             ramp(0, 0, 120, 0, {Color::hex("#c0283a"), Color::hex("#e04a50"), Color::hex("#a01e30")}), ink,
             weight::object);
        for (double x : {30.0, 65.0}) {
            cairo_move_to(c, x, 10);
            cairo_curve_to(c, x - 8, 220, x - 20, 420, x + 10, 630);
            Source(Color::hex("#80182880")).use(c);
            cairo_set_line_width(c, 3);
            cairo_stroke(c);
        }
    }
    // Drawn after the curtains to hide their tops. The lower edge hangs from 40 at the ends to
    // 62.5 in the middle, as the curve goes three quarters of the way to its control points at 70.
    path(c,
         "M 0 0 L " + std::to_string(len) + " 0 L " + std::to_string(len) + " 40 C " + std::to_string(len * 0.75) +
             " 70 " + std::to_string(len * 0.25) + " 70 0 40 Z",
         ramp(0, 70, {"#e04a50", "#b02838"}), ink, weight::object);
    // The half sine lowers the gold balls from about 46 at the ends to 56 in the middle, following
    // the sag of the pelmet.
    for (double x = 30; x < len; x += 60) oval(c, x, 46 + 10 * std::sin(x / len * M_PI), 6, 6, palette::gold, ink, 1.5);
}

void listenSign(cairo_t* c, double w, double h) {
    // An ear with sound waves, big and simple: the game shows it faint over the stage.
    const double cx = w / 2, cy = h / 2;
    // The offsets are fixed distances from the centre: w and h place the ear but do not scale it.
    path(c,
         "M " + std::to_string(cx - 40) + " " + std::to_string(cy + 110) + " C " + std::to_string(cx - 150) + " " +
             std::to_string(cy + 100) + " " + std::to_string(cx - 140) + " " + std::to_string(cy - 150) + " " +
             std::to_string(cx) + " " + std::to_string(cy - 150) + " C " + std::to_string(cx + 110) + " " +
             std::to_string(cy - 150) + " " + std::to_string(cx + 120) + " " + std::to_string(cy - 20) + " " +
             std::to_string(cx + 50) + " " + std::to_string(cy + 30) + " C " + std::to_string(cx + 10) + " " +
             std::to_string(cy + 60) + " " + std::to_string(cx + 20) + " " + std::to_string(cy + 110) + " " +
             std::to_string(cx - 40) + " " + std::to_string(cy + 110) + " Z",
         "#ffffff", "#ffffff", 16);
    for (int i = 0; i < 3; ++i) {
        // The angles are in radians and grow clockwise on the screen, so each arc runs from the
        // upper right to the lower right. The stroke clears the path, so the next arc isn't joined
        // to this one by a line.
        cairo_arc(c, cx + 60, cy - 60, 130 + i * 50, -0.7, 0.5);
        Source(Color::hex("#ffffff")).use(c);
        cairo_set_line_width(c, 18);
        cairo_stroke(c);
    }
}

struct Title {
    // Becomes the picture's file name, so changing it renames the asset; the text beside it
    // changes only the lettering. The two need not agree: "turandot" reads "Hot Cross Buns".
    const char* file;
    const char* text;
};
const Title kTitles[] = {
    {"jingle bells", "Jingle Bells"},
    {"9th symphony", "Ode to Joy"},
    {"symphony", "New World Symphony"},
    {"peer gynt", "Morning Mood"},
    {"turandot", "Hot Cross Buns"},
    {"torna", "Twinkle, Twinkle"},
    {"blue", "The Blue Danube"},
    {"birch tree", "The Birch Tree"},
    {"1812", "Mary Had a Little Lamb"},
    {"rigoletto", "Au Clair de la Lune"},
    {"smile", "Smile"},
    {"frere", "Frere Jacques"},
    {"old macdonald", "Old MacDonald"},
    {"london", "London Bridge"},
    {"regards", "When the Saints"},
    {"don", "Lightly Row"},
    {"traviata", "This Old Man"},
    {"minuet g major", "Minuet in G"},
};

void titlePicture(cairo_t* c, const std::string& title) {
    ribbon(c, 6, 8, 408, 60, Color::hex(palette::teal));
    // Long titles get smaller letters to fit the ribbon. "New World Symphony" has exactly 18
    // characters and stays at 30, while "Au Clair de la Lune" with 19 drops to 24.
    text(c, title, 210, 49,
         {.size = title.size() > 18 ? 24.0 : 30.0, .line = palette::ink, .lineWidth = 6, .align = 0.5});
}

// One sung note: a little "mew" that settles on the pitch, each cat with its own throat.
Samples sung(int key, bool longNote) {
    // In hertz, one entry for each key from 0 to 6; key is used as the index unchecked.
    static const double kScale[7] = {261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88};
    const double f = kScale[key] * 2;  // a kitten sings an octave above middle C
    const double len = longNote ? 0.8 : 0.42;
    const double open = 1 + 0.08 * (key % 3);  // how wide each cat opens its mouth
    // Odd keys scoop up from 6% below the note and even ones fall from 5% above, reaching it after
    // 0.07 seconds. Key 0 starts near 549 Hz and settles at 523.
    const double pitchIn = f * (key % 2 ? 0.94 : 1.05);
    // In the first two rows the leading curve rises during the first 0.1 seconds and then sinks a
    // little, which gives the "mew"; the key shifts these curves to tell the cats apart. The last
    // argument is fixed for each key, so the call is the same in every bake.
    Samples s =
        voice(len, line({{0, pitchIn}, {0.07, f}, {len, f * (longNote ? 0.995 : 1)}}),
              {{line({{0, 700 * open}, {0.1, 1100 * open}, {len, 950 * open}}), line({{0, 140}}), line({{0, 1}})},
               {line({{0, 1800}, {0.1, 2300 + 80 * key}, {len, 2000}}), line({{0, 220}}), line({{0, 0.55}})},
               {line({{0, 3200 + 60 * key}}), line({{0, 300}}), line({{0, 0.25}})}},
              0.06, std::uint64_t(11 + key));
    // A light vibrato on the long notes.
    if (longNote) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / rate;
            // This moves the loudness, not the pitch, 5.5 times a second. It starts at 0.25
            // seconds and deepens with time; the factor never exceeds 1, and by 0.8 seconds it
            // swings between about 0.87 and 1, so it cannot cause clipping.
            s[i] *= float(1 - 0.12 * std::max(0.0, t - 0.25) * (1 + std::sin(t * 2 * M_PI * 5.5)));
        }
    }
    envelope(s, 0.02, 0, longNote ? 0.2 : 0.1);
    return s;
}

}  // namespace

// The group's name is what --group selects and --list prints.
BAKE_GROUP("piano") {
    const std::string d = "zumipiano/";
    std::vector<Picture> pictures;
    pictures.push_back({d + "bg_big.png", 1136, 640, 1.5, [](cairo_t* c) { stage(c, 1136); }});
    pictures.push_back({d + "bg_small.png", 960, 640, 1.5, [](cairo_t* c) { stage(c, 960); }});
    for (const Title& title : kTitles) {
        // Copied so that each callback owns its title. Within this loop the name also hides the
        // drawing function text, so the lettering is left to titlePicture.
        const std::string text = title.text;
        pictures.push_back(
            {d + "song titles/" + title.file + ".png", 420, 76, 2, [text](cairo_t* c) { titlePicture(c, text); }});
    }
    pictures.push_back(
        {d + "clear.png", 220, 90, 2, [](cairo_t* c) {
             star(c, 40, 45, 34, 16, 5, palette::gold, ink, weight::detail);
             star(c, 180, 45, 34, 16, 5, palette::gold, ink, weight::detail);
             text(c, "Great!", 110, 60,
                  {.size = 40, .fill = palette::cream, .line = palette::ink, .lineWidth = 7, .align = 0.5});
         }});
    pictures.push_back(
        {d + "bonus text.png", 220, 70, 2, [](cairo_t* c) {
             text(c, "Time bonus", 110, 48,
                  {.size = 34, .fill = Color::hex(palette::gold), .line = palette::ink, .lineWidth = 6, .align = 0.5});
         }});
    pictures.push_back({d + "hp red bar.png", 392, 50, 2, [](cairo_t* c) {
                            // The same rectangle as the trough of HP_pad and the fill of HP_bar
                            // among the common minigame pictures, so that they line up when laid
                            // over each other. Move them together.
                            box(c, 11, 9, 370, 30, 15, ramp(9, 39, {"#ff9a8a", "#f0403a", "#b02020"}));
                            box(c, 21, 12, 350, 9, 4.5, "#ffffff70");
                        }});
    pictures.push_back(
        {d + "HP_Alert_pad.png", 392, 50, 2, [](cairo_t* c) { box(c, 11, 9, 370, 30, 15, "#3a0a0ae0"); }});
    auto pianoIcon = [](cairo_t* c, bool on) {
        // The icon that is on is gold and pressed in; the other is greyed and stands up.
        button(c, 4, 4, 80, 72, on ? Color::hex(palette::gold) : disabled(Color::hex(palette::gold)),
               on ? Press::Down : Press::Up, [c] {
                   box(c, -26, -18, 52, 34, 5, "#ffffff", ink, weight::detail);
                   for (int i = 1; i < 4; ++i) {
                       cairo_move_to(c, -26 + i * 13, -18);
                       cairo_line_to(c, -26 + i * 13, 16);
                       Source(ink).use(c);
                       cairo_set_line_width(c, 1.5);
                       cairo_stroke(c);
                   }
                   // The black keys are 8 wide and start at -17, -4 and 9, which centres them on
                   // the lines at -13, 0 and 13.
                   for (int i : {0, 1, 2}) box(c, -26 + 9 + i * 13, -18, 8, 20, 2, ink);
               });
    };
    pictures.push_back({d + "piano icon.png", 88, 86, 2, [pianoIcon](cairo_t* c) { pianoIcon(c, true); }});
    pictures.push_back({d + "piano icon disabled.png", 88, 86, 2, [pianoIcon](cairo_t* c) { pianoIcon(c, false); }});
    // The level panel's pad, its caption turned to read on the sideways screen.
    pictures.push_back({d + "LevelSel_pad.png", 146, 412, 2, [](cairo_t* c) {
                            woodPanel(c, 3, 3, 140, 404, 30);
                            // Moves the origin to the left edge at half the pad's height of 412,
                            // then turns by -90, so the caption runs up the side and is centred on
                            // it.
                            At at(c, 22, 206, 1, 0, -90);
                            text(c, "Levels", 0, 6,
                                 {.size = 15, .fill = palette::cream, .line = palette::ink, .align = 0.5});
                        }});
    out.pictures(pictures);

    std::vector<Picture> cats;
    // The names join cat and frame in one number: cat 3 in frame 7 is cat30007.png. The callbacks
    // capture both by value, because they are drawn after these loops have ended.
    for (int cat = 1; cat <= 7; ++cat)
        for (int f = 1; f <= 19; ++f)
            cats.push_back({"cat" + std::to_string(cat * 10000 + f) + ".png", kCatW, kCatH, 2,
                            [cat, f](cairo_t* c) { singer(c, cat, f); }});
    out.sheet({"zumipiano", cats});
    std::vector<Picture> glows;
    for (int f = 1; f <= 19; ++f)
        glows.push_back(
            {"cat_glow" + std::to_string(f) + ".png", kCatW, kCatH, 2, [f](cairo_t* c) { glowFrame(c, f); }});
    out.sheet({"catGlow", glows});
    out.sheet({"zumipiano_listen",
               {{"listen_big.png", 560, 560, 1, [](cairo_t* c) { listenSign(c, 560, 560); }},
                {"listen_small.png", 480, 480, 1, [](cairo_t* c) { listenSign(c, 480, 480); }}}});

    // Given its full size beforehand, so that each task writes only its own element and no lock is
    // needed.
    std::vector<Sound> tones(14);
    parallelFor(14, [&](std::size_t i) {
        // Two tones for each key, the long one first: i = 5 gives key 2 and a short note,
        // "3S.mp3".
        const int key = int(i / 2);
        const bool longNote = i % 2 == 0;
        tones[i] =
            toSound(d + "tones/" + std::to_string(key + 1) + (longNote ? "L" : "S") + ".mp3", sung(key, longNote));
    });
    // Handed over in index order from this one thread, so the order doesn't depend on which tone
    // was finished first.
    for (const Sound& tone : tones) out.sound(tone);
}
