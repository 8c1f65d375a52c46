#include "minigames/climb/CZumiClimbGameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Globals.h"
#include "app/HostBridge.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "minigames/climb/ClimbRules.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kSound = "minigame_common/sound/";
constexpr const char* kMissSound = "minigame_common/sound/MouseMiss.mp3";
constexpr const char* kBonusSound = "minigame_common/sound/Bonus.mp3";
constexpr const char* kFallSound = "minigame_common/sound/CatFall.mp3";
constexpr const char* kPairBanner = "minigame_common/gameInfo/bonus_text_fall.png";
constexpr const char* kTrunkPicture = "zumiclimb/tree.png";
constexpr int kClimbFrames = 20;
constexpr int kCatZ = 2, kOwlZ = 2, kTrunkZ = 1, kControlsZ = 4, kOverlayZ = 9;
// Two pick-ups closer than this in seconds are a quick pair.
constexpr double kPairWindow = 0.18;

MinigameSetup climbSetup() {
    MinigameSetup setup;
    setup.keyPrefix = "Climb";
    setup.number = 2;
    const std::string s = kSound;
    setup.effects = {s + "GameOver.mp3", s + "LevelUp.mp3", s + "Bonus.mp3", s + "CatFall.mp3", kMissSound};
    setup.levelPad = "minigame_common/gameInfo/Level_pad1.png";
    setup.bestTitle = "zumiclimb/record height horizontal text.png";
    setup.scoreTitle = "zumiclimb/current height horizontal text.png";
    setup.scoreTitleScale = 1;
    setup.pausePlace = Vec2{320, 185};
    setup.cloudRaise = 60;
    setup.levelUpHp = 0;
    setup.gameOverText = "Game  Over";
    setup.completeText = "Game  complete!";
    setup.completeSize = 50;
    setup.completeBox = {500, 60};
    setup.completeRaise = 50;
    setup.hpSpeed = 30;
    setup.showPendingOnLevel = false;
    setup.exitShowsPending = false;
    MinigameLayers& z = setup.layers;
    z.hud = 3, z.buttons = 4, z.panel = 5, z.hpBack = 7, z.hpFollower = 8, z.hpBars = 8, z.overlay = kOverlayZ;
    z.okMenu = 10, z.digits = 3, z.risingLevel = 9, z.risingPoints = 6;
    return setup;
}

long roll() {
    return random::next();
}

Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

}  // namespace

CZumiClimbGameScene::CZumiClimbGameScene() : MinigameFrame(climbSetup()) {}

bool CZumiClimbGameScene::init() {
    if (!MinigameFrame::init()) return false;
    running = leftHeld = rightHeld = false;
    trunk1LayoutDue = true;
    trunk2LayoutDue = false;
    levelStartHeight = 0;
    return true;
}

void CZumiClimbGameScene::onEnter() {
    const bool first = !cat;
    MinigameFrame::onEnter();
    if (!first) return;
    setAccelerometerEnabled(true);
    GameInit(false);
    minuteTimer = 0;
    schedule(&CZumiClimbGameScene::moveTree, 1.f / scroll::kTicksPerSecond);
    schedule(&CZumiClimbGameScene::stepTilt);
    setScreenOn(true);
}

void CZumiClimbGameScene::onExitBegins() {
    audio::stopAllEffects();
    audio::stopMusic();
    for (const std::string& effect : setup().effects) audio::unloadEffect(effect);
    audio::unloadEffect(setup().music);
    MinigameFrame::onExitBegins();
    setScreenOn(false);
}

void CZumiClimbGameScene::onExit() {
    setAccelerometerEnabled(false);
    MinigameFrame::onExit();
}

// Building -------------------------------------------------------------------------------------------------

