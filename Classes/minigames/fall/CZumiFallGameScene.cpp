#include "minigames/fall/CZumiFallGameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/Globals.h"
#include "app/HostBridge.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "minigames/fall/FallRules.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kSound = "minigame_common/sound/";
constexpr const char* kBonusSound = "minigame_common/sound/Bonus.mp3";
constexpr const char* kFallSound = "minigame_common/sound/CatFall.mp3";
constexpr const char* kOpenSound = "minigame_common/sound/Parachute open.mp3";
constexpr const char* kCloseSound = "minigame_common/sound/Parachute closes.mp3";
constexpr const char* kPairBanner = "minigame_common/gameInfo/bonus_text_fall.png";
constexpr int kFallFrames = 41;
constexpr int kCloudZ = 1, kPanelZ = 2, kCatZ = 3, kOwlZ = 3, kLinesZ = 4, kControlsZ = 6, kIconZ = 7;
constexpr int kOverlayZ = 11;
// Two pick-ups closer than this in seconds are a quick pair.
constexpr double kPairWindow = 0.1;
constexpr float kParachuteTime = 3.0f;

MinigameSetup fallSetup() {
    MinigameSetup setup;
    setup.keyPrefix = "Fall";
    setup.number = 3;
    const std::string s = kSound;
    setup.effects = {s + "GameOver.mp3", s + "Bonus.mp3", s + "CatFall.mp3",
                     kOpenSound,         kCloseSound,     s + "LevelUp.mp3"};
    setup.pausePlace = Vec2{320, 185};
    setup.cloudRaise = 60;
    setup.levelUpHp = 0;
    setup.gameOverText = "Game  Over";
    setup.completeText = "Game complete!";
    setup.completeSize = 50;
    setup.completeBox = {500, 60};
    setup.completeRaise = 50;
    setup.hpSpeed = 30;
    setup.showPendingOnLevel = false;
    setup.exitShowsPending = true;
    MinigameLayers& z = setup.layers;
    z.hud = 5, z.buttons = 6, z.panel = 7, z.hpBack = 9, z.hpFollower = 10, z.hpBars = 10, z.overlay = kOverlayZ;
    z.okMenu = 12, z.digits = 5, z.risingLevel = 11, z.risingPoints = 8;
    return setup;
}

long roll() {
    return random::next();
}

Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

// The obstacles: picture, base place, mirrored, type, shown at first; A to D on panel 1, E to I on panel 2.
struct Obstacle {
    const char* picture;
    float x, y;
    bool mirrored;
    int type;
    bool shown;
};
constexpr const char* kTree = "zumifall/tree.png";
constexpr const char* kBush = "zumifall/middle bush.png";
constexpr const char* kLongBranch = "zumifall/long tree branch.png";
constexpr Obstacle kObstacles[9] = {
    {kTree, 80, 860, true, fall::kTree, true},          {kBush, 260, 200, true, fall::kTree, true},
    {kTree, 512, 554, false, fall::kTree, true},        {kBush, 500, 280, false, fall::kBush, false},
    {kTree, 160, 610, true, fall::kTree, true},         {kBush, 580, 824, false, fall::kBush, true},
    {kBush, 510, 250, false, fall::kBush, true},        {kLongBranch, 200, 480, false, fall::kBranch, false},
    {kLongBranch, 520, 480, true, fall::kBranch, false}};

}  // namespace

CZumiFallGameScene::CZumiFallGameScene() : MinigameFrame(fallSetup()) {}

bool CZumiFallGameScene::init() {
    if (!MinigameFrame::init()) return false;
    running = leftHeld = rightHeld = false;
    owlsPending = true;
    panel1LayoutDue = false;
    panel2LayoutDue = true;
    return true;
}

void CZumiFallGameScene::onEnter() {
    const bool first = !cat;
    MinigameFrame::onEnter();
    if (!first) return;
    setAccelerometerEnabled(true);
    GameInit(false);
    minuteTimer = 0;
    schedule(&CZumiFallGameScene::moveTree, 1.f / scroll::kTicksPerSecond);
    schedule(&CZumiFallGameScene::stepTilt);
    setScreenOn(true);
}

void CZumiFallGameScene::onExitBegins() {
    audio::stopAllEffects();
    audio::stopMusic();
    for (const std::string& effect : setup().effects) audio::unloadEffect(effect);
    audio::unloadEffect(setup().music);
    MinigameFrame::onExitBegins();
    setScreenOn(false);
}

