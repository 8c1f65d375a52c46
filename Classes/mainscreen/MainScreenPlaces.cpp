// The places and the home room. Stand-ins until the places land: the cat stays at home.
#include "mainscreen/MainScreen.h"

void MainScreen::getPreviousBackground(engine::Object*, unsigned) {}
void MainScreen::getNextBackground(engine::Object*, unsigned) {}
void MainScreen::changeBackgroundFrame() {}
void MainScreen::changeDayTime(float) {}
void MainScreen::stopCloudsAnimation() {}
void MainScreen::goLeftHandle() {}
void MainScreen::goRightHandle() {}
void MainScreen::addFurniture() {}
