// What every minigame shows around its play: the switches and buttons, the best, level and score pads with
// their digit strips, the HP bar, the level panel and its slider, the end-of-game cloud and pad, the frame's
// game-over sound and the games' music.
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kit/Bake.h"
#include "kit/Color.h"
#include "kit/Draw.h"
#include "kit/Props.h"
#include "kit/Synth.h"

using namespace bake;

namespace {

const Color ink = Color::hex(palette::ink);
constexpr double kRound = 58;  // the round switches, before their lip

// A round candy switch: a disc with a darker lip below, a gloss and an icon at its centre.
void roundSwitch(cairo_t* c, Color color, bool off, const std::function<void()>& icon) {
    const double r = kRound / 2, x = 3 + r, y = 3 + r;
    if (off) color = disabled(color);
    oval(c, x, y + buttonLip, r, r, color.shade(-0.35), ink, weight::object);
    oval(c, x, y, r, r, ramp(y - r, y + r, {color.shade(0.3), color}), ink, weight::object);
    if (!off) oval(c, x, y - r * 0.5, r * 0.62, r * 0.3, "#ffffff48");
    At centre(c, x, y + 1);
    icon();
}

void note(cairo_t* c) {
    path(c, "M -4 12 L -4 -14 L 14 -18 L 14 8", {}, palette::cream, 4.5);
    oval(c, -9, 12, 6.5, 5, palette::cream, ink, weight::fine);
    oval(c, 9, 8, 6.5, 5, palette::cream, ink, weight::fine);
    path(c, "M -4 -8 L 14 -12", {}, palette::cream, 4.5);
}

void speaker(cairo_t* c) {
    path(c, "M -16 -6 L -8 -6 L 2 -15 L 2 15 L -8 6 L -16 6 Z", palette::cream, ink, weight::fine);
}

void slash(cairo_t* c) {
    path(c, "M -16 16 L 16 -16", {}, "#e0483a", 6);
    path(c, "M -16 16 L 16 -16", {}, "#ff8a7a", 2);
}

Picture switchPicture(const std::string& name, const char* color, bool off, std::function<void(cairo_t*)> icon) {
    return {name, kRound + 6, kRound + 6 + buttonLip, 2,
            [color, off, icon](cairo_t* c) { roundSwitch(c, Color::hex(color), off, [&] { icon(c); }); }};
}

std::vector<Picture> buttonPictures() {
    const std::string b = "minigame_common/button/";
    std::vector<Picture> pictures = {
        switchPicture(b + "music_on.png", palette::teal, false, note),
        switchPicture(b + "music_off.png", palette::teal, true,
                      [](cairo_t* c) {
                          note(c);
                          slash(c);
                      }),
        switchPicture(b + "sound_on.png", palette::plum, false,
                      [](cairo_t* c) {
                          speaker(c);
                          path(c, "M 7 -7 C 11 -3 11 3 7 7", {}, palette::cream, 3.5);
                          path(c, "M 11 -13 C 18 -6 18 6 11 13", {}, palette::cream, 3.5);
                      }),
        switchPicture(b + "sound_off.png", palette::plum, true,
                      [](cairo_t* c) {
                          speaker(c);
                          path(c, "M 8 -7 L 18 5 M 18 -7 L 8 5", {}, palette::cream, 3.5);
                      }),
        switchPicture(b + "pause.png", palette::orange, false,
                      [](cairo_t* c) {
                          box(c, -12, -14, 9, 28, 3, palette::cream, ink, weight::fine);
                          box(c, 3, -14, 9, 28, 3, palette::cream, ink, weight::fine);
                      }),
        switchPicture(b + "play.png", palette::green, false,
                      [](cairo_t* c) { path(c, "M -9 -15 L 15 0 L -9 15 Z", palette::cream, ink, weight::fine); }),
    };
    // The two corner buttons and the OK of the game-over pad.
    pictures.push_back({b + "btn_back.png", 112, 104, 2, [](cairo_t* c) {
                            button(c, 4, 4, 104, 90, Color::hex(palette::pink), Press::Up, [c] {
                                path(c, "M -26 0 L -4 -20 L -4 -9 L 24 -9 L 24 9 L -4 9 L -4 20 Z", palette::cream, ink,
                                     weight::detail);
                            });
                        }});
    pictures.push_back({b + "btn_LevelSelect.png", 112, 104, 2, [](cairo_t* c) {
                            button(c, 4, 4, 104, 90, Color::hex(palette::green), Press::Up, [c] {
                                // Three steps rising to a star: the levels.
                                path(c, "M -28 22 L -28 8 L -12 8 L -12 -4 L 4 -4 L 4 -16 L 20 -16 L 20 22 Z",
                                     palette::cream, ink, weight::detail);
                                star(c, 14, -24, 9, 4, 5, Color::hex(palette::gold), ink, weight::fine);
                            });
                        }});
    pictures.push_back({b + "btn_ok.png", 168, 84, 2, [](cairo_t* c) {
                            button(c, 4, 3, 160, 70, Color::hex(palette::green), Press::Up, [c] {
                                text(c, "OK", 0, 12, {.size = 34, .line = palette::ink, .lineWidth = 6, .align = 0.5});
                            });
                        }});
    return pictures;
}

const TextStyle kTitle{.size = 19, .fill = palette::cream, .line = palette::ink, .lineWidth = 5, .align = 0.5};

std::vector<Picture> infoPictures() {
    const std::string g = "minigame_common/gameInfo/";
    std::vector<Picture> pictures;
    pictures.push_back({g + "Score_pad.png", 196, 88, 2, [](cairo_t* c) { woodPanel(c, 3, 3, 190, 80, 22); }});
    pictures.push_back({g + "Level_pad.png", 206, 88, 2, [](cairo_t* c) {
                            woodPanel(c, 3, 3, 200, 80, 22);
                            // The number's own window, darker, on the right.
                            box(c, 92, 11, 104, 64, 16, "#00000026", "#ffffff30", 2);
                        }});
    pictures.push_back(
        {g + "HighScore_horizontal_title.png", 120, 26, 2, [](cairo_t* c) { text(c, "Best", 60, 20, kTitle); }});
    pictures.push_back({g + "Score_title.png", 120, 26, 2, [](cairo_t* c) { text(c, "Score", 60, 20, kTitle); }});
    pictures.push_back(
        {g + "Level_title.png", 64, 30, 2, [](cairo_t* c) {
             text(c, "Level", 32, 22,
                  {.size = 18, .fill = palette::cream, .line = palette::ink, .lineWidth = 5, .align = 0.5});
         }});
    const TextStyle gold{
        .size = 30, .fill = ramp(4, 30, {"#fff2a0", palette::gold, "#f5a81c"}), .line = palette::ink, .lineWidth = 6};
    const TextStyle cream{
        .size = 30, .fill = ramp(4, 30, {"#ffffff", palette::cream, "#ffe0b0"}), .line = palette::ink, .lineWidth = 6};
    pictures.push_back(digitStrip(g + "highscore_num.png", "0123456789", 30, 34, 2, gold));
    pictures.push_back(digitStrip(g + "score_num.png", "0123456789", 30, 34, 2, cream));

    // The pad of a game's end: a cream card with a ribbon of stars, the blue words that the game writes a little
    // below its middle standing on the cream itself, as its OK button comes up close under them.
    pictures.push_back({g + "popupPad.png", 440, 250, 2, [](cairo_t* c) {
                            paperPanel(c, 10, 10, 420, 230, 30);
                            ribbon(c, 90, 18, 260, 52, Color::hex(palette::teal));
                            for (int i = 0; i < 3; ++i)
                                star(c, 180 + 40 * i, 44 - (i == 1 ? 4 : 0), i == 1 ? 15 : 12, i == 1 ? 6.5 : 5, 5,
                                     Color::hex(palette::gold), ink, 2);
                        }});
    // The card under the blue words of a finished game: cream paper with a ribbon of gold stars across its top,
    // its paper centred on the picture's middle, where the words stand, and tall enough for the larger words
    // that some games write a little higher.
    pictures.push_back({g + "completePad.png", 520, 320, 2, [](cairo_t* c) {
                            paperPanel(c, 10, 40, 500, 240, 34);
                            box(c, 26, 56, 468, 208, 24, {}, "#ffcf3f90", 3);
                            ribbon(c, 110, 8, 300, 60, Color::hex(palette::gold));
                            for (int i = 0; i < 3; ++i)
                                star(c, 216 + 44 * i, 38 - (i == 1 ? 5 : 0), i == 1 ? 19 : 15, i == 1 ? 8 : 6.5, 5,
                                     Color::hex("#fff6d0"), ink, 2);
                            sparkle(c, 44, 254, 10, Color::hex(palette::gold));
                            sparkle(c, 478, 74, 8, Color::hex(palette::gold));
                            sparkle(c, 462, 252, 6, Color::hex(palette::orange));
                        }});
    // The cloud that covers a finished game: a sky of soft clouds, thick in the middle, with the corner of the
    // back button left clear, as that is the way on.
    pictures.push_back(
        {g + "cloudBg.png", 640, 1136, 1, [](cairo_t* c) {
             cairo_rectangle(c, 0, 0, 640, 1136);
             ramp(0, 1136, {"#bfe6ffe0", "#eaf6ffe8", "#ffffffe8", "#eaf6ffe8", "#bfe6ffe0"}).use(c);
             cairo_fill(c);
             struct Puff {
                 double x, y, s;
                 const char* tint;
             };
             const Puff puffs[] = {{90, 140, 1.3, "#ffffff"},  {420, 220, 1.6, "#fff4fa"}, {200, 380, 1.2, "#ffffff"},
                                   {560, 470, 1.4, "#f4faff"}, {120, 640, 1.5, "#fff4fa"}, {470, 720, 1.3, "#ffffff"},
                                   {300, 880, 1.6, "#f4faff"}, {80, 1000, 1.1, "#ffffff"}};
             for (const Puff& p : puffs) {
                 // A shade under each puff gives it a belly, as the concept's clouds have.
                 cloud(c, p.x + 4, p.y + 8, p.s, Color::hex("#c8dcf0"));
                 cloud(c, p.x, p.y, p.s, Color::hex(p.tint));
             }
             cairo_set_operator(c, CAIRO_OPERATOR_DEST_OUT);
             cairo_arc(c, 574, 1069, 110, 0, 2 * M_PI);
             glow(574, 1069, 110, {Color::hex("#000000ff"), Color::hex("#000000c0"), Color::hex("#00000000")}).use(c);
             cairo_fill(c);
             cairo_set_operator(c, CAIRO_OPERATOR_OVER);
         }});
    return pictures;
}

std::vector<Picture> hpPictures() {
    const std::string h = "minigame_common/hp/";
    return {
        {h + "HP_text.png", 120, 40, 2,
         [](cairo_t* c) {
             heart(c, 30, 20, 13);
             text(c, "HP", 76, 31,
                  {.size = 28, .fill = palette::cream, .line = palette::ink, .lineWidth = 6, .align = 0.5});
         }},
        {h + "HP_pad.png", 392, 50, 2,
         [](cairo_t* c) {
             box(c, 3, 5, 386, 42, 21, "#00000030");
             box(c, 3, 3, 386, 42, 21, ramp(3, 45, {"#c9854a", "#a8642e"}), ink, weight::object);
             box(c, 11, 9, 370, 30, 15, "#4a2a14", "#2e180a", 1.5);
         }},
        {h + "HP_bar.png", 392, 50, 2,
         [](cairo_t* c) {
             box(c, 11, 9, 370, 30, 15, ramp(9, 39, {"#b6f08a", palette::green, "#4f9a35"}));
             box(c, 21, 12, 350, 9, 4.5, "#ffffff60");
         }},
        {h + "HP_bar_low.png", 392, 50, 2,
         [](cairo_t* c) {
             box(c, 11, 9, 370, 30, 15, ramp(9, 39, {"#ffb0a0", "#f0604a", "#c03a2a"}));
         }},
    };
}

std::vector<Picture> panelPictures() {
    const std::string p = "minigame_common/levelPanel/";
    std::vector<Picture> pictures = {
        {p + "LevelSel_pad.png", 146, 412, 2,
         [](cairo_t* c) {
             woodPanel(c, 3, 3, 140, 404, 30);
             text(c, "Levels", 73, 25, {.size = 15, .fill = palette::cream, .line = palette::ink, .align = 0.5});
         }},
        {p + "LevelSel_line_dis.png", 18, 326, 2,
         [](cairo_t* c) { box(c, 1, 1, 16, 324, 8, "#5a3418", "#2e180a", 1.5); }},
        {p + "LevelSel_line_nor.png", 18, 326, 2,
         [](cairo_t* c) {
             box(c, 1, 1, 16, 324, 8, ramp(1, 17, 1, 17, {Color::hex("#fff2a0"), Color::hex(palette::gold)}));
             box(c, 4, 4, 4, 318, 2, "#ffffff70");
         }},
        {p + "LevelSel_tip.png", 50, 50, 2,
         [](cairo_t* c) {
             oval(c, 25, 27, 20, 20, "#00000030");
             oval(c, 25, 25, 20, 20, ramp(5, 45, {"#ffffff", palette::orange}), ink, weight::object);
             // A paw print on the knob.
             oval(c, 25, 29, 7, 6, palette::ink);
             for (double x : {-7.0, 0.0, 7.0}) oval(c, 25 + x, 19 - (x == 0 ? 3 : 0), 2.8, 3.2, palette::ink);
         }},
    };
    for (const char* mark : {"1", "5", "10", "15", "20"}) {
        for (bool lit : {true, false}) {
            const std::string name = p + mark + (lit ? "_nor.png" : "_dis.png");
            if (std::string(mark) == "1" && !lit) continue;  // level 1's unlit mark is its lit one
            pictures.push_back({name, 48, 32, 2, [mark, lit](cairo_t* c) {
                                    box(c, 2, 2, 44, 28, 12, lit ? ramp(2, 30, {"#fff2a0", palette::gold}) : "#8a6a52",
                                        ink, weight::detail);
                                    text(c, mark, 24, 24,
                                         {.size = 18, .fill = lit ? palette::ink : "#d8c4b0", .align = 0.5});
                                }});
        }
    }
    return pictures;
}

// Game over: a soft descending three-note sigh on a muted horn with a low thump under it.
Sound gameOverSound() {
    using namespace synth;
    Samples out = silence(1.3);
    const double notes[] = {392.0, 329.6, 261.6};
    for (int i = 0; i < 3; ++i) {
        const double f = notes[i], start = i * 0.28, length = i == 2 ? 0.8 : 0.34;
        Samples tone = saw(length, glide({{0, f}, {length, f * (i == 2 ? 0.97 : 1.0)}}));
        filter(tone, Filter::LowPass, line({{0, 1800}, {length, 700}}), 0.9);
        envelope(tone, 0.02, i == 2 ? 0.5 : 0.25, 0.08);
        mix(out, tone, start, 0.6);
        Samples body = sine(length, [f](double) { return f / 2; });
        envelope(body, 0.01, 0.3, 0.06);
        mix(out, body, start, 0.35);
    }
    Samples thump = sine(0.3, glide({{0, 110}, {0.3, 55}}));
    envelope(thump, 0.005, 0.12, 0.05);
    mix(out, thump, 0.56, 0.8);
    return toSound("minigame_common/sound/GameOver.mp3", out);
}

}  // namespace

BAKE_GROUP("minigames") {
    std::vector<Picture> pictures = buttonPictures();
    for (auto* more : {&infoPictures, &hpPictures, &panelPictures})
        for (Picture& p : more()) pictures.push_back(std::move(p));
    out.pictures(pictures);
    out.sound(gameOverSound());
    out.music("minigame_common/sound/ReggaeBGM.mp3", out.read("reggae.score"));
}
