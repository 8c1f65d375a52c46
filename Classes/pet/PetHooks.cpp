#include "pet/PetHooks.h"

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "app/GameApplication.h"
#include "mainscreen/MainScreen.h"
#include "pet/Pet.h"

namespace pethooks {

bool homeMenusOpen() {
    MainScreen* screen = MainScreen::getInstance();
    return screen && (screen->getIsShopOpen() || !screen->isPlaceWindowClosed());
}

void submitPetAchievement() {
    // On the home screen a caress takes the screen's road: paid, popped up and made the cat's title at once.
    if (MainScreen* screen = MainScreen::getInstance()) {
        screen->submitPetAchievement();
        return;
    }
    // Elsewhere it pays at once and its popups wait on the cat until a home screen shows them.
    std::vector<int> ids = AchievementModel::sharedInstance()->submitPetAchievement();
    AchievementManager* manager = AchievementManager::sharedInstance();
    GameApplication* app = GameApplication::sharedInstance();
    Pet* pet = app ? app->getPet() : nullptr;
    for (int id : ids) {
        AchievementItem item = manager->achievementWithId(id);
        if (item.id <= 0) continue;
        manager->increaseStats(item);
        if (pet) pet->addPendingAchievement(item.id, item.title);
    }
}

void onSleepingToHappyAnimation(Pet* pet) {
    if (!pet) return;
    // The home screen puts the cat back in its place, still, and touchable.
    MainScreen* screen = MainScreen::getInstance();
    if (screen && pet->getParent() == screen) {
        screen->onSleepingToHappyAnimation();
        return;
    }
    // The cat woke up on another screen: it still takes its touches again.
    pet->setDefaultFrame();
    pet->setUserInteractionEnable(true);
}

std::optional<Granted> grantSleepAchievement(float seconds) {
    int id = AchievementModel::sharedInstance()->submitSleepAchievement(seconds);
    AchievementManager* manager = AchievementManager::sharedInstance();
    AchievementItem item = manager->achievementWithId(id);
    if (item.id <= 0) return std::nullopt;
    manager->increaseStats(item);
    return Granted{item.id, item.title};
}

}  // namespace pethooks
