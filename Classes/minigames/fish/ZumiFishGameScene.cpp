/*
 * Runs the fishing game: a self-repeating spawn chain fills the pond, each creature swims by
 * actions that start their own successors, and touches drive a paw that tests for hits. A touch
 * queues a strike, the strike sorts what it meets into catches, bites and frights, and those
 * change the score, the HP and the live counts. The catch tally of a swipe links the strikes to
 * the lift of the finger, which charges HP when it is still zero. Whoever takes a creature out of
 * play must also lower the live counts, as spawning depends on them.
 */
#include "minigames/fish/ZumiFishGameScene.h"

#include <cmath>
#include <string>
#include <tuple>

#include "app/Globals.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "minigames/fish/Ripple.h"
#include "minigames/frame/FrameRules.h"
#include "minigames/frame/FrameSounds.h"
#include "pet/Pet.h"
#include "ui/TouchTrail.h"

using namespace engine;
using namespace fishrules;

namespace {

constexpr const char* kCatchSound = "minigame_common/sound/FishCatch.mp3";
constexpr const char* kMissSound = "minigame_common/sound/FishMiss.mp3";
constexpr const char* kBiteSound = "minigame_common/sound/SharkBite.mp3";
constexpr const char* kStreakPicture = "fishcatch/streak.png";
constexpr const char* kDropPicture = "fishcatch/waterdrop.png";
constexpr const char* kProFish = "Pro fish";
constexpr int kProFishScore = 5000;

MinigameSetup fishSetup() {
    MinigameSetup setup;
    setup.keyPrefix = "Fish";
    setup.number = 1;
    setup.effects = {minigame::kLevelUpSound, kCatchSound, kMissSound, minigame::kGameOverSound, kBiteSound};
    setup.gameOverText = "Game  Over";
    setup.completeText = "Game  complete!";
    // The pause button and the open level panel hold everything, the pond included; the music plays on.
    setup.pauseHoldsDirector = true;
    // Achievements reached in play wait for the OK after a game over; leaving never waits for them.
    setup.showPendingOnLevel = false;
    setup.showPendingAfterOk = true;
    setup.exitShowsPending = false;
    MinigameLayers& z = setup.layers;
    z.hud = 6, z.digits = 6, z.buttons = 7, z.panel = 8;
    z.hpBack = 13, z.hpFollower = 14, z.hpBars = 15;
    z.overlay = 16, z.okMenu = 17, z.risingLevel = 16, z.risingPoints = 9;
    return setup;
}

// Gives 1 for a creature that looks left, as its picture is drawn, and -1 for one mirrored to look
// right. A scale of zero counts as 1.
float facingOf(const Node* node) {
    return node->scaleX() < 0 ? -1.0f : 1.0f;
}

}  // namespace

ZumiFishGameScene::ZumiFishGameScene() : MinigameFrame(fishSetup()) {}

long ZumiFishGameScene::roll() const {
    return random::next();
}

bool ZumiFishGameScene::playing() const {
    return !isPaused() && !levelPanelOpen();
}

// Building the pond --------------------------------------------------------------------------------------------