void CZumiClimbGameScene::buildGame() {
    random::seed(long(clock::now()));
    leftBound = 100 * fitX;
    rightBound = winWidth - 92 * fitX;
    trunkOverhangX = 163 * fitX;
    trunkOverhangY = (isTall ? 88 : 176) * fitY;
    addBackground("zumiclimb/bg_big.png", "zumiclimb/bg_small.png", 0);

    for (int i = 0; i < 2; ++i) {
        Sprite* trunk = Sprite::create(kTrunkPicture);
        trunk->setScale(fitX, fitY);
        addChild(trunk, kTrunkZ, i == 0 ? kTrunk1Tag : kTrunk2Tag);
        trunks[std::size_t(i)] = trunk;
    }
    trunks[0]->setPosition({winWidth / 2, winHeight / 2 + 100 * fitY});
    trunks[1]->setPosition(
        {winWidth / 2, trunks[0]->position().y + trunks[0]->contentSize().height * fitY - 4 * fitY + 100 * fitY});
    for (int trunk = 1; trunk <= 2; ++trunk) {
        addDisturbTree(trunk);
        addSweet(trunk);
        changeDisturbTree(trunk);
    }

    for (int i = 0; i < 2; ++i) {
        Sprite* owl = Sprite::create(i == 0 ? "zumifall/owl1.png" : "zumifall/owl2.png");
        owl->setScale(fitX, fitY);
        owl->setPosition(at(-100, -100));
        addChild(owl, kOwlZ, i == 0 ? kOwl1Tag : kOwl2Tag);
        owls[std::size_t(i)] = owl;
    }

    cat = Sprite::create("zumiclimb/cat/cat1.png");
    cat->setScale(fitX, fitY);
    cat->setPosition({winWidth / 2, winHeight / 2 - 130 * fitY});
    cat->setVisible(false);
    addChild(cat, kCatZ);
}

void CZumiClimbGameScene::buildGameAfterHud() {
    auto arrow = [this](const char* file, int tag, Vec2 place) {
        Sprite* sprite = Sprite::create(std::string("minigame_common/button/") + file);
        sprite->setScale(fitMin);
        sprite->setPosition(place);
        addChild(sprite, kControlsZ, tag);
        return sprite;
    };
    leftArrow = arrow("left arrow.png", kLeftArrowTag, at(146, 185));
    rightArrow = arrow("right arrow.png", kRightArrowTag, {winWidth - 146 * fitX, 185 * fitY});
}

Rect CZumiClimbGameScene::arrowArea(int side) const {
    const Sprite* arrow = side < 0 ? leftArrow : rightArrow;
    if (!arrow) return {};
    return scroll::buttonArea(arrow->boundingBox(), arrow->contentSize(), fitX, fitY);
}

void CZumiClimbGameScene::addDisturbTree(int trunk) {
    Sprite* parent = trunks[std::size_t(trunk - 1)];
    auto add = [parent](const climb::Item& item) {
        Sprite* sprite = Sprite::create(climb::picture(item.type));
        if (item.type == climb::kBranch) sprite->setAnchor({0, 0.5f});
        sprite->setPosition({item.x, item.y});
        parent->addChild(sprite, 0, climb::tagOf(item.type));
    };
    if (trunk == 1)
        for (const climb::Item& item : climb::kTrunk1) add(item);
    else
        for (const climb::Item& item : climb::kTrunk2) add(item);
}

void CZumiClimbGameScene::addSweet(int trunk) {
    Sprite* parent = trunks[std::size_t(trunk - 1)];
    const int span = std::max(int(parent->contentSize().height - 150), 1);
    int& count = sweetCount[std::size_t(trunk - 1)];
    count = 0;
    for (int attempt = 0; attempt < 500; ++attempt) {
        const float x = float(270 + roll() % 450);
        const float y = float(80 + roll() % span);
        const int kind = int(roll() % climb::kSweetKinds);
        // The ordinal lives in the tag's low byte: a trunk that is full takes no more.
        if (count >= climb::kMostSweets) continue;
        Sprite* sweet = Sprite::create(climb::picture(climb::kSweet + kind));
        if (checkOverlay(x, y, parent, sweet)) continue;
        count += 1;
        sweet->setScale(fitMin);
        sweet->setPosition({x, y});
        parent->addChild(sweet, 0, climb::tagOf(climb::kSweet + kind, count));
    }
}

