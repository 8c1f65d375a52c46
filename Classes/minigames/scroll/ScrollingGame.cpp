/*
 * Runs a scrolling cat game as a scene: moveTree, the fixed tick, moves two course pieces past a
 * cat steered sideways, tries the hits and steps the score, while stepTilt moves and leans the cat
 * frame by frame. Arrows and pushes move the cat with tagged actions, tilt readings with glides,
 * and tiltEnabled decides whether tilt may act. Play is held in two ways: running, panelOpen and
 * the overlays make the tick return early, while a pause sets speed to 0 and stops the scene's
 * timers and the movers. After GameInit, play moves again only once levelStart has run.
 */
#include "minigames/scroll/ScrollingGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Globals.h"
#include "app/HostBridge.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "minigames/frame/FrameRules.h"
#include "minigames/frame/FrameSounds.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kFallSound = "minigame_common/sound/CatFall.mp3";
constexpr const char* kBonusSound = "minigame_common/sound/Bonus.mp3";
constexpr const char* kPairBanner = "minigame_common/gameInfo/bonus_text_fall.png";

}  // namespace

// Hands back the same action, so that a call can be wrapped around an action right inside run().
Action* ScrollingGame::tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

ScrollingGame::ScrollingGame(MinigameSetup setup, ScrollNumbers numbers)
    : MinigameFrame(std::move(setup)), numbers(numbers) {}

long ScrollingGame::roll() {
    return random::next();
}

// The layers are offsets from hudZ, so a game moves the whole stack with one number: a hudZ of 10
// puts the buttons at 11, the panel at 12, the overlay at 16 and the OK menu at 17.
MinigameSetup ScrollingGame::commonSetup(const std::string& keyPrefix, int number, int hudZ) {
    MinigameSetup setup;
    setup.keyPrefix = keyPrefix;
    setup.number = number;
    // onExitBegins unloads exactly the effects in this list, besides the music.
    setup.effects = {minigame::kGameOverSound, minigame::kLevelUpSound, kBonusSound, kFallSound};
    setup.hud.pause = {.at = {320, 185}, .evenFit = true};
    setup.hud.cloudRaise = 60;
    setup.levelUpHp = 0;
    setup.gameOverText = "Game  Over";
    setup.hud.completeSize = 50;
    setup.hud.completeBox = {500, 60};
    setup.hud.completeLabel.at.y = 50;
    setup.hud.completePad.at.y = 50;
    setup.hpSpeed = 30;
    setup.showPendingOnLevel = false;
    setup.homeFadeFrom = engine::Corner::BottomLeft;
    // The HUD and its digits, then the buttons, the level panel, the HP bar, the overlays and the OK button.
    MinigameLayers& z = setup.layers;
    z.hud = z.digits = hudZ;
    z.buttons = hudZ + 1;
    z.panel = hudZ + 2;
    z.risingPoints = hudZ + 3;
    z.hpBack = hudZ + 4;
    z.hpFollower = z.hpBars = hudZ + 5;
    z.overlay = z.risingLevel = hudZ + 6;
    z.okMenu = hudZ + 7;
    return setup;
}

bool ScrollingGame::init() {
    if (!MinigameFrame::init()) return false;
    running = leftHeld = rightHeld = false;
    // A firstLayoutDue of 1 gives {true, false}: piece 1 is laid out anew the first time it
    // trails. One flag has to start set, because leapFrog only hands it from piece to piece and
    // never raises one by itself.
    layoutDue = {numbers.firstLayoutDue == 1, numbers.firstLayoutDue == 2};
    owlsPending = true;
    return true;
}

void ScrollingGame::onEnter() {
    // Read before the base call, so that a cat built during that call still counts as a first
    // entry. On a later entry the return below keeps the score and HP from being reset and the two
    // steps from being scheduled again.
    const bool first = !cat;
    MinigameFrame::onEnter();
    if (!first) return;
    setAccelerometerEnabled(true);
    GameInit(false);
    minuteTimer = 0;
    schedule(&ScrollingGame::moveTree, 1.f / scroll::kTicksPerSecond);
    schedule(&ScrollingGame::stepTilt);
    setScreenOn(true);
}

void ScrollingGame::onExitBegins() {
    // Sounds are stopped before their files are unloaded.
    audio::stopAllEffects();
    audio::stopMusic();
    for (const std::string& effect : setup().effects) audio::unloadEffect(effect);
    audio::unloadEffect(setup().music);
    MinigameFrame::onExitBegins();
    setScreenOn(false);
}

