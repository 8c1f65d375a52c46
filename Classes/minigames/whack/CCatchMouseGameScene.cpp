/*
 * Runs the whack game on timed actions: addMouth repeats itself after a random wait and has
 * startTarget raise a mouse or bomb in a free hole, and each target carries its own timer that
 * ends its stay through decreaseCount and removeNode. A tap starts a swipe in playTouchBegan, and
 * once the paw has turned, checkCollision compares it with the targets. A hit puts a short fade in
 * place of the target's timer and ends through the same two calls. The hole number ties all this
 * together: it gives the tag, depth, position, scale and points.
 */
#include "minigames/whack/CCatchMouseGameScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "achievements/AchievementModel.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "minigames/frame/FrameRules.h"
#include "minigames/frame/FrameSounds.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kAppearSound = "minigame_common/sound/MouseAppear.mp3";
constexpr const char* kHitSound = "minigame_common/sound/MouseHit.mp3";
constexpr const char* kExplosionSound = "minigame_common/sound/Explosion.mp3";
constexpr const char* kMissSound = minigame::kMouseMissSound;

// Design points of each hole: where a risen target's centre stands, and its rim.
struct Hole {
    Vec2 mouse, mask;
};
// Holes run from nearest to farthest, the order that holeScales, points and the depth functions
// count on. Both tables describe the same nine holes, for tall and for short windows.
constexpr std::array<Hole, whack::kHoles> kTallHoles = {{
    {{480, 425}, {481.5f, 326}},
    {{194, 483}, {192.5f, 377}},
    {{356, 579}, {352.3f, 478}},
    {{184, 673.3f}, {182.41f, 598.92f}},
    {{488, 697.3f}, {488.32f, 594.66f}},
    {{330, 757}, {331.6f, 697.2f}},
    {{130, 787}, {131.3f, 748.6f}},
    {{286, 843}, {283.2f, 798.4f}},
    {{444, 875}, {443.1f, 825.6f}},
}};
constexpr std::array<Hole, whack::kHoles> kShortHoles = {{
    {{480, 352}, {481.5f, 257.5f}},
    {{194, 410}, {192.5f, 309.5f}},
    {{356, 504}, {352, 410}},
    {{184, 600}, {182.5f, 531.5f}},
    {{488, 622}, {487.6f, 527}},
    {{330, 688}, {331.5f, 629}},
    {{130, 720}, {131, 681}},
    {{286, 772}, {284, 731}},
    {{444, 804}, {443.2f, 758}},
}};

// Hole i's target draws behind its own rim and in front of the rims farther back.
int targetZ(int hole) {
    // Hole 0 gives 22 and its rim 23, hole 1 gives 20 and 21, so a near target covers the farther
    // rim. Hole 8 ends at 6 and 7, still above the background at 1.
    return 22 - 2 * hole;
}
int maskZ(int hole) {
    return 23 - 2 * hole;
}

// The key serves both as the settings entry that remembers the level was reached and as the name
// of the achievement submitted for it.
struct LevelFlag {
    int level;
    const char* key;
};
constexpr LevelFlag kLevelFlags[] = {{5, "Whack noob"}, {10, "Whack master"}, {20, "Whack expert"}};

MinigameSetup whackSetup() {
    MinigameSetup setup;
    setup.keyPrefix = "Whack";
    setup.number = 0;
    setup.effects = {kAppearSound,
                     kExplosionSound,
                     kHitSound,
                     kMissSound,
                     minigame::kGameOverSound,
                     minigame::kLevelUpSound,
                     MySoundManager::effectFile(kEffectCoinDrop)};
    return setup;
}

Rect inset(Rect box, float dx, float dy) {
    return {box.origin.x + dx, box.origin.y + dy, box.size.width - 2 * dx, box.size.height - 2 * dy};
}

}  // namespace

CCatchMouseGameScene::CCatchMouseGameScene() : MinigameFrame(whackSetup()) {}

