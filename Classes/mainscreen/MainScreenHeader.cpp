// The header pad (icon, name, level, experience, coins, title) and the stats panel (playfulness, hunger,
// health), and the observers that keep them current.
#include "engine/text/Label.h"
#include "mainscreen/MainScreen.h"
#include "pet/Pet.h"

engine::Node* MainScreen::createPetsStatusArea() {
    engine::Node* pad = engine::Node::create();
    pad->setAnchor({0.5f, 1});
    pad->setPosition({winSize.width / 2, winSize.height});
    return pad;
}

engine::Node* MainScreen::createPetsStatsArea() {
    engine::Node* panel = engine::Node::create();
    panel->setAnchor({1, 1});
    panel->setPosition({winSize.width, winSize.height});
    return panel;
}

float MainScreen::nameFontSize(const std::string& name) {
    return float(name.size() > 10 ? 26 : 32) * float(highDensityFactor());
}

void MainScreen::showStatsGrowingAnimation(int, int) {}
void MainScreen::showUpdateLevelPopup(engine::Object*, bool) {}
void MainScreen::updatePetInfoStatsObserverHandle(engine::Object*) {}
void MainScreen::updateHungryFieldObserverHandle(engine::Object*) {}
void MainScreen::updatePlayfulFieldObserverHandle(engine::Object*) {}
void MainScreen::updateHealthFieldObserverHandle(engine::Object*) {}
void MainScreen::updateXPFieldObserverHandle(engine::Object*) {}
void MainScreen::updateCoinsObserverHandle(engine::Object*) {}
void MainScreen::updateCurrentTitleObserverHandle(engine::Object*) {}
void MainScreen::updateLevelObserverHandle(engine::Object*) {}
void MainScreen::petIsSickOccuriedObserverHandle(engine::Object*) {}
void MainScreen::petIsSleepOccuriedObserverHandle(engine::Object*) {}
void MainScreen::petIsAwakeOccuriedObserverHandle(engine::Object*) {}
void MainScreen::foregroundObserverHandle(engine::Object*) {}

void MainScreen::backgroundObserverHandle(engine::Object*) {
    synchronize(serialize());
}
