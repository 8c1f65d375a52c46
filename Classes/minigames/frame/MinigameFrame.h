#pragma once
// The one frame that every minigame plays in: 20 levels, the level panel and its slider, the HP bar, the best,
// level and score digits, the music, sound and pause switches, game over, level advance and completion,
// rewards, achievements shown inside the game, and the way back to a new home screen.
//
// How a game plugs in. A game is a layer class deriving from MinigameFrame. Its constructor passes a
// MinigameSetup (key prefix, minigame number, music, effects, labels, the layout of its head-up display; the
// rest keeps whack-a-mouse's values), and it overrides only what is its own:
//   buildGame()          its background and layout, before the HUD; buildGameAfterHud() its own set-up after it
//   startPlay()          the first step of play: after the HP bar's fill on entry, at once after OK
//   playTouchBegan(t)    what a touch does in play; true when it used the touch up
//   readyPose()          when the level panel closes
//   resetGameCounters()  the game's own counters, at GameInit and at every game over
//   gameReport()         the ids of its own report to the achievement model, before the score and level
//   levelBonus(), levelExtras()  what a level advance adds
//   recolouredArt()      the sprites shown in the kitten's colours (created hidden; shown once recoloured)
// It calls the frame's steps by their names: changeHp, advanceLevel, payReward, submitNewAchievement,
// showPendingAchievements, drawScore. Timed play steps go through playLater (or a game's own actions on the
// layer), which a restart, a level choice, a game over and the completion cancel.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/frame/HudLayout.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class ProgressBar;
class Sprite;
}  // namespace engine
class NotificationCenter;
class Pet;

// Where the frame's nodes stand in the drawing order; a game with another layering gives its own.
struct MinigameLayers {
    int hud = 2, buttons = 3, panel = 25, hpBack = 30, hpFollower = 31, hpBars = 31, overlay = 32, okMenu = 33;
    int digits = 2, risingLevel = 32, risingPoints = 26;
    // The finished game's cloud and card, and its words; unset, they lie with the overlays.
    std::optional<int> completeCloud, completeLabel;
};

// The node tags of the back and level buttons, kButtonBack and kButtonLevelSelect unless a game numbers them
// otherwise; whatever its tag, each button acts as what it is.
struct MinigameButtonTags {
    int back = 0, levelSelect = 1;
};

// What a game states about itself to the frame; the defaults are whack-a-mouse's.
struct MinigameSetup {
    std::string keyPrefix = "Whack";                            // heads the stored "SCORE" and "LEVEL"
    int number = 0;                                             // the minigame number reported to the achievements
    std::string music = "minigame_common/sound/ReggaeBGM.mp3";  // empty: a game with no music of its own
    HudLayout hud;         // where the head-up display's pictures stand, and which are left out
    float levelUpHp = 25;  // HP a level advance gives back
    bool levelTip = true;  // a level advance shows the rising "level up" picture
    // The corner that the tiled fade home sweeps from.
    engine::Corner homeFadeFrom = engine::Corner::TopRight;
    std::string okPressed;             // the OK button's pressed picture; empty: its own picture
    std::vector<std::string> effects;  // preloaded on entry, unloaded on exit
    std::string gameOverText = "Game Over";
    std::string completeText = "Game complete!";
    float hpSpeed = 15;               // percent a second at which the HP bar follows a change
    float tallAspect = 1.5f;          // height over width above which the tall layout is used
    bool sizeLogs = true;             // the window's size is logged when the scene is entered
    bool sideways = false;            // laid out for a device held on its side, turned in a wide window
    bool switchesOnTouchEnd = false;  // the music and sound switches answer when a touch ends, not begins
    // The pause button and the open level panel hold the whole director, not only the game's layer.
    bool pauseHoldsDirector = false;
    // When the achievements granted in play show: after the touch that advanced a level, after OK at a game
    // over, and on the first request to leave (which then stays).
    bool showPendingOnLevel = true;
    bool showPendingAfterOk = false;
    bool exitShowsPending = true;
    MinigameLayers layers;
    MinigameButtonTags buttonTags;
};

class MinigameFrame : public engine::Layer {
public:
    // Tags of the frame's nodes, as the game and its tests find them.
    enum Tag : int {
        kTagTip = 1,
        kTagHpBar = 5,
        kTagHpFollower = 6,
        kTagLitLine = 7,
        kTagLabel = 10,
        kTagLitMark = 100,    // 100 to 104
        kTagUnlitMark = 105,  // 105 to 109
        kTagBestDigits = 60,
        kTagLevelDigits = 70,
        kTagScoreDigits = 80,
        kTagBestPad = 50,
    };
    enum Button : int { kButtonBack = 0, kButtonLevelSelect = 1, kButtonOk = 2 };
    enum DigitKind : int { kDigitsBest = 0, kDigitsLevel = 1, kDigitsScore = 2, kRisingLevel = 3, kRisingPoints = 4 };
    static constexpr int kLevels = 20;
    static constexpr const char* kDigitStrips[3] = {"minigame_common/gameInfo/highscore_num.png",
                                                    "minigame_common/gameInfo/level_num.png",
                                                    "minigame_common/gameInfo/score_num.png"};

