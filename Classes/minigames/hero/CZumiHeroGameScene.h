#pragma once
// The hero rhythm game: the host plays a melody while kitten heads slide down five lanes on its notes, and the
// player taps each one as it crosses the hit line. Twenty hits in a row are a combo; a tap on no head and a
// head that gets away each cost 5 HP. When the level's last head has had time to reach the line, the next
// level starts at once with its own melody.
#include <array>

#include "engine/core/Geometry.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/hero/HeroRules.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class CZumiHeroGameScene : public MinigameFrame {
public:
    static constexpr int kHeadTagBase = 19;  // lane 1 to 5 is tag 20 to 24
    static constexpr const char* kMusicKey = "HeroMUSIC";
    static constexpr const char* kSoundKey = "HeroSOUND";

    static engine::Scene* scene();
    static CZumiHeroGameScene* create();

    CZumiHeroGameScene();
    ~CZumiHeroGameScene() override;
    bool init() override;
    void onEnter() override;
    void onExitBegins() override;

    // Restart values: a new game (after a game over's OK) or the next level and a level chosen on the panel.
    void GameInit(bool reset);
    // The level's start: the file, the melody, then the heads on the melody's beat.
    void levelStart();
    void parseText(int levelNumber);
    void correctTimecode();
    float getStartTime() const;
    void playLevelSound();
    void stopLevelSound();
    void levelSoundClean() { stopLevelSound(); }
    void startHeadMove();
    void generateHead();
    void addHead(int lane);
    void moveHeadAction(engine::Sprite* head);
    void removeHead(engine::Node* head);
    void headClean();
    // A touch in play: hits every head under the finger, or misses.
    void checkHit(engine::Vec2 point);
    void checkCombo();
    void checkLevelCompleted(float);
    void raiseLevel();

    // The switches: music and sound change when the finger lifts, pause as it lands.
    bool musicCallback(engine::Vec2 point);
    bool soundCallback(engine::Vec2 point);
    bool pauseCallback(engine::Vec2 point);
    void pauseGame() override;
    void resumeGame() override;
    // The way home leaves the sound alone: the paused home track resumes as the fade starts.
    void closeAudio() override {}
    void openLevelPanel() override;
    void closeLevelPanel() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // For tests.
    int getHitsInRow() const { return hitsInRow; }
    const hero::HeadLauncher& getLauncher() const { return launcher; }
    engine::Rect laneRect(int lane) const { return laneRects[std::size_t(lane - 1)]; }
    engine::Vec2 hitPoint(int lane) const { return hitPoints[std::size_t(lane - 1)]; }
    bool levelEnding() const { return levelEnding_; }

protected:
    void buildGame() override;
    void startPlay() override { levelStart(); }
    void resetGameCounters() override;

private:
    void closePanel(bool byButton);
    bool playBlocked() const;
    bool endShown() const;
    void updateLauncherPause();
    void showLevelUp();

    std::array<engine::Vec2, hero::kLanes> startPoints{}, hitPoints{}, endPoints{};
    std::array<engine::Rect, hero::kLanes> laneRects{};
    float catHeadsOffset = 0;
    std::vector<hero::Record> fileRecords;  // as read; the launcher holds them corrected for the level
    hero::HeadLauncher launcher;
    int hitsInRow = 1;
    bool gamePaused_ = false, inBackground_ = false, levelEnding_ = false;
};
