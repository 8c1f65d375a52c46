// What each picture and sheet is drawn at on a 640-wide window, which shows one pixel a point: the most pixels a
// point over every quad that draws it, measured over every screen, dialog and game at 640 x 1136 and 640 x 960, a
// new kitten and a grown one, indoors and out (the bench's screens and random play). A sheet
// counts its most magnified frame, since its frames share one texture; a frame stretched as nine slices counts
// its corners, which are drawn unstretched. A folder stands for every picture in it and below it when all the
// ones measured there need the same. What is missing has no light form: pictures drawn at their full density or
// more (the coins that fly at twice their size, the achievements' medals), and any that no screen was seen to
// draw.
#include "LightSet.h"

#include <string_view>
#include <utility>

namespace bake {

namespace {

constexpr std::pair<std::string_view, double> kNeeds[] = {
    {"Default-568h@2x.png", 1},
    {"HappyToHungry-0001-default", 2.2},
    {"achievements/btn_back_brown.png", 1.5},
    {"achievements/clothes/head/01.png", 1},
    {"achievements/decorations/carpet/01.png", 1},
    {"achievements/email.png", 1.125},
    {"achievements/facebook.png", 1.125},
    {"achievements/food/drink/01.png", 1},
    {"achievements/games/hero/01.png", 1},
    {"achievements/games/piano/01.png", 1},
    {"achievements/games/whack/01.png", 1},
    {"achievements/games/whack/04.png", 0.587},
    {"achievements/groom/01.png", 1},
    {"achievements/moves/catch/01.png", 1},
    {"achievements/moves/catch/02.png", 1.067},
    {"achievements/moves/sleep/01.png", 1},
    {"achievements/secret/01.png", 1},
    {"achievements/twitter.png", 1.125},
    {"black_pad.png", 1},
    {"cat_animation1", 2.2},
    {"cat_animation2", 2.2},
    {"cat_animation3", 2.2},
    {"cat_animation4", 2.2},
    {"cat_animation5", 2.2},
    {"cat_animation8", 2.2},
    {"changeColorPopup", 1},
    {"default_frames/eager0001.png", 2},
    {"default_frames/hand.png", 1},
    {"default_frames/meow0001.png", 2},
    {"default_frames/sleepy2a0001.png", 2},
    {"dressing/animated cat.png", 1},
    {"dressing/cat dress icons/", 0.9},
    {"dressing/static cat.png", 1},
    {"fishcatch/bg_big.png", 1},
    {"fishcatch/fish1.png", 0.45},
    {"fishcatch/fish6.png", 0.75},
    {"fishcatch/ripple_big.png", 1.132},
    {"fishcatch/water_top_bg_big.png", 1},
    {"mainscreen_forest_bg-iphone5", 1},
    {"mainscreen_garden_bg-iphone5", 1},
    {"mainscreen_garden_clouds", 1},
    {"minigame_common/button/", 1},
    {"minigame_common/gameInfo/HighScore_horizontal_title.png", 1},
    {"minigame_common/gameInfo/Level_pad.png", 1},
    {"minigame_common/gameInfo/Level_title.png", 1},
    {"minigame_common/gameInfo/Score_pad.png", 1},
    {"minigame_common/gameInfo/Score_title.png", 0.9},
    {"minigame_common/gameInfo/highscore_num.png", 1},
    {"minigame_common/gameInfo/level_num.png", 1},
    {"minigame_common/gameInfo/leveltip_text.png", 1.5},
    {"minigame_common/gameInfo/popupPad.png", 1},
    {"minigame_common/gameInfo/score_num.png", 1.5},
    {"minigame_common/hp/", 1},
    {"minigame_common/levelPanel/", 1},
    {"mousecatch/bomb.png", 1},
    {"mousecatch/bomb_explode.png", 1.2},
    {"mousecatch/cat.png", 1},
    {"mousecatch/cat_paw.png", 1.2},
    {"mousecatch/hit_explode.png", 1.3},
    {"mousecatch/holemask_1.png", 1},
    {"mousecatch/holemask_2.png", 1},
    {"mousecatch/holemask_3.png", 1},
    {"mousecatch/holemask_4.png", 1},
    {"mousecatch/holemask_5.png", 1},
    {"mousecatch/holemask_6.png", 1},
    {"mousecatch/holemask_7.png", 1},
    {"mousecatch/holemask_8.png", 1},
    {"mousecatch/holemask_9.png", 1},
    {"mousecatch/mouse.png", 1},
    {"mousecatch/mouse_hit.png", 1},
    {"mousecatch/slice.png", 1},
    {"popups_backgrounds", 1},
    {"popups_backgrounds-iphone5", 1},
    {"room/ceiling/ceiling styles/ceiling1.png", 0.9},
    {"shop/FOOD/food icon.png", 1},
    {"shop/FURNITURE/", 1},
    {"shop/MEDICINE/medicine bottom.png", 1},
    {"shop/back_pad.png", 1.03},
    {"shop/back_pad_ip5.png", 1.03},
    {"shop/basket.png", 1},
    {"shop/buy btn.png", 1},
    {"shop/buy btn_gray.png", 1},
    {"shop/close_btn.png", 1},
    {"shop/coin at top.png", 1},
    {"shop/drawer.png", 1},
    {"shop/empty_icon.png", 1},
    {"shop/equip btn off.png", 1},
    {"shop/food/", 1},
    {"shop/hat.png", 0.7},
    {"shop/left arrow.png", 1},
    {"shop/line.png", 1},
    {"shop/medicine/", 1},
    {"shop/pad ip5.png", 1},
    {"shop/pad.png", 1},
    {"shop/right arrow.png", 1},
    {"shop/room bottom.png", 1},
    {"shop/room icon.png", 1},
    {"shop/shop text.png", 1},
    {"splash-two_iphone5.png", 1},
    {"zumifall/bonus/", 1},
    {"zumifall/cat falling/catfall10001.png", 1},
    {"zumifall/cat falling/catfall10041.png", 1.134},
    {"zumifall/cloud.png", 1},
    {"zumifall/cloud1.png", 1},
    {"zumifall/cloud2.png", 1},
    {"zumifall/cloud3.png", 1},
    {"zumifall/middle bush.png", 1},
    {"zumifall/owl1.png", 1},
    {"zumifall/owl2.png", 1},
    {"zumifall/parachute icon.png", 1},
    {"zumifall/parachute1.png", 1},
    {"zumifall/tree.png", 1},
    {"zumihero/combo.png", 1.5},
};

}  // namespace

double lightNeed(const std::string& name) {
    // The picture's own entry, else that of the nearest folder above it.
    double need = 0;
    std::size_t longest = 0;
    for (const auto& [entry, pixels] : kNeeds) {
        if (entry == name) return pixels;
        if (entry.back() == '/' && entry.size() > longest && std::string_view(name).substr(0, entry.size()) == entry)
            need = pixels, longest = entry.size();
    }
    return need;
}

}  // namespace bake
