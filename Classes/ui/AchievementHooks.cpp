#include "ui/AchievementHooks.h"

namespace achievementHooks {

bool isAchievementPopup(const engine::Object* /*popup*/) {
    return false;
}

void lastAchievementPopupClosed() {}

}  // namespace achievementHooks
