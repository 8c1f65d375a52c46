#pragma once
// The piano game, laid out for a device held sideways: seven singing cats are the keys. Each level plays a
// melody from its level file in rounds; round r demonstrates the first r notes while the listen sign shows,
// then the player taps them back before a countdown of r + 5 seconds runs out. Every second and every wrong
// tap costs HP; a repeated melody completes the level. The free piano mode lets the cats just sing.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/piano/PianoRules.h"

namespace engine {
class ProgressBar;
}

class CZumiPianoGameScene : public MinigameFrame {
public:
    static constexpr int kTagAlertPad = 8;
    static constexpr int kTagListen = 11;
    static constexpr int kTagKey = 110;  // + key index
    static constexpr int kTagTitle = 202;
    static constexpr int kTagCountdown = 90;
    enum PianoDigits : int { kCountdownDigits = 5, kBonusDigits = 6 };

    static engine::Scene* scene() { return sceneOf<CZumiPianoGameScene>(); }
    static CZumiPianoGameScene* create() { return engine::create<CZumiPianoGameScene>(); }
    CZumiPianoGameScene();

    // The melody game.
    void levelStart();
    bool parseText(int level);
    void GameInit(bool reset);
    void GameRestart();
    void runCounter(float dt);
    void decreaseHealth(int kind);
    void checkHit(engine::Vec2 point);
    void setTitle(int level);
    // The keys.
    int keyAt(engine::Vec2 point) const;
    void animateCat(int key, int length);
    void playHitSound(int key, int length) const;
    void playCatPiano(engine::Vec2 point);
    bool pianoModeCallback(engine::Vec2 point);
    bool pianoMode() const;

    void drawScore(int value, int kind, engine::Vec2 position) override;
    void openLevelPanel() override;
    void closeLevelPanel() override;
    bool touchBegan(engine::Touch* touch) override;
    void onExitBegins() override;

    // State, for tests.
    const std::vector<piano::Note>& getMelody() const { return melody; }
    int getRoundLength() const { return roundLength; }
    int getDemoLength() const { return demoLength; }
    int getPlayerIndex() const { return playerIndex; }
    int getCountdown() const { return countdown; }
    bool isInputLocked() const { return inputLocked; }
    bool listenShown() const;
    bool popupShown() const;
    engine::Sprite* getPianoIcon() const { return pianoOn; }
    engine::Sprite* getPianoIconOff() const { return pianoOff; }
    engine::Vec2 keyPosition(int key) const;
    engine::NodeInfo info() const override { return {"CZumiPianoGameScene"}; }

protected:
    void buildGame() override;
    void buildGameAfterHud() override;
    void startPlay() override;

private:
    void placeButtons();
    void layoutFrame();
    void alignCats();
    void resetMelody();
    void generateToneSeries();
    void generateTone();
    void showListen(int key, int length);
    void hideListen();
    void roundCleared();
    void checkLevelCompleted();
    void raiseLevel();
    void giveBonus();
    void levelUp();
    void enablePianoMode();
    void disablePianoMode();
    void showHpFull();
    void gameOver();
    void rise(engine::Node* node, float distance, float seconds);
    engine::Sprite* turnedPicture(const std::string& name, engine::Vec2 at, float scale, int z, int tag = -1);
    void turnedLabel(const std::string& text, float size, engine::Size box);

    std::vector<piano::Note> melody;
    int roundLength = 0, demoLength = 0, demoIndex = 0, playerIndex = 0;
    int countdown = 0, countdownStart = 0, lastNoteLength = 0;
    float lastNoteTime = 0, noteTime = 0;
    bool inputLocked = false, firstStart = false, alertBlinking = false, started = false;
    // Raises of the tall layout, in points: the HP bar, the level panel, the keys.
    float rq = 0, rp = 0, rk = 0;
    float iconRow = 0;                  // the y of the free-piano and pause buttons
    float titleLow = 0, titleHigh = 0;  // the window's y span left to the song title
    std::string listenFrame;
    engine::Sprite *listen = nullptr, *redBar = nullptr, *pianoOn = nullptr, *pianoOff = nullptr;
    engine::ProgressBar* alertPad = nullptr;
};