bool CZumiClimbGameScene::checkOverlay(float x, float y, Sprite* trunk, Sprite* sweet) const {
    const Size size = sweet->contentSize();
    const Rect candidate{x - size.width / 2, y - size.height / 2, size.width, size.height};
    for (Node* child : trunk->children()) {
        const Rect box = child->boundingBox();
        const Rect own{box.origin, child->contentSize()};
        if (own.intersects(candidate)) return true;
    }
    return false;
}

void CZumiClimbGameScene::changeDisturbTree(int trunk) {
    Sprite* parent = trunks[std::size_t(trunk - 1)];
    auto item = [parent](int type) { return parent->childByTag(climb::tagOf(type)); };
    auto move = [&](int type) {
        Node* node = item(type);
        if (!node) return;
        const climb::Placed placed = climb::place(trunk, type, node->position().x, node->position().y, roll);
        node->setPosition({placed.x, placed.y});
        const float sx = std::fabs(node->scaleX());
        node->setScaleX(placed.mirrored ? -sx : sx);
    };
    if (trunk == 1) {
        for (int type : {int(climb::kSnails), int(climb::kNest), int(climb::kApple), int(climb::kPineapple),
                         int(climb::kHole), int(climb::kBranch)})
            move(type);
        for (int type : {int(climb::kNest), int(climb::kApple), int(climb::kPineapple)})
            if (Node* node = item(type)) node->setOpacity(255);
    } else {
        for (int type : {int(climb::kSnails), int(climb::kBanana), int(climb::kPineapple), int(climb::kHole)})
            move(type);
        if (Node* leaves = item(4)) leaves->setVisible(roll() % 2 == 1);
        move(climb::kBranch);
        for (int type : {int(climb::kBanana), int(climb::kPineapple)})
            if (Node* node = item(type)) node->setOpacity(255);
    }
    // The fixed items lose their hit marks; all but leaves and sweets start hidden.
    for (Node* child : parent->children()) {
        const int type = climb::typeOf(child->tag());
        if (type >= climb::kSweet) continue;
        child->setTag(climb::tagOf(type));
        if (type < 4 || type > 6) child->setVisible(false);
    }
    for (int o : climb::obstacles(roll))
        if (Node* node = item(o)) node->setVisible(true);
    for (int i = 0; i < 4; ++i)
        if (Node* node = item(int(roll() % 4) + climb::kNest)) node->setVisible(true);
    for (Node* child : parent->children()) {
        if (climb::typeOf(child->tag()) < climb::kSweet) continue;
        child->setTag(child->tag() & 0xFFFF);
        child->setVisible(roll() % 8 == 0);
        child->setOpacity(255);
    }
    hideOverlay(parent);
}

void CZumiClimbGameScene::hideOverlay(Sprite* trunk) {
    for (Node* sweet : trunk->children()) {
        const int type = climb::typeOf(sweet->tag());
        if (type < climb::kSweet || !sweet->visible()) continue;
        const Rect box = sweet->boundingBox();
        for (Node* other : trunk->children()) {
            if (other == sweet || climb::typeOf(other->tag()) == type) continue;
            if (other->boundingBox().intersects(box)) {
                sweet->setVisible(false);
                break;
            }
        }
    }
}

// The course ----------------------------------------------------------------------------------------------

void CZumiClimbGameScene::GameInit(bool reset) {
    if (reset) level = selectedLevel = 1;
    running = false;
    score = 0;
    levelStartHeight = 0;
    hp = 100;
    redrawDigits();
}

void CZumiClimbGameScene::resetGameCounters() {
    running = false;
    levelStartHeight = 0;
}

bool CZumiClimbGameScene::overlayShown() const {
    return (getPopupPad() && getPopupPad()->visible()) || (getCloud() && getCloud()->visible());
}

