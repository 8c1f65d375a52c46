#pragma once
// The look of the minigame frame's head-up display, as data: where each of its pictures stands, how it is
// scaled and turned, and which are left out. The defaults are the upright layout that most games share; a game
// laid out otherwise (the piano, turned on its side) states its own places rather than moving the pictures.
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

// One picture of the display. Its place is in design units from a point of the window given as a share of its
// width and height ({0, 0} the bottom-left, {0, 1} the top-left, {0.5f, 0.5f} the middle), raised `tallRaise`
// more on a tall window. Its scale is `scale` times the window's fit across and up, or with `evenFit` the
// smaller of the two both ways. `turn` is in degrees, clockwise; a picture whose anchor is off its middle turns
// about its middle, where it would stand unturned.
struct HudSpot {
    engine::Vec2 from{0, 0};
    engine::Vec2 at{0, 0};
    float tallRaise = 0;
    bool evenFit = false;
    engine::Vec2 scale{1, 1};
    float turn = 0;
    bool leftOut = false;  // not built at all
    // A place the game worked out in points once the window was known (it stands clear of the game's own
    // buttons); it replaces `from`, `at` and `tallRaise`.
    std::optional<engine::Vec2> placed;
};

struct HudLayout {
    // The pictures of the pads and their titles.
    std::string scorePadPicture = "minigame_common/gameInfo/Score_pad.png";  // under the best score and the score
    std::string levelPadPicture = "minigame_common/gameInfo/Level_pad.png";
    std::string levelPanelPicture = "minigame_common/levelPanel/LevelSel_pad.png";
    std::string bestTitlePicture = "minigame_common/gameInfo/HighScore_horizontal_title.png";
    std::string scoreTitlePicture = "minigame_common/gameInfo/Score_title.png";

    // The switches at the left edge; the pause and play buttons share one place.
    HudSpot music{.from = {0, 1}, .at = {50, -180}, .evenFit = true};
    HudSpot sound{.from = {0, 1}, .at = {50, -120}, .evenFit = true};
    HudSpot pause{.from = {0, 1}, .at = {50, -250}, .evenFit = true};

    // The records along the top: pads, titles, and where their digits are drawn.
    HudSpot bestPad{.from = {0, 1}, .at = {112.6f, -57}};
    HudSpot bestTitle{.from = {0, 1}, .at = {119, -45}};
    HudSpot levelPad{.from = {0, 1}, .at = {321, -57}};
    HudSpot levelTitle{.from = {0, 1}, .at = {293, -57}};
    HudSpot scorePad{.from = {0, 1}, .at = {527.6f, -57}};
    HudSpot scoreTitle{.from = {0, 1}, .at = {531, -45}, .scale = {0.9f, 0.9f}};
    HudSpot bestDigits{.from = {0, 1}, .at = {119, -67}};
    HudSpot levelDigits{.from = {0, 1}, .at = {380, -57}};
    HudSpot scoreDigits{.from = {0, 1}, .at = {531, -67}};

    // The two buttons at the foot.
    HudSpot back{.at = {574, 67.4f}, .evenFit = true};
    HudSpot levelSelect{.at = {68, 67.4f}, .evenFit = true};

    // The HP bar: its caption, its pad, and the bar with the one that follows it down.
    HudSpot hpText{.at = {320, 120}};
    HudSpot hpPad{.at = {320, 68}};
    HudSpot hpBars{.at = {320, 68}};

    // The level panel: its pad, its line (lit and unlit), the tip, and the lowest of its five marks, the others
    // a mark's step above. The whole panel and its slider stand `panelTallRaise` higher on a tall window.
    HudSpot panelPad{.at = {71, 316}};
    HudSpot panelLine{.at = {45, 316}};
    HudSpot tip{.at = {90, 320}};
    HudSpot marks{.at = {108, 160}};
    float panelTallRaise = 0;

    // The end of a game: the popup pad and its OK button at a game over; the cloud, the card and the label of
    // the completed game. The cloud fills the window, `cloudRaise` above its middle; with `cloudToFoot` it is
    // drawn taller by as much again below, so that it still reaches the bottom edge.
    HudSpot popupPad{.from = {0.5f, 0.5f}, .at = {0, 60}};
    HudSpot ok{.from = {0.5f, 0.5f}, .evenFit = true};
    float cloudRaise = 0;
    bool cloudToFoot = false;
    HudSpot completePad{.from = {0, 0.5f}, .at = {320, 0}, .evenFit = true};
    HudSpot completeLabel{.from = {0, 0.5f}, .at = {320, 0}};
    float completeSize = 26;     // the label's font size, in design units
    engine::Size completeBox{};  // the label's box, in design units
};
