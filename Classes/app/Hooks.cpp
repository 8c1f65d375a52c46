/*
 * Forwards each call to the home screen or the shared achievement model, keeping no state.
 */
#include "app/Hooks.h"

#include "achievements/AchievementModel.h"
#include "mainscreen/MainScreen.h"

namespace hooks {

engine::Scene* mainScreenScene(Pet* pet) {
    return MainScreen::scene(pet);
}

void saveAchievementProgress() {
    AchievementModel::sharedInstance()->serialize();
}

}  // namespace hooks
