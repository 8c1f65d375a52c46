#pragma once
// Where the home screen reaches the screens and services built beside it: the shop, the achievements, the
// game chooser, the settings and snapshot dialogs. Only this file's source knows those parts.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Layer;
class Node;
class Touch;
}  // namespace engine
class MainScreen;
class NotificationCenter;
class Pet;

namespace homehooks {

// The shop layer, opened over the home screen (tag 12345), and its close.
void openShop(MainScreen* screen);
bool closeShop(MainScreen* screen);
// Where a touch begins while the shop is open; true when the shop's category grid took it.
bool shopTouchBegan(MainScreen* screen, engine::Touch* touch);
// The game chooser (tag 12445); closing reports whether one was open.
void openGameChooser(MainScreen* screen);
bool closeGameChooser(MainScreen* screen);
// The snapshot dialog (tag 12446): a photo of the screen, saved and offered for sharing. Closing reports whether
// one was there.
void openSnapshotDialog(MainScreen* screen);
bool closeSnapshotDialog(MainScreen* screen);
// The settings dialog: made once for the screen's life, then shown again and again.
engine::Layer* createSettingsDialog(Pet* pet);
void showSettingsDialog(MainScreen* screen, engine::Layer* dialog);
// Closes the settings dialog when it is shown; false when there was nothing to close.
bool closeSettingsDialog(engine::Layer* dialog);
// The achievements screen.
void openAchievements();
// The achievement progress written with its digest.
void saveAchievementProgress();

// The achievement model: what each care action reached. A list may be empty; a single id is -1 when nothing
// was reached.
std::vector<int> submitFoodAchievement(int kind, int variant);
std::vector<int> submitPetAchievement();
// A head turned left, up, right and down in one touch.
std::vector<int> submitTurnAchievement();
std::vector<int> submitClothesAchievement(int kind);
int submitFurnitureAchievement(int kind);
int submitCombAchievement();
int submitWashAchievement();
int submitHealAchievement();
int submitPlayfulAchievement();
// A reached achievement: its catalogue title, or none when the id names no achievement.
std::optional<std::string> achievementTitle(int id);
// Pays the achievement's reward.
void payAchievement(int id);
// Queues the achievement's popup, which marks it received.
void showAchievementPopup(int id, NotificationCenter* queue);

}  // namespace homehooks
