// Feeding, curing, washing and combing, and the one road every reached achievement takes on the home screen.
#include "mainscreen/MainScreen.h"

void MainScreen::setGroomButtonEnabled(bool) {}
void MainScreen::submitPlayfulAchievement() {}
void MainScreen::checkPendingAchievements() {}
void MainScreen::pendingAchievementHandle(engine::Object*) {}
void MainScreen::processAchievements(const std::vector<int>&) {}
void MainScreen::updateCatCurrentTitle(const std::vector<int>&) {}
void MainScreen::foodActionsHandle(engine::MenuItem*) {}
void MainScreen::petActionHandler(engine::MenuItem*) {}
