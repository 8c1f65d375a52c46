// Touches on the home screen. The screen is asked before the cat: it hands touches to the open shop, opens the
// settings or the achievements from the pads, changes the room, closes open menus, and makes the cat look at a
// finger that lands away from it. A touch on the cat is left unclaimed, so that the cat itself takes it.
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "engine/widgets/Menu.h"
#include "mainscreen/HeadGrid.h"
#include "mainscreen/HomeHooks.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"
#include "pet/ZumiCat.h"
#include "ui/DropDownMenu.h"
#include "ui/MenuItemSpriteWithThirdState.h"
#include "ui/MinimizableMenu.h"

using namespace mainscreen;

void MainScreen::registerTouches() {
    engine::touches::addTargeted(this, 2, true);
}

bool MainScreen::touchBegan(engine::Touch* touch) {
    const engine::Vec2 p = touch->location();
    const float W = winSize.width;

    // The shop over the screen takes every touch that its own buttons did not.
    if (isShopOpen) {
        homehooks::shopTouchBegan(this, touch);
        return true;
    }
    if (!pet || pet->isEating()) return false;
    cancelTouchRequested = cancelTouchHandled = false;
    pet->restartCanSleepTimer();

    // The header and the stats panel: the left half opens the settings, the right half the achievements.
    if (statsArea) {
        const float top = statsArea->position().y;
        const float bottom = top - statsArea->contentSize().height * statsArea->scaleY();
        if (p.y >= bottom && p.y <= top) {
            if (p.x >= 0.5f * W && p.x <= W) {
                homehooks::openAchievements();
                return true;
            }
            if (p.x >= 0 && p.x <= 0.5f * W && pet) {
                showSettingsDialog();
                return true;
            }
        }
    }
    if (isDressedCatShown) return false;

    // Only arrows the player can see change the room: hidden ones (outdoors, or a single room) take nothing.
    if (roomArrowsMenu && roomArrowsMenu->enabled() && roomArrowsMenu->visible()) {
        if (goLeftbtn_rect.contains(p)) {
            goLeftHandle();
            return false;
        }
        if (goRightbtn_rect.contains(p)) {
            goRightHandle();
            return false;
        }
    }
    if (canceledTouchArea.contains(p)) {
        // A touch beside an open menu closes it, as its own button would.
        if (openDropDownMenu) {
            if (auto* owner = dynamic_cast<MenuItemSpriteWithThirdState*>(openDropDownMenu->parent()))
                mainMenuButtonsHandleWithSender(owner);
            return true;
        }
        if (placeMenu && !placeMenu->isMinimized()) {
            placeMenu->minimize();
            if (auto* place =
                    dynamic_cast<MenuItemSpriteWithThirdState*>(nodeAtTagPath({kTagMainMenu, kTagPlaceButton})))
                place->unpushed();
            if (roomArrowsMenu) roomArrowsMenu->setEnabled(true);
            return true;
        }
    }
    auto* cat = dynamic_cast<ZumiCat*>(pet.get());
    if (pet->containsPoint(p) || (cat && cat->isSleepingTohappyRunning())) return false;

    // Any turn under way ends at once: the cat sits where it belongs before the new touch decides anything.
    engine::log("touch begin");
    engine::log("blinkState = %.2f", double(engine::store::getFloat("blinkState")));
    resetCatHead();
    pet->setPetSpritePosition({0.5f * W, 0.14f * winSize.height});
    pet->setCatRotatingHeadShown(false);

    // A kitten that is poorly, tired, hungry or dirty has no mind to look around.
    for (int tag : {kPetStateSick, kPetStateSleeping, kPetStateHungry, kPetStateSleepy, kPetStateDirty})
        if (pet->isInStateWithTag(tag)) return false;
    // Nor does one busy with an animation, its own idle fidget as much as a reaction to the player.
    if (isCatAnimating) return false;

    const float blinkState = engine::store::getFloat("blinkState");
    engine::Sprite* sprite = pet->getPetSprite();
    if (blinkState == 0.1f || blinkState == 0.02f || (sprite && sprite->runningActions() == 0)) scaleCatOverlays();
    // With the cat back in its place, the finger may turn out to be on it after all: then the head still turns
    // to it, but the touch goes on to the cat.
    const bool offTheCat = !pet->containsPoint(p);
    if (offTheCat) resetCatHead();
    unschedule(&MainScreen::checkCatHeadNoMoving);
    schedule(&MainScreen::checkCatHeadNoMoving, 0.1f);
    isHeadRotating = true;
    pet->setCatRotatingHeadShown(true);
    const Point2i cell = headgrid::cellAt(p, winSize);
    headColumn = cell.x;
    headRow = cell.y;
    if (catBodyOverlay) catBodyOverlay->setVisible(true);
    runCatHeadRotatingStart();
    turnQuadrants = 0;
    return offTheCat;
}

void MainScreen::touchMoved(engine::Touch* touch) {
    if (cancelTouchRequested) {
        // Something more important came up mid-drag (a meal, an achievement): the head goes back, once.
        if (!cancelTouchHandled) {
            cancelTouchHandled = true;
            runCatHeadRotatingEnd(0);
        }
        return;
    }
    const engine::Vec2 p = touch->location();
    if (isTrackingTouch) {
        if (isHeadRotating && pet) {
            pet->setCatRotatingHeadShown(true);
            const Point2i cell = headgrid::cellAt(p, winSize);
            if (catHeadOverlay) catHeadOverlay->stopAllActions();
            if (cell.x != headColumn || cell.y != headRow) {
                unschedule(&MainScreen::checkCatHeadNoMoving);
                schedule(&MainScreen::checkCatHeadNoMoving, 0.1f);
                noMoveTicks = 0;
            }
            showCatHead(cell.x, cell.y);
            if (catBodyOverlay) catBodyOverlay->setVisible(true);
            turnQuadrants |= headgrid::quadrantOf(cell);
        }
        if (pet && pet->containsPoint(p)) isTrackingTouch = false;
    }
    if (turnQuadrants == headgrid::kAllQuadrants) {
        turnQuadrants = 0;
        processAchievements(homehooks::submitTurnAchievement());
    }
}

void MainScreen::touchEnded(engine::Touch* touch) {
    if (!isTrackingTouch || cancelTouchRequested) return;
    if (isHeadRotating) {
        const Point2i cell = headgrid::cellAt(touch->location(), winSize);
        headColumn = cell.x;
        headRow = cell.y;
        scheduleOnce(&MainScreen::runCatHeadRotatingEnd, 0.2f);
        unschedule(&MainScreen::checkCatHeadNoMoving);
        noMoveTicks = 0;
    }
    isTrackingTouch = false;
}

void MainScreen::touchCancelled(engine::Touch*) {
    isTrackingTouch = false;
}

void MainScreen::swipeGestureHandle(engine::Vec2 start, engine::Vec2, gestureSwipeDirection direction, float duration) {
    if (duration >= 0.5f) return;
    if (leftTouchableArea.contains(start) && direction == kSwipeRight)
        getPreviousBackground(nullptr, 0);
    else if (rightTouchableArea.contains(start) && direction == kSwipeLeft)
        getNextBackground(nullptr, 0);
}
