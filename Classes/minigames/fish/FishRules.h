#pragma once
// The pond's arithmetic, without a screen: where creatures spawn and swim, how fast, how they tilt, the boxes
// the paw catches with, and what a catch is worth. Sizes are window points; `sx` and `sy` are the scene's fit
// factors, `L` the level (1 to 20).
#include <functional>

#include "engine/core/Geometry.h"

namespace fishrules {

// A creature keeps its kind in the low four bits of its tag and its state in the next four.
enum Kind { kFirstFish = 1, kLastFish = 5, kFirstShark = 6, kLastShark = 8 };
enum State { kSwimming = 0x10, kStartled = 0x20, kBiting = 0x30 };
constexpr int kindOf(int tag) {
    return tag & 0xF;
}
constexpr int stateOf(int tag) {
    return tag & 0xF0;
}
constexpr int withState(int tag, int state) {
    return kindOf(tag) | state;
}
constexpr bool isShark(int kind) {
    return kind >= kFirstShark;
}

constexpr int kMaxCreatures = 10;
constexpr int kMaxSharks = 5;
constexpr int kLevels = 20;

// The C library's generator as the game rolls it: a number from 0 to 2^31 - 1 each call.
using Roll = std::function<long()>;

struct Pond {
    float w = 640, h = 1136, sx = 1, sy = 1;
    static Pond of(engine::Size window, bool tall) {
        return {window.width, window.height, window.width / 640, window.height / (tall ? 1136.0f : 960.0f)};
    }
    float spawnTop() const { return h - 160 * sy; }
    float spawnBottom() const { return 300 * sy; }
};

// A roll reduced below `n`, as `rand() % n`; 0 when the window is so small that n is not above 0.
long below(long roll, int n);

// Spawning.
float spawnInterval(int level);
int sharkCap(int level);
float spawnY(const Pond& pond, long roll);
float depthScale(const Pond& pond, float y);
// Creatures are drawn half as large again, except on the tablet widths.
float sizeFactor(float width);

// Swim legs.
float getPosX(const Pond& pond, long roll);
float getPosY(const Pond& pond, float y, const Roll& roll);
float getDirection(float facing, float fromX, float toX);
// The tilt of a leg in degrees, to be turned by (or to, after a turn); 0 for a leg that goes nowhere.
float getAngle(engine::Vec2 from, engine::Vec2 to, float facing, float newFacing, float rotation);
// The time to cross the pond's diagonal at this level.
float fullTime(bool shark, int level, float width);
float getDuration(const Pond& pond, float fullTime, engine::Vec2 from, engine::Vec2 to);
float fleeTime(int level);
float sharkStep(const Pond& pond, float facing);

// The paw.
float pawPulseTime(int level);
float pawFadeTime(int level);

// What the paw, a creature and a near miss take up, from their bounding boxes.
engine::Rect pawBox(const Pond& pond, const engine::Rect& bounds);
engine::Rect creatureBox(const Pond& pond, int kind, const engine::Rect& bounds);
engine::Rect nearBox(const Pond& pond, const engine::Rect& bounds);
// Only fish well inside the pond take fright; those near the sides swim on.
bool mayStartle(const Pond& pond, float x);

// Scores and rewards.
int catchPoints(int level);
int levelBonus(int level);
bool levelDone(int hitsInLevel, int level);
int catchReward(int level);
bool rewardDue(int hitsInLevel);
// Every twentieth catch of one swipe tires the kitten.
bool tiresKitten(int swipeCatches);

constexpr int kEmptySwipeHp = -5, kEscapeHp = -5, kBiteHp = -20;
constexpr float kHpSpeed = 15;
constexpr int kMaxSwipeMoves = 30;

}  // namespace fishrules