void CZumiFallGameScene::onExit() {
    setAccelerometerEnabled(false);
    MinigameFrame::onExit();
}

// Building -------------------------------------------------------------------------------------------------

void CZumiFallGameScene::buildGame() {
    random::seed(long(clock::now()));
    designHeight = isTall ? 1136.f : 960.f;
    addBackground("zumifall/bg_big.png", "zumifall/bg_small.png", 0);

    // Sky clouds drifting right for ever, each back to its restart place after a pass.
    struct SkyCloud {
        const char* picture;
        float x, top, seconds, extra, restartGap, restartTop;
    };
    const SkyCloud clouds[] = {{"zumifall/cloud2.png", -80, 0.95f, 100, 30, 30, 0.9f},
                               {"zumifall/cloud.png", 350, 0.8f, 85, 50, 50, 0.8f},
                               {"zumifall/cloud1.png", 460, 0.5f, 60, 10, 10, 0.6f},
                               {"zumifall/cloud3.png", -5, 0.35f, 30, 20, 30, 0.45f}};
    for (const SkyCloud& sky : clouds) {
        Sprite* cloud = Sprite::create(sky.picture);
        cloud->setScale(fitX, fitY);
        cloud->setAnchor({0, 1});
        cloud->setPosition({sky.x * fitX, sky.top * winHeight});
        addChild(cloud, kCloudZ);
        const float width = cloud->contentSize().width * fitX;
        const Vec2 restart{-width - sky.restartGap * fitX, sky.restartTop * winHeight};
        // The first pass starts where the cloud stands; every later one from the restart place.
        const float first = (winWidth + sky.extra * fitX - sky.x * fitX) / (width + winWidth + sky.extra * fitX);
        cloud->run(
            sequence({moveBy(sky.seconds * std::max(first, 0.1f), {winWidth + sky.extra * fitX - sky.x * fitX, 0}),
                      place(restart),
                      repeatForever(
                          sequence({moveBy(sky.seconds, {width + winWidth + sky.extra * fitX, 0}), place(restart)}))}));
    }

    for (int i = 0; i < 2; ++i) {
        Node* panel = Node::create();
        panel->setContentSize({640, designHeight});
        panel->setAnchor({0.5f, 0.5f});
        panel->setScale(fitX, fitY);
        panel->setPosition({winWidth / 2, i == 0 ? winHeight / 2 : -winHeight / 2});
        addChild(panel, kPanelZ, i == 0 ? kPanel1Tag : kPanel2Tag);
        panels[std::size_t(i)] = panel;
    }
    addTreeDisturb(1);
    changeDisturbTree1();
    addTreeDisturb(2);
    changeDisturbTree2();

    cat = Sprite::create("zumifall/cat falling/catfall10001.png");
    cat->setScale(fitX, fitY);
    cat->setPosition({winWidth / 2, winHeight / 2 + 130 * fitY});
    cat->setVisible(false);
    addChild(cat, kCatZ);
    leftBound = cat->contentSize().width / 2 * fitX;
    rightBound = winWidth - leftBound;
    parachute = Sprite::create("zumifall/parachute1.png");
    parachute->setPosition({cat->contentSize().width / 2 + 4, cat->contentSize().height + 30});
    parachute->setVisible(false);
    cat->addChild(parachute);

    for (int i = 0; i < 2; ++i) {
        Sprite* owl = Sprite::create(i == 0 ? "zumifall/owl1.png" : "zumifall/owl2.png");
        owl->setScale(fitX, fitY);
        owl->setPosition(at(-100, -100));
        addChild(owl, kOwlZ, i == 0 ? kOwl1Tag : kOwl2Tag);
        owls[std::size_t(i)] = owl;
    }
    for (int i = 0; i < 2; ++i) {
        Sprite* line = Sprite::create("zumifall/motion lines.png");
        line->setScale(fitX, fitY);
        line->setPosition({winWidth / 2, i == 0 ? winHeight / 2 : -winHeight / 2});
        addChild(line, kLinesZ);
        lines[std::size_t(i)] = line;
    }
}

