#include "mainscreen/PlaceHooks.h"

#include "achievements/AchievementModel.h"

namespace placehooks {

engine::Scene* minigameScene(int /*tag*/) {
    return nullptr;
}

int submitGoOutsideAchievement() {
    return AchievementModel::sharedInstance()->submitGoOutsideAchievement();
}

int submitGoHomeAchievement() {
    return AchievementModel::sharedInstance()->submitGoHomeAchievement();
}

}  // namespace placehooks