void CCatchMouseGameScene::buildGame() {
    const auto& holes = isTall ? kTallHoles : kShortHoles;
    // Tablets of high density show the short meadow a little lower at the rims.
    const bool lowRims = !isTall && (winWidth == 768 || winWidth == 1536) && winHeight > 1024;
    for (int i = 0; i < whack::kHoles; ++i) {
        mousePositions[std::size_t(i)] = at(holes[std::size_t(i)].mouse.x, holes[std::size_t(i)].mouse.y);
        Vec2 mask = at(holes[std::size_t(i)].mask.x, holes[std::size_t(i)].mask.y);
        if (lowRims && i != 6) mask.y -= 10;
        maskPositions[std::size_t(i)] = mask;
    }
    addBackground("mousecatch/bg_big.png", "mousecatch/bg_small.png", 1);
}

void CCatchMouseGameScene::buildGameAfterHud() {
    std::tie(cat, paw) = addCatAndPaw(kCatZ, kPawZ);
    paw->run(sequence({delay(0.2f), call([this] { showPaw(); })}));

    random::seed(long(clock::now()));
    for (int i = 0; i < whack::kHoles; ++i) {
        auto* mask = Sprite::create("mousecatch/holemask_" + std::to_string(i + 1) + ".png");
        mask->setPosition(maskPositions[std::size_t(i)]);
        mask->setScale(fitX);
        addChild(mask, maskZ(i), kMaskTag + i);
    }
}

// Spawning ---------------------------------------------------------------------------------------------------

void CCatchMouseGameScene::addMouth() {
    // The test is <=, so one more than mostUp can be up: level 1 gives 1 / 2 + 1 = 1, which lets a
    // second target start beside the first.
    if (spawning && onScreenCount <= whack::mostUp(level)) startTarget();
    // The step books its successor whether or not a target started, so one call from startPlay
    // keeps the chain going. A second call would run a second chain beside it.
    const float wait = whack::nextStepDelay(level, int(random::next()));
    run(sequence({delay(wait), call([this] { addMouth(); })}));
}

void CCatchMouseGameScene::startTarget() {
    // From level 16 every hole can be taken; the step then brings nothing up and the chain goes on.
    bool anyFree = false;
    for (int i = 0; i < whack::kHoles; ++i) anyFree = anyFree || !target(i);
    // Without this return the draw below would loop forever on a full meadow.
    if (!anyFree) return;
    int hole = 0;
    do hole = int(random::next() % whack::kHoles);
    while (target(hole));

    const bool mouse = whack::isMouse(int(random::next()), level);
    const float s = whack::holeScales[std::size_t(hole)];
    auto* sprite = Sprite::create(mouse ? "mousecatch/mouse.png" : "mousecatch/bomb.png");
    // The sign of the vertical scale is the mark that isBomb and removeNode read, so a bomb must
    // keep its negative scaleY for as long as it is up.
    sprite->setScale(fitX * s, (mouse ? 1 : -1) * fitY * s);
    const Vec2 up = mousePositions[std::size_t(hole)];
    const float rise = 50 * fitY * s;
    sprite->setPosition({up.x, up.y - rise});
    addChild(sprite, targetZ(hole), kTargetTag + hole);
    if (mouse) playEffect(kAppearSound);
    // The rise and the stay run side by side, so the stay includes the rise: at level 1 about 0.2
    // of 3.1 seconds.
    sprite->run(moveBy(whack::riseTime(level), {0, rise}));
    sprite->run(sequence({delay(getMouseApeearTimeForLevel(level)), call([this] { decreaseCount(); }),
                          callWithNode([this](Node* node) { removeNode(node); })}));
    onScreenCount += 1;
}

void CCatchMouseGameScene::decreaseCount() {
    onScreenCount = std::max(onScreenCount - 1, 0);
}

// Besides removing the node, this charges HP for a mouse that was not hit. A hit mouse has been
// hidden by hitMouse, a bomb has a negative scaleY and the effect sprites are added without a
// hole's tag, so those leave free of charge.
void CCatchMouseGameScene::removeNode(Node* node) {
    if (!node) return;
    const int tag = node->tag();
    const bool escaped = tag >= kTargetTag && tag < kTargetTag + whack::kHoles && node->scaleY() > 0 &&
                         node->visible() && node->parent() == this;
    MinigameFrame::removeNode(node);
    if (!escaped || (getPopupPad() && getPopupPad()->visible()) || hp <= 0) return;
    changeHp(whack::kEscapeHp, whack::kHpSpeed);
}

