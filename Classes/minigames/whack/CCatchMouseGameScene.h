#pragma once
// Whack-a-mouse: mice and bombs rise from nine holes on a meadow, and the kitten's paw swipes down where the
// player taps. A mouse scores, a bomb costs HP, and so do a swipe at nothing and a mouse that gets away.
#include <array>
#include <cstdint>

#include "engine/core/Geometry.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/whack/WhackRules.h"

class CCatchMouseGameScene : public MinigameFrame {
public:
    static constexpr int kTargetTag = 20;  // 20 + hole
    static constexpr int kMaskTag = 30;    // 30 + hole
    static constexpr int kExplosionZ = 27, kPawZ = 28, kCatZ = 29, kComboZ = 32;

    static engine::Scene* scene() { return sceneOf<CCatchMouseGameScene>(); }
    static CCatchMouseGameScene* create() { return engine::create<CCatchMouseGameScene>(); }
    CCatchMouseGameScene();

    // The spawn chain's step, and what it takes to end a target's stay.
    void addMouth();
    static float getMouseApeearTimeForLevel(int level) { return whack::stayTime(level); }
    void checkCollision();
    void decreaseCount();
    void removeNode(engine::Node* node) override;
    void showPaw();
    static std::int64_t getCurrentTime();
    bool checkCombo();
    void showCombo();

    // Where the targets of a hole stand once risen, and the hole's rim, in layer points.
    engine::Vec2 mousePosition(int hole) const { return mousePositions[std::size_t(hole)]; }
    engine::Vec2 maskPosition(int hole) const { return maskPositions[std::size_t(hole)]; }
    engine::Node* target(int hole) const { return childByTag(kTargetTag + hole); }
    static bool isBomb(const engine::Node* target) { return target->scaleY() < 0; }
    int getOnScreenCount() const { return onScreenCount; }
    int getMiceCaught() const { return miceCaught; }
    bool isPawBusy() const { return pawBusy; }
    engine::Sprite* getPaw() const { return paw; }
    engine::Sprite* getCat() const { return cat; }
    engine::NodeInfo info() const override { return {"CCatchMouseGameScene"}; }

protected:
    void buildGame() override;
    void buildGameAfterHud() override;
    void startPlay() override { addMouth(); }
    bool playTouchBegan(engine::Touch* touch) override;
    void readyPose() override { showPaw(); }
    void resetGameCounters() override { miceCaught = 0; }
    std::vector<int> gameReport() override;
    int levelBonus() const override { return whack::levelBonus(level); }
    void levelExtras() override;
    std::vector<engine::Sprite*> recolouredArt() override { return {cat, paw}; }

private:
    void startTarget();
    void hitMouse(engine::Node* mouse, int hole, bool& levelDone);
    // A flash that swells past its size, settles and fades; `from` is its first size in the hole's scale.
    void burst(const char* picture, engine::Vec2 at, float scale, float from);

    int onScreenCount = 0;
    std::array<engine::Vec2, whack::kHoles> mousePositions{}, maskPositions{};
    bool pawBusy = false;
    whack::HitTimes hitTimes;
    int miceCaught = 0;
    engine::Sprite *cat = nullptr, *paw = nullptr;
};
