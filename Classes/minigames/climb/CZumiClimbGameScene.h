#pragma once
// The tree climb: the kitten climbs an endless trunk that scrolls down past it, steered sideways by tilting
// the phone or holding the two arrows. Branches, holes, snails and leaves cost HP and knock it down the tree;
// fruit gives HP back, nests and sweets give height, and two owls cross the screen from time to time. The
// height climbed is the score; each level asks for more of it, faster.
#include <array>
#include <initializer_list>

#include "engine/core/Geometry.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/scroll/ScrollRules.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class CZumiClimbGameScene : public MinigameFrame {
public:
    static constexpr int kTrunk1Tag = 206, kTrunk2Tag = 207;
    static constexpr int kOwl1Tag = 17, kOwl2Tag = 18;
    static constexpr int kLeftArrowTag = 3, kRightArrowTag = 4;
    // The cat's actions.
    enum CatAction : int {
        kArrowLean = 200,
        kSideMove = 201,
        kPushLean = 202,
        kClimbLoop = 203,
        kTiltMove = 204,
        kTiltLean = 205
    };

    static engine::Scene* scene() { return sceneOf<CZumiClimbGameScene>(); }
    static CZumiClimbGameScene* create() { return engine::create<CZumiClimbGameScene>(); }
    CZumiClimbGameScene();
    bool init() override;
    void onEnter() override;
    void onExitBegins() override;
    void onExit() override;

    // Restart values; with reset, back to level 1.
    void GameInit(bool reset);
    // The course.
    void moveTree(float dt);
    void checkLevelCompleted();
    bool raiseLevel();
    void levelStart();
    void catAnimation();
    void resetCat();
    void fallCat();
    // Steering.
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void catLeftMove();
    void catRightMove();
    void catLeftMoveStop();
    void catRightMoveStop();
    void sensorEnable() { tiltEnabled = true; }
    // What the trunks carry.
    void changeDisturbTree1() { changeDisturbTree(1); }
    void changeDisturbTree2() { changeDisturbTree(2); }
    void checkCollision();
    void giveBonus(engine::Sprite* trunk, engine::Node* item);
    void moveOwlAction(int owl);
    // The pause button, tried when a touch ends.
    bool pauseCallback(engine::Vec2 point);
    void openLevelPanel() override;
    void closeLevelPanel() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // For tests and the look of the game.
    engine::Sprite* getTrunk(int trunk) const { return trunks[std::size_t(trunk - 1)]; }
    engine::Sprite* getCat() const { return cat; }
    engine::Sprite* getOwl(int owl) const { return owls[std::size_t(owl - 1)]; }
    engine::Sprite* getArrow(int side) const { return side < 0 ? leftArrow : rightArrow; }
    engine::Rect arrowArea(int side) const;
    // Where a point of a trunk, in the trunk picture's units, is on the screen.
    engine::Vec2 onScreen(const engine::Sprite* trunk, engine::Vec2 point) const;
    engine::Rect catTrunkBox() const;
    engine::Rect itemBox(const engine::Sprite* trunk, const engine::Node* item) const;
    bool isPlaying() const { return running; }
    bool isPanelHolding() const { return panelOpen; }
    float getSpeed() const { return speed; }
    float getLevelStartHeight() const { return levelStartHeight; }
    bool isTiltEnabled() const { return tiltEnabled; }
    float getLeftBound() const { return leftBound; }
    float getRightBound() const { return rightBound; }
    float getAnimationRate() const { return animationRate; }
    int sweetsOn(int trunk) const { return sweetCount[std::size_t(trunk - 1)]; }
    // Starts play at a height, as a test of the goal or a bonus does; the level goal counts from levelStart.
    void setHeightForTest(int height, float levelStart) {
        score = height;
        levelStartHeight = levelStart;
    }
    engine::NodeInfo info() const override { return {"CZumiClimbGameScene"}; }

protected:
    void buildGame() override;
    void buildGameAfterHud() override;
    void startPlay() override {
        resetCat();
        levelStart();
    }
    void resetGameCounters() override;
    void levelExtras() override;
    std::vector<engine::Sprite*> recolouredArt() override { return {cat}; }

private:
    void addDisturbTree(int trunk);
    void addSweet(int trunk);
    bool checkOverlay(float x, float y, engine::Sprite* trunk, engine::Sprite* sweet) const;
    void changeDisturbTree(int trunk);
    void hideOverlay(engine::Sprite* trunk);
    void checkCollisionTree(engine::Sprite* trunk);
    void checkCollisionBird();
    void backwardAction(engine::Node* item);
    void catColMove(engine::Node* item, int side);
    void resetColSpeedRate();
    void arrowMove(int side);
    void arrowStop();
    void arrowPressed();
    void drawHeight();
    void obstacleGameOver(bool showAchievements);
    bool playHeld() const;
    bool overlayShown() const;
    void holdMovers(bool hold);
    void stepTilt(float dt);
    void stopCat(std::initializer_list<int> tags);

    std::array<engine::Sprite*, 2> trunks{};
    std::array<engine::Sprite*, 2> owls{};
    std::array<int, 2> sweetCount{};
    engine::Sprite *cat = nullptr, *leftArrow = nullptr, *rightArrow = nullptr;
    bool running = false, panelOpen = false, leftHeld = false, rightHeld = false;
    bool tiltEnabled = true, knockBackPending = false;
    int knockBackKind = 1;
    bool trunk1LayoutDue = true, trunk2LayoutDue = false;
    float levelStartHeight = 0, speed = 0, minuteTimer = 0, animationRate = 1;
    int stepCounter = 0;
    float leftBound = 0, rightBound = 0, trunkOverhangX = 0, trunkOverhangY = 0;
    scroll::QuickPair quickPair;
    engine::Touch* heldTouch = nullptr;
    // The tilt's move and lean, stepped on every frame; a lean cut at a bound turns back upright after.
    scroll::Glide tiltMove, tiltLean, tiltUpright;
    bool leanBack = false;
};
