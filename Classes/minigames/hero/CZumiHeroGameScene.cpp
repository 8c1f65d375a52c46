/*
 * Runs a tapping game in time with a melody: heads travel along five lanes and the player takes
 * them near the hit points. levelStart reads the level's text file into the launcher, starts the
 * melody and then generateHead, which sends one head and books the next until none is left and
 * checkLevelCompleted is due. Each head is a child of the layer known by its tag, and hiding it
 * marks it as settled. Taps and escaped heads change the score, the HP and the run of hits. The
 * launcher's clock must stop during a pause, or heads and melody drift apart.
 */
#include "minigames/hero/CZumiHeroGameScene.h"

#include <algorithm>
#include <string>

#include "app/GameApplication.h"
#include "app/HostBridge.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "minigames/frame/FrameRules.h"
#include "minigames/frame/FrameSounds.h"
#include "pet/Pet.h"
#include "pet/StatsIncreaser.h"

using namespace engine;

namespace {

constexpr const char* kMissSound = "minigame_common/sound/HeroMiss.mp3";
constexpr const char* kLevelTip = "minigame_common/gameInfo/leveltip_text.png";
constexpr const char* kComboPicture = "zumihero/combo.png";
constexpr const char* kBackgroundDidStart = "kApplicationDidComeToBackround";
constexpr const char* kForegroundWillStart = "kApplicationWillComeToForeground";

const char* const HeadSprite[hero::kLanes] = {"zumihero/heads1.png", "zumihero/heads2.png", "zumihero/heads3.png",
                                              "zumihero/heads4.png", "zumihero/heads5.png"};
const char* const HitSprite[hero::kLanes] = {"zumihero/heads hit1.png", "zumihero/heads hit2.png",
                                             "zumihero/heads hit3.png", "zumihero/heads hit4.png",
                                             "zumihero/heads hit5.png"};

// Everything that draws on top of the play field keeps this game's own order.
MinigameSetup heroSetup() {
    MinigameSetup setup;
    setup.keyPrefix = "Hero";
    setup.number = 4;
    setup.music.clear();  // the host plays the level's melody instead
    setup.effects = {minigame::kGameOverSound, minigame::kLevelUpSound, kMissSound, minigame::kComboSound};
    setup.gameOverText = "Game  Over";
    setup.completeText = "Game  complete!";
    setup.hud.scorePadPicture = "zumihero/Score_pad.png";
    setup.hud.levelPadPicture = "zumihero/Level_pad.png";
    setup.hud.levelPanelPicture = "zumihero/LevelSel_pad.png";
    // The switches stand a little higher, the cloud and the end card a little above the middle: the cloud
    // reaches down to the foot all the same, so its window stays over the back button. The completion is
    // written larger and higher, and its card goes with it.
    setup.hud.pause.at.y = -240;
    setup.hud.cloudRaise = 60;
    setup.hud.cloudToFoot = true;
    setup.hud.completePad = {.from = {0.5f, 0.5f}, .at = {0, 50}, .evenFit = true};
    setup.hud.completeLabel.at.y = 50;
    setup.hud.completeSize = 50;
    setup.hud.completeBox = {500, 60};
    setup.layers = {.hud = 1,
                    .buttons = 2,
                    .panel = 4,
                    .hpBack = 8,
                    .hpFollower = 9,
                    .hpBars = 9,
                    .overlay = 10,
                    .okMenu = 11,
                    .digits = 1,
                    .risingLevel = 10,
                    .risingPoints = 5};
    return setup;
}

// Read with the layers in heroSetup: heads at 0 pass under the HUD at 1, the cats at 7 cover heads
// and bursts, and the HP bars at 8 and 9 stay above the cats.
constexpr int kZHeads = 0, kZHit = 3, kZCats = 7, kZTop = 10;

double now() {
    return clock::nowPrecise();
}

Pet* playingPet(Pet* pet) {
    if (pet) return pet;
    GameApplication* app = GameApplication::sharedInstance();
    return app ? app->getPet() : nullptr;
}

}  // namespace

