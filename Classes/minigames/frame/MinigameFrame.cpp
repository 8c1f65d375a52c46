/*
 * Runs the rules shared by the minigames: it loads the records, starts play after the HP bar's
 * fill, changes HP, advances levels, ends the game and leads back to the home screen. A derived
 * game supplies its own steps through virtual methods, and calls changeHp and advanceLevel as play
 * goes on. Three flags steer the flow: gameOver_ and complete_ mark the two ends and leaving_ the
 * way out, and the methods check them first so that a late event changes nothing. Delayed play
 * steps carry the value of playRound_, so raising it drops those still waiting. Achievements are
 * paid when reached but queued in pendingAchievements until a moment when a popup may interrupt.
 */
#include "minigames/frame/MinigameFrame.h"

#include <algorithm>
#include <cmath>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "achievements/AchievementPopup.h"
#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ProgressBar.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "minigames/frame/FrameRules.h"
#include "minigames/frame/FrameSounds.h"
#include "pet/CatRecolor.h"
#include "pet/Pet.h"
#include "pet/PetColors.h"
#include "pet/StatsIncreaser.h"
#include "ui/NotificationCenter.h"
#include "ui/PopupNotices.h"

using namespace engine;

namespace {

constexpr const char* kLevelTip = "minigame_common/gameInfo/leveltip_text.png";
constexpr const char* kLabelFont = "Arial";
constexpr Color kLabelBlue{0, 0, 255, 255};

// The home screen's pet comes first and the application's is the fallback. The result can be null
// when neither has one, so callers must check it.
Pet* currentPet() {
    if (MainScreen* home = MainScreen::getInstance(); home && home->getPet()) return home->getPet();
    GameApplication* app = GameApplication::sharedInstance();
    return app ? app->getPet() : nullptr;
}

// The pulse of the end labels: up to 1.2 and down to 0.9, a second each way, for ever.
Action* pulse() {
    return repeatForever(sequence({scaleTo(1, 1.2f), scaleTo(1, 0.9f)}));
}

}  // namespace

MinigameFrame::MinigameFrame(MinigameSetup setup) : setup_(std::move(setup)) {}

// An observer left registered after this point would be called on a destroyed layer.
MinigameFrame::~MinigameFrame() {
    notifications::forgetAll(this);
}

// The records are read before the start level is worked out, since that depends on savedLevel.
// resetGameCounters is virtual and is called here rather than in the constructor, where the
// derived game's override would not run yet.
bool MinigameFrame::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setTouchPriority(2);
    setSwallowsTouches(true);
    setBackKeyEnabled(true);
    getGameData();
    sliderDragging = false;
    level = selectedLevel = minigame::startLevel(savedLevel);
    hitsInLevel = 0;
    score = 0;
    marksLit = 1;
    spawning = true;
    resetGameCounters();
    pet_ = currentPet();
    return true;
}

// Records ---------------------------------------------------------------------------------------------------

void MinigameFrame::getGameData() {
    // A stored value the game never writes (a level past 20 would index past the slider, a negative best)
    // reads as the nearest one it could have written.
    bestScore = minigame::clampBestScore(store::getInt(key("SCORE")));
    // This is the highest level finished, not the one being played: advanceLevel stores the level
    // just completed before it moves on, so finishing level 3 stores 3 while play continues at 4.
    savedLevel = minigame::clampSavedLevel(store::getInt(key("LEVEL")));
    Settings* settings = Settings::sharedSettings();
    musicOn = settings->isAudioOn();
    sfxOn = settings->isSFXOn();
}

// Writes whatever bestScore and savedLevel hold, so callers must raise them with max first. The
// result is true in every case and tells nothing about the store.
bool MinigameFrame::setGameData() {
    store::setInt(key("SCORE"), bestScore);
    store::flush();
    store::setInt(key("LEVEL"), savedLevel);
    store::flush();
    return true;
}

// Resets the values only; the bar still shows its old percentage until GameRestart refills it. The
// best score and the saved level are kept.
void MinigameFrame::GameInit() {
    level = selectedLevel = 1;
    score = 0;
    hitsInLevel = 0;
    hp = 100;
    resetGameCounters();
    redrawDigits();
}