void ZumiFishGameScene::buildGame() {
    setTouchMode(TouchMode::All);
    pond_ = Pond::of({winWidth, winHeight}, isTall);
    background = addBackground("fishcatch/bg_big.png", "fishcatch/bg_small.png", kBackgroundZ);

    fishLayer = Node::create();
    addChild(fishLayer, kFishLayerZ);
    waterLayer = Node::create();
    addChild(waterLayer, kWaterLayerZ);

    // The surface leaves out the strip behind the score pads at the top.
    const std::string surface = isTall ? "fishcatch/water_top_bg_big.png" : "fishcatch/water_top_bg_small.png";
    if (Texture* texture = textures::load(surface)) {
        // The cut is given in points, while the texture is cut in pixels, so it is multiplied by
        // the picture's density.
        const float d = texture->density();
        const Rect points = isTall ? Rect{{0, 130}, {640, 1006}} : Rect{{0, 130}, {640, 830}};
        waterSurface = Sprite::create(texture, {points.origin * d, points.size * d});
    } else {
        // Without a loaded texture there is no density to cut by, so the sprite is made from the
        // whole picture's name.
        waterSurface = Sprite::create(surface);
    }
    waterSurface->setAnchor({0, 0});
    waterSurface->setPosition({0, 0});
    waterSurface->setScale(fitX, fitY);
    waterSurface->setOpacity(130);
    waterLayer->addChild(waterSurface);

    rippleSprite = RippleSprite::create(isTall ? "fishcatch/ripple_big.png" : "fishcatch/ripple_small.png");
    rippleSprite->setPosition({winWidth / 2, winHeight / 2});
    rippleSprite->setScale(fitX, fitY);
    waterLayer->addChild(rippleSprite);
    // Five swells in ten seconds, so one every two seconds, on 15 by 10 cells and at most 40
    // points high.
    rippleSprite->startWaves(10, 15, 10, 5, 40);

    std::tie(cat, paw) = addCatAndPaw(kCatZ, kPawZ);
}

void ZumiFishGameScene::buildGameAfterHud() {
    paw->run(sequence({delay(0.2f), call([this] { showPaw(); })}));
    pawStrikeActive = false;
    swipeMoves = 0;
    swipeCatches = 0;
    random::seed(static_cast<long>(clock::now()));
}

void ZumiFishGameScene::startPlay() {
    // A restart begins with an empty pond.
    creaturesAlive = 0;
    // The counts are reset by hand because clearing the layer does not pass through removeFish;
    // old counts would block new spawns. It also means that emptying the pond costs no HP.
    sharksAlive = 0;
    if (fishLayer) {
        fishLayer->stopAllActions();
        fishLayer->removeAllChildren(true);
    }
    generateFish();
}

void ZumiFishGameScene::onExitBegins() {
    // Sounds are stopped before they are unloaded.
    audio::stopAllEffects();
    audio::stopMusic();
    audio::unloadEffect(setup().music);
    for (const std::string& effect : setup().effects) audio::unloadEffect(effect);
    streaks.clear();
    MinigameFrame::onExitBegins();
}

// Spawning -----------------------------------------------------------------------------------------------------

void ZumiFishGameScene::generateFish() {
    const bool fromLeft = roll() % 2 + 1 == 1;
    const float y = spawnY(pond_, roll());
    float depth = depthScale(pond_, y);
    const float interval = spawnInterval(level);
    int kind = static_cast<int>(roll() % 5) + kFirstFish;
    // A fish kind has been rolled by now and is replaced on an odd roll, provided the level allows
    // another shark. At level 1 that means no second shark while the first is alive.
    if (roll() % 2 == 1 && sharksAlive < sharkCap(level)) kind = static_cast<int>(roll() % 3) + kFirstShark;
    // Sharks keep the largest scale at any height; only fish shrink towards the top.
    if (isShark(kind)) depth = 0.5f;
    addFish(fromLeft, kind, y, depth);
    // The chain carries on even when addFish turned the spawn down, so the pond refills once there
    // is room. The interval was read before this wait, so a new level's pace applies from the next
    // spawn.
    run(sequence({delay(interval), call([this] { generateFish(); })}));
}

void ZumiFishGameScene::addFish(bool fromLeft, int kind, float y, float depth) {
    // A spawn into a full pond is dropped, not saved up: the tenth creature still enters, an
    // eleventh does not.
    if (creaturesAlive + 1 > kMaxCreatures || sharksAlive + 1 > kMaxSharks) return;
    const float f = sizeFactor(winWidth);
    Sprite* creature = Sprite::create("fishcatch/fish" + std::to_string(kind) + ".png");
    creature->setScale(fitX * f * depth, fitY * f * depth);
    fishLayer->addChild(creature, 0, kind | kSwimming);
    // Measured after scaling, so that the creature starts with its whole width just outside the
    // edge.
    const float half = creature->boundingBox().size.width / 2;
    float x = winWidth + half;
    if (fromLeft) {
        creature->setScaleX(-creature->scaleX());
        x = -half;
    }
    creature->setPosition({x, y});
    if (isShark(kind)) {
        // Scale, position and tag must be set by now, since the first leg reads all three.
        moveSharkAction(creature);
        ++sharksAlive;
    } else {
        moveFishAction(creature);
    }
    ++creaturesAlive;
}