engine::Scene* CZumiHeroGameScene::scene() {
    return sceneOf<CZumiHeroGameScene>();
}

CZumiHeroGameScene* CZumiHeroGameScene::create() {
    return engine::create<CZumiHeroGameScene>();
}

CZumiHeroGameScene::CZumiHeroGameScene() : MinigameFrame(heroSetup()) {}

// The observers' callbacks hold a bare this, so none may outlive the scene; this also drops the
// one that the frame set in its onEnter.
CZumiHeroGameScene::~CZumiHeroGameScene() {
    notifications::forgetAll(this);
}

bool CZumiHeroGameScene::init() {
    if (!MinigameFrame::init()) return false;
    // The first run of hits counts from one, so the first combo comes a hit early; every reset counts from 0.
    hitsInRow = 1;
    return true;
}

void CZumiHeroGameScene::onEnter() {
    if (GameApplication* app = GameApplication::sharedInstance()) {
        audio::pauseMusic();
        // onExitBegins sets this back to true, so the two calls must stay paired.
        app->setShouldResumeBackgroundMusic(false);
    }
    MinigameFrame::onEnter();
    // Away from the screen the heads stop where they are, and so does the host's melody: that time is no delay.
    notifications::observe(this, kBackgroundDidStart, [this](Object*) {
        inBackground_ = true;
        updateLauncherPause();
    });
    notifications::observe(this, kForegroundWillStart, [this](Object*) {
        inBackground_ = false;
        updateLauncherPause();
    });
}

void CZumiHeroGameScene::onExitBegins() {
    // Stopped first, so that no effect is still sounding when the loop below unloads it.
    audio::stopAllEffects();
    for (const std::string& effect : setup().effects) audio::unloadEffect(effect);
    if (Settings::sharedSettings()->isAudioOn()) audio::resumeMusic();
    MinigameFrame::onExitBegins();
    notifications::forget(this, kBackgroundDidStart);
    notifications::forget(this, kForegroundWillStart);
    stopZumiHeroMelody();
    if (GameApplication* app = GameApplication::sharedInstance()) app->setShouldResumeBackgroundMusic(true);
}

// The field ----------------------------------------------------------------------------------------------------

void CZumiHeroGameScene::buildGame() {
    catHeadsOffset = isTall ? 20.f : 0.f;
    const hero::Lanes& lanes = hero::lanes(isTall);
    for (int i = 0; i < hero::kLanes; ++i) {
        startPoints[i] = at(lanes.start[i].x, lanes.start[i].y);
        hitPoints[i] = at(lanes.hit[i].x, lanes.hit[i].y);
        endPoints[i] = at(lanes.end[i].x, lanes.end[i].y);
        // The hit point need not be the rectangle's middle: the left edge lies rectHalfWidth to
        // its left and the foot rectBelow under it, in design units.
        laneRects[i] = Rect{(lanes.hit[i].x - lanes.rectHalfWidth) * fitX, (lanes.hit[i].y - lanes.rectBelow) * fitY,
                            lanes.rectWidth * fitX, lanes.rectHeight * fitY};
    }
    auto* background = Sprite::create(isTall ? "zumihero/bg_big.png" : "zumihero/bg_small.png");
    background->setPosition({winWidth / 2, winHeight / 2});
    background->setScale(fitX, fitY);
    addChild(background, 0);
    auto* cats = Sprite::create(isTall ? "zumihero/cat heads ip5.png" : "zumihero/cat heads.png");
    cats->setPosition({376 * fitX, 200 * fitY + catHeadsOffset});
    cats->setScale(fitX, fitY);
    addChild(cats, kZCats);
}

void CZumiHeroGameScene::resetGameCounters() {
    hitsInRow = 0;
}

// With reset a new game begins at level 1; without it the level, the score and the run of hits
// carry over, as between levels. Either way HP is full again and the launcher stays empty until
// parseText fills it. Actions already booked are not touched, so callers stop them first.
void CZumiHeroGameScene::GameInit(bool reset) {
    if (reset) {
        level = selectedLevel = 1;
        score = 0;
        hitsInRow = 0;
    }
    hp = 100;
    redrawDigits();
    fileRecords.clear();
    launcher.start({});
}

