// Touches on the home screen: the cat's head follows a finger, swipes change the room, and a touch on the cat
// passes through to it.
#include "mainscreen/MainScreen.h"

void MainScreen::registerTouches() {
    engine::touches::addTargeted(this, 2, false);
}

bool MainScreen::touchBegan(engine::Touch*) {
    return false;
}
void MainScreen::touchMoved(engine::Touch*) {}
void MainScreen::touchEnded(engine::Touch*) {}
void MainScreen::touchCancelled(engine::Touch*) {}
