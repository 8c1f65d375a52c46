/*
 * Tells achievement popups apart by their run-time type and clears the shared manager's shown
 * flag.
 */
#include "ui/AchievementHooks.h"

#include "achievements/AchievementManager.h"
#include "achievements/AchievementPopup.h"

namespace achievementHooks {

bool isAchievementPopup(const engine::Object* popup) {
    // A null popup gives false.
    return dynamic_cast<const AchievementPopup*>(popup) != nullptr;
}

void lastAchievementPopupClosed() {
    AchievementManager::sharedInstance()->lastPopupShown = false;
}

}  // namespace achievementHooks