// A level ------------------------------------------------------------------------------------------------------

void CZumiHeroGameScene::levelStart() {
    // Heads still on their way from earlier play leave without costing anything.
    headClean();
    levelEnding_ = false;
    parseText(level);
    if (launcher.empty()) {
        // Nothing to play: the melody still plays, and the way home is open.
        playLevelSound();
        // No head is booked on this path and so no checkLevelCompleted either: an unreadable file
        // does not count as a level passed.
        return;
    }
    // The melody and the launcher's clock start in the same call, so that both count from one
    // moment. A negative start time gives no delay. The sequence runs on the layer, so
    // stopAllActions also cancels a start that is still waiting.
    run(sequence({call([this] {
                      playLevelSound();
                      launcher.melodyStarted(now(), getStartTime());
                  }),
                  delay(std::max(0.f, getStartTime())), call([this] { startHeadMove(); })}));
}

// The file is chosen by melodyOf, as the sound is in playLevelSound, so heads and melody belong
// together. A file that is missing or cannot be read leaves fileRecords empty, and levelStart then
// goes on without heads.
void CZumiHeroGameScene::parseText(int levelNumber) {
    fileRecords.clear();
    const std::string name = "ZumiHero_Level" + std::to_string(hero::melodyOf(levelNumber)) + ".txt";
    const std::string path = files::fullPath(name);
    const std::optional<std::string> text = files::exists(path) ? files::read(path) : std::nullopt;
    if (!text) {
        logLine(LogLevel::Error, fmt::format("The level file {} could not be read", name));
    } else {
        if (text->size() > hero::kMaxFileBytes)
            logLine(LogLevel::Error, fmt::format("The level file {} is larger than a level", name));
        int skipped = 0;
        fileRecords = hero::parseLevel(*text, &skipped);
        if (skipped > 0)
            logLine(LogLevel::Error, fmt::format("The level file {} has {} records the game skipped", name, skipped));
        if (fileRecords.empty()) logLine(LogLevel::Error, fmt::format("The level file {} holds no heads", name));
    }
    // Runs after a failure too, so the launcher does not keep the records of the level before.
    correctTimecode();
}

void CZumiHeroGameScene::correctTimecode() {
    launcher.start(hero::correctedRecords(fileRecords, level, isTall));
}

float CZumiHeroGameScene::getStartTime() const {
    return launcher.startWait(level);
}

void CZumiHeroGameScene::playLevelSound() {
    playZumiHeroMelody(hero::melodyOf(level));
    // With music switched off the melody still plays, muted, so that switching it on in the middle
    // of a level brings it in at the right place.
    setZumiHeroMute(!musicOn);
}

void CZumiHeroGameScene::stopLevelSound() {
    stopZumiHeroMelody();
}

void CZumiHeroGameScene::startHeadMove() {
    generateHead();
}

// One link of a chain: it books one head, and the action that adds this head calls it again, so a
// single launch is pending at a time. The launcher gets the current time on each pass, and a wait
// below 0 becomes 0, which sends a late head at once.
void CZumiHeroGameScene::generateHead() {
    if (launcher.done()) {
        // Every head is out: the level ends once the last one has had time to cross the line.
        const float tHit = hero::hitTime(level, isTall);
        levelEnding_ = true;
        // A fifth more than the time to the line: if a head needs 2 seconds, the check comes after
        // 2.4.
        playLater(tHit + tHit / 5, [this] { checkLevelCompleted(0); });
        return;
    }
    const hero::HeadLauncher::Launch launch = launcher.launch(now());
    log("genDelay %f", double(launch.overrun));
    const int lane = launch.lane;
    run(sequence({delay(std::max(0.f, launch.wait)), call([this, lane] {
                      addHead(lane);
                      generateHead();
                  })}));
}