// Expects the values to be reset already, because startPlay runs before this returns. Delayed
// steps of the previous round are dropped first, so they cannot act in the new one.
void MinigameFrame::GameRestart() {
    cancelPendingPlay();
    gameOver_ = false;
    startFill(1, false);
    if (hpFollower) {
        hpFollower->stopAllActions();
        hpFollower->setPercentage(99.99f);
        hpFollower->setVisible(false);
    }
    if (levelSelectItem) levelSelectItem->setEnabled(true);
    // Set before play begins, so that an entry fill still counting down finds it true and does not
    // start play a second time.
    playStarted_ = true;
    startPlay();
}

void MinigameFrame::startFill(float seconds, bool thenPlay) {
    // Without a bar the method ends here, and so does not schedule the first step of play either.
    if (!hpBar) return;
    hpBar->setVisible(true);
    hpBar->stopAllActions();
    hpBar->setPercentage(0);
    const float full = thenPlay ? 99.99f : 99.f;
    if (!thenPlay) {
        hpBar->run(progressTo(seconds, full));
        return;
    }
    hpBar->run(progressTo(seconds, full));
    // Play begins on the layer's own clock, not the bar's: an early tap changes the bar and stops its actions,
    // and a level chosen meanwhile does not start play either, so neither may keep the first step from coming.
    run(sequence({delay(seconds), call([this] {
                      if (playStarted_ || leaving_ || gameOver_ || complete_) return;
                      playStarted_ = true;
                      startPlay();
                  })}));
}

// Timed play -------------------------------------------------------------------------------------------------

void MinigameFrame::playLater(float seconds, std::function<void()> step) {
    // The round is copied into the callback and compared when the delay ends. A step asked for in
    // round 3 runs if playRound_ is still 3; after one cancelPendingPlay it is 4, and the step is
    // skipped.
    const unsigned round = playRound_;
    run(sequence({delay(seconds), call([this, round, step = std::move(step)] {
                      if (round == playRound_ && !leaving_) step();
                  })}));
}

// The waiting actions are not removed: they run out their delay and then find that their round has
// passed. Steps requested after this call carry the new number and are unaffected.
void MinigameFrame::cancelPendingPlay() {
    ++playRound_;
}

// Buttons and switches ---------------------------------------------------------------------------------------

void MinigameFrame::backCallback(Object* sender) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    // The cast gives null for a sender that is no menu item, and the tap is then ignored, as it is
    // once the layer is leaving.
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item || leaving_) return;
    // The back and level buttons act by what they are: a game may number them the other way round.
    const int tag = item == backItem          ? int(kButtonBack)
                    : item == levelSelectItem ? int(kButtonLevelSelect)
                                              : item->tag();
    switch (tag) {
    case kButtonBack: closeButtonHandle(); break;
    case kButtonLevelSelect:
        if (levelPanelOpen())
            closeLevelPanel();
        else
            openLevelPanel();
        break;
    case kButtonOk:
        if (popupPad) popupPad->setVisible(false);
        if (okMenu) okMenu->setVisible(false);
        if (Node* label = childByTag(kTagLabel)) {
            label->stopAllActions();
            removeChild(label, true);
        }
        // GameInit must come before GameRestart, which calls the game's startPlay at once: in the
        // other order the first step would see the old level, score and HP.
        GameInit();
        GameRestart();
        // A pause that the player switched on outlasts the OK button, so the director is released
        // only when the play picture is hidden.
        if (setup_.pauseHoldsDirector && !isPaused()) Director::shared().resume();
        if (setup_.showPendingAfterOk) showPendingAchievements();
        break;
    default: break;
    }
}

bool MinigameFrame::musicCallback(Vec2 point) {
    // The hit test uses the "on" picture even while it is hidden, so the same area answers in both
    // states. The result says whether the touch landed on the switch, which lets touchBegan stop
    // there.
    if (!musicOnPicture || !musicOnPicture->boundingBox().contains(point)) return false;
    musicOn = !musicOn;
    Settings::sharedSettings()->setAudioOn(musicOn);
    musicOnPicture->setVisible(musicOn);
    musicOffPicture->setVisible(!musicOn);
    if (musicOn && !setup_.music.empty()) {
        audio::stopMusic();
        audio::playMusic(setup_.music, true);
    } else {
        audio::stopMusic();
        audio::shutdown();
    }
    return true;
}