// The paw ----------------------------------------------------------------------------------------------------

bool CCatchMouseGameScene::playTouchBegan(Touch* touch) {
    Node* tip = childByTag(kTagTip);
    // pawBusy is cleared in checkCollision, not at the end of the fade, so the next tap may cut
    // the fade short; that is why turn and opacity are reset below.
    if ((tip && tip->visible()) || isPaused() || pawBusy || hp <= 0 || !paw) return false;
    const Vec2 p = touch->location();
    const float k = whack::depthFactor(p.y, winHeight);
    paw->stopAllActions();
    paw->setPosition({p.x + 100 * fitX * k, p.y + 100 * fitY * k});
    paw->setScale(fitX * k, fitY * k);
    paw->setRotation(0);
    paw->setOpacity(255);
    pawBusy = true;
    // The paw starts up and to the right of the tap and travels onto it. The move is shorter than
    // the turn beside it, 0.05 against 0.11 seconds at level 1, so the paw has arrived when
    // checkCollision runs.
    paw->run(moveBy(whack::pawMoveTime(level), {-100 * fitX * k, -100 * fitY * k}));
    paw->run(sequence({rotateTo(whack::pawTurnTime(level), -30), call([this] { checkCollision(); }),
                       fadeOut(whack::pawFadeTime(level)), call([this] { showPaw(); })}));
    return true;
}

void CCatchMouseGameScene::showPaw() {
    if (!paw) return;
    paw->stopAllActions();
    paw->setOpacity(255);
    paw->setRotation(0);
    paw->setPosition(at(450, 188));
    paw->setScale(fitX, fitY);
    const float t = whack::pawPulseTime(level);
    paw->run(repeatForever(sequence({scaleTo(t, 1.2f * fitX, 1.2f * fitY), scaleTo(t, fitX, fitY)})));
}

// Hits -------------------------------------------------------------------------------------------------------

void CCatchMouseGameScene::checkCollision() {
    // Cleared before the early return, or the paw would stay locked after a swipe that outlasts
    // the game.
    pawBusy = false;
    // A swipe still in the air when the game ended lands on nothing.
    if (isComplete() || isGameOver() || isLeaving()) return;
    bool hitSomething = false, levelDone = false;
    const Rect pawBox = paw->boundingBox();
    for (int i = 0; i < whack::kHoles; ++i) {
        Node* hit = target(i);
        if (!hit) continue;
        const float s = whack::holeScales[std::size_t(i)];
        const Rect pawArea = inset(pawBox, 10 * fitX * s, 5 * fitY * s);
        const Rect targetArea = inset(hit->boundingBox(), 2 * fitX, 2 * fitY);
        if (!pawArea.intersects(targetArea) || !hit->visible()) continue;
        hitSomething = true;
        Ref<Node> keep(hit);
        if (isBomb(hit)) {
            const bool padShown = getPopupPad() && getPopupPad()->visible();
            changeHp(whack::kBombHp, whack::kBombHpSpeed);
            burst("mousecatch/bomb_explode.png", hit->position(), s, 0.2f);
            playEffect(kExplosionSound);
            if (hp <= 0) {
                if (padShown) return;
                showGameOver();
                showPendingAchievements();
            }
        } else {
            hitMouse(hit, i, levelDone);
            if (isComplete()) return;
        }
        // Stops the stay timer, which would otherwise lower the count a second time, and lets a
        // fade end the target with the same two calls.
        hit->stopAllActions();
        hit->run(sequence({fadeOut(0.5f), call([this] { decreaseCount(); }),
                           callWithNode([this](Node* node) { removeNode(node); })}));
    }
    if (!hitSomething) {
        playEffect(kMissSound);
        changeHp(whack::kMissHp, whack::kHpSpeed);
    }
    // Achievements of a level advance show once the swipe is done with.
    if (levelDone) endOfTouch();
}

