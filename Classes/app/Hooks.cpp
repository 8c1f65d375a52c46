#include "app/Hooks.h"

#include "mainscreen/MainScreen.h"

namespace hooks {

engine::Scene* mainScreenScene(Pet* pet) {
    return MainScreen::scene(pet);
}

void saveAchievementProgress() {}

}  // namespace hooks