bool MinigameFrame::soundCallback(Vec2 point) {
    if (!soundOnPicture || !soundOnPicture->boundingBox().contains(point)) return false;
    sfxOn = !sfxOn;
    Settings::sharedSettings()->setSFXOn(sfxOn);
    soundOnPicture->setVisible(sfxOn);
    soundOffPicture->setVisible(!sfxOn);
    // Switching off also silences effects already playing; later ones are held back by the sfxOn
    // check in playEffect.
    if (!sfxOn) audio::stopAllEffects();
    return true;
}

bool MinigameFrame::pauseCallback(Vec2 point) {
    if (!pausePicture || !playPicture) return false;
    const Rect box = pausePicture->boundingBox();
    const Size play = playPicture->contentSize();
    // The touch area is larger than the picture, and its size comes from the play picture while
    // its corner comes from the pause picture. With both fits at 1, a pause box starting at (100,
    // 200) and a 50 by 50 play picture, it runs from (60, 180) to (190, 240).
    const Rect area{box.origin.x - 40 * fitX, box.origin.y - 20 * fitY, play.width * fitX + 80 * fitX,
                    play.height * fitY + 10 * fitY};
    if (!area.contains(point)) return false;
    // The visible play picture is itself the record of the player's pause, which isPaused reads
    // back, so the two pictures must be switched together.
    const bool pausing = !playPicture->visible();
    playPicture->setVisible(pausing);
    pausePicture->setVisible(!pausing);
    if (setup_.pauseHoldsDirector) {
        // An open level panel has its own hold on the director, so ending the pause does not
        // release it while the panel is up.
        if (pausing)
            Director::shared().pause();
        else if (!levelPanelOpen())
            Director::shared().resume();
    } else if (pausing) {
        pauseGame();
    } else {
        resumeGame();
    }
    return true;
}

void MinigameFrame::pauseGame() {
    // An achievement's popup keeps its own close running: held with the game, it would hold the game with it
    // until its OK was tapped.
    const auto hold = [](Node* child) {
        if (!dynamic_cast<AchievementPopup*>(child)) child->pauseTimersAndActions();
    };
    // The layer's own clock carries the delayed play steps, so holding it freezes them too; the
    // children are then held one by one.
    pauseTimersAndActions();
    for (Node* child : children()) hold(child);
    // A popup on the turned stand is paused as one on the layer would be.
    if (popupStand)
        for (Node* child : popupStand->children()) hold(child);
}

void MinigameFrame::resumeGame() {
    resumeTimersAndActions();
    for (Node* child : children()) child->resumeTimersAndActions();
    if (popupStand)
        for (Node* child : popupStand->children()) child->resumeTimersAndActions();
}

// True for the player's pause alone. A pause made by an achievement popup goes through pauseGame
// without showing the play picture, and onAchievementDialogDismissed relies on that difference.
bool MinigameFrame::isPaused() const {
    return playPicture && playPicture->visible();
}

// Recolour ---------------------------------------------------------------------------------------------------

void MinigameFrame::setCatColor(float) {
    // Runs as a scheduled callback and takes itself off the schedule at once, so the recolouring
    // happens once per scheduling.
    unschedule(&MinigameFrame::setCatColor);
    furColorIndex = store::getInt(kFurColorIndexKey);
    eyesColorIndex = store::getInt(kEyesColorIndexKey);
    log("Main fur index : %d", furColorIndex);
    log("Main eyes index : %d", eyesColorIndex);
    for (Sprite* sprite : recolouredArt()) {
        if (!sprite) continue;
        applyCatColors(sprite, furColorIndex, eyesColorIndex);
        // The art is created hidden, and showing it after the colours are applied keeps the
        // uncoloured picture from being seen.
        sprite->setVisible(true);
    }
}

// Achievements -----------------------------------------------------------------------------------------------

void MinigameFrame::submitNewAchievement() {
    std::vector<int> ids = gameReport();
    // An id of zero or less means that the score and level reached nothing new; a positive one
    // joins the game's own report.
    if (int id = AchievementModel::sharedInstance()->submitGameAchievement(setup_.number, score, level); id > 0)
        ids.push_back(id);
    AchievementManager* manager = AchievementManager::sharedInstance();
    for (int id : ids) {
        const AchievementItem item = manager->achievementWithId(id);
        if (item.id <= 0 || manager->isAcvievementReceived(item)) continue;
        // A reached achievement is reported once, but it stays unreceived until its popup shows: a second
        // report meanwhile must not pay it again.
        if (std::find(pendingAchievements.begin(), pendingAchievements.end(), id) != pendingAchievements.end())
            continue;
        manager->increaseStats(item);
        MainScreen::updateCatCurrentTitle(ids);
        pendingAchievements.push_back(id);
    }
}