void CZumiHeroGameScene::addHead(int lane) {
    if (lane < 1 || lane > hero::kLanes) return;
    auto* head = Sprite::create(HeadSprite[lane - 1]);
    head->setScale(0.3f * fitX, 0.3f * fitY);
    head->setPosition(startPoints[std::size_t(lane - 1)]);
    addChild(head, kZHeads, kHeadTagBase + lane);
    moveHeadAction(head);
}

// The trip has two legs, so that the head is on the hit point after its share of the time: 4
// seconds with a share of 0.75 give 3 seconds to the line and 1 beyond it. The lane is read back
// from the tag, which must be set before. Fading in and growing run beside the move.
void CZumiHeroGameScene::moveHeadAction(Sprite* head) {
    const int lane = head->tag() - kHeadTagBase;
    const std::size_t i = std::size_t(lane - 1);
    const float travel = hero::travelTime(level), share = hero::hitRatio(isTall);
    head->setOpacity(0);
    head->run(sequence({moveTo(travel * share, hitPoints[i]), moveTo(travel * (1 - share), endPoints[i]),
                        callWithNode([this](Node* node) { removeHead(node); })}));
    head->run(spawn({fadeIn(0.5f), scaleTo(travel, 1.3f * fitX, 1.3f * fitY)}));
}

// Called at the end of each trip, hit or not. A visible head got past the player and costs HP and
// the run of hits. A hidden one was taken by checkHit or cleared by headClean and costs nothing,
// and neither does a head that arrives when the end is shown.
void CZumiHeroGameScene::removeHead(Node* head) {
    // Holds the head through removeChild, since this is called from the head's own action.
    Ref<Node> keep(head);
    const bool escaped = head->visible();
    removeChild(head, true);
    if (!escaped || endShown()) return;
    hitsInRow = 0;
    changeHp(hero::kMissHp, hero::kHpSpeed);
    if (isGameOver()) stopLevelSound();
}

// Hides the heads instead of removing them: their moves run on, and removeHead takes each one away
// at its end.
void CZumiHeroGameScene::headClean() {
    for (Node* child : children())
        if (child->tag() > kHeadTagBase && child->tag() <= kHeadTagBase + hero::kLanes) child->setVisible(false);
}

// Play ---------------------------------------------------------------------------------------------------------

bool CZumiHeroGameScene::endShown() const {
    return (getPopupPad() && getPopupPad()->visible()) || (getCloud() && getCloud()->visible());
}

bool CZumiHeroGameScene::playBlocked() const {
    return levelPanelOpen() || endShown() || (getPlayPicture() && getPlayPicture()->visible()) || isLeaving();
}

// A tap takes a head when it lies both in a lane's rectangle and in the widened box of a visible
// head. It can take several at once, each scored by itself; a tap that takes none costs as much as
// an escaped head.
void CZumiHeroGameScene::checkHit(Vec2 point) {
    if (playBlocked()) return;
    bool hit = false;
    for (int lane = 1; lane <= hero::kLanes; ++lane) {
        if (!laneRects[std::size_t(lane - 1)].contains(point)) continue;
        // The heads are taken first and held: a hit adds a burst to the layer and redraws the score's digits.
        std::vector<Ref<Node>> heads;
        for (Node* child : children())
            if (child->tag() > kHeadTagBase && child->tag() <= kHeadTagBase + hero::kLanes + 1)
                heads.emplace_back(child);
        for (Node* child : heads) {
            Rect box = child->boundingBox();
            // Widens the box by 20 design units below and above: at fitY 1 a head from 100 to 160
            // takes taps from 80 to 180.
            box.origin.y -= 20 * fitY;
            box.size.height += 40 * fitY;
            if (!box.contains(point) || !child->visible()) continue;
            hit = true;
            const Vec2 lanePoint = hitPoints[std::size_t(lane - 1)];
            auto* burst = Sprite::create(HitSprite[lane - 1]);
            burst->setPosition({lanePoint.x, lanePoint.y + 80 * fitY});
            burst->setScale(fitX, fitY);
            addChild(burst, kZHit);
            burst->run(sequence({fadeOut(0.3f), callWithNode([this](Node* node) { removeNode(node); })}));
            // Hidden, not removed, so that a second tap passes it over and its move can still end
            // in removeHead.
            child->setVisible(false);
            const int points = hero::hitPoints(level);
            score += points;
            hitsInRow += 1;
            drawScore(points, kRisingPoints, child->position());
            drawRecord(kDigitsScore);
            checkCombo();
            submitNewAchievement();
        }
    }
    if (hit) return;
    playEffect(kMissSound);
    hitsInRow = 0;
    changeHp(hero::kMissHp, hero::kHpSpeed);
    if (isGameOver()) {
        stopLevelSound();
        showPendingAchievements();
    }
}