// Swimming -----------------------------------------------------------------------------------------------------

void ZumiFishGameScene::swimLeg(Node* creature, Vec2 to, float full, void (ZumiFishGameScene::*next)(Node*)) {
    // Back to the swimming state: a fish that had fled can take fright again from this leg on.
    creature->setTag(withState(creature->tag(), kSwimming));
    const float facing = facingOf(creature), rotation = creature->rotation();
    const Vec2 from = creature->position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float dir = getDirection(facing, from.x, to.x);
    float d = getDuration(pond_, full, from, to);
    const float newFacing = facing * dir;
    float angle = getAngle(from, to, facing, newFacing, rotation);
    // Measured against twice the creature's width: a fish 80 points wide stays level on any leg
    // that covers less than 160 points sideways.
    float ny = to.y;
    // A leg too short to turn on stays level and takes its time.
    const bool shortLeg = std::abs(dx) < 2 * creature->boundingBox().size.width;
    if (shortLeg) {
        ny = from.y;
        d *= 2;
        angle = 0;
    }

    // The old leg is stopped by its tag so that two legs never move the creature at once, while
    // its other actions run on.
    creature->stopActionByTag(kLegAction);
    // The mirroring is the leg's first step, and the curve is relative to where the creature
    // stands. Both control points sit halfway along at a third of the climb, so a short leg, which
    // ends at its starting height, still bows by up to a quarter of dy.
    Action* leg = sequence({callWithNode([dir](Node* n) { n->setScale(n->scaleX() * dir, n->scaleY()); }),
                            bezierBy(d, {{dx / 2, dy / 3}, {dx / 2, dy / 3}, {dx, ny - from.y}}),
                            callWithNode([this, next](Node* n) { (this->*next)(n); })});
    leg->setTag(kLegAction);
    creature->run(leg);

    creature->stopActionByTag(kTiltAction);
    // The tilt runs beside the leg in its early part. A creature that turned is levelled first,
    // because its angle counts from level; one that kept its facing only adds the difference.
    Action* tilt = nullptr;
    if (shortLeg)
        tilt = rotateTo(d / 6, 0);
    else if (facing == newFacing)
        tilt = sequence({rotateBy(d / 6, angle), delay(d - d / 3)});
    else
        tilt = sequence({rotateTo(d / 6, 0), rotateBy(d / 6, angle), delay(d - d / 3)});
    tilt->setTag(kTiltAction);
    creature->run(tilt);
}

// Names itself as the next step, so a fish roams until it is caught or scared out. The targets lie
// at least 50 scaled points inside the window, so an ordinary leg never ends outside.
void ZumiFishGameScene::moveFishAction(Node* creature) {
    const Vec2 from = creature->position();
    const float nx = getPosX(pond_, roll());
    const float ny = getPosY(pond_, from.y, [this] { return roll(); });
    swimLeg(creature, {nx, ny}, fullTime(false, level, winWidth), &ZumiFishGameScene::moveFishAction);
}

// A shark crosses in steps of 350 scaled points and never turns, since each step follows its
// facing. In a window 640 wide, one with a half width of 50 entering from the right goes 690, 340,
// -10, -360, and the last leg ends in removeFish.
void ZumiFishGameScene::moveSharkAction(Node* creature) {
    const Vec2 from = creature->position();
    const float nx = from.x + sharkStep(pond_, facingOf(creature));
    const float ny = getPosY(pond_, from.y, [this] { return roll(); });
    auto next = outsidePond(creature, nx) ? &ZumiFishGameScene::removeFish : &ZumiFishGameScene::moveSharkAction;
    swimLeg(creature, {nx, ny}, fullTime(true, level, winWidth), next);
}