void ScrollingGame::onExit() {
    setAccelerometerEnabled(false);
    MinigameFrame::onExit();
}

// Without reset the level stays and only the score, HP and counters go back. resetGameCounters
// clears running by default, so the course stands still until levelStart.
void ScrollingGame::GameInit(bool reset) {
    if (reset) level = selectedLevel = 1;
    resetGameCounters();
    score = 0;
    hp = 100;
    redrawDigits();
}

// Building -------------------------------------------------------------------------------------------------

void ScrollingGame::addCourse(std::array<Node*, 2> pieces, int z, int tag1, int tag2) {
    // The array counts from 0 but layOut and checkCollisionPiece count from 1: course[0] is piece
    // 1.
    course = pieces;
    addChild(course[0], z, tag1);
    addChild(course[1], z, tag2);
}

void ScrollingGame::buildCat(int z) {
    char first[96];
    std::snprintf(first, sizeof first, numbers.catLoop, 1);
    cat = Sprite::create(first);
    cat->setScale(fitX, fitY);
    cat->setPosition({winWidth / 2, winHeight / 2 + numbers.catRise * fitY});
    cat->setVisible(false);
    addChild(cat, z);
}

void ScrollingGame::buildOwls(int z) {
    for (int i = 0; i < 2; ++i) {
        Sprite* owl = Sprite::create(i == 0 ? "zumifall/owl1.png" : "zumifall/owl2.png");
        // The scale set here is the size the owl keeps; moveOwlAction only changes the sign of its
        // x part to mirror the picture.
        owl->setScale(fitX, fitY);
        owl->setPosition(at(-100, -100));
        addChild(owl, z, i == 0 ? kOwl1Tag : kOwl2Tag);
        owls[std::size_t(i)] = owl;
    }
}

void ScrollingGame::buildArrows(int z) {
    auto arrow = [this, z](const char* file, int tag, Vec2 place) {
        Sprite* sprite = Sprite::create(std::string("minigame_common/button/") + file);
        sprite->setScale(fitMin);
        sprite->setPosition(place);
        addChild(sprite, z, tag);
        return sprite;
    };
    const float inset = numbers.arrowInset;
    leftArrow = arrow("left arrow.png", kLeftArrowTag, at(inset, 185));
    rightArrow = arrow("right arrow.png", kRightArrowTag, {winWidth - inset * fitX, 185 * fitY});
}

// The frame time comes from level and animationRate, so this has to be called again after either
// changes. Pictures that give no frame are left out, and with none at all the old loop is still
// stopped and the cat keeps its present picture.
void ScrollingGame::catAnimation() {
    if (!cat) return;
    std::vector<SpriteFrame*> frames;
    char name[96];
    for (int i = 1; i <= numbers.catLoopFrames; ++i) {
        std::snprintf(name, sizeof name, numbers.catLoop, i);
        Sprite* picture = Sprite::create(name);
        if (picture && picture->frame()) frames.push_back(picture->frame());
    }
    clearCatForLoop();
    if (frames.empty()) return;
    const float delay = numbers.frameDelay(level, animationRate);
    cat->run(tagged(repeatForever(animate(Animation::create(frames, delay))), kCourseLoop));
}

void ScrollingGame::clearCatForLoop() {
    cat->stopActionByTag(kCourseLoop);
}

// Before the arrows are built the area is an empty rectangle.
Rect ScrollingGame::arrowArea(int side) const {
    const Sprite* arrow = side < 0 ? leftArrow : rightArrow;
    if (!arrow) return {};
    return scroll::buttonArea(arrow->boundingBox(), arrow->contentSize(), fitX, fitY);
}

// The course ----------------------------------------------------------------------------------------------

bool ScrollingGame::overlayShown() const {
    return (getPopupPad() && getPopupPad()->visible()) || (getCloud() && getCloud()->visible());
}

// A pause is not counted here: pauseCallback has to get past this check to end one. moveTree and
// arrowMove recognise a pause by its speed of 0 instead.
bool ScrollingGame::playHeld() const {
    return !running || panelOpen || overlayShown();
}