void MinigameFrame::showPendingAchievements() {
    AchievementManager* manager = AchievementManager::sharedInstance();
    // The queue is emptied before the first popup shows. closeButtonHandle depends on this: its
    // next call finds nothing pending and really leaves.
    const std::vector<int> ids = std::move(pendingAchievements);
    pendingAchievements.clear();
    for (int id : ids) {
        const AchievementItem item = manager->achievementWithId(id);
        if (item.id <= 0) continue;
        manager->showPopupInGame(item, notificationCenter);
        // The game is held only if a popup really appeared, because it is the popup's dismissal
        // that lets it go on.
        if (manager->lastPopupShown) pauseGame();
    }
}

void MinigameFrame::onAchievementDialogDismissed() {
    // A game the player paused stays paused under its play button; only the popup's own pause ends here.
    if (isPaused()) return;
    resumeGame();
}

// The flag is cleared before the popups are shown, so one level advance leads to one showing.
void MinigameFrame::endOfTouch() {
    if (!showPendingAfterTouch) return;
    showPendingAfterTouch = false;
    showPendingAchievements();
}

// The game flow ----------------------------------------------------------------------------------------------

void MinigameFrame::changeHp(float delta, float speed) {
    // A finished game keeps the HP it finished with: nothing left on the field can cost any, or end it again.
    if (complete_ || leaving_) return;
    // HP stays between 0 and 100, so a gain of 25 at 90 HP ends at 100 and the rest is lost.
    hp = std::clamp(hp + delta, 0.f, 100.f);
    if (hpBar) {
        const float shown = hpBar->percentage();
        hpBar->setVisible(true);
        hpBar->stopAllActions();
        // The bar moves from the percentage it shows now, which may lag behind the last HP, so
        // quick changes join without a jump. If it shows 80 and HP is now 50, a speed of 15 takes
        // 30 / 15 = 2 seconds. The lower limit on speed prevents a division by zero.
        hpBar->run(progressFromTo(std::fabs(shown - hp) / std::max(speed, 1e-3f), shown, hp));
    }
    if (hpFollower) {
        hpFollower->stopAllActions();
        const float target = hp;
        // The follower jumps to the new value half a second later, and since the earlier wait was
        // stopped just above, a run of quick hits keeps putting that off until the last one.
        hpFollower->run(sequence({delay(0.5f), call([this, target] { hpFollower->setPercentage(target); })}));
        hpFollower->setVisible(true);
    }
    // Only a loss can end the game, so a gain or a zero change at 0 HP does not. The popup check
    // keeps a game over already on screen from starting again.
    if (delta < 0 && hp <= 0 && !(popupPad && popupPad->visible())) showGameOver();
}

bool MinigameFrame::isGameOver() const {
    return gameOver_;
}

void MinigameFrame::showGameOver() {
    // Makes the game over happen once, and keeps it from following a completion or the start of
    // leaving.
    if (gameOver_ || complete_ || leaving_) return;
    gameOver_ = true;
    // Stops the game's actions on the layer along with the frame's own delays; raising the round
    // then covers steps that check it.
    stopAllActions();
    cancelPendingPlay();
    if (popupPad) popupPad->setVisible(true);
    if (okMenu) okMenu->setVisible(true);
    showLabel(setup_.gameOverText, {winWidth / 2, winHeight / 2 + 50 * fitY}, {200 * fitX, 60 * fitY}, 26 * fitMin,
              setup_.layers.overlay);
    // The button stays off until GameRestart or clearGameEnd turns it on again.
    if (levelSelectItem) levelSelectItem->setEnabled(false);
    // The best score must be raised before setGameData writes it. The score itself is kept until
    // the OK button calls GameInit.
    bestScore = std::max(bestScore, score);
    hitsInLevel = 0;
    setGameData();
    playEffect(minigame::kGameOverSound);
    resetGameCounters();
}

