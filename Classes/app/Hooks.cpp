#include "app/Hooks.h"

#include "engine/scene/Scene.h"

namespace hooks {

PetHandle createPet() {
    return {};
}

bool savePet(Pet*) {
    return true;
}

engine::Scene* mainScreenScene(Pet*) {
    return engine::Scene::create();
}

void saveAchievementProgress() {}

}  // namespace hooks