void ScrollingGame::moveTree(float dt) {
    // Counted before the check below, so ticks spent under an overlay or the level panel also
    // bring the last level's speed-up nearer.
    minuteTimer += dt;
    if (playHeld() || speed == 0) return;
    moveScenery();
    checkCollisionBird();
    checkCollision();
    // With courseUp this is -1: a speed of 6 then moves the pieces up by 6 * fitY a tick, and a
    // knock-back of 50 moves them down by 50 * fitY.
    const float away = numbers.courseUp ? -1.f : 1.f;  // the way a hit throws the course, against its run
    // The hit's knock-back comes in this tick also when the hit ended the game, after its best score was kept.
    if (knockBackPending) {
        // This tick throws the course back instead of scrolling it, so there is no leap-frog or
        // score step. The fraction of the distance and the remainder of the division are dropped:
        // 52.9 units cost 52 / 5 = 10 points.
        const float d = knockBackDistance();
        for (Node* piece : course) piece->setPosition(piece->position() + Vec2{0, away * d * fitY});
        score -= int(d) / scroll::kKnockBackPerPoint;
        drawCourseScore();
        knockBackPending = false;
        return;
    }
    for (Node* piece : course) piece->setPosition(piece->position() - Vec2{0, away * speed * fitY});
    leapFrog();
    stepScore();
}

void ScrollingGame::leapFrog() {
    const float rest = winHeight / 2 + numbers.restRaise * fitY;
    const bool up = numbers.courseUp;
    const float direction = up ? -1.f : 1.f;
    // Each piece is tried as the leading one, and nothing happens until it has passed the rest
    // height in the direction of travel.
    for (int lead = 0; lead < 2; ++lead) {
        Node* leading = course[std::size_t(lead)];
        const int trail = 1 - lead;
        const float y = leading->position().y;
        if (up ? y < rest : y >= rest) continue;
        // The placing below repeats on each tick the leading piece is past its rest, but the
        // layout must change only once. Handing the flag to the leading piece does that, and makes
        // the two take new layouts in turn.
        if (layoutDue[std::size_t(trail)]) {
            layOut(trail + 1);
            layoutDue[std::size_t(trail)] = false;
            layoutDue[std::size_t(lead)] = true;
        }
        // Four design units less than the piece's height, so the two overlap and no gap shows at
        // the seam: with a fitY of 1, a piece 1000 high has the other placed 996 away.
        const float length = leading->contentSize().height * fitY - 4 * fitY;
        course[std::size_t(trail)]->setPosition({winWidth / 2, leading->position().y + direction * length});
    }
}

bool ScrollingGame::stepScore() {
    stepCounter += 1;
    if (stepCounter < numbers.ticksPerStep(level, speed)) return false;
    const int old = score;
    score += numbers.scorePerStep(level);
    drawCourseScore();
    stepCounter = 0;
    // Comes before the speed-up, because completing a level sets level and speed anew and the
    // speed-up has to work on those.
    const bool reached = checkLevelCompleted();
    if (minuteTimer > scroll::kSpeedUpSeconds) {
        speed = scroll::speedUp(level, speed);
        minuteTimer = 0;
    }
    // The last multiple of 100 reached: a step from 198 to 202 gives 200 and counts as a crossing.
    // Division rounds toward 0, so a score of -3 gives 0, and the second test keeps a step from -5
    // to -3 from counting as one.
    const int hundreds = score / scroll::kRewardEvery * scroll::kRewardEvery;
    if (old < hundreds && score >= hundreds) dropPlayfulness();
    scoreStepped(reached);
    return true;
}

bool ScrollingGame::checkLevelCompleted() {
    // Only a step that lands on the multiple pays: 196 to 200 does, 198 to 202 does not.
    if (score % scroll::kRewardEvery == 0) payReward(numbers.reward(level));
    const bool reached = float(score) >= numbers.levelTarget(level, levelStartHeight);
    if (reached) {
        // Stored before the next level starts, since that level's target may count from it. The
        // stop below is for the scene's own actions; the cat's loop and the owls' flights run on
        // their own nodes.
        levelStartHeight = float(score);
        stopAllActions();
        if (!raiseLevel()) levelStart();
    }
    return reached;
}

void ScrollingGame::scoreStepped(bool levelReached) {
    if (levelReached) {
        submitNewAchievement();
        showPendingAchievements();
    }
    submitNewAchievement();
}

void ScrollingGame::dropPlayfulness() {
    if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - minigame::kPlayfulnessCost);
}