// Tests a destination, not the present place, so the caller can choose the follow-up before the
// leg starts. Half the width is added so that the whole creature is out of view.
bool ZumiFishGameScene::outsidePond(Node* creature, float x) const {
    const float half = creature->boundingBox().size.width / 2;
    return x >= winWidth + half || x <= -half;
}

// Sends a fish away from the paw in two straight stretches, the second one slower. The state set
// here keeps checkCollision from scaring it again on the way, which matters because the flight
// carries no tag to stop it by.
void ZumiFishGameScene::supriseFishAction(Node* fish, float full) {
    fish->setTag(withState(fish->tag(), kStartled));
    const float facing = facingOf(fish), rotation = fish->rotation();
    const Vec2 from = fish->position();
    const Rect box = fish->boundingBox();
    float x1 = 0, x2 = 0, newFacing = 0;
    if (paw->position().x > from.x) {
        // The targets are measured from the box edge on the far side from the paw: with the paw at
        // 400 and a box starting at 300, the fish passes 200 and then 100 in an unscaled window.
        x1 = box.minX() - 100 * fitX;
        x2 = box.minX() - 200 * fitX;
        newFacing = 1;
    } else {
        x1 = box.maxX() + 100 * fitX;
        x2 = box.maxX() + 200 * fitX;
        newFacing = -1;
    }
    const float turn = newFacing != facing ? -1.0f : 1.0f;
    const float ny = getPosY(pond_, from.y, [this] { return roll(); });
    const float my = from.y + (ny - from.y) / 2;
    const float d1 = getDuration(pond_, full, from, {x1, my});
    const float angle = getAngle(from, {x1, my}, facing, newFacing, rotation);
    const float d2 = 1.2f * getDuration(pond_, full, {x1, my}, {x2, ny});
    // A fish that flees past the edge is lost and costs HP in removeFish; otherwise it goes back
    // to roaming.
    auto next = outsidePond(fish, x2) ? &ZumiFishGameScene::removeFish : &ZumiFishGameScene::moveFishAction;

    fish->stopActionByTag(kLegAction);
    fish->stopActionByTag(kTiltAction);
    fish->run(
        sequence({callWithNode([turn](Node* n) { n->setScale(n->scaleX() * turn, n->scaleY()); }), moveTo(d1, {x1, my}),
                  moveTo(d2, {x2, ny}), callWithNode([this, next](Node* n) { (this->*next)(n); })}));
    if (turn > 0)
        fish->run(sequence({rotateBy(d1 / 10, angle), delay(d1 - d1 / 5)}));
    else
        fish->run(sequence({rotateTo(d1 / 10, 0), rotateBy(d1 / 10, angle), delay(d1 - d1 / 5)}));
}

void ZumiFishGameScene::removeFish(Node* creature) {
    // A creature that has already left the pond is ignored, so it cannot be counted out twice.
    if (!creature || creature->parent() != fishLayer) return;
    const int kind = kindOf(creature->tag());
    if (isShark(kind)) {
        --creaturesAlive;
        --sharksAlive;
    } else if (creature->visible() && hp > 0 && !getPopupPad()->visible()) {
        --creaturesAlive;
        changeHp(kEscapeHp, kHpSpeed);
    }
    // Runs as the last step of the creature's own action, so whatever else it still runs, such as
    // the tilt, is stopped before it goes.
    creature->stopAllActions();
    fishLayer->removeChild(creature, true);
}

// The paw ------------------------------------------------------------------------------------------------------

void ZumiFishGameScene::showPaw() {
    // Undoes all that a strike changed: place, size, flip, tilt and fading. It ends every strike
    // that no newer one has replaced.
    paw->setVisible(true);
    paw->setOpacity(255);
    paw->setRotation(0);
    paw->setPosition(at(450, 188));
    paw->setScale(fitX, fitY);
    const float t = pawPulseTime(level);
    // An earlier pulse has to go first, or two of them would pull at the same scale.
    paw->stopActionByTag(kPawPulseAction);
    Action* pulse = repeatForever(sequence({scaleTo(t, 1.2f * fitX), scaleTo(t, fitX)}));
    pulse->setTag(kPawPulseAction);
    paw->run(pulse);
}