bool CZumiClimbGameScene::playHeld() const {
    return !running || panelOpen || overlayShown();
}

void CZumiClimbGameScene::drawHeight() {
    // The digits show heights of 0 and more; a height knocked below 0 is kept and shows as 0.
    drawScore(std::max(score, 0), kDigitsScore, fromTop(531, 67));
}

void CZumiClimbGameScene::moveTree(float dt) {
    minuteTimer += dt;
    if (playHeld() || speed == 0) return;
    checkCollision();
    // An obstacle hit ended the game: nothing more moves.
    if (overlayShown()) {
        knockBackPending = false;
        return;
    }
    if (knockBackPending) {
        const float k = climb::knockBack(knockBackKind);
        for (Sprite* trunk : trunks) trunk->setPosition(trunk->position() + Vec2{0, k * fitY});
        score -= climb::heightLost(knockBackKind);
        drawHeight();
        knockBackPending = false;
        return;
    }
    for (Sprite* trunk : trunks) trunk->setPosition(trunk->position() - Vec2{0, speed * fitY});

    const float rest = winHeight / 2 + 100 * fitY;
    if (trunks[0]->position().y < rest) {
        if (trunk2LayoutDue) {
            changeDisturbTree(2);
            trunk2LayoutDue = false;
            trunk1LayoutDue = true;
        }
        trunks[1]->setPosition(
            {winWidth / 2, trunks[0]->position().y + trunks[0]->contentSize().height * fitY - 4 * fitY});
    }
    if (trunks[1]->position().y < rest) {
        if (trunk1LayoutDue) {
            changeDisturbTree(1);
            trunk1LayoutDue = false;
            trunk2LayoutDue = true;
        }
        trunks[0]->setPosition(
            {winWidth / 2, trunks[1]->position().y + trunks[1]->contentSize().height * fitY - 4 * fitY});
    }

    stepCounter += 1;
    if (stepCounter < climb::ticksPerStep(level, speed)) return;
    const int old = score;
    score += climb::heightPerStep(level);
    drawHeight();
    stepCounter = 0;
    checkLevelCompleted();
    if (minuteTimer > 59) {
        if (level == kLevels) speed += speed * 0.05f;
        minuteTimer = 0;
    }
    const int hundreds = score / 100 * 100;
    if (old < hundreds && score >= hundreds)
        if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - 4);
}

void CZumiClimbGameScene::checkLevelCompleted() {
    const float target = climb::goal(level);
    if (score % 100 == 0) payReward(climb::reward(level));
    if (float(score) >= levelStartHeight + target) {
        levelStartHeight = float(score);
        stopAllActions();
        if (!raiseLevel()) levelStart();
    }
    submitNewAchievement();
    showPendingAchievements();
}

bool CZumiClimbGameScene::raiseLevel() {
    running = false;
    const bool last = level >= kLevels;
    advanceLevel();
    if (last) {
        if (cat) cat->stopAllActions();
        speed = 0;
    }
    return last;
}

void CZumiClimbGameScene::levelExtras() {
    if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - 4);
    drawHeight();
}

void CZumiClimbGameScene::levelStart() {
    panelOpen = false;
    stepCounter = 0;
    tiltEnabled = true;
    knockBackPending = false;
    speed = climb::baseSpeed(level);
    animationRate = 1;
    catAnimation();
    running = true;
    run(sequence({call([this] { moveOwlAction(1); }), delay(5), call([this] { moveOwlAction(2); })}));
    if (isPaused()) {
        speed = 0;
        holdMovers(true);
        pauseTimersAndActions();
    }
}

void CZumiClimbGameScene::holdMovers(bool hold) {
    for (Node* node : {static_cast<Node*>(cat), static_cast<Node*>(owls[0]), static_cast<Node*>(owls[1])}) {
        if (!node) continue;
        if (hold)
            node->pauseTimersAndActions();
        else
            node->resumeTimersAndActions();
    }
}