void CZumiFallGameScene::buildGameAfterHud() {
    auto picture = [this](const std::string& file, Vec2 place, int z) {
        Sprite* sprite = Sprite::create(file);
        sprite->setScale(fitMin);
        sprite->setPosition(place);
        addChild(sprite, z);
        return sprite;
    };
    leftArrow = picture("minigame_common/button/left arrow.png", at(66, 185), kControlsZ);
    leftArrow->setTag(kLeftArrowTag);
    rightArrow = picture("minigame_common/button/right arrow.png", {winWidth - 66 * fitX, 185 * fitY}, kControlsZ);
    rightArrow->setTag(kRightArrowTag);
    for (int i = 0; i < 3; ++i)
        icons[std::size_t(i)] = picture("zumifall/parachute icon.png",
                                        {winWidth - 56 * fitX, winHeight - float(120 + 90 * i) * fitY}, kIconZ);
}

Rect CZumiFallGameScene::arrowArea(int side) const {
    const Sprite* arrow = side < 0 ? leftArrow : rightArrow;
    if (!arrow) return {};
    return scroll::buttonArea(arrow->boundingBox(), arrow->contentSize(), fitX, fitY);
}

void CZumiFallGameScene::addTreeDisturb(int panel) {
    Node* parent = panels[std::size_t(panel - 1)];
    const int from = panel == 1 ? 0 : 4, to = panel == 1 ? 4 : 9;
    for (int i = from; i < to; ++i) {
        const Obstacle& o = kObstacles[i];
        Sprite* sprite = Sprite::create(o.picture);
        sprite->setPosition({o.x, o.y});
        if (o.mirrored) sprite->setScaleX(-1);
        sprite->setVisible(o.shown);
        parent->addChild(sprite, 0, o.type);
        obstacles[std::size_t(i)] = sprite;
        basePlaces[std::size_t(i)] = {o.x, o.y};
    }
}

void CZumiFallGameScene::changeDisturbTree1() {
    const auto placed = fall::layoutPanel1(level, roll);
    for (int i = 0; i < 4; ++i) {
        Node* node = obstacles[std::size_t(i)];
        node->setPosition(basePlaces[std::size_t(i)] + placed[std::size_t(i)].offset);
        node->setVisible(placed[std::size_t(i)].shown);
        node->setTag(kObstacles[i].type);
    }
    addBonus(panels[0]);
}

void CZumiFallGameScene::changeDisturbTree2() {
    const bool branches = panel2LayoutCount >= level;
    if (branches) panel2LayoutCount = 0;
    const auto placed = fall::layoutPanel2(branches, roll);
    for (int i = 0; i < 5; ++i) {
        Node* node = obstacles[std::size_t(4 + i)];
        node->setPosition(basePlaces[std::size_t(4 + i)] + placed[std::size_t(i)].offset);
        node->setVisible(placed[std::size_t(i)].shown);
        node->setTag(kObstacles[4 + i].type);
    }
    addBonus(panels[1]);
    panel2LayoutCount += 1;
}

void CZumiFallGameScene::initBonus(Node* panel) {
    for (Node* child : panel->children()) {
        child->setTag(fall::typeOf(child->tag()));
        child->setOpacity(255);
    }
    for (int tag = 4; tag <= 17; ++tag)
        if (Node* child = panel->childByTag(tag)) panel->removeChild(child, true);
}

bool CZumiFallGameScene::checkOverlay(Node* panel, Sprite* item, float x, float y) const {
    if (panel->children().empty()) return true;
    const Size size = item->contentSize();
    const Rect box{x - size.width / 2, y - size.height / 2, size.width, size.height};
    for (Node* child : panel->children())
        if (child->boundingBox().intersects(box)) return true;
    return false;
}

void CZumiFallGameScene::addBonus(Node* panel) {
    initBonus(panel);
    const Size size = panel->contentSize();
    int sweets = 0;
    for (int attempt = 0; attempt < 13; ++attempt) {
        const float x = float(roll() % int(size.width - 50) + 25);
        const float y = float(roll() % int(size.height - 100) + 50);
        int kind = 0;
        if (sweets < 12) {
            kind = int(roll() % 8) + 5;
            sweets += 1;
        } else if (fruitCounter > 7) {
            kind = 13;
            fruitCounter = 0;
            sweets = 0;
        } else {
            kind = int(roll() % 5);
            fruitCounter += 1;
        }
        Sprite* item = Sprite::create(fall::bonusPicture(kind));
        if (checkOverlay(panel, item, x, y)) continue;
        item->setPosition({x, y});
        panel->addChild(item, 1, kind + 4);
    }
}