// Cancels the resting pulse and any strike under way, then puts a half-size paw on the point. The
// size matters beyond looks, as the hit box is cut from the paw's bounding box.
void ZumiFishGameScene::strikeAt(Vec2 point) {
    paw->stopAllActions();
    paw->setPosition(point);
    paw->setScale(0.5f * fitX, 0.5f * fitY);
    paw->setRotation(0);
    paw->setOpacity(255);
    strikeWhereItStands();
}

// The hit test is the strike's first step: it runs at the next action step, after the touch handler, and a
// newer strike that stops the paw's actions first replaces it untested.
void ZumiFishGameScene::strikeWhereItStands() {
    // The fade shortens from half a second at level 1 to 0.025 seconds at level 20. When
    // touchesEnded calls this directly, nothing is stopped first, so the strike joins whatever the
    // paw still runs.
    paw->run(sequence({call([this] { checkCollision(); }), fadeOut(pawFadeTime(level)), call([this] { showPaw(); })}));
}

void ZumiFishGameScene::checkCollision() {
    // A finished game takes no more catches: the cloud is over the pond.
    if (isComplete()) return;
    // The walk goes over a copy of the list, and caught fish are removed only after the loop, so
    // the pond's own list can change without disturbing it.
    const std::vector<Node*> creatures = fishLayer->children();
    const Rect pawArea = pawBox(pond_, paw->boundingBox());
    bool hit = false, completed = false;
    std::vector<Ref<Node>> caught;
    for (Node* creature : creatures) {
        const int kind = kindOf(creature->tag()), state = stateOf(creature->tag());
        const Rect box = creature->boundingBox();
        if (creature->visible() && pawArea.intersects(creatureBox(pond_, kind, box))) {
            // Any visible creature under the paw counts as a hit, even a shark that cannot bite
            // now. From here on no later fish in the list is scared by this strike, though earlier
            // ones may be fleeing already.
            hit = true;
            if (isShark(kind)) {
                if (state == kSwimming && hp > 0 && !getPopupPad()->visible()) biteBy(creature);
            } else {
                // The catch that completes the game ends the test; that fish stays where it is seen.
                if (!catchFish(creature)) {
                    completed = true;
                    break;
                }
                caught.emplace_back(creature);
            }
        } else if (!hit && !isShark(kind) && creature->visible() && state != kStartled &&
                   mayStartle(pond_, creature->position().x) && nearBox(pond_, box).intersects(pawArea)) {
            playEffect(kMissSound);
            supriseFishAction(creature, fleeTime(level));
        }
    }
    // A caught fish is never hit or read again; it leaves the pond instead of swimming on unseen.
    for (const Ref<Node>& fish : caught)
        if (fish->parent() == fishLayer) fishLayer->removeChild(fish.get(), true);
    if (completed) return;

    // The stored flag lets the achievement be submitted once, however many strikes follow at this
    // score.
    if (bestScore >= kProFishScore && Settings::isGameDate(kProFish) == 0) {
        Settings::setGameData(kProFish, 1);
        submitAchievement(kProFish, 100);
    }
}