void CZumiClimbGameScene::catAnimation() {
    if (!cat) return;
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= kClimbFrames; ++i) {
        Sprite* picture = Sprite::create("zumiclimb/cat/cat" + std::to_string(i) + ".png");
        if (picture && picture->frame()) frames.push_back(picture->frame());
    }
    cat->stopActionByTag(kClimbLoop);
    if (frames.empty()) return;
    Animation* loop = Animation::create(frames, climb::frameDelay(level, animationRate));
    cat->run(tagged(repeatForever(animate(loop)), kClimbLoop));
}

void CZumiClimbGameScene::resetCat() {
    if (!cat) return;
    cat->setPosition({cat->position().x, winHeight / 2 - 130 * fitY});
    cat->setRotation(0);
}

void CZumiClimbGameScene::fallCat() {
    if (!cat) return;
    cat->stopAllActions();
    tiltMove.stop();
    tiltLean.stop();
    tiltUpright.stop();
    cat->run(easeIn(moveBy(0.6f * fitY, {0, -(winHeight / 2 + 140 * fitY)}), 6));
    playEffect(kFallSound);
}

// Steering --------------------------------------------------------------------------------------------------

void CZumiClimbGameScene::didAccelerate(const Acceleration& acceleration) {
    if (!cat || isLeaving() || playHeld() || leftHeld || rightHeld || !tiltEnabled) return;
    const float step = climb::tiltStep(cat->contentSize().width * fitX, acceleration.x, selectedLevel);
    const scroll::TiltMove move = scroll::clampMove(cat->position().x, step, leftBound, rightBound);
    if (!std::isfinite(move.dx)) return;
    stopCat({kTiltMove, kSideMove, kArrowLean});
    // A new reading replaces the move and the lean under way, from where the cat is now.
    tiltMove = {move.dx, climb::tiltTime(level, SCALE_X), 0};
    const float lean = std::clamp(move.dx / 2, -90.f, 90.f);
    tiltLean = {lean - cat->rotation(), 0.1f, 0};
    leanBack = move.clamped;
    tiltUpright.stop();
}

void CZumiClimbGameScene::stepTilt(float dt) {
    if (!cat || panelOpen) return;
    if (const float dx = tiltMove.step(dt); dx != 0) cat->setPosition(cat->position() + Vec2{dx, 0});
    if (tiltLean.running()) {
        cat->setRotation(cat->rotation() + tiltLean.step(dt));
        if (!tiltLean.running() && leanBack) {
            tiltUpright = {-cat->rotation(), 0.03f, 0};
            leanBack = false;
        }
    } else if (tiltUpright.running()) {
        cat->setRotation(cat->rotation() + tiltUpright.step(dt));
    }
}

void CZumiClimbGameScene::stopCat(std::initializer_list<int> tags) {
    for (int tag : tags) {
        if (tag == kTiltMove) tiltMove.stop();
        if (tag == kTiltLean) {
            tiltLean.stop();
            tiltUpright.stop();
            leanBack = false;
        }
        while (cat->actionByTag(tag)) cat->stopActionByTag(tag);
    }
}

void CZumiClimbGameScene::catLeftMove() {
    arrowMove(-1);
}

void CZumiClimbGameScene::catRightMove() {
    arrowMove(1);
}

void CZumiClimbGameScene::arrowMove(int side) {
    if (!cat || playHeld()) return;
    tiltEnabled = false;
    const float x = cat->position().x;
    if (side < 0 ? x <= leftBound : x >= rightBound) return;
    stopCat({kTiltMove, kSideMove, kArrowLean, kPushLean});
    const float distance = side < 0 ? x - leftBound : rightBound - x;
    // Paused, the speed is 0 and the glide would never end: the cat stays where it is.
    const std::optional<float> time = scroll::glideTime(distance, 50 * speed * fitX);
    if (!time) return;
    const float t = *time;
    cat->run(tagged(moveBy(t, {float(side) * distance, 0}), kSideMove));
    cat->run(tagged(sequence({rotateTo(t / 10, 25.f * float(side)), delay(t - (t / 10 + t / 15)), rotateTo(t / 15, 0),
                              delay(0.1f), call([this] { sensorEnable(); })}),
                    kArrowLean));
}

