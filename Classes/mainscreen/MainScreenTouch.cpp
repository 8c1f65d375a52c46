// Touches on the home screen: the cat's head follows a finger, swipes change the room, and a touch on the cat
// passes through to it.
#include "mainscreen/MainScreen.h"

#include "mainscreen/HomeHooks.h"

void MainScreen::registerTouches() {
    engine::touches::addTargeted(this, 2, false);
}

bool MainScreen::touchBegan(engine::Touch* touch) {
    // The shop over the screen takes every touch that its own buttons did not.
    if (isShopOpen) {
        homehooks::shopTouchBegan(this, touch);
        return true;
    }
    return false;
}
void MainScreen::touchMoved(engine::Touch*) {}
void MainScreen::touchEnded(engine::Touch*) {}
void MainScreen::touchCancelled(engine::Touch*) {}
