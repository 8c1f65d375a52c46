#include "pet/PetHooks.h"

#include "pet/Pet.h"

namespace pethooks {

bool homeMenusOpen() {
    return false;
}

void submitPetAchievement() {}

void onSleepingToHappyAnimation(Pet* pet) {
    // What the home screen does once the cat is awake: back in its place, still, and touchable.
    if (!pet) return;
    pet->setDefaultFrame();
    pet->setUserInteractionEnable(true);
}

std::optional<Granted> grantSleepAchievement(float) {
    return std::nullopt;
}

}  // namespace pethooks
