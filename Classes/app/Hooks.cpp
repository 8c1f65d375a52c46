#include "app/Hooks.h"

#include "achievements/AchievementModel.h"
#include "engine/scene/Scene.h"

namespace hooks {

engine::Scene* mainScreenScene(Pet*) {
    return engine::Scene::create();
}

void saveAchievementProgress() {
    AchievementModel::sharedInstance()->serialize();
}

}  // namespace hooks