// Called after each hit. The run starts again from 0, so the next combo needs the full kComboHits,
// and the bonus comes on top of the points for the hit that completed it.
void CZumiHeroGameScene::checkCombo() {
    if (hitsInRow < hero::kComboHits) return;
    hitsInRow = 0;
    playEffect(minigame::kComboSound);
    auto* banner = Sprite::create(kComboPicture);
    banner->setPosition({winWidth / 2, winHeight / 2 + 60 * fitY});
    banner->setScale(1.5f * fitX);
    addChild(banner, kZTop);
    banner->run(sequence(
        {spawn({moveBy(2, {0, 160 * fitY}), fadeOut(2)}), callWithNode([this](Node* node) { removeNode(node); })}));
    const int bonus = hero::comboPoints(level);
    score += bonus;
    drawScore(bonus, kRisingPoints, {winWidth / 2 + 32 * fitX, winHeight / 2 - 10 * fitY});
    drawRecord(kDigitsScore);
    const float reward = float(hero::comboReward(level));
    StatsIncreaser::sharedInstance()->showStatsIncreasingAnimation(this, reward, true);
    StatsIncreaser::sharedInstance()->showStatsIncreasingAnimation(this, reward, false);
    if (Pet* pet = playingPet(getPet())) pet->setPlayful(pet->getPlayful() - minigame::kPlayfulnessCost);
    submitNewAchievement();
}

void CZumiHeroGameScene::checkLevelCompleted(float) {
    levelEnding_ = false;
    // The player may have lost or left while the last heads were still crossing.
    if (hp <= 0 || isGameOver() || isComplete() || isLeaving()) return;
    raiseLevel();
    // Clears what is still booked on the layer before GameRestart begins the next level.
    // isComplete is asked again below because raiseLevel may just have ended the whole game.
    stopAllActions();
    stopLevelSound();
    if (!isComplete()) {
        GameInit(false);
        GameRestart();
    }
    submitNewAchievement();
    showPendingAchievements();
}

// The bonus and the saved level belong to the level just finished, so they come before level goes
// up: finishing level 3 pays the bonus for 3, saves 3 and goes on with 4.
void CZumiHeroGameScene::raiseLevel() {
    playEffect(minigame::kLevelUpSound);
    score += hero::levelBonus(level);
    bestScore = std::max(bestScore, score);
    savedLevel = std::max(savedLevel, level);
    setGameData();
    if (level >= kLevels) {
        stopAllActions();
        showGameComplete();
        stopLevelSound();
        return;
    }
    level += 1;
    if (Pet* pet = playingPet(getPet())) pet->setPlayful(pet->getPlayful() - minigame::kPlayfulnessCost);
    drawRecord(kDigitsBest);
    drawRecord(kDigitsLevel);
    showLevelUp();
}

void CZumiHeroGameScene::showLevelUp() {
    auto* tipPicture = Sprite::create(kLevelTip);
    tipPicture->setPosition({280 * fitY, winHeight / 2});
    tipPicture->setScale(1.5f * fitX);
    addChild(tipPicture, kZTop);
    tipPicture->run(sequence(
        {spawn({moveBy(2, {0, 160 * fitY}), fadeOut(2)}), callWithNode([this](Node* node) { removeNode(node); })}));
    drawScore(level, kRisingLevel, {420 * fitX, winHeight / 2});
}

