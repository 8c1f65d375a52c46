#pragma once
// The fall: the kitten tumbles down past trees, bushes and long branches that scroll up around it, steered by
// tilting the phone or holding the two arrows. A tree or a bush costs HP and throws the kitten back up a
// little; fruit gives HP, sweets give depth, and up to three parachutes slow the fall for a few seconds. The
// depth fallen is the score.
#include <array>

#include "engine/core/Geometry.h"
#include "minigames/scroll/ScrollingGame.h"

namespace engine {
class Sprite;
}  // namespace engine

class CZumiFallGameScene : public ScrollingGame {
public:
    static constexpr int kPanel1Tag = 210, kPanel2Tag = 220;
    static constexpr int kFlyingParachuteTag = 222;  // 222 to 224, by the icon it flies to
    static constexpr int kFallLoop = kCourseLoop;

    static engine::Scene* scene() { return sceneOf<CZumiFallGameScene>(); }
    static CZumiFallGameScene* create() { return engine::create<CZumiFallGameScene>(); }
    CZumiFallGameScene();
    bool init() override;

    void moveTree(float dt) override;
    void checkLevelCompleted() override;
    void levelStart() override;
    void catAnimation();
    void fallCat() override;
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

    // For tests and the look of the game.
    engine::Node* getPanel(int panel) const { return panels[std::size_t(panel - 1)]; }
    engine::Sprite* getParachuteIcon(int i) const { return icons[std::size_t(i - 1)]; }
    engine::Rect childBox(const engine::Node* panel, const engine::Node* child) const;
    void setDepthForTest(int depth) { score = depth; }
    engine::NodeInfo info() const override { return {"CZumiFallGameScene"}; }

protected:
    void buildGame() override;
    void buildGameAfterHud() override;
    void startPlay() override { levelStart(); }
    int levelBonus() const override { return 6 * level; }
    void levelExtras() override;
    std::vector<engine::Sprite*> recolouredArt() override { return {cat}; }
    float playSpeed() const override;
    float arrowSpeed() const override;
    float tiltStep(float ax) const override;
    float tiltTime() const override;
    void layOut(int panel) override;
    void releaseButtons(engine::Vec2 point) override;

private:
    void addTreeDisturb(int panel);
    void initBonus(engine::Node* panel);
    bool checkOverlay(engine::Node* panel, engine::Sprite* item, float x, float y) const;
    void checkCollisionPanel(int panel);
    void backwardAction(engine::Node* obstacle);
    void catColMove(int side);
    void giveBonus(engine::Node* panel, engine::Node* item);
    void gameOver(bool showAchievements);
    void spreadParachuteAction();
    void holdParachuteAction();
    void resetSpeed();
    void disAppearParachute(float dt);

    std::array<engine::Node*, 2> panels{};
    std::array<engine::Sprite*, 2> lines{};
    std::array<engine::Sprite*, 3> icons{};
    // The obstacles A to D of panel 1 and E to I of panel 2, and their base places.
    std::array<engine::Node*, 9> obstacles{};
    std::array<engine::Vec2, 9> basePlaces{};
    engine::Sprite* parachute = nullptr;
    bool owlsPending = true;
    int fruitCounter = 0, panel2LayoutCount = 0;
    float designHeight = 1136;
};