// The course ----------------------------------------------------------------------------------------------

void CZumiFallGameScene::GameInit(bool reset) {
    if (reset) level = selectedLevel = 1;
    running = false;
    score = 0;
    hp = 100;
    redrawDigits();
}

bool CZumiFallGameScene::overlayShown() const {
    return (getPopupPad() && getPopupPad()->visible()) || (getCloud() && getCloud()->visible());
}

bool CZumiFallGameScene::playHeld() const {
    return !running || panelOpen || overlayShown();
}

bool CZumiFallGameScene::parachuteOpen() const {
    return parachute && parachute->visible();
}

void CZumiFallGameScene::drawDepth() {
    // The digits show depths of 0 and more; a depth thrown back below 0 is kept and shows as 0.
    drawScore(std::max(score, 0), kDigitsScore, fromTop(531, 67));
}

void CZumiFallGameScene::moveTree(float dt) {
    minuteTimer += dt;
    if (playHeld() || speed == 0) return;

    // The motion lines, an endless strip of two pictures overlapping by 4.
    auto follow = [this](Sprite* moved, Sprite* other) {
        const float y = moved->position().y, height = moved->contentSize().height * fitY;
        other->setPosition({winWidth / 2, y >= winHeight / 2 ? y - height + 4 * fitY : y + height - 4 * fitY});
    };
    lines[0]->setPosition(lines[0]->position() + Vec2{0, 5 * speed * fitY});
    follow(lines[0], lines[1]);
    follow(lines[1], lines[0]);

    checkCollisionBird();
    checkCollision();
    if (knockBackPending) {
        const float d = std::min(35 * speed * fitY, 70 * fitY);
        for (Node* panel : panels) panel->setPosition(panel->position() - Vec2{0, d * fitY});
        score -= int(d) / 5;
        drawDepth();
        knockBackPending = false;
        return;
    }
    for (Node* panel : panels) panel->setPosition(panel->position() + Vec2{0, speed * fitY});
    if (panels[0]->position().y >= winHeight / 2) {
        if (panel2LayoutDue) {
            changeDisturbTree2();
            panel2LayoutDue = false;
            panel1LayoutDue = true;
        }
        panels[1]->setPosition(
            {winWidth / 2, panels[0]->position().y - panels[0]->contentSize().height * fitY + 4 * fitY});
    }
    if (panels[1]->position().y >= winHeight / 2) {
        if (panel1LayoutDue) {
            changeDisturbTree1();
            panel1LayoutDue = false;
            panel2LayoutDue = true;
        }
        panels[0]->setPosition(
            {winWidth / 2, panels[1]->position().y - panels[1]->contentSize().height * fitY + 4 * fitY});
    }

    stepCounter += 1;
    if (stepCounter < fall::ticksPerStep(speed)) return;
    const int old = score;
    score += fall::depthPerStep(level);
    drawDepth();
    stepCounter = 0;
    checkLevelCompleted();
    if (minuteTimer > 59) {
        if (level == kLevels) speed += speed * 0.05f;
        minuteTimer = 0;
    }
    const int hundreds = score / 100 * 100;
    if (old < hundreds && score >= hundreds)
        if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - 4);
    submitNewAchievement();
}

void CZumiFallGameScene::checkLevelCompleted() {
    if (score % 100 == 0) payReward(fall::reward(level));
    if (float(score) >= fall::goal(level)) {
        stopAllActions();
        if (!raiseLevel()) levelStart();
        submitNewAchievement();
        showPendingAchievements();
    }
}

bool CZumiFallGameScene::raiseLevel() {
    running = false;
    const bool last = level >= kLevels;
    advanceLevel();
    drawDepth();
    if (last) {
        if (cat) cat->stopAllActions();
        for (Sprite* owl : owls) owl->stopAllActions();
        speed = 0;
    }
    return last;
}

void CZumiFallGameScene::levelExtras() {
    if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - 4);
}

