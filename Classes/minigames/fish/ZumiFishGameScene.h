#pragma once
// Fish catching: fish and sharks swim on curved paths through a pond, and the player swipes across the water.
// Each finger draws a fading streak and the kitten's paw follows the first finger, catching every fish it
// touches. A swipe that catches nothing, a startled fish that gets away and a shark's bite cost HP.
#include <map>

#include "engine/core/Geometry.h"
#include "minigames/fish/FishRules.h"
#include "minigames/frame/MinigameFrame.h"

class RippleSprite;
class TouchTrail;

class ZumiFishGameScene : public MinigameFrame {
public:
    // Drawing order of the game's own nodes, among the frame's.
    static constexpr int kBackgroundZ = 0, kFishLayerZ = 1, kWaterLayerZ = 3, kBiteZ = 10, kPawZ = 11, kCatZ = 12;
    // Action tags of a creature's swim leg and its tilt.
    static constexpr int kLegAction = 200, kTiltAction = 201;
    static constexpr int kPawPulseAction = 202;

    static engine::Scene* scene() { return sceneOf<ZumiFishGameScene>(); }
    static ZumiFishGameScene* create() { return engine::create<ZumiFishGameScene>(); }
    ZumiFishGameScene();

    // Spawning and swimming.
    void generateFish();
    void addFish(bool fromLeft, int kind, float y, float depth);
    void moveFishAction(engine::Node* creature);
    void moveSharkAction(engine::Node* creature);
    void supriseFishAction(engine::Node* fish, float fullTime);
    void removeFish(engine::Node* creature);
    // The paw.
    void showPaw();
    void checkCollision();
    void sharkHitActive(engine::Node* shark);
    void sharkHitInActive(engine::Node* shark);
    // Splashes where a finger lands.
    void waterTouch(engine::Vec2 point);
    void removeDrop(engine::Node* drop);
    void removeNode(engine::Node* node) override;

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;

    // State, for tests.
    engine::Node* getFishLayer() const { return fishLayer; }
    engine::Sprite* getPaw() const { return paw; }
    engine::Sprite* getCat() const { return cat; }
    int getCreaturesAlive() const { return creaturesAlive; }
    int getSharksAlive() const { return sharksAlive; }
    bool isPawStrikeActive() const { return pawStrikeActive; }
    std::size_t getStreakCount() const { return streaks.size(); }
    const fishrules::Pond& pond() const { return pond_; }
    engine::NodeInfo info() const override { return {"ZumiFishGameScene"}; }

protected:
    void buildGame() override;
    void buildGameAfterHud() override;
    void startPlay() override;
    void readyPose() override { showPaw(); }
    int levelBonus() const override { return fishrules::levelBonus(level); }
    std::vector<engine::Sprite*> recolouredArt() override { return {cat, paw}; }
    void onExitBegins() override;

private:
    // The swim leg of a fish or a shark from where it is to `to`, then `next`.
    void swimLeg(engine::Node* creature, engine::Vec2 to, float fullTime,
                 void (ZumiFishGameScene::*next)(engine::Node*));
    void strikeAt(engine::Vec2 point);
    void strikeWhereItStands();
    void biteBy(engine::Node* shark);
    // False when the catch completed the game and the hit test has to end.
    bool catchFish(engine::Node* fish);
    void dropStreak(int touch);
    bool playing() const;
    bool outsidePond(engine::Node* creature, float x) const;
    long roll() const;

    fishrules::Pond pond_;
    engine::Node *fishLayer = nullptr, *waterLayer = nullptr;
    engine::Sprite *background = nullptr, *waterSurface = nullptr;
    RippleSprite* rippleSprite = nullptr;
    engine::Sprite *paw = nullptr, *cat = nullptr;
    int creaturesAlive = 0, sharksAlive = 0;
    bool pawStrikeActive = false;
    engine::Vec2 swipeStart;
    int swipeMoves = 0, swipeCatches = 0;
    std::map<int, engine::Ref<TouchTrail>> streaks;
};
