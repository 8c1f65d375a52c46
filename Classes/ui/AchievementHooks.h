#pragma once
// Where the popup queue reaches the achievements. Each call stands in for that part until it exists; then
// this file's source, and nothing else in the toolkit, changes.
namespace engine {
class Object;
}

namespace achievementHooks {

// Whether a popup is an achievement popup, which the queue shows one after another until each is closed.
bool isAchievementPopup(const engine::Object* popup);
// The last achievement popup waiting was closed: the manager no longer has one on screen.
void lastAchievementPopupClosed();

}  // namespace achievementHooks
