// The bottom menu: food, place, pet, shop and actions, their drop-down menus, the place menu and the camera.
#include "engine/widgets/Menu.h"
#include "mainscreen/HomeHooks.h"
#include "mainscreen/MainScreen.h"

engine::Menu* MainScreen::createMainMenu() {
    mainMenuPadding = 0.018f * winSize.width;
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition({winSize.width / 2, 0});
    return menu;
}

void MainScreen::updateFoodMenu() {}
void MainScreen::updateMedicineMenu() {}
void MainScreen::lockButtons() {}
void MainScreen::unlockButtons() {}

void MainScreen::takeASnapshotHandler(engine::Object*) {
    homehooks::openSnapshotDialog(this);
}

void MainScreen::shopClosed() {
    isShopOpen = false;
    changeBackgroundFrame();
}

bool MainScreen::areMenusOpen() const {
    return isShopOpen || openDropDownMenu != nullptr;
}