    // A scene holding the layer, as the home screen switches to it.
    template <class Game>
    static engine::Scene* sceneOf() {
        Game* layer = engine::create<Game>();
        if (!layer) return nullptr;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        return scene;
    }

    explicit MinigameFrame(MinigameSetup setup);
    ~MinigameFrame() override;
    bool init() override;
    void onEnter() override;
    void onExitBegins() override;
    void onExit() override;

    // Records.
    void getGameData();
    bool setGameData();
    // Restart values after a game over; then the bar's refill and the game's play.
    void GameInit();
    void GameRestart();

    // The HUD's buttons and switches.
    void backCallback(engine::Object* sender);
    bool musicCallback(engine::Vec2 point);
    bool soundCallback(engine::Vec2 point);
    bool pauseCallback(engine::Vec2 point);
    virtual void pauseGame();
    virtual void resumeGame();
    bool isPaused() const;

    // The kitten's colours on the game's cat art.
    void setCatColor(float dt);

    // Achievements: granted and paid at once, shown later.
    void submitNewAchievement();
    void showPendingAchievements();
    void onAchievementDialogDismissed();

    // The way home; with achievements still to show, it shows them and stays.
    void closeButtonHandle();
    void backKeyPressed() override { closeButtonHandle(); }

    // Numbers from a digit strip (kinds 0 to 4).
    virtual void drawScore(int value, int kind, engine::Vec2 position);
    // The best score, the level or the score (kinds 0 to 2) at its place in the layout.
    void drawRecord(int kind);
    void redrawDigits();
    virtual void removeNode(engine::Node* node);

    // The game flow.
    void changeHp(float delta, float speed);
    void changeHp(float delta) { changeHp(delta, setup_.hpSpeed); }
    void showGameOver();
    void advanceLevel();
    void showGameComplete();
    void payReward(int amount);

    // The level panel.
    virtual void openLevelPanel();
    virtual void closeLevelPanel();
    bool levelPanelOpen() const;

    // Touches: switches, slider, play, panel.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // A step of play after a delay, dropped if play restarts, a level is chosen or the game ends meanwhile.
    void playLater(float seconds, std::function<void()> step);
    // Drops every step of play still pending.
    void cancelPendingPlay();

    // State, for the game and for tests.
    const MinigameSetup& setup() const { return setup_; }
    int getLevel() const { return level; }
    int getSelectedLevel() const { return selectedLevel; }
    int getSavedLevel() const { return savedLevel; }
    int getScore() const { return score; }
    int getBestScore() const { return bestScore; }
    int getHitsInLevel() const { return hitsInLevel; }
    float getHp() const { return hp; }
    int getMarksLit() const { return marksLit; }
    bool isSpawning() const { return spawning; }
    bool isGameOver() const;
    bool isComplete() const { return complete_; }
    bool isLeaving() const { return leaving_; }
    bool isTallLayout() const { return isTall; }
    const std::vector<int>& getPendingAchievements() const { return pendingAchievements; }
    engine::Sprite* getPausePicture() const { return pausePicture; }
    engine::Sprite* getPlayPicture() const { return playPicture; }
    engine::Sprite* getMusicOnPicture() const { return musicOnPicture; }
    engine::Sprite* getMusicOffPicture() const { return musicOffPicture; }
    engine::Sprite* getSoundOnPicture() const { return soundOnPicture; }
    engine::Sprite* getSoundOffPicture() const { return soundOffPicture; }
    engine::Sprite* getPopupPad() const { return popupPad; }
    engine::Sprite* getCloud() const { return cloud; }
    engine::Sprite* getCompletePad() const { return completePad; }
    engine::Sprite* getPanelPad() const { return panelPad; }
    engine::Sprite* getTip() const { return tip; }
    engine::MenuItem* getLevelSelectItem() const { return levelSelectItem; }
    engine::MenuItem* getBackItem() const { return backItem; }
    engine::MenuItem* getOkItem() const { return okItem; }
    Pet* getPet() const { return pet_; }
    // The design point (x, y) in layer points, and (x, top - y).
    engine::Vec2 at(float x, float y) const { return {x * fitX, y * fitY}; }
    engine::Vec2 fromTop(float x, float y) const { return {x * fitX, winHeight - y * fitY}; }
    // Where a picture of the layout stands in layer points, and its scale, in the window entered.
    engine::Vec2 placeOf(const HudSpot& spot) const;
    engine::Vec2 scaleOf(const HudSpot& spot) const;

protected:
    // The layout, for a game that finishes it in buildGame, once the window is known.
    HudLayout& hudLayout() { return setup_.hud; }
    // The picture at its spot: placed, scaled and turned.
    void putAt(engine::Node* node, const HudSpot& spot) const;
    // Adds a sheet of the game's art; its frames leave the cache with the game, and its texture with them.
    void addGameSheet(const std::string& name);

