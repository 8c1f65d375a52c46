/*
 * Picks a game's scene by its tag with a plain switch, and passes trips out and home to the shared
 * AchievementModel, returning its answer unchanged.
 */
#include "mainscreen/PlaceHooks.h"

#include "achievements/AchievementModel.h"
#include "minigames/climb/CZumiClimbGameScene.h"
#include "minigames/fall/CZumiFallGameScene.h"
#include "minigames/fish/ZumiFishGameScene.h"
#include "minigames/hero/CZumiHeroGameScene.h"
#include "minigames/piano/CZumiPianoGameScene.h"
#include "minigames/whack/CCatchMouseGameScene.h"
#include "minigames/words/CDoveRiriGameScene.h"
#include "watch/ZumiWatchGameScene.h"

namespace placehooks {

// 7801 and 7802 are also the tags OutdoorPlaces.cpp gives its marks, so a change has to be made in
// both. 7805 has no case and gives null like any unknown tag.
engine::Scene* minigameScene(int tag) {
    switch (tag) {
    case 7801: return CCatchMouseGameScene::scene();
    case 7802: return ZumiFishGameScene::scene();
    case 7803: return CZumiWatchGameScene::scene();
    case 7804: return CZumiHeroGameScene::scene();
    case 7806: return CZumiPianoGameScene::scene();
    case 7807: return CZumiClimbGameScene::scene();
    case 7808: return CZumiFallGameScene::scene();
    case 7809: return CDoveRiriGameScene::scene();
    default: return nullptr;
    }
}

int submitGoOutsideAchievement() {
    return AchievementModel::sharedInstance()->submitGoOutsideAchievement();
}

int submitGoHomeAchievement() {
    return AchievementModel::sharedInstance()->submitGoHomeAchievement();
}

}  // namespace placehooks
