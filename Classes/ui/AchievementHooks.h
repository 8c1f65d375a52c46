#pragma once
// Where the popup queue reaches the achievements. Only this file's source knows that part.
namespace engine {
class Object;
}

namespace achievementHooks {

// Whether a popup is an achievement popup, which the queue shows one after another until each is closed.
bool isAchievementPopup(const engine::Object* popup);
// The last achievement popup waiting was closed: the manager no longer has one on screen.
void lastAchievementPopupClosed();

}  // namespace achievementHooks