// Costs HP and takes the shark out of play at once, while its node lives on for the 0.2 seconds of
// its last sequence.
void ZumiFishGameScene::biteBy(Node* shark) {
    // Ends the swim first; a leg that finished during the bite could call removeFish and lower the
    // counts a second time.
    shark->stopAllActions();
    const int kind = kindOf(shark->tag());
    Sprite* bite = Sprite::create("fishcatch/sharkattk" + std::to_string(kind) + ".png");
    bite->setPosition(shark->position());
    bite->setScale(shark->scaleX(), shark->scaleY());
    bite->setRotation(shark->rotation());
    // The bite picture goes on the scene and not in the pond, so the hit test never sees it.
    addChild(bite, kBiteZ);
    bite->run(sequence({fadeOut(0.6f), callWithNode([this](Node* n) { removeNode(n); })}));
    // The spent shark stays still and hidden through its bite, then leaves the pond.
    shark->run(sequence({callWithNode([this](Node* n) { sharkHitActive(n); }), delay(0.2f),
                         callWithNode([this](Node* n) { sharkHitInActive(n); }), removeSelf(true)}));
    playEffect(kBiteSound);
    --creaturesAlive;
    --sharksAlive;
    changeHp(kBiteHp, kHpSpeed);
    // Any value above zero spares the player the empty-swipe charge at the lift. Setting it to 1
    // also starts the count towards tiring the kitten afresh.
    swipeCatches = 1;
    // Hidden creatures are passed over by checkCollision, so this shark cannot bite twice.
    shark->setVisible(false);
}

void ZumiFishGameScene::sharkHitActive(Node* shark) {
    shark->setTag(withState(shark->tag(), kBiting));
}

void ZumiFishGameScene::sharkHitInActive(Node* shark) {
    shark->setTag(withState(shark->tag(), kSwimming));
}

// Returns false only for the catch that completes the game, and then without drawing the score or
// hiding the fish.
bool ZumiFishGameScene::catchFish(Node* fish) {
    ++hitsInLevel;
    --creaturesAlive;
    playEffect(kCatchSound);
    // Fixed before the level can rise, so the number that floats up equals what was added: 5
    // points at level 1, also for the eleventh catch that ends it.
    const int points = catchPoints(level);
    score += points;
    if (levelDone(hitsInLevel, level)) {
        advanceLevel();
        if (isComplete()) {
            // Keeps the lift after the final catch from being charged as an empty swipe.
            swipeCatches = 1;
            return false;
        }
    }
    drawScore(points, kRisingPoints, fish->position());
    drawRecord(kDigitsScore);
    // Hidden now and removed after the strike's loop.
    fish->setVisible(false);
    ++swipeCatches;
    if (tiresKitten(swipeCatches))
        if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - minigame::kPlayfulnessCost);
    if (rewardDue(hitsInLevel)) payReward(catchReward(level));
    submitNewAchievement();
    return true;
}

// Splashes -----------------------------------------------------------------------------------------------------

void ZumiFishGameScene::waterTouch(Vec2 point) {
    Texture* texture = textures::load(kDropPicture);
    if (!texture) return;
    const Size pixels = texture->pixelSize();
    std::vector<SpriteFrame*> frames;
    // The picture is a strip of four frames side by side; at 256 pixels wide they start at 0, 64,
    // 128 and 192. Shown for 0.02 seconds each, they take 0.08 seconds before the fade.
    for (int i = 0; i < 4; ++i)
        frames.push_back(SpriteFrame::create(texture, {{pixels.width / 4 * i, 0}, {pixels.width / 4, pixels.height}}));
    Sprite* drop = Sprite::create(frames[0]);
    drop->setPosition(point);
    drop->setScale(fitX, fitY);
    waterLayer->addChild(drop);
    drop->run(sequence(
        {animate(Animation::create(frames, 0.02f)), fadeOut(0.1f), callWithNode([this](Node* n) { removeDrop(n); })}));
}

void ZumiFishGameScene::removeDrop(Node* drop) {
    // Only a drop that is still in the water layer is removed, so a late call does nothing.
    if (!drop || drop->parent() != waterLayer) return;
    drop->stopAllActions();
    waterLayer->removeChild(drop, true);
}

void ZumiFishGameScene::removeNode(Node* node) {
    if (!node || node->parent() != this) return;
    node->stopAllActions();
    removeChild(node, true);
}

// Touches ------------------------------------------------------------------------------------------------------

void ZumiFishGameScene::dropStreak(int touch) {
    // Once the entry is erased, moves under this id no longer reach the old trail, which is left
    // to clean itself up. An unknown id is ignored, as when the touch began during a pause.
    auto found = streaks.find(touch);
    if (found == streaks.end()) return;
    found->second->autoCleanup();
    streaks.erase(found);
}

