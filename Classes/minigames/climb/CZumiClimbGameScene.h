#pragma once
// The tree climb: the kitten climbs an endless trunk that scrolls down past it, steered sideways by tilting
// the phone or holding the two arrows. Branches, holes, snails and leaves cost HP and knock it down the tree;
// fruit gives HP back, nests and sweets give height, and two owls cross the screen from time to time. The
// height climbed is the score; each level asks for more of it, faster.
#include <array>
#include <vector>

#include "engine/core/Geometry.h"
#include "minigames/scroll/ScrollingGame.h"

namespace engine {
class Sprite;
}  // namespace engine

class CZumiClimbGameScene : public ScrollingGame {
public:
    static constexpr int kTrunk1Tag = 206, kTrunk2Tag = 207;
    static constexpr int kClimbLoop = kCourseLoop;

    static engine::Scene* scene() { return sceneOf<CZumiClimbGameScene>(); }
    static CZumiClimbGameScene* create() { return engine::create<CZumiClimbGameScene>(); }
    CZumiClimbGameScene();

    // Steering: either arrow's release stops the glide.
    void catLeftMoveStop() { arrowStop(); }
    void catRightMoveStop() { arrowStop(); }
    // What the trunks carry.
    void changeDisturbTree1() { changeDisturbTree(1); }
    void changeDisturbTree2() { changeDisturbTree(2); }
    void giveBonus(engine::Sprite* trunk, engine::Node* item);

    // For tests and the look of the game.
    engine::Sprite* getTrunk(int trunk) const;
    // Where a point of a trunk, in the trunk picture's units, is on the screen.
    engine::Vec2 onScreen(const engine::Sprite* trunk, engine::Vec2 point) const;
    engine::Rect catTrunkBox() const;
    engine::Rect itemBox(const engine::Sprite* trunk, const engine::Node* item) const;
    float getLevelStartHeight() const { return levelStartHeight; }
    float getAnimationRate() const { return animationRate; }
    int sweetsOn(int trunk) const { return sweetCount[std::size_t(trunk - 1)]; }
    // Starts play at a height, as a test of the goal or a bonus does; the level goal counts from levelStart.
    void setHeightForTest(int height, float levelStart) {
        score = height;
        levelStartHeight = levelStart;
    }
    engine::NodeInfo info() const override { return {"CZumiClimbGameScene"}; }

    // Every finger's touches begin and end, but only the first finger still down moves: a second finger that
    // slides about while the first holds an arrow lets go of nothing.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

protected:
    // Every level start sends the owls off afresh, owl 2 after kOwl2Delay, from the layer: its start is dropped with
    // the layer's actions, and the next level sends it again.
    void sendOwls() override;
    // Every score step shows the achievements it reached, and so does an owl that ends the game.
    void scoreStepped(bool levelReached) override;
    void owlEndedGame() override { showPendingAchievements(); }
    void buildGame() override;
    float knockBackDistance() const override;
    void layOut(int trunk) override { changeDisturbTree(trunk); }
    void checkCollisionPiece(int trunk) override;
    void releaseButtons(engine::Vec2 point) override;

private:
    std::vector<engine::Touch*> fingersDown;  // the first first
    void addDisturbTree(int trunk);
    void addSweet(int trunk);
    bool checkOverlay(float x, float y, engine::Sprite* trunk, engine::Sprite* sweet) const;
    void changeDisturbTree(int trunk);
    void hideOverlay(engine::Sprite* trunk);
    void backwardAction(engine::Node* item);
    void catColMove(engine::Node* item, int side);
    void resetColSpeedRate();

    std::array<int, 2> sweetCount{};
    int knockBackKind = 1;
    float trunkOverhangX = 0, trunkOverhangY = 0;
};