void MinigameFrame::advanceLevel() {
    if (complete_ || leaving_) return;
    if (level < kLevels || completionSounds()) playEffect(minigame::kLevelUpSound);
    hitsInLevel = 0;
    // levelBonus is asked before level goes up, so a bonus that depends on the level sees the one
    // just finished.
    score += levelBonus();
    bestScore = std::max(bestScore, score);
    // Replaying an earlier level never lowers the record: with 7 saved, finishing level 3 leaves
    // 7.
    savedLevel = std::max(savedLevel, level);
    setGameData();
    if (level >= kLevels) {
        showGameComplete();
        return;
    }
    level += 1;
    // Called after the step up, so completing level 3 reports level 4, with the bonus already in
    // the score.
    submitNewAchievement();
    // touchBegan shows the popups through endOfTouch once the game has handled the touch. An
    // advance made by a delayed step leaves the flag set until endOfTouch next runs.
    showPendingAfterTouch = setup_.showPendingOnLevel;
    levelExtras();
    if (setup_.levelUpHp != 0) changeHp(setup_.levelUpHp, setup_.hpSpeed);
    drawRecord(kDigitsBest);
    drawRecord(kDigitsLevel);

    if (setup_.levelTip) {
        auto* tipPicture = Sprite::create(kLevelTip);
        tipPicture->setPosition({280 * fitY, winHeight / 2});
        tipPicture->setScale(1.5f * fitX);
        addChild(tipPicture, setup_.layers.overlay);
        // The picture rises and fades for two seconds and then removes itself, so no member needs
        // to keep track of it.
        tipPicture->run(sequence(
            {spawn({moveBy(2, {0, 160 * fitY}), fadeOut(2)}), callWithNode([this](Node* node) { removeNode(node); })}));
    }
    drawScore(level, kRisingLevel, {420 * fitX, winHeight / 2});
}

void MinigameFrame::showGameComplete() {
    // Set first, because from here on it blocks further HP changes, level advances and a game
    // over, and touchBegan stops passing touches to the game.
    complete_ = true;
    stopAllActions();
    cancelPendingPlay();
    if (cloud) cloud->setVisible(true);
    if (completePad) completePad->setVisible(true);
    const HudLayout& hud = setup_.hud;
    const Size box{hud.completeBox.width * fitX, hud.completeBox.height * fitY};
    showLabel(setup_.completeText, placeOf(hud.completeLabel), box, hud.completeSize * fitMin,
              setup_.layers.completeLabel.value_or(setup_.layers.overlay));
    // The cloud hides the panel, so the level button would open it out of sight; only the way home is left.
    if (levelSelectItem) levelSelectItem->setEnabled(false);
}

// Undoes the flags, the cloud and the button only. Score, level, HP and the end label keep their
// state, so the calling game has to reset what it needs.
void MinigameFrame::clearGameEnd() {
    complete_ = false;
    gameOver_ = false;
    if (cloud) cloud->setVisible(false);
    if (completePad) completePad->setVisible(false);
    if (levelSelectItem) levelSelectItem->setEnabled(true);
}

void MinigameFrame::showLabel(const std::string& text, Vec2 position, Size box, float size, int z) {
    // One end label exists at a time: the OK button finds it by this tag, and a second one under
    // the same tag could be left behind.
    removeChildByTag(kTagLabel, true);
    Label* label = Label::create(text, kLabelFont, size, box, TextAlign::Center, VerticalAlign::Center);
    label->setColor(kLabelBlue);
    label->setPosition(position);
    addChild(label, z, kTagLabel);
    label->run(pulse());
}

void MinigameFrame::payReward(int amount) {
    StatsIncreaser::sharedInstance()->showStatsIncreasingAnimation(this, float(amount), true, sfxOn);
    StatsIncreaser::sharedInstance()->increaseStatsQuietly(float(amount), false);
}

void MinigameFrame::playEffect(const std::string& file) const {
    if (sfxOn) audio::playEffect(file);
}

void MinigameFrame::removeNode(Node* node) {
    // A node that is null or has another parent is left alone.
    if (node && node->parent() == this) removeChild(node, true);
}

// Touches ----------------------------------------------------------------------------------------------------

Vec2 MinigameFrame::touchPoint(const Touch* touch) const {
    return toNodeSpace(touch->location());
}