void ZumiFishGameScene::touchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty() || isLeaving()) return;
    const Vec2 p = touches.front()->location();
    // Read before pauseCallback, which may change it. A tap that the pause button takes ends here
    // only if the panel was closed; with the panel open, the touch goes on to the slider and
    // closing tests below.
    const bool panelWasOpen = levelPanelOpen();
    if (pauseCallback(p) && !panelWasOpen) return;
    swipeStart = p;
    // The splash leaves out the strips along the top and bottom edges.
    if (p.y > 150 * fitY && p.y < winHeight - 50 * fitY && !isPaused()) waterTouch(p);
    Sprite* tip = getTip();
    if (tip && tip->isReallyVisible() && tip->boundingBox().contains(p)) sliderDragging = true;
    if (!(tip && tip->isReallyVisible()) && hp > 0 && !isPaused() && !isComplete()) {
        strikeAt(p);
        // Arms the swipe: without it, moves do not strike and the lift costs nothing.
        pawStrikeActive = true;
    }
    if (levelPanelOpen() && !getPanelPad()->boundingBox().contains(p)) closeLevelPanel();
    // Only the move count starts anew. The catch tally is cleared at the lift, so a second finger
    // landing in mid-swipe gets thirty more moves but keeps the catches.
    swipeMoves = 0;
    if (playing()) {
        for (Touch* touch : touches) {
            // A finger that lands again under an id still drawing hands its old streak over to drain away.
            dropStreak(touch->id());
            TouchTrail* streak = TouchTrail::create(kStreakPicture, 7, static_cast<int>(winWidth / 3));
            addChild(streak);
            streak->setOpacity(150);
            streak->setDrainInterval(0.025f);
            streak->push(touch->location());
            streaks[touch->id()] = streak;
        }
    }
    lastTouch = p;
}

void ZumiFishGameScene::touchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty() || isLeaving()) return;
    Touch* first = touches.front();
    const Vec2 p = first->location();
    if (sliderDragging) MinigameFrame::touchMoved(first);
    lastTouch = p;
    // The paw strikes at the first touch of every move event, whichever finger it is, and each event counts.
    if (++swipeMoves > kMaxSwipeMoves) return;
    // Beyond thirty moves the handler has already returned, so neither the paw nor the streaks
    // follow the finger any further.
    if (pawStrikeActive && hp > 0) {
        strikeAt(p);
        // The paw is mirrored while the finger is above where it landed. strikeAt has just set a
        // positive scale, so the flip cannot add up from move to move.
        if (p.y > swipeStart.y) paw->setScaleY(-paw->scaleY());
    }
    if (levelPanelOpen()) return;
    for (Touch* touch : touches)
        if (auto found = streaks.find(touch->id()); found != streaks.end()) found->second->push(touch->location());
}

void ZumiFishGameScene::touchesEnded(const std::vector<Touch*>& touches) {
    if (touches.empty() || isLeaving()) return;
    // No streak outlives its finger: every one that ends drains away and leaves, whatever else the lift does.
    for (Touch* touch : touches) dropStreak(touch->id());
    Touch* first = touches.front();
    const Vec2 p = first->location();
    if (musicCallback(p) || soundCallback(p)) return;
    if (sliderDragging) MinigameFrame::touchEnded(first);
    // A swipe that never armed the paw, such as one begun on the slider or with no HP left, ends
    // here without a charge.
    if (!pawStrikeActive) return;
    strikeWhereItStands();
    pawStrikeActive = false;
    // A bite or the completing catch sets the tally to 1 and other catches raise it, so a swipe
    // with any of these is spared the 5 HP.
    if (swipeCatches == 0) {
        playEffect(kMissSound);
        changeHp(kEmptySwipeHp, kHpSpeed);
        if (hp <= 0 && getPopupPad()->visible()) return;
    }
    swipeMoves = 0;
    swipeCatches = 0;
}
