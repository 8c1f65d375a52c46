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

    // For tests and the look of the game.
    engine::Node* getPanel(int panel) const { return course[std::size_t(panel - 1)]; }
    engine::Sprite* getParachuteIcon(int i) const { return icons[std::size_t(i - 1)]; }
    engine::Rect childBox(const engine::Node* panel, const engine::Node* child) const;
    void setDepthForTest(int depth) { score = depth; }
    engine::NodeInfo info() const override { return {"CZumiFallGameScene"}; }

    // While the end pad or the cloud shows, a touch that moves or ends is dropped too, buttons and all.
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

protected:
    // Starting the cat's loop stops its moves and leans as well; every level start puts it back in its start
    // pose; the completed game stops the owls as well as the cat.
    void clearCatForLoop() override;
    void levelBegins() override { resetCat(); }
    void lastLevelCleared() override;
    void buildGame() override;
    void buildGameAfterHud() override;
    int levelBonus() const override { return 6 * level; }
    float knockBackDistance() const override;
    float playSpeed() const override;
    // The glide runs at the level's base speed, also under an open parachute.
    float arrowSpeed() const override { return baseSpeed(); }
    void layOut(int panel) override;
    void checkCollisionPiece(int panel) override;
    void releaseButtons(engine::Vec2 point) override;
    void moveScenery() override;
    void hitBirdAction(engine::Sprite* owl) override;

private:
    void addTreeDisturb(int panel);
    void initBonus(engine::Node* panel);
    bool checkOverlay(engine::Node* panel, engine::Sprite* item, float x, float y) const;
    void backwardAction(engine::Node* obstacle);
    void catColMove(int side);
    void giveBonus(engine::Node* panel, engine::Node* item);
    void spreadParachuteAction();
    void holdParachuteAction();
    void resetSpeed();
    void disAppearParachute(float dt);

    std::array<engine::Sprite*, 2> lines{};
    std::array<engine::Sprite*, 3> icons{};
    // The obstacles A to D of panel 1 and E to I of panel 2, and their base places.
    std::array<engine::Node*, 9> obstacles{};
    std::array<engine::Vec2, 9> basePlaces{};
    engine::Sprite* parachute = nullptr;
    int fruitCounter = 0, panel2LayoutCount = 0;
    float designHeight = 1136;
};