// Switches, pause and the panel -------------------------------------------------------------------------------

bool CZumiHeroGameScene::musicCallback(Vec2 point) {
    Sprite* on = getMusicOnPicture();
    Sprite* off = getMusicOffPicture();
    if (!on || !off || !on->boundingBox().contains(point)) return false;
    musicOn = !musicOn;
    on->setVisible(musicOn);
    off->setVisible(!musicOn);
    setZumiHeroMute(!musicOn);
    store::setInt(kMusicKey, musicOn ? 1 : 0);
    store::flush();
    return true;
}

bool CZumiHeroGameScene::soundCallback(Vec2 point) {
    Sprite* on = getSoundOnPicture();
    Sprite* off = getSoundOffPicture();
    if (!on || !off || !on->boundingBox().contains(point)) return false;
    sfxOn = !sfxOn;
    on->setVisible(sfxOn);
    off->setVisible(!sfxOn);
    if (!sfxOn) audio::stopAllEffects();
    store::setInt(kSoundKey, sfxOn ? 1 : 0);
    store::flush();
    return true;
}

bool CZumiHeroGameScene::pauseCallback(Vec2 point) {
    if (endShown() || levelPanelOpen()) return false;
    return MinigameFrame::pauseCallback(point);
}

// Two separate reasons can hold the clock, and it runs again when neither is left: a game paused
// by its button stays paused after a trip to the background.
void CZumiHeroGameScene::updateLauncherPause() {
    if (gamePaused_ || inBackground_)
        launcher.pause(now());
    else
        launcher.resume(now());
}

// The frame, the melody and the launcher are stopped together; if one ran on, the heads would no
// longer meet the melody.
void CZumiHeroGameScene::pauseGame() {
    MinigameFrame::pauseGame();
    pauseZumiHeroMelody();
    gamePaused_ = true;
    updateLauncherPause();
}

void CZumiHeroGameScene::resumeGame() {
    MinigameFrame::resumeGame();
    resumeZumiHeroMelody();
    gamePaused_ = false;
    updateLauncherPause();
}

void CZumiHeroGameScene::openLevelPanel() {
    MinigameFrame::openLevelPanel();
    // The frame may refuse to open the panel, and then the director must keep running. The
    // launcher's clock is left alone, as closing the panel loads it anew.
    if (levelPanelOpen()) Director::shared().pause();
}

void CZumiHeroGameScene::closeLevelPanel() {
    closePanel(true);
}

// Either way of closing restarts the chosen level with no score. The button also ends the run of
// hits. A game that was paused before is paused again as the last step, because the director has
// been resumed and the level restarted above.
void CZumiHeroGameScene::closePanel(bool byButton) {
    MinigameFrame::closeLevelPanel();
    if (byButton) hitsInRow = 0;
    Director::shared().resume();
    stopAllActions();
    stopLevelSound();
    GameInit(false);
    GameRestart();
    if (byButton && getPlayPicture() && getPlayPicture()->visible()) pauseGame();
}

// The order matters: checkHit runs while the panel is still open and returns at once, so a tap
// that closes the panel or takes hold of the slider's tip is not counted as a miss.
bool CZumiHeroGameScene::touchBegan(Touch* touch) {
    const Vec2 p = touch->location();
    if (isLeaving()) return true;
    if (pauseCallback(p)) return true;
    if (Sprite* tipPicture = getTip();
        tipPicture && tipPicture->isReallyVisible() && tipPicture->boundingBox().contains(p))
        sliderDragging = true;
    checkHit(p);
    if (levelPanelOpen() && getPausePicture() && getPausePicture()->visible() && getPanelPad() &&
        !getPanelPad()->boundingBox().contains(p))
        closePanel(false);
    lastTouch = p;
    return true;
}

// The switches act when the finger lifts, whereas pause already acts in touchBegan.
void CZumiHeroGameScene::touchEnded(Touch* touch) {
    MinigameFrame::touchEnded(touch);
    musicCallback(touch->location());
    soundCallback(touch->location());
}