bool MinigameFrame::touchBegan(Touch* touch) {
    const Vec2 p = touchPoint(touch);
    lastTouch = p;
    // While leaving, the touch is still claimed but does nothing.
    if (leaving_) return true;
    if (!setup_.switchesOnTouchEnd && (musicCallback(p) || soundCallback(p))) return true;
    // Read before the pause switch can act. With the panel open, a touch on that switch still goes
    // on to the slider and to the check that closes the panel.
    const bool panelWasOpen = levelPanelOpen();
    if (pauseCallback(p) && !panelWasOpen) return true;
    if (tip && tip->isReallyVisible() && tip->boundingBox().contains(p)) sliderDragging = true;
    if (!complete_ && !sliderDragging) playTouchBegan(touch);
    // The panel's state is asked again, since the game's own handling of the touch may have
    // changed it.
    if (levelPanelOpen() && panelPad && !panelPad->boundingBox().contains(p)) closeLevelPanel();
    // Comes after playTouchBegan, which may have advanced a level and queued achievements in this
    // very touch.
    endOfTouch();
    return true;
}

void MinigameFrame::touchMoved(Touch* touch) {
    lastTouch = touchPoint(touch);
    if (sliderDragging) sliderStep(lastTouch.y, true);
}

void MinigameFrame::touchEnded(Touch* touch) {
    const Vec2 p = touchPoint(touch);
    if (sliderDragging) {
        // The last step passes false for moving, which tells sliderStep that the drag has ended;
        // the flag is cleared only afterwards.
        sliderStep(p.y, false);
        sliderDragging = false;
    }
    if (setup_.switchesOnTouchEnd) {
        musicCallback(p);
        soundCallback(p);
    }
}

// The way home -----------------------------------------------------------------------------------------------

void MinigameFrame::closeButtonHandle() {
    if (leaving_) return;
    // The first request to leave with achievements waiting shows them and stays; that empties the
    // queue, so the next request passes.
    if (setup_.exitShowsPending && !pendingAchievements.empty()) {
        showPendingAchievements();
        return;
    }
    // Set before the teardown, so a second tap on the back button returns at once and delayed
    // steps no longer run.
    leaving_ = true;
    cancelPendingPlay();
    closeAudio();
    if (GameApplication* app = GameApplication::sharedInstance()) {
        app->showNewPetStateAlerts = false;
        app->refreshNotificationButtonOnClear = false;
    }
    stopAllActions();
    pauseTimersAndActions();
    for (Node* child : children()) child->stopAllActions();
    setTouchEnabled(false);
    // Some games hold the whole director while a panel is open; the home screen must not arrive frozen.
    Director& director = Director::shared();
    if (director.paused()) director.resume();
    // The pet held since init is preferred; the lookup covers a layer that was created before one
    // was available.
    Pet* pet = pet_ ? pet_.get() : currentPet();
    if (pet) pet->synchronize(pet->serialize());
    bestScore = std::max(bestScore, score);
    // The records are written before the scene is replaced, with the score of an unfinished game
    // counted towards the best.
    setGameData();
    if (pet) director.replaceScene(tiledFade(1, MainScreen::scene(pet), setup_.homeFadeFrom));
}

void MinigameFrame::closeAudio() {
    audio::stopMusic();
    audio::stopAllEffects();
    // Effects are stopped before they are unloaded, so none is dropped while still playing.
    for (const std::string& effect : setup_.effects) audio::unloadEffect(effect);
}

void MinigameFrame::onExitBegins() {
    Layer::onExitBegins();
    // From here a popup dismissed during the transition no longer reaches the layer, and so cannot
    // resume a game that is on its way out.
    notifications::forget(this, kNotificationAchievementDialogDismissed);
    if (pet_) pet_->setLastMinigameTime();
    if (notificationCenter) notificationCenter->removeObserver();
}

void MinigameFrame::onExit() {
    Layer::onExit();
    Settings::sharedSettings()->synchronize();
    Director& director = Director::shared();
    // Covers a scene that is left by a way other than closeButtonHandle; a director still paused
    // would freeze the next scene.
    if (director.paused()) director.resume();
    unscheduleAll();
    stopAllActions();
    // The nodes go first because their sprites hold the textures: the strips and sheets are
    // dropped next, and purgeUnused can then free what nothing uses any more. Members such as
    // hpBar are plain pointers and do not keep their nodes alive.
    removeAllChildren(true);
    for (const char* strip : kDigitStrips) textures::remove(strip);
    for (const std::string& sheet : sheets_) removeSpriteSheets(sheet, 0, false);
    sheets_.clear();
    textures::purgeUnused();
}

void MinigameFrame::addGameSheet(const std::string& name) {
    addSpriteSheets(name, 0, false);
    // A sheet added twice is listed once, so onExit removes it once.
    if (std::find(sheets_.begin(), sheets_.end(), name) == sheets_.end()) sheets_.push_back(name);
}
