#pragma once
// The fall: the kitten tumbles down past trees, bushes and long branches that scroll up around it, steered by
// tilting the phone or holding the two arrows. A tree or a bush costs HP and throws the kitten back up a
// little; fruit gives HP, sweets give depth, and up to three parachutes slow the fall for a few seconds. The
// depth fallen is the score.
#include <array>
#include <initializer_list>

#include "engine/core/Geometry.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/scroll/ScrollRules.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class CZumiFallGameScene : public MinigameFrame {
public:
    static constexpr int kPanel1Tag = 210, kPanel2Tag = 220;
    static constexpr int kOwl1Tag = 17, kOwl2Tag = 18;
    static constexpr int kLeftArrowTag = 3, kRightArrowTag = 4;
    static constexpr int kFlyingParachuteTag = 222;  // 222 to 224, by the icon it flies to
    enum CatAction : int {
        kArrowLean = 200,
        kSideMove = 201,
        kPushLean = 202,
        kFallLoop = 203,
        kTiltMove = 204,
        kTiltLean = 205,
        kSquash = 206
    };

    static engine::Scene* scene() { return sceneOf<CZumiFallGameScene>(); }
    static CZumiFallGameScene* create() { return engine::create<CZumiFallGameScene>(); }
    CZumiFallGameScene();
    bool init() override;
    void onEnter() override;
    void onExitBegins() override;
    void onExit() override;

    void GameInit(bool reset);
    void moveTree(float dt);
    void checkLevelCompleted();
    bool raiseLevel();
    void levelStart();
    void catAnimation();
    void resetCat();
    void fallCat();
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void catLeftMove() { arrowMove(-1); }
    void catRightMove() { arrowMove(1); }
    void catMoveStop();
    void sensorEnable() { tiltEnabled = true; }
    // Parachutes.
    bool paraChuteCallback(engine::Vec2 point);
    void giveParaChute(engine::Node* panel, engine::Node* item);
    int parachutesInStock() const;
    bool parachuteOpen() const;
    // What the panels carry.
    void changeDisturbTree1();
    void changeDisturbTree2();
    void addBonus(engine::Node* panel);
    void checkCollision();
    void checkCollisionBird();
    void moveOwlAction(int owl);

    bool pauseCallback(engine::Vec2 point);
    void openLevelPanel() override;
    void closeLevelPanel() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // For tests and the look of the game.
    engine::Node* getPanel(int panel) const { return panels[std::size_t(panel - 1)]; }
    engine::Sprite* getCat() const { return cat; }
    engine::Sprite* getOwl(int owl) const { return owls[std::size_t(owl - 1)]; }
    engine::Sprite* getArrow(int side) const { return side < 0 ? leftArrow : rightArrow; }
    engine::Sprite* getParachuteIcon(int i) const { return icons[std::size_t(i - 1)]; }
    engine::Rect arrowArea(int side) const;
    engine::Rect catBox() const;
    engine::Rect childBox(const engine::Node* panel, const engine::Node* child) const;
    bool isPlaying() const { return running; }
    bool isPanelHolding() const { return panelOpen; }
    float getSpeed() const { return speed; }
    bool isTiltEnabled() const { return tiltEnabled; }
    float getLeftBound() const { return leftBound; }
    float getRightBound() const { return rightBound; }
    void setDepthForTest(int depth) { score = depth; }
    engine::NodeInfo info() const override { return {"CZumiFallGameScene"}; }

protected:
    void buildGame() override;
    void buildGameAfterHud() override;
    void startPlay() override { levelStart(); }
    void resetGameCounters() override { running = false; }
    int levelBonus() const override { return 6 * level; }
    void levelExtras() override;
    std::vector<engine::Sprite*> recolouredArt() override { return {cat}; }

private:
    void addTreeDisturb(int panel);
    void initBonus(engine::Node* panel);
    bool checkOverlay(engine::Node* panel, engine::Sprite* item, float x, float y) const;
    void checkCollisionPanel(int panel);
    void backwardAction(engine::Node* obstacle);
    void catColMove(int side);
    void giveBonus(engine::Node* panel, engine::Node* item);
    void gameOver(bool showAchievements);
    void arrowMove(int side);
    void spreadParachuteAction();
    void holdParachuteAction();
    void resetSpeed();
    void drawDepth();
    bool playHeld() const;
    bool overlayShown() const;
    void holdMovers(bool hold);
    void stepTilt(float dt);
    void stopCat(std::initializer_list<int> tags);
    void disAppearParachute(float dt);

    std::array<engine::Node*, 2> panels{};
    std::array<engine::Sprite*, 2> owls{}, lines{};
    std::array<engine::Sprite*, 3> icons{};
    // The obstacles A to D of panel 1 and E to I of panel 2, and their base places.
    std::array<engine::Node*, 9> obstacles{};
    std::array<engine::Vec2, 9> basePlaces{};
    engine::Sprite *cat = nullptr, *parachute = nullptr, *leftArrow = nullptr, *rightArrow = nullptr;
    bool running = false, panelOpen = false, leftHeld = false, rightHeld = false;
    bool tiltEnabled = true, knockBackPending = false, owlsPending = true;
    bool panel1LayoutDue = false, panel2LayoutDue = true;
    float speed = 0, minuteTimer = 0;
    int stepCounter = 0, fruitCounter = 0, panel2LayoutCount = 0;
    float leftBound = 0, rightBound = 0;
    float designHeight = 1136;
    scroll::QuickPair quickPair;
    scroll::Glide tiltMove, tiltLean, tiltUpright;
    bool leanBack = false;
};
