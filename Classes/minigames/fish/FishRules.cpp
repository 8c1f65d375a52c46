/*
 * Computes where pond creatures go, how long that takes and what the paw hits, from the pond's
 * size, the level and rolls handed in by the caller. A swim leg is built in steps: a target, then
 * whether to turn round, then the tilt and the duration. Facing is the sign of a creature's
 * horizontal scale, where positive means it looks left.
 */
#include "minigames/fish/FishRules.h"

#include <cmath>

#include "minigames/frame/FrameRules.h"

namespace fishrules {

using engine::Rect;
using engine::Vec2;

namespace {
// The levels at which the reward of a catch rises by a coin.
constexpr int kRewardRises[] = {3, 8, 11, 14, 17, 20};
}  // namespace

long below(long roll, int n) {
    return n > 0 ? roll % n : 0;
}

float spawnInterval(int level) {
    // One second at level 1, shrinking to 0.05 / 20 = 0.0025 seconds at level 20. Level 0 would
    // divide by zero.
    return (21 - level) * 0.05f / level;
}

int sharkCap(int level) {
    return level <= 5 ? 1 : level <= 10 ? 2 : level <= 15 ? 3 : 4;
}

float spawnY(const Pond& pond, long roll) {
    const float top = pond.spawnTop(), bottom = pond.spawnBottom(), band = top - bottom;
    const float y = static_cast<float>(below(roll, static_cast<int>(band))) + bottom;
    // Rolls for the top hundred points of the band all land on one line: in a pond 1136 high the
    // band runs from 300 to 976, and nothing spawns above 876.
    return std::min(y, top - 100 * pond.sy);
}

float depthScale(const Pond& pond, float y) {
    const float bottom = pond.spawnBottom(), band = pond.spawnTop() - bottom;
    if (y < bottom + band / 2) return 0.5f;
    if (y < bottom + 2 * band / 3) return 0.35f;
    return 0.3f;
}

float sizeFactor(float width) {
    return width == 768 || width == 1536 ? 1.0f : 1.5f;
}

float getPosX(const Pond& pond, long roll) {
    return static_cast<float>(below(roll, static_cast<int>(pond.w - 100 * pond.sx))) + 50 * pond.sx;
}

float getPosY(const Pond& pond, float y, const Roll& roll) {
    // Uses two rolls, and one more for each limit that the new height crosses. The extra roll
    // scatters such creatures over ten points instead of lining them up on the limit.
    const float e = static_cast<float>(below(roll(), static_cast<int>(150 * pond.sy)));
    float ny = roll() % 2 == 1 ? y + e : y - e;
    const int jitter = static_cast<int>(10 * pond.sy);
    if (ny > pond.h - 260 * pond.sy) ny = pond.h - 260 * pond.sy - static_cast<float>(below(roll(), jitter));
    if (ny < 320 * pond.sy) ny = 320 * pond.sy + static_cast<float>(below(roll(), jitter));
    return ny;
}

float getDirection(float facing, float fromX, float toX) {
    // The result is a factor for the horizontal scale, not a direction: -1 mirrors the creature, 1
    // leaves it. One that looks left (facing 1) and is bound for the right gets -1.
    if (toX > fromX) return facing < 0 ? 1.0f : -1.0f;
    if (toX < fromX) return facing < 0 ? -1.0f : 1.0f;
    return 1.0f;
}

float getAngle(Vec2 from, Vec2 to, float facing, float newFacing, float rotation) {
    const float dx = std::abs(to.x - from.x), dy = to.y - from.y;
    // A leg that goes nowhere has no slope; dividing would give 0 / 0 and turn the creature by NaN for ever.
    const float a = dx == 0 && dy == 0 ? 0 : 60 * std::atan(dy / dx);
    // Without a turn the old tilt is taken off, leaving only the difference to rotate by. After a
    // turn the caller levels the creature first, so the whole tilt is returned.
    return facing == newFacing ? a * newFacing - rotation : a * newFacing;
}

float fullTime(bool shark, int level, float width) {
    const float l = static_cast<float>(level), scale = width / 2000;
    if (level <= 10) return scale * (shark ? (5 - l / 4) * (5 - l / 4) : (4 - l / 4) * (5 - l / 4));
    // Both formulas meet at level 10, where a shark gets 2.5 * 2.5 = 6.25 and a fish 1.5 * 2.5 =
    // 3.75 before scaling.
    return scale * (shark ? 6.25f + 0.4f * (10 - l) : 3.75f + 0.2f * (10 - l));
}

float getDuration(const Pond& pond, float fullTime, Vec2 from, Vec2 to) {
    const float diagonal = std::hypot(pond.w, pond.h - 460 * pond.sy);
    if (diagonal <= 0) return 0;
    return fullTime * std::hypot(to.x - from.x, to.y - from.y) / diagonal;
}

float fleeTime(int level) {
    return (21 - level) * 0.4f;
}

float sharkStep(const Pond& pond, float facing) {
    return facing > 0 ? -350 * pond.sx : 350 * pond.sx;
}

float pawPulseTime(int level) {
    return (21 - level) / 20.0f + 0.1f;
}

float pawFadeTime(int level) {
    return (21 - level) / 40.0f;
}

Rect pawBox(const Pond& p, const Rect& b) {
    return {{b.origin.x + 15 * p.sx, b.origin.y + 35 * p.sy}, {b.size.width - 15 * p.sx, b.size.height - 45 * p.sy}};
}

Rect creatureBox(const Pond& p, int kind, const Rect& b) {
    if (isShark(kind))
        return {{b.origin.x + 85 * p.sx, b.origin.y + 25 * p.sy},
                {b.size.width - 95 * p.sx, b.size.height - 25 * p.sy}};
    return {{b.origin.x + 5 * p.sx, b.origin.y + 2 * p.sy}, {b.size.width - 10 * p.sx, b.size.height - 4 * p.sy}};
}

Rect nearBox(const Pond& p, const Rect& b) {
    return {{b.origin.x - 100 * p.sx, b.origin.y - 50 * p.sy}, {b.size.width + 100 * p.sx, b.size.height + 50 * p.sy}};
}

bool mayStartle(const Pond& pond, float x) {
    return x > pond.w / 5 && x < pond.w - pond.w / 5;
}

int catchPoints(int level) {
    return level + 4;
}

int levelBonus(int level) {
    return 3 * level + 40;
}

bool levelDone(int hitsInLevel, int level) {
    // The comparison is strict, so level 1 ends with the eleventh catch.
    return hitsInLevel > 10 * level;
}

int catchReward(int level) {
    return minigame::ladderReward(level, kRewardRises);
}

bool rewardDue(int hitsInLevel) {
    // Zero is a multiple of ten as well, hence the separate test.
    return hitsInLevel != 0 && hitsInLevel % 10 == 0;
}

bool tiresKitten(int swipeCatches) {
    return swipeCatches > 0 && swipeCatches % 20 == 0;
}

}  // namespace fishrules
