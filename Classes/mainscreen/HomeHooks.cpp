#include "mainscreen/HomeHooks.h"

#include "achievements/AchievementsScene.h"
#include "app/Hooks.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace homehooks {

void openShop(MainScreen*) {
    engine::log("The shop is not open yet");
}

bool closeShop(MainScreen*) {
    return false;
}

void openGameChooser(MainScreen*) {
    engine::log("The game chooser is not open yet");
}

bool closeGameChooser(MainScreen*) {
    return false;
}

void openSnapshotDialog(MainScreen*) {
    engine::log("The snapshot dialog is not open yet");
}

engine::Layer* createSettingsDialog(Pet*) {
    return nullptr;
}

void showSettingsDialog(MainScreen*, engine::Layer*) {
    engine::log("The settings dialog is not open yet");
}

bool closeSettingsDialog(engine::Layer*) {
    return false;
}

void openAchievements() {
    engine::Director::shared().replaceScene(
        engine::tiledFade(1.0f, AchievementsScene::scene(), engine::Corner::BottomLeft));
}

void saveAchievementProgress() {
    hooks::saveAchievementProgress();
}

std::vector<int> submitFoodAchievement(int, int) {
    return {};
}
std::vector<int> submitPetAchievement() {
    return {};
}
std::vector<int> submitClothesAchievement(int) {
    return {};
}
int submitFurnitureAchievement(int) {
    return -1;
}
int submitCombAchievement() {
    return -1;
}
int submitWashAchievement() {
    return -1;
}
int submitHealAchievement() {
    return -1;
}
int submitPlayfulAchievement() {
    return -1;
}
std::optional<std::string> achievementTitle(int) {
    return std::nullopt;
}
void payAchievement(int) {}
void showAchievementPopup(int, NotificationCenter*) {}

}  // namespace homehooks