void CZumiClimbGameScene::catLeftMoveStop() {
    arrowStop();
}

void CZumiClimbGameScene::catRightMoveStop() {
    arrowStop();
}

void CZumiClimbGameScene::arrowStop() {
    if (!cat || playHeld()) return;
    stopCat({kSideMove, kArrowLean, kPushLean});
    cat->run(tagged(sequence({rotateTo(0.3f, 0), delay(0.1f), call([this] { sensorEnable(); })}), kArrowLean));
}

void CZumiClimbGameScene::arrowPressed() {
    if (animationRate < 1) {
        animationRate = 1;
        catAnimation();
    }
}

// Collisions ------------------------------------------------------------------------------------------------

Vec2 CZumiClimbGameScene::onScreen(const Sprite* trunk, Vec2 point) const {
    const float displacement = trunk->position().y - (winHeight / 2 + 100 * fitY);
    return {point.x * fitX - trunkOverhangX, point.y * fitY + displacement - trunkOverhangY};
}

Rect CZumiClimbGameScene::catTrunkBox() const {
    const Rect box = cat->boundingBox();
    const Size size = cat->contentSize();
    return {box.origin.x + 20 * fitX, box.origin.y, size.width * fitX - 40 * fitX, size.height * fitY - 100 * fitY};
}

Rect CZumiClimbGameScene::itemBox(const Sprite* trunk, const Node* item) const {
    const Size size = item->contentSize();
    const Vec2 corner = onScreen(trunk, item->boundingBox().origin);
    return {corner.x + size.width * fitX / 4, corner.y + 20 * fitY, size.width * fitX / 2,
            size.height * fitY - 40 * fitY};
}

void CZumiClimbGameScene::checkCollision() {
    if (!cat) return;
    checkCollisionBird();
    for (Sprite* trunk : trunks)
        if (trunk->boundingBox().contains(cat->position())) checkCollisionTree(trunk);
}

void CZumiClimbGameScene::checkCollisionTree(Sprite* trunk) {
    const Rect catBox = catTrunkBox();
    // The list may change under a bonus's fade; walk a copy.
    const std::vector<Node*> items = trunk->children();
    for (Node* item : items) {
        if (!item->visible() || climb::isMarked(item->tag())) continue;
        if (!itemBox(trunk, item).intersects(catBox)) continue;
        const int type = climb::typeOf(item->tag());
        item->setTag(climb::tagOf(type) + climb::kHitMark);
        if (climb::isBonus(type)) {
            giveBonus(trunk, item);
            return;
        }
        knockBackPending = true;
        knockBackKind = type;
        const bool wasOver = isGameOver();
        const bool shown = overlayShown();
        changeHp(-float(climb::hpCost(type)));
        backwardAction(item);
        playEffect(kMissSound);
        if (hp <= 0) {
            if (shown) return;
            if (!wasOver && isGameOver()) fallCat();
        }
    }
}

void CZumiClimbGameScene::checkCollisionBird() {
    const Rect box = cat->boundingBox();
    const Size size = cat->contentSize();
    const Rect catBox{box.origin.x + 30 * fitX, box.origin.y + 30 * fitY, size.width * fitX - 60 * fitX,
                      size.height * fitY - 130 * fitY};
    for (Sprite* owl : owls) {
        const Rect o = owl->boundingBox();
        const Size w = owl->contentSize();
        const Rect owlBox{o.origin.x + w.width * fitX / 4, o.origin.y + 50 * fitY, w.width * fitX / 2,
                          w.height * fitY - 100 * fitY};
        if (!owlBox.intersects(catBox)) continue;
        if (climb::isMarked(owl->tag())) return;
        owl->setTag((owl->tag() & 0xFF) | climb::kHitMark);
        const bool shown = overlayShown();
        changeHp(winWidth == 768 || winWidth == 1536 ? -40.f : -25.f);
        if (hp <= 0 && !shown && isGameOver()) {
            fallCat();
            showPendingAchievements();
        }
        return;
    }
}

