// The cat overlays' recolour and the switch between the living cat and the dressed picture.
#include "engine/widgets/Menu.h"
#include "mainscreen/MainScreen.h"

engine::Menu* MainScreen::createDressingMenu(float, float) {
    return engine::Menu::create();
}
void MainScreen::setRotatingCatColor(float) {}
void MainScreen::dressCat(bool) {}