void CZumiFallGameScene::levelStart() {
    running = true;
    panelOpen = false;
    stepCounter = 0;
    tiltEnabled = true;
    knockBackPending = false;
    if (owlsPending) {
        // Owl 2's first flight waits on the owl itself: stopping the scene's actions (a game over, a level
        // change, the level panel) in its first seconds must not keep it grounded for the rest of the scene.
        moveOwlAction(1);
        owls[1]->run(sequence({delay(5), call([this] { moveOwlAction(2); })}));
        owlsPending = false;
    }
    speed = fall::baseSpeed(level) * (parachuteOpen() ? 0.1f : 1.f);
    catAnimation();
    resetCat();
    if (isPaused()) {
        speed = 0;
        holdMovers(true);
        pauseTimersAndActions();
    }
}

void CZumiFallGameScene::holdMovers(bool hold) {
    for (Node* node : {static_cast<Node*>(cat), static_cast<Node*>(owls[0]), static_cast<Node*>(owls[1])}) {
        if (!node) continue;
        if (hold)
            node->pauseTimersAndActions();
        else
            node->resumeTimersAndActions();
    }
}

void CZumiFallGameScene::catAnimation() {
    if (!cat) return;
    std::vector<SpriteFrame*> frames;
    char name[64];
    for (int i = 1; i <= kFallFrames; ++i) {
        std::snprintf(name, sizeof name, "zumifall/cat falling/catfall10%03d.png", i);
        Sprite* picture = Sprite::create(name);
        if (picture && picture->frame()) frames.push_back(picture->frame());
    }
    cat->stopAllActions();
    tiltMove.stop();
    tiltLean.stop();
    tiltUpright.stop();
    if (frames.empty()) return;
    cat->run(tagged(repeatForever(animate(Animation::create(frames, fall::frameDelay(level)))), kFallLoop));
}

void CZumiFallGameScene::resetCat() {
    if (!cat) return;
    cat->setPosition({cat->position().x, winHeight / 2 + 130 * fitY});
    cat->setRotation(0);
}

void CZumiFallGameScene::fallCat() {
    if (!cat) return;
    playEffect(kFallSound);
    if (parachute) parachute->setVisible(false);
    cat->stopAllActions();
    tiltMove.stop();
    tiltLean.stop();
    tiltUpright.stop();
    cat->run(easeIn(moveBy(0.6f * fitY, {0, -(winHeight / 2 + 200 * fitY)}), 6));
}

// Steering --------------------------------------------------------------------------------------------------

void CZumiFallGameScene::didAccelerate(const Acceleration& acceleration) {
    if (!cat || isLeaving() || playHeld() || leftHeld || rightHeld || !tiltEnabled) return;
    const float step = 2 * (float(selectedLevel) / 100 + 1) * (acceleration.x * cat->contentSize().width * fitX * 1.3f);
    const scroll::TiltMove move = scroll::clampMove(cat->position().x, step, leftBound, rightBound);
    if (!std::isfinite(move.dx)) return;
    stopCat({kTiltMove, kSideMove, kArrowLean});
    tiltMove = {move.dx, (0.5f - 0.02f * float(level)) * 0.5f * SCALE_X, 0};
    const float lean = std::clamp(-move.dx / 2, -45.f, 45.f);
    tiltLean = {lean - cat->rotation(), 0.08f, 0};
    leanBack = move.clamped;
    tiltUpright.stop();
}