void ScrollingGame::drawCourseScore() {
    drawScore(std::max(score, 0), kDigitsScore, placeOf(setup().hud.scoreDigits));
}

bool ScrollingGame::raiseLevel() {
    running = false;
    // Taken before advanceLevel, so that the answer is about the level just completed. A true
    // result keeps checkLevelCompleted from starting another level.
    const bool last = level >= kLevels;
    advanceLevel();
    drawCourseScore();
    if (last) {
        // The cat stops where it is: its moves and leans, the tilt's glide among them, end with the game.
        if (cat) cat->stopAllActions();
        stopTilt();
        lastLevelCleared();
        speed = 0;
    }
    return last;
}

// The order matters. animationRate is set before catAnimation, which reads it, and keepPause comes
// last: any earlier, the new speed would overwrite the pause's 0, and the loop would start after
// the hold.
void ScrollingGame::levelStart() {
    running = true;
    panelOpen = false;
    stepCounter = 0;
    tiltEnabled = true;
    knockBackPending = false;
    sendOwls();
    speed = playSpeed();
    animationRate = 1;
    levelBegins();
    catAnimation();
    keepPause();
}

void ScrollingGame::sendOwls() {
    if (!owlsPending) return;
    // Owl 2's first flight waits on the owl itself: stopping the scene's actions (a game over, a level change,
    // the level panel) in its first seconds must not keep it grounded for the rest of the scene.
    moveOwlAction(1);
    owls[1]->run(sequence({delay(scroll::kOwl2Delay), call([this] { moveOwlAction(2); })}));
    owlsPending = false;
}

void ScrollingGame::keepPause() {
    if (isPaused()) holdPlay();
}

// The cat and the owls run actions of their own, so they are held separately from the scene, whose
// pause stops moveTree and stepTilt.
void ScrollingGame::holdPlay() {
    speed = 0;
    holdMovers(true);
    pauseTimersAndActions();
}

void ScrollingGame::holdMovers(bool hold) {
    for (Node* node : {static_cast<Node*>(cat), static_cast<Node*>(owls[0]), static_cast<Node*>(owls[1])}) {
        if (!node) continue;
        if (hold)
            node->pauseTimersAndActions();
        else
            node->resumeTimersAndActions();
    }
}

void ScrollingGame::resetCat() {
    if (!cat) return;
    // Only the height is put back: x is kept, so the cat starts again where it last stood
    // sideways.
    cat->setPosition({cat->position().x, winHeight / 2 + numbers.catRise * fitY});
    cat->setRotation(0);
    cat->setScale(fitX, fitY);
}

void ScrollingGame::fallCat() {
    if (!cat) return;
    playEffect(kFallSound);
    cat->stopAllActions();
    stopTilt();
    // In a window 1024 high with a catDrop of 100 and a fitY of 1, the cat falls 612 points in 0.6
    // s, slowly at first and then fast.
    cat->run(easeIn(moveBy(0.6f * fitY, {0, -(winHeight / 2 + numbers.catDrop * fitY)}), 6));
}

// Steering --------------------------------------------------------------------------------------------------

void ScrollingGame::didAccelerate(const Acceleration& acceleration) {
    // A held arrow wins over tilt, and after an arrow or a push tilt waits until sensorEnable
    // gives it back.
    if (!cat || isLeaving() || playHeld() || leftHeld || rightHeld || !tiltEnabled) return;
    const float step = scroll::tiltStep(cat->contentSize().width * fitX, float(acceleration.x), selectedLevel);
    const scroll::TiltMove move = scroll::clampMove(cat->position().x, step, leftBound, rightBound);
    // A NaN must not reach the position: later moves add to x and resetCat keeps it, so the cat
    // would never come back.
    if (!std::isfinite(move.dx)) return;
    stopCat({kTiltMove, kSideMove, kArrowLean});
    // A new reading replaces the move and the lean under way, from where the cat is now.
    tiltMove = {move.dx, scroll::tiltTime(level, SCALE_X), 0};
    const float limit = numbers.tiltLeanLimit;
    const float lean = std::clamp(move.dx * numbers.tiltLeanShare, -limit, limit);
    // A glide adds up changes, so it gets the way from the present angle and not the angle itself.
    // A move of 10 points with a share of -0.5 aims at -5 degrees; a cat now at 2 gets -7.
    tiltLean = {lean - cat->rotation(), numbers.tiltLeanTime, 0};
    leanBack = move.clamped;
    tiltUpright.stop();
}