    // The game's own steps; see the header comment.
    virtual void buildGame() {}
    virtual void buildGameAfterHud() {}
    virtual void startPlay() {}
    virtual bool playTouchBegan(engine::Touch* /*touch*/) { return false; }
    virtual void readyPose() {}
    virtual void resetGameCounters() {}
    virtual std::vector<int> gameReport() { return {}; }
    virtual int levelBonus() const { return 0; }
    virtual void levelExtras() {}
    // Whether completing the last level plays the level-up sound, as completing any other does.
    virtual bool completionSounds() const { return true; }
    // The way home's sound step: the music and the effects stopped, the effects unloaded.
    virtual void closeAudio();
    virtual std::vector<engine::Sprite*> recolouredArt() { return {}; }
    // The full-window picture of the current layout: the tall or the short one, at the centre, fitted.
    engine::Sprite* addBackground(const std::string& tallPicture, const std::string& shortPicture, int z);
    // The kitten at the foot of the window and its paw, both hidden until the game shows them, for the games
    // in which the paw strikes.
    std::pair<engine::Sprite*, engine::Sprite*> addCatAndPaw(int catZ, int pawZ);
    // Plays one of the game's effects while sounds are on.
    void playEffect(const std::string& file) const;
    // The touch under way ends its processing; pending achievements of a level advance show now.
    void endOfTouch();
    // Where a touch lands in the layer's own points (the layer may be turned in a wide window).
    engine::Vec2 touchPoint(const engine::Touch* touch) const;
    // For a game whose finished game can be played again from its own screen: the end of the game is over,
    // and the cloud of a completed one hides again.
    void clearGameEnd();

    // Window and fit, read when the scene is entered.
    float winWidth = 0, winHeight = 0;
    float fitX = 1, fitY = 1, fitMin = 1, aspect = 0;
    bool isTall = false;
    engine::Vec2 lastTouch;
    bool sliderDragging = false;
    int selectedLevel = 1, level = 1, savedLevel = 0;
    int hitsInLevel = 0, score = 0, bestScore = 0, marksLit = 1;
    float hp = 100;
    bool spawning = true;
    bool musicOn = true, sfxOn = true;
    int furColorIndex = 0, eyesColorIndex = 0;
    engine::Ref<NotificationCenter> notificationCenter;
    std::vector<int> pendingAchievements;
    // Set by a level advance during a touch: the pending achievements show when the touch is processed.
    bool showPendingAfterTouch = false;

private:
    void buildHud();
    void buildLevelPanel();
    void buildHpBars();
    void placeNotificationCenter();
    void showLabel(const std::string& text, engine::Vec2 position, engine::Size box, float size, int z);
    void sliderStep(float y, bool moving);
    void startFill(float seconds, bool thenPlay);
    void setPanelVisible(bool visible);
    // Points the level panel and its slider stand above their usual place.
    float panelRaise() const;
    std::string key(const char* ending) const { return setup_.keyPrefix + ending; }

    MinigameSetup setup_;
    engine::Ref<Pet> pet_;
    engine::Sprite *musicOnPicture = nullptr, *musicOffPicture = nullptr;
    engine::Sprite *soundOnPicture = nullptr, *soundOffPicture = nullptr;
    engine::Sprite *pausePicture = nullptr, *playPicture = nullptr;
    engine::Sprite *panelPad = nullptr, *unlitLine = nullptr, *tip = nullptr;
    engine::Sprite* unlitMarks[5] = {};
    engine::Sprite* litMarks[5] = {};
    engine::ProgressBar *litLine = nullptr, *hpBar = nullptr, *hpFollower = nullptr;
    engine::Sprite *cloud = nullptr, *completePad = nullptr, *popupPad = nullptr;
    engine::Node* popupStand = nullptr;  // where a game on its side shows its popups, turned with it
    engine::Menu *buttonsMenu = nullptr, *okMenu = nullptr;
    engine::MenuItem *backItem = nullptr, *levelSelectItem = nullptr, *okItem = nullptr;
    unsigned playRound_ = 0;  // counts restarts, level choices and ends, so a step of an earlier round is dropped
    bool complete_ = false, leaving_ = false, gameOver_ = false;
    bool playStarted_ = false;         // the game's first step of play has run
    std::vector<std::string> sheets_;  // added by addGameSheet
};

static_assert(MinigameButtonTags{}.back == MinigameFrame::kButtonBack &&
              MinigameButtonTags{}.levelSelect == MinigameFrame::kButtonLevelSelect);