void CZumiFallGameScene::stepTilt(float dt) {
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

void CZumiFallGameScene::stopCat(std::initializer_list<int> tags) {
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

void CZumiFallGameScene::arrowMove(int side) {
    if (!cat || playHeld()) return;
    tiltEnabled = false;
    const float x = cat->position().x;
    if (side < 0 ? x <= leftBound : x >= rightBound) return;
    stopCat({kTiltMove, kSideMove, kArrowLean, kPushLean});
    const float distance = side < 0 ? x - leftBound : rightBound - x;
    // The glide runs at the level's base speed, also under an open parachute.
    const std::optional<float> time = scroll::glideTime(distance, 50 * fall::baseSpeed(level) * fitX);
    if (!time) return;
    const float t = *time;
    cat->run(tagged(moveBy(t, {float(side) * distance, 0}), kSideMove));
    cat->run(tagged(sequence({rotateTo(t / 10, -25.f * float(side)), delay(t - (t / 10 + t / 15)), rotateTo(t / 15, 0),
                              delay(0.1f), call([this] { sensorEnable(); })}),
                    kArrowLean));
}

void CZumiFallGameScene::catMoveStop() {
    if (!cat || playHeld()) return;
    stopCat({kSideMove, kArrowLean, kPushLean});
    cat->run(tagged(sequence({rotateTo(0.3f, 0), delay(0.1f), call([this] { sensorEnable(); })}), kArrowLean));
}

// Collisions ------------------------------------------------------------------------------------------------

Rect CZumiFallGameScene::catBox() const {
    const Rect box = cat->boundingBox();
    const Size size = cat->contentSize();
    return {box.origin.x + 30 * fitX, box.origin.y + 30 * fitY, size.width * fitX - 60 * fitX,
            size.height * fitY - 130 * fitY};
}

Rect CZumiFallGameScene::childBox(const Node* panel, const Node* child) const {
    const Rect box = child->boundingBox();
    const Size size = child->contentSize();
    const fall::BoxCut cut = fall::boxCut(fall::typeOf(child->tag()), size.width, fitX, fitY);
    const float y = panel->position().y;
    return {box.origin.x * fitX + cut.u / 2, box.origin.y * fitY + cut.o + y - (winHeight / 2 + 100 * fitY),
            size.width * fitX - cut.u, size.height * fitY - cut.v};
}

void CZumiFallGameScene::checkCollision() {
    if (!cat) return;
    for (int panel = 1; panel <= 2; ++panel)
        if (panels[std::size_t(panel - 1)]->boundingBox().contains(cat->position())) checkCollisionPanel(panel);
}

void CZumiFallGameScene::checkCollisionPanel(int index) {
    Node* panel = panels[std::size_t(index - 1)];
    const Rect box = catBox();
    const std::vector<Node*> children = panel->children();
    for (Node* child : children) {
        if (!child || !child->visible() || fall::isMarked(child->tag())) continue;
        if (!childBox(panel, child).intersects(box)) continue;
        const int type = fall::typeOf(child->tag());
        child->setTag(type | fall::kHitMark);
        const bool obstacle = type == fall::kTree || type == fall::kBush || (index == 2 && type == fall::kBranch);
        if (!obstacle) {
            giveBonus(panel, child);
            continue;
        }
        backwardAction(child);
        knockBackPending = true;
        const bool shown = overlayShown();
        const bool wasOver = isGameOver();
        changeHp(-15);
        if (hp <= 0) {
            if (shown) return;
            if (!wasOver && isGameOver()) gameOver(index == 1);
        }
    }
}

void CZumiFallGameScene::gameOver(bool showAchievements) {
    fallCat();
    if (showAchievements) showPendingAchievements();
}

void CZumiFallGameScene::checkCollisionBird() {
    if (!cat) return;
    const Rect box = catBox();
    for (Sprite* owl : owls) {
        const Rect o = owl->boundingBox();
        const Size w = owl->contentSize();
        const Rect owlBox{o.origin.x + w.width * fitX / 4, o.origin.y + 50 * fitY, w.width * fitX / 2,
                          w.height * fitY - 100 * fitY};
        if (!owlBox.intersects(box)) continue;
        if (owl->tag() & 0x10000) return;
        owl->setTag(owl->tag() | 0x10000);
        catColMove(owl->scaleX() > 0 ? -1 : 1);
        const bool shown = overlayShown();
        const bool wasOver = isGameOver();
        changeHp(winWidth == 768 || winWidth == 1536 ? -40.f : -25.f);
        if (hp <= 0 && !shown && !wasOver && isGameOver()) gameOver(false);
        return;
    }
}

void CZumiFallGameScene::backwardAction(Node* obstacle) {
    tiltEnabled = false;
    catColMove(cat->position().x > obstacle->position().x * fitX ? 1 : -1);
}

void CZumiFallGameScene::catColMove(int side) {
    const float x = cat->position().x;
    // A push against a bound goes the other way.
    if (side < 0 && x <= leftBound)
        side = 1;
    else if (side > 0 && x >= rightBound)
        side = -1;
    // No push while the course stands still: it would never end.
    if (!(speed > 0)) return;
    tiltEnabled = false;
    stopCat({kTiltMove, kSideMove, kArrowLean, kPushLean, kSquash});
    const float t = 20 * (1.f / 75) * 0.2f / speed;
    cat->run(tagged(moveBy(t, {float(side) * 20 * fitX, 0}), kSideMove));
    cat->run(tagged(sequence({rotateTo(0.1f, side < 0 ? 6.f : -6.f), delay(t), rotateTo(0.1f, 0), delay(0.1f),
                              call([this] { sensorEnable(); })}),
                    kPushLean));
    const float s = side < 0 ? cat->scaleY() : cat->scaleX();
    const float third = side < 0 ? 0.8f * s : 1.2f * s;
    cat->run(
        tagged(sequence({scaleTo(0.01f, 1.2f * s), scaleTo(0.01f, 0.8f * s), scaleTo(0.01f, third), scaleTo(0.01f, s)}),
               kSquash));
}

void CZumiFallGameScene::giveBonus(Node* panel, Node* item) {
    item->stopAllActions();
    item->run(sequence({fadeOut(0.3f), fadeIn(0.3f), fadeOut(0.3f)}));
    const int type = fall::typeOf(item->tag());
    if (const float gain = fall::fruitHp(type); gain > 0) {
        const float target = hp + gain >= 100 ? 99.99f : hp + gain;
        changeHp(target - hp);
    } else if (type == fall::kParachute) {
        giveParaChute(panel, item);
    } else {
        const int p = fall::sweetPoints(level, roll());
        score += p;
        drawScore(
            p, kRisingPoints,
            {item->position().x * fitX + 15 * fitX, panel->position().y - winHeight / 2 + item->position().y * fitY});
        drawDepth();
    }
    playEffect(kBonusSound);
    if (quickPair.pickUp(clock::nowPrecise(), kPairWindow)) {
        Sprite* banner = Sprite::create(kPairBanner);
        banner->setPosition({winWidth / 2, winHeight / 2 + 280 * fitY});
        banner->setScale(1.5f * fitX);
        addChild(banner, kOverlayZ);
        banner->run(sequence(
            {spawn({moveBy(2, {0, 160 * fitY}), fadeOut(2)}), callWithNode([this](Node* node) { removeNode(node); })}));
        score += 50;
        drawScore(50, kRisingPoints, {winWidth / 2 + 20 * fitX, winHeight / 2 + 330 * fitY});
        drawDepth();
    }
}

// Parachutes ------------------------------------------------------------------------------------------------

int CZumiFallGameScene::parachutesInStock() const {
    int n = 0;
    for (const Sprite* icon : icons) n += icon && icon->visible() ? 1 : 0;
    return n;
}

bool CZumiFallGameScene::paraChuteCallback(Vec2 point) {
    if (parachuteOpen() || overlayShown()) return false;
    bool opened = false;
    for (Sprite* icon : icons) {
        const Rect box = icon->boundingBox();
        const Size size = icon->contentSize();
        const Rect area{box.origin.x - 100 * fitX, box.origin.y - 10 * fitY, size.width * fitX + 200 * fitX,
                        size.height * fitY + 20 * fitY};
        if (!area.contains(point)) continue;
        if (!icon->visible()) break;
        // The stock shrinks from the bottom, whichever icon was touched.
        for (int i = 2; i >= 0; --i)
            if (icons[std::size_t(i)]->visible()) {
                icons[std::size_t(i)]->setVisible(false);
                break;
            }
        spreadParachuteAction();
        opened = true;
    }
    return opened;
}

void CZumiFallGameScene::spreadParachuteAction() {
    playEffect(kOpenSound);
    parachute->setVisible(true);
    parachute->setOpacity(255);
    parachute->stopAllActions();
    parachute->run(sequence({scaleTo(0, 0.1f), scaleTo(0.1f, 1), call([this] { speed *= 0.1f; })}));
    scheduleOnce(&CZumiFallGameScene::disAppearParachute, kParachuteTime);
}

void CZumiFallGameScene::disAppearParachute(float) {
    unschedule(&CZumiFallGameScene::disAppearParachute);
    holdParachuteAction();
}

void CZumiFallGameScene::holdParachuteAction() {
    playEffect(kCloseSound);
    parachute->stopAllActions();
    parachute->run(sequence({fadeOut(0.2f), fadeIn(0.2f), fadeOut(0.2f), fadeIn(0.2f), scaleTo(0.1f, 0.1f),
                             call([this] { resetSpeed(); })}));
}

void CZumiFallGameScene::resetSpeed() {
    parachute->setVisible(false);
    parachute->setScale(fitMin);
    // A course held by the pause or the panel stays held; it takes up the base speed when it goes on.
    if (!isPaused() && !panelOpen && !overlayShown()) speed = fall::baseSpeed(level);
}

void CZumiFallGameScene::giveParaChute(Node* panel, Node* item) {
    int chosen = -1;
    for (int i = 0; i < 3 && chosen < 0; ++i)
        if (!icons[std::size_t(i)]->visible()) chosen = i;
    if (chosen < 0) return;
    Sprite* flying = Sprite::create("zumifall/bonus/parachute_bonus.png");
    flying->setScale(fitX, fitY);
    flying->setPosition({item->position().x * fitX, panel->position().y - winHeight / 2 + item->position().y * fitY});
    addChild(flying, kPanelZ, kFlyingParachuteTag + chosen);
    Sprite* icon = icons[std::size_t(chosen)];
    flying->run(
        sequence({easeIn(moveTo(2, icon->position()), 0.5f), scaleTo(0.2f, 0.6f * fitX), scaleTo(0.2f, 1.4f * fitX),
                  scaleTo(0.2f, 0.6f * fitX), scaleTo(0.2f, 1.4f * fitX), callWithNode([this](Node* node) {
                      const int i = node->tag() - kFlyingParachuteTag;
                      if (i >= 0 && i < 3) icons[std::size_t(i)]->setVisible(true);
                      removeNode(node);
                  })}));
}

// Owls ------------------------------------------------------------------------------------------------------

void CZumiFallGameScene::moveOwlAction(int owl) {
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

bool CZumiFallGameScene::pauseCallback(Vec2 point) {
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
        speed = fall::baseSpeed(level) * (parachuteOpen() ? 0.1f : 1.f);
        holdMovers(false);
        resumeTimersAndActions();
    }
    return true;
}

void CZumiFallGameScene::openLevelPanel() {
    if (overlayShown()) return;
    MinigameFrame::openLevelPanel();
    if (!levelPanelOpen()) return;
    panelOpen = true;
    speed = 0;
    holdMovers(true);
}

void CZumiFallGameScene::closeLevelPanel() {
    if (overlayShown()) return;
    MinigameFrame::closeLevelPanel();
    panelOpen = false;
    holdMovers(false);
    stopAllActions();
    GameInit(false);
    changeHp(0);
    levelStart();
}

// Touches: one at a time; while the end pad or the cloud shows, every touch is taken and does nothing. ------

bool CZumiFallGameScene::touchBegan(Touch* touch) {
    const Vec2 p = touch->location();
    lastTouch = p;
    if (isLeaving() || overlayShown()) return true;
    const bool panelShown = levelPanelOpen();
    if (!panelShown && arrowArea(-1).contains(p)) {
        leftHeld = true;
        catLeftMove();
    } else if (!panelShown && arrowArea(1).contains(p)) {
        rightHeld = true;
        catRightMove();
    } else {
        if (Sprite* tip = getTip(); tip && tip->isReallyVisible() && tip->boundingBox().contains(p))
            sliderDragging = true;
        if (levelPanelOpen() && getPanelPad() && !getPanelPad()->boundingBox().contains(p)) closeLevelPanel();
    }
    return true;
}

void CZumiFallGameScene::touchMoved(Touch* touch) {
    if (isLeaving() || overlayShown()) return;
    const Vec2 p = touch->location();
    if (leftHeld && !arrowArea(-1).contains(p)) {
        leftHeld = false;
        catMoveStop();
    } else if (rightHeld && !arrowArea(1).contains(p)) {
        rightHeld = false;
        catMoveStop();
    } else {
        MinigameFrame::touchMoved(touch);
    }
}

void CZumiFallGameScene::touchEnded(Touch* touch) {
    if (isLeaving() || overlayShown()) return;
    const Vec2 p = touch->location();
    if (leftHeld && arrowArea(-1).contains(p)) {
        leftHeld = false;
        catMoveStop();
        return;
    }
    if (rightHeld && arrowArea(1).contains(p)) {
        rightHeld = false;
        catMoveStop();
        return;
    }
    paraChuteCallback(p);
    musicCallback(p);
    soundCallback(p);
    pauseCallback(p);
    MinigameFrame::touchEnded(touch);
}