void ScrollingGame::stepTilt(float dt) {
    if (!cat || panelOpen) return;
    if (const float dx = tiltMove.step(dt); dx != 0) cat->setPosition(cat->position() + Vec2{dx, 0});
    // Only one glide turns the cat in a frame. When the lean ends and its move was cut at a bound,
    // the turn back is set up from the angle reached, say -5, and adds 5 degrees over 0.03 s from
    // the next frame on.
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

// The glides are plain values and not actions, so the cat's stopAllActions does not reach them;
// whoever stops the cat for good needs both calls.
void ScrollingGame::stopTilt() {
    tiltMove.stop();
    tiltLean.stop();
    tiltUpright.stop();
}

void ScrollingGame::stopCat(std::initializer_list<int> tags) {
    // Several actions may carry one tag, so each tag is stopped until none is left. kTiltMove and
    // kTiltLean also stand for the glides.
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

void ScrollingGame::arrowMove(int side) {
    if (!cat || playHeld()) return;
    // Set before the bound check: a cat already at the edge ignores tilt too while its arrow is
    // held, and arrowStop gives tilt back after the release.
    tiltEnabled = false;
    const float x = cat->position().x;
    if (side < 0 ? x <= leftBound : x >= rightBound) return;
    stopCat({kTiltMove, kSideMove, kArrowLean, kPushLean});
    const float distance = side < 0 ? x - leftBound : rightBound - x;
    // Paused, the speed is 0 and the glide would never end: the cat stays where it is.
    const std::optional<float> time = scroll::glideTime(distance, 50 * arrowSpeed() * fitX);
    if (!time) return;
    const float t = *time;
    // The lean fits inside the glide. With a fitX of 1, an arrow speed of 6 and 150 points to go,
    // the cat moves at 300 points a second for 0.5 s: it leans over in 0.05 s, holds for about
    // 0.417 s and is upright again in the last 0.033 s. Tilt returns 0.1 s later.
    const float lean = numbers.arrowLean * float(side);
    cat->run(tagged(moveBy(t, {float(side) * distance, 0}), kSideMove));
    cat->run(tagged(sequence({rotateTo(t / 10, lean), delay(t - (t / 10 + t / 15)), rotateTo(t / 15, 0), delay(0.1f),
                              call([this] { sensorEnable(); })}),
                    kArrowLean));
}

// Also cuts a side push short. While play is held it does nothing, and tilt then comes back with
// levelStart.
void ScrollingGame::arrowStop() {
    if (!cat || playHeld()) return;
    stopCat({kSideMove, kArrowLean, kPushLean});
    cat->run(tagged(sequence({rotateTo(0.3f, 0), delay(0.1f), call([this] { sensorEnable(); })}), kArrowLean));
}

void ScrollingGame::catMoveStop() {
    arrowStop();
}

// The lean handed in has to end with sensorEnable, or tilt stays off until an arrow is let go or a
// level starts. The distance is used as given, so the caller must keep the cat within its bounds.
void ScrollingGame::pushCat(int side, float distance, float seconds, Action* lean) {
    tiltEnabled = false;
    stopCat({kTiltMove, kSideMove, kArrowLean, kPushLean, kSquash});
    cat->run(tagged(moveBy(seconds, {float(side) * distance, 0}), kSideMove));
    cat->run(tagged(lean, kPushLean));
}

// Owls and bonuses ------------------------------------------------------------------------------------------

Rect ScrollingGame::catBox() const {
    // The size comes from the unturned picture, so a lean does not widen the box; only its corner
    // follows the turned one. At a fit of 1 and no lean, a 200 by 300 picture at (0, 0) gives a
    // box at (30, 30) of 140 by 170.
    const Rect box = cat->boundingBox();
    const Size size = cat->contentSize();
    return {box.origin.x + 30 * fitX, box.origin.y + 30 * fitY, size.width * fitX - 60 * fitX,
            size.height * fitY - 130 * fitY};
}

void ScrollingGame::checkCollision() {
    if (!cat) return;
    for (int piece = 0; piece < 2; ++piece)
        if (course[std::size_t(piece)]->boundingBox().contains(cat->position())) checkCollisionPiece(piece + 1);
}

void ScrollingGame::checkCollisionBird() {
    if (!cat) return;
    const Rect box = catBox();
    for (Sprite* owl : owls) {
        const Rect o = owl->boundingBox();
        const Size w = owl->contentSize();
        // The middle half of the owl's width, less 50 at the bottom and at the top: a 200 by 160
        // picture counts from 50 to 150 across and from 50 to 110 up.
        const Rect owlBox{o.origin.x + w.width * fitX / 4, o.origin.y + 50 * fitY, w.width * fitX / 2,
                          w.height * fitY - 100 * fitY};
        if (!owlBox.intersects(box)) continue;
        // The first owl that meets the cat decides: one that already hit on this flight hits no more.
        if (owl->tag() & kOwlHitMark) return;
        owl->setTag(owl->tag() | kOwlHitMark);
        hitBirdAction(owl);
        if (takeHit(owlHpCost()) == Hit::kEndsGame) owlEndedGame();
        return;
    }
}

ScrollingGame::Hit ScrollingGame::takeHit(float cost) {
    // Both are read before changeHp, which may end the game. Only the hit that turns isGameOver
    // from false to true makes the cat fall, so the fall starts once; a deadly hit under an
    // overlay is reported as kAfterEnd.
    const bool shown = overlayShown();
    const bool wasOver = isGameOver();
    changeHp(-cost);
    if (hp > 0) return Hit::kTaken;
    if (shown) return Hit::kAfterEnd;
    if (wasOver || !isGameOver()) return Hit::kTaken;
    fallCat();
    return Hit::kEndsGame;
}

// From 100 HP, the third owl hit ends the game at a cost of 40, the fourth at 25.
float ScrollingGame::owlHpCost() const {
    return winWidth == 768 || winWidth == 1536 ? 40.f : 25.f;
}

void ScrollingGame::moveOwlAction(int owl) {
    Sprite* sprite = owls[std::size_t(owl - 1)];
    if (!sprite) return;
    // The last flight may have left the picture mirrored, so the sign is dropped before the scale
    // is read for this one. The sequence clears the hit mark by keeping the tag's low 8 bits
    // (0x10011 becomes 0x11, which is 17), so owl tags must stay below 256. Its last step calls
    // this method again, which keeps the owl flying.
    sprite->setScaleX(std::fabs(sprite->scaleX()));
    const scroll::OwlFlight flight = scroll::owlFlight(owl, [] { return random::next(); });
    sprite->stopAllActions();
    const float sx = std::fabs(sprite->scaleX());
    sprite->run(sequence(
        {place(at(flight.start.x, flight.start.y)), callWithNode([](Node* node) { node->setTag(node->tag() & 0xFF); }),
         callWithNode([sx, facing = flight.facing](Node* node) { node->setScaleX(sx * float(facing)); }),
         moveTo(scroll::kOwlFlightTime, at(flight.end.x, flight.end.y)), delay(scroll::owlRestTime(owl)),
         call([this, owl] { moveOwlAction(owl); })}));
}

void ScrollingGame::blinkOut(Node* item) {
    item->stopAllActions();
    item->run(sequence({fadeOut(0.3f), fadeIn(0.3f), fadeOut(0.3f)}));
}

void ScrollingGame::healBy(float gain) {
    // The change is worked out from the capped target: 90 HP and a gain of 15 make 9.99, not 15.
    const float target = hp + gain >= 100 ? 99.99f : hp + gain;
    changeHp(target - hp);
}

void ScrollingGame::bonusTaken(int points) {
    playEffect(kBonusSound);
    // Called on each pick-up, paired or not, because it also records the time that the next one is
    // measured against.
    if (!quickPair.pickUp(clock::nowPrecise(), numbers.pairWindow)) return;
    Sprite* banner = Sprite::create(kPairBanner);
    banner->setPosition({winWidth / 2, winHeight / 2 + 280 * fitY});
    banner->setScale(1.5f * fitX);
    addChild(banner, setup().layers.overlay);
    banner->run(sequence(
        {spawn({moveBy(2, {0, 160 * fitY}), fadeOut(2)}), callWithNode([this](Node* node) { removeNode(node); })}));
    // Added outside stepScore, so a level goal reached through these points is noticed only at the
    // next score step.
    score += points;
    drawScore(points, kRisingPoints, {winWidth / 2 + 20 * fitX, winHeight / 2 + 330 * fitY});
    drawCourseScore();
}

// Pause and the level panel ---------------------------------------------------------------------------------

bool ScrollingGame::pauseCallback(Vec2 point) {
    Sprite* pause = getPausePicture();
    Sprite* play = getPlayPicture();
    if (!pause || !play || playHeld() || levelPanelOpen()) return false;
    // The area is measured on the pause picture also while the play picture is shown, so the
    // button takes touches in the same place in both states.
    if (!scroll::buttonArea(pause->boundingBox(), pause->contentSize(), fitX, fitY).contains(point)) return false;
    const bool pausing = !play->visible();
    play->setVisible(pausing);
    pause->setVisible(!pausing);
    if (pausing) {
        holdPlay();
    } else {
        // Undoes holdPlay; the old speed was overwritten with 0, so it is worked out afresh.
        speed = playSpeed();
        holdMovers(false);
        resumeTimersAndActions();
    }
    return true;
}

void ScrollingGame::openLevelPanel() {
    if (overlayShown()) return;
    MinigameFrame::openLevelPanel();
    // The frame may not have opened the panel, and play is held only if it did. The scene's timers
    // are left running here; panelOpen is what stops the tick and the tilt.
    if (!levelPanelOpen()) return;
    panelOpen = true;
    speed = 0;
    holdMovers(true);
}

void ScrollingGame::closeLevelPanel() {
    if (overlayShown()) return;
    MinigameFrame::closeLevelPanel();
    panelOpen = false;
    // Closing the panel restarts the game at the current level with a score of 0 and full HP. The
    // movers are released before levelStart, because keepPause in there may have to hold them
    // again.
    holdMovers(false);
    stopAllActions();
    GameInit(false);
    changeHp(0);
    levelStart();
}

// Touches ---------------------------------------------------------------------------------------------------

bool ScrollingGame::touchBegan(Touch* touch) {
    const Vec2 p = touch->location();
    lastTouch = p;
    if (isLeaving() || overlayShown()) return true;
    // The arrows' areas reach over the edges of the pause button between them; a touch on the button as it is
    // drawn is the button's, tried when it ends.
    const Sprite* shownPause = isPaused() ? getPlayPicture() : getPausePicture();
    const bool onPause = shownPause && shownPause->isReallyVisible() && shownPause->boundingBox().contains(p);
    const bool arrowsTake = !levelPanelOpen() && !onPause;
    // The left arrow is tried first, so it wins where the two grown areas overlap; 0 means that
    // the touch belongs to no arrow.
    const int side = !arrowsTake ? 0 : arrowArea(-1).contains(p) ? -1 : arrowArea(1).contains(p) ? 1 : 0;
    if (side != 0) {
        (side < 0 ? leftHeld : rightHeld) = true;
        arrowMove(side);
        // An arrow pressed during a side push brings the cat's loop back to its own pace.
        if (animationRate < 1) {
            animationRate = 1;
            catAnimation();
        }
    } else {
        if (Sprite* tip = getTip(); tip && tip->isReallyVisible() && tip->boundingBox().contains(p))
            sliderDragging = true;
        // A touch outside the open panel closes it, which also restarts the level.
        if (levelPanelOpen() && getPanelPad() && !getPanelPad()->boundingBox().contains(p)) closeLevelPanel();
    }
    return true;
}

void ScrollingGame::touchMoved(Touch* touch) {
    // A finger that slides off its arrow lets go of it.
    if (!letGoOfArrow(touch->location(), false)) MinigameFrame::touchMoved(touch);
}

bool ScrollingGame::letGoOfArrow(Vec2 point, bool on) {
    for (int side : {-1, 1}) {
        bool& held = side < 0 ? leftHeld : rightHeld;
        // A moving finger asks with `on` false and frees an arrow it is no longer over; a lifted
        // one asks with true and frees the arrow beneath it. One call frees one arrow at most.
        if (!held || arrowArea(side).contains(point) != on) continue;
        held = false;
        arrowStop();
        return true;
    }
    return false;
}

void ScrollingGame::touchEnded(Touch* touch) {
    if (isLeaving()) return;
    const Vec2 p = touch->location();
    // A touch that frees an arrow ends here, so it cannot also press a button under the arrow's
    // grown area.
    if (letGoOfArrow(p, true)) return;
    releaseButtons(p);
    MinigameFrame::touchEnded(touch);
}