// Books one struck mouse: points, combo or coins, achievements, level, then the pictures. The
// points are worked out first, at the level of the hit, before advanceLevel can change it.
void CCatchMouseGameScene::hitMouse(Node* mouse, int hole, bool& levelDone) {
    playEffect(kHitSound);
    hitsInLevel += 1;
    miceCaught += 1;
    const int p = whack::points(level, hole);
    score += p;
    // A combo takes the place of the coins: if the fifth hit of a level also completes a combo, no
    // reward is paid for it.
    if (checkCombo()) {
        if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - minigame::kPlayfulnessCost);
    } else if (hitsInLevel % whack::kRewardEvery == 0) {
        payReward(whack::reward(level));
    }
    submitNewAchievement();
    // The comparison is strict: level 1 has a limit of 10 and is done on the 11th hit.
    if (hitsInLevel > whack::hitsToAdvance(level)) {
        advanceLevel();
        levelDone = true;
        if (isComplete()) return;
    }
    const Vec2 at = mouse->position();
    const float s = whack::holeScales[std::size_t(hole)];
    drawScore(p, kRisingPoints, at);
    drawRecord(kDigitsScore);
    // Hidden rather than removed: the node keeps its hole taken until its fade ends, yet can be
    // neither hit again nor counted as an escape.
    mouse->setVisible(false);

    auto* struck = Sprite::create("mousecatch/mouse_hit.png");
    struck->setAnchor({0.5f, 0});
    struck->setPosition({at.x, at.y - 80 * fitY * s});
    struck->setScale(fitX * s);
    addChild(struck, targetZ(hole));
    struck->run(sequence({rotateTo(0.1f, -15), fadeOut(0.3f), callWithNode([this](Node* node) { removeNode(node); })}));

    auto* slice = Sprite::create("mousecatch/slice.png");
    slice->setPosition(at);
    slice->setScale(fitX * s);
    addChild(slice, kExplosionZ);
    slice->run(sequence(
        {moveBy(0.1f, {-10 * s, -10 * s}), fadeOut(0.2f), callWithNode([this](Node* node) { removeNode(node); })}));

    burst("mousecatch/hit_explode.png", {at.x + 10 * s, at.y}, s, 1);
}

// With a first size of 0.2 the flash grows from a fifth of the hole's scale to 1.3 times it,
// settles at 1 and fades, all in 0.25 seconds.
void CCatchMouseGameScene::burst(const char* picture, Vec2 at, float s, float from) {
    auto* flash = Sprite::create(picture);
    flash->setPosition(at);
    flash->setScale(from * fitX * s);
    addChild(flash, kExplosionZ);
    flash->run(sequence({scaleTo(0.1f, 1.3f * fitX * s), scaleTo(0.05f, fitX * s), fadeOut(0.1f),
                         callWithNode([this](Node* node) { removeNode(node); })}));
}

std::int64_t CCatchMouseGameScene::getCurrentTime() {
    return std::int64_t(std::floor(clock::nowPrecise() * 1000));
}

// A completed combo empties the record, so six quick hits make two combos, not four.
bool CCatchMouseGameScene::checkCombo() {
    if (!hitTimes.hit(getCurrentTime())) return false;
    showCombo();
    return true;
}

void CCatchMouseGameScene::showCombo() {
    playEffect(minigame::kComboSound);
    auto* combo = Sprite::create("zumihero/combo.png");
    combo->setPosition({winWidth / 2, winHeight / 2 + 60 * fitY});
    combo->setScale(1.5f * fitX);
    addChild(combo, kComboZ);
    combo->run(sequence(
        {spawn({moveBy(2, {0, 160 * fitY}), fadeOut(2)}), callWithNode([this](Node* node) { removeNode(node); })}));
}

// The frame's hooks ------------------------------------------------------------------------------------------

std::vector<int> CCatchMouseGameScene::gameReport() {
    return AchievementModel::sharedInstance()->submitCatchMouseAchievement(miceCaught);
}

void CCatchMouseGameScene::levelExtras() {
    if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - minigame::kPlayfulnessCost);
    for (const LevelFlag& flag : kLevelFlags) {
        if (level != flag.level) continue;
        // The stored flag limits the achievement to the first time the level is reached, in this
        // game or a later one.
        if (Settings::isGameDate(flag.key) == 0) {
            Settings::setGameData(flag.key, 1);
            submitAchievement(flag.key, 100);
        }
        break;
    }
}