void CZumiClimbGameScene::backwardAction(Node* item) {
    float c = item->position().x * fitX;
    if (climb::typeOf(item->tag()) == climb::kBranch) {
        const float half = item->contentSize().width * fitX / 2;
        c += item->scaleX() > 0 ? half : -half;
    }
    catColMove(item, cat->position().x + trunkOverhangX > c ? 1 : -1);
}

void CZumiClimbGameScene::catColMove(Node* item, int side) {
    const float half = item->contentSize().width * fitX / 2;
    float c = item->position().x * fitX;
    if (climb::typeOf(item->tag()) == climb::kBranch) c += item->scaleX() > 0 ? half : -half;
    const float x = cat->position().x;
    if (side < 0 ? x <= leftBound : x >= rightBound) return;
    float push = std::fabs(half - std::fabs(c - (trunkOverhangX + x)));
    if (side < 0 && x - push <= leftBound) push = x - leftBound;
    if (side > 0 && x + push >= rightBound) push = rightBound - x;
    if (push == 0) return;
    // With no speed the push would never end; the cat then stays (the course does not move either).
    const std::optional<float> time = scroll::glideTime(push, 75 * speed * fitX);
    if (!time) return;
    const float t = *time;
    tiltEnabled = false;
    stopCat({kTiltMove, kSideMove, kArrowLean, kPushLean});
    cat->run(tagged(moveBy(t, {float(side) * push, 0}), kSideMove));
    cat->run(tagged(sequence({rotateTo(0.1f, 25.f * float(side)), delay(std::max(t - 0.1f, 0.f)), rotateTo(0.2f, 0),
                              call([this] { resetColSpeedRate(); }), delay(0.1f), call([this] { sensorEnable(); })}),
                    kPushLean));
    animationRate = half > 0 ? std::max((half - push) / half, 0.7f) : 1;
    catAnimation();
}

void CZumiClimbGameScene::resetColSpeedRate() {
    animationRate = 1;
    catAnimation();
}

void CZumiClimbGameScene::giveBonus(Sprite* trunk, Node* item) {
    item->stopAllActions();
    item->run(sequence({fadeOut(0.3f), fadeIn(0.3f), fadeOut(0.3f)}));
    const int type = climb::typeOf(item->tag());
    int a = 6 * level;
    if (const float gain = climb::fruitHp(type); gain > 0) {
        const float target = hp + gain >= 100 ? 99.99f : hp + gain;
        changeHp(target - hp);
    } else {
        a = climb::bonusPoints(type, level);
        score += a;
        drawScore(a, kRisingPoints, onScreen(trunk, item->position()) + Vec2{15 * fitX, 150 * fitY});
        drawHeight();
    }
    playEffect(kBonusSound);
    if (quickPair.pickUp(clock::nowPrecise(), kPairWindow)) {
        Sprite* banner = Sprite::create(kPairBanner);
        banner->setPosition({winWidth / 2, winHeight / 2 + 280 * fitY});
        banner->setScale(1.5f * fitX);
        addChild(banner, kOverlayZ);
        banner->run(sequence(
            {spawn({moveBy(2, {0, 160 * fitY}), fadeOut(2)}), callWithNode([this](Node* node) { removeNode(node); })}));
        score += a;
        drawScore(a, kRisingPoints, {winWidth / 2 + 20 * fitX, winHeight / 2 + 330 * fitY});
        drawHeight();
    }
}

// Owls ------------------------------------------------------------------------------------------------------

