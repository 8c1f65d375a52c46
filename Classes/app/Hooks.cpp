#include "app/Hooks.h"

#include "engine/scene/Scene.h"

namespace hooks {

engine::Scene* mainScreenScene(Pet*) {
    return engine::Scene::create();
}

void saveAchievementProgress() {}

}  // namespace hooks
