// The turning head: while a finger is on the screen away from the cat, the animated cat steps off screen and a
// body and a head picture stand in for it, the head looking at the finger's cell of the grid.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "mainscreen/HeadGrid.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/ZumiCat.h"

using namespace mainscreen;

namespace {

// Every head picture and the body share this sheet, which stays loaded for the whole run.
constexpr const char* kHeadSheet = "HappyToHungry-0001-default";
constexpr const char* kBodyFrame = "cat_body1.png";
// Seconds between two cells of a turn.
constexpr float kStepTime = 0.05f;

float overlayScale(int level) {
    const float base = level > 19 ? 1.1f : 0.8f + 0.3f * float(level) / 20;
    return 2 * SCALE * (base - 0.1f);
}

}  // namespace

void MainScreen::createCatOverlays() {
    if (!engine::sheets::frame(kBodyFrame))
        engine::sheets::add(std::string(kHeadSheet) + ".plist", std::string(kHeadSheet) + ".pvr.ccz");
    const float W = winSize.width, H = winSize.height;
    catBodyOverlay = engine::Sprite::create("#" + std::string(kBodyFrame));
    catBodyOverlay->setAnchor({0.5f, 0});
    catBodyOverlay->setPosition({0.504f * W, 0.139f * H});
    catBodyOverlay->setVisible(false);
    catHeadOverlay = engine::Sprite::create("#" + headgrid::frameName(headgrid::kRestFrame));
    catHeadOverlay->setAnchor({0.5f, 0.5f});
    catHeadOverlay->setVisible(false);
    scaleCatOverlays();
    addChild(catBodyOverlay.get(), kZOverlays);
    addChild(catHeadOverlay.get(), kZOverlays, kTagHeadOverlay);
}

void MainScreen::scaleCatOverlays() {
    if (!catBodyOverlay || !catHeadOverlay) return;
    const float s = overlayScale(getPetLevel());
    catBodyOverlay->setScale(s);
    catHeadOverlay->setScale(s);
    // The head's picture shares the body's canvas, so its middle stands half a canvas above the feet.
    catHeadOverlay->setPosition(
        {0.5f * winSize.width, 0.139f * winSize.height + catBodyOverlay->scale() * 640 / 1.43f * 0.24f});
}

void MainScreen::resetCatHead() {
    isTrackingTouch = true;
    noMoveTicks = 0;
    if (catHeadOverlay) {
        catHeadOverlay->setVisible(false);
        catHeadOverlay->stopAllActions();
    }
    if (catBodyOverlay) catBodyOverlay->setVisible(false);
    unschedule(&MainScreen::runCatHeadRotatingEnd);
}

void MainScreen::showCatHead(int column, int row) {
    headColumn = column;
    headRow = row;
    if (!catHeadOverlay) return;
    // All the head pictures are cut from one texture at one size, so a new cell changes only the rectangle.
    if (catHeadOverlay->setFrame(headgrid::frameName(headgrid::frameIndex({column, row}))))
        catHeadOverlay->setVisible(true);
}

void MainScreen::showCatHeadWithData(engine::Node*, int index) {
    if (index >= 1 && index < int(headPath.size())) showCatHead(headPath[index].x, headPath[index].y);
}

void MainScreen::runCatHeadShowAction(engine::Node* head) {
    if (head) head->setVisible(true);
    if (catBodyOverlay) catBodyOverlay->setVisible(true);
    engine::log("ID : %d", head ? head->tag() - 10000 : 0);
    if (pet) pet->setCatRotatingHeadShown(true);
}

void MainScreen::runCatHeadHideAction(engine::Node* node) {
    if (node) node->setVisible(false);
}

void MainScreen::runCatHeadRotatingStart() {
    if (!isHeadRotating || !catHeadOverlay) return;
    catHeadOverlay->stopAllActions();
    const std::vector<Point2i> line =
        bresenhamLineBetwenPoints(headgrid::kRest.x, headgrid::kRest.y, headColumn, headRow);
    runCatHeadShowAction(catHeadOverlay.get());
    // From here the stored cell is the one on show, so a return cut in mid-turn starts from where the head is.
    showCatHead(headgrid::kRest.x, headgrid::kRest.y);
    headPath = line;
    if (line.size() < 2) return;
    std::vector<engine::Action*> steps;
    for (int i = 1; i < int(line.size()); ++i) {
        steps.push_back(engine::delay(kStepTime));
        steps.push_back(engine::callWithNode([this, i](engine::Node* node) { showCatHeadWithData(node, i); }));
    }
    catHeadOverlay->run(engine::sequence(steps));
}

void MainScreen::checkCatHeadNoMoving(float) {
    if (++noMoveTicks <= 19) return;
    unschedule(&MainScreen::checkCatHeadNoMoving);
    noMoveTicks = 0;
    if (isHeadRotating) scheduleOnce(&MainScreen::runCatHeadRotatingEnd, 0.1f);
}

void MainScreen::runCatHeadRotatingEnd(float) {
    unschedule(&MainScreen::runCatHeadRotatingEnd);
    if (!isHeadRotating || !catHeadOverlay) return;
    catHeadOverlay->stopAllActions();
    isHeadRotating = false;
    const std::vector<Point2i> line =
        bresenhamLineBetwenPoints(headColumn, headRow, headgrid::kRest.x, headgrid::kRest.y);
    headPath.clear();
    std::vector<engine::Action*> steps;
    // The last cell, the rest, is never shown: the cat itself comes back in its place.
    for (int i = 0; i + 1 < int(line.size()); ++i) {
        headPath.push_back(line[i]);
        steps.push_back(engine::delay(kStepTime));
        steps.push_back(engine::callWithNode([this, i](engine::Node* node) { showCatHeadWithData(node, i); }));
    }
    steps.push_back(engine::callWithNode([this](engine::Node* node) { runCatHeadRotatingEndAction(node); }));
    catHeadOverlay->run(engine::sequence(steps));
}

void MainScreen::runCatHeadRotatingEndAction(engine::Node*) {
    if (catBodyOverlay && catBodyOverlay->visible()) catBodyOverlay->setVisible(false);
    if (pet) {
        if (!pet->isEating()) pet->setPetSpritePosition({0.5f * winSize.width, 0.14f * winSize.height});
        pet->setCatRotatingHeadShown(false);
    }
    runCatHeadHideAction(catHeadOverlay.get());
}

void MainScreen::onSleepingToHappyAnimation() {
    if (catBodyOverlay && catBodyOverlay->visible()) catBodyOverlay->setVisible(false);
    runCatHeadHideAction(catHeadOverlay.get());
    if (!pet) return;
    pet->setPetSpritePosition({0.5f * winSize.width, 0.14f * winSize.height});
    pet->setCatRotatingHeadShown(false);
    pet->setDefaultFrame();
    pet->setUserInteractionEnable(true);
    pet->updateStateAnimaiton(1.0f);
}