void CZumiClimbGameScene::moveOwlAction(int owl) {
    Sprite* sprite = owls[std::size_t(owl - 1)];
    if (!sprite) return;
    sprite->setScaleX(std::fabs(sprite->scaleX()));
    const scroll::OwlFlight flight = scroll::owlFlight(owl, roll);
    sprite->stopAllActions();
    const float sx = std::fabs(sprite->scaleX());
    sprite->run(sequence(
        {place(at(flight.start.x, flight.start.y)), callWithNode([](Node* node) { node->setTag(node->tag() & 0xFF); }),
         callWithNode([sx, facing = flight.facing](Node* node) { node->setScaleX(sx * float(facing)); }),
         moveTo(scroll::kOwlFlightTime, at(flight.end.x, flight.end.y)), delay(scroll::owlRestTime(owl)),
         call([this, owl] { moveOwlAction(owl); })}));
}

// Pause and the level panel ---------------------------------------------------------------------------------

bool CZumiClimbGameScene::pauseCallback(Vec2 point) {
    Sprite* pause = getPausePicture();
    Sprite* play = getPlayPicture();
    if (!pause || !play || playHeld() || levelPanelOpen()) return false;
    if (!scroll::buttonArea(pause->boundingBox(), pause->contentSize(), fitX, fitY).contains(point)) return false;
    const bool pausing = !play->visible();
    play->setVisible(pausing);
    pause->setVisible(!pausing);
    if (pausing) {
        speed = 0;
        holdMovers(true);
        pauseTimersAndActions();
    } else {
        speed = climb::baseSpeed(level);
        holdMovers(false);
        resumeTimersAndActions();
    }
    return true;
}

void CZumiClimbGameScene::openLevelPanel() {
    if (overlayShown()) return;
    MinigameFrame::openLevelPanel();
    if (!levelPanelOpen()) return;
    panelOpen = true;
    speed = 0;
    holdMovers(true);
}

void CZumiClimbGameScene::closeLevelPanel() {
    if (overlayShown()) return;
    MinigameFrame::closeLevelPanel();
    panelOpen = false;
    holdMovers(false);
    levelStartHeight = 0;
    stopAllActions();
    GameInit(false);
    changeHp(0);
    levelStart();
}

// Touches ---------------------------------------------------------------------------------------------------

bool CZumiClimbGameScene::touchBegan(Touch* touch) {
    // One finger plays at a time; the others are not used until it lifts.
    if (heldTouch) return false;
    heldTouch = touch;
    const Vec2 p = touch->location();
    lastTouch = p;
    if (isLeaving() || overlayShown()) return true;
    const bool panelShown = levelPanelOpen();
    if (!panelShown && arrowArea(-1).contains(p)) {
        leftHeld = true;
        catLeftMove();
        arrowPressed();
    } else if (!panelShown && arrowArea(1).contains(p)) {
        rightHeld = true;
        catRightMove();
        arrowPressed();
    } else {
        if (Sprite* tip = getTip(); tip && tip->isReallyVisible() && tip->boundingBox().contains(p))
            sliderDragging = true;
        if (levelPanelOpen() && getPanelPad() && !getPanelPad()->boundingBox().contains(p)) closeLevelPanel();
    }
    return true;
}

void CZumiClimbGameScene::touchMoved(Touch* touch) {
    if (touch != heldTouch) return;
    const Vec2 p = touch->location();
    if (leftHeld && !arrowArea(-1).contains(p)) {
        leftHeld = false;
        catLeftMoveStop();
    } else if (rightHeld && !arrowArea(1).contains(p)) {
        rightHeld = false;
        catRightMoveStop();
    } else {
        MinigameFrame::touchMoved(touch);
    }
}

void CZumiClimbGameScene::touchEnded(Touch* touch) {
    if (touch != heldTouch) return;
    heldTouch = nullptr;
    const Vec2 p = touch->location();
    if (isLeaving()) return;
    if (leftHeld && arrowArea(-1).contains(p)) {
        leftHeld = false;
        catLeftMoveStop();
        return;
    }
    if (rightHeld && arrowArea(1).contains(p)) {
        rightHeld = false;
        catRightMoveStop();
        return;
    }
    pauseCallback(p);
    musicCallback(p);
    soundCallback(p);
    MinigameFrame::touchEnded(touch);
}
