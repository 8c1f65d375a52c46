#pragma once
// The kitten's arithmetic, free of any screen: stat bounds, the level curve, the needs that grow with the
// clock, and the chance rolls. The pet and its tests both use these.
#include <cstddef>
#include <cstdint>

namespace petrules {

constexpr float kMaxStat = 100;
constexpr float kMinHealth = 1;
constexpr float kSickHealthCap = 20;
constexpr float kHungryFrom = 90;
constexpr int kMaxLevel = 100;
constexpr float kMaxCoins = 9999999;
constexpr std::size_t kMaxNameBytes = 13;  // the longest name the naming dialog takes
constexpr float kMinScaleAddendum = -0.8f, kMaxScaleAddendum = 1.0f;

// NaN, which a damaged save or an arithmetic slip could bring, counts as the lower bound.
float clampStat(float value, float low, float high);
inline float clampPlayful(float v) {
    return clampStat(v, 0, kMaxStat);
}
inline float clampHunger(float v) {
    return clampStat(v, 0, kMaxStat);
}
inline float clampHealth(float v, bool sick) {
    return clampStat(v, kMinHealth, sick ? kSickHealthCap : kMaxStat);
}
inline float clampCoins(float v) {
    return clampStat(v, 0, kMaxCoins);
}
inline float clampScaleAddendum(float v) {
    return clampStat(v, kMinScaleAddendum, kMaxScaleAddendum);
}
int clampLevel(int level);

// Experience needed to leave a level.
inline float xpThreshold(int level) {
    return float(20 * level + 100);
}

struct XpChange {
    int level;
    float xp;
    bool levelledUp;
};
// One change of experience raises the level at most once and keeps the remainder, which may exceed the next
// threshold until the next change.
XpChange applyXp(int level, float xp);

// The kitten grows with its level up to level 20.
float spriteScale(int level, float addendum, float screenScale);

// Whole hours from a mark to now; a mark in the future (the clock was set back) counts as none.
unsigned wholeHoursSince(std::int64_t mark, std::int64_t now);
// Seconds from a mark to now, never negative.
std::int64_t secondsSince(std::int64_t mark, std::int64_t now);

// Hunger rises 5 for every whole hour.
inline float hungerAfter(float hunger, unsigned hours) {
    return clampHunger(hunger + 5.0f * float(hours));
}
// How much health a step of hunger from `before` to `after` over `hours` whole hours costs (0 or more).
// Crossing 50 in one step costs by how far it crossed; staying above 50 costs 0.7 a point above 50 an hour.
float healthLostToHunger(float before, float after, unsigned hours);

// +2 a minute at home, -4 a minute during a minigame and the five seconds after it.
float playfulnessChange(double seconds, bool minigameTime);
// Whether the pet is still in a minigame's time: in one, or one ended at most five seconds ago.
inline bool inMinigameTime(bool inMinigame, std::int64_t lastMinigameEnd, std::int64_t now) {
    return inMinigame || lastMinigameEnd + 5 >= now;
}

// After more than a day away, the slept hours are a third of the odd hours, shaded by f in [0.8, 1].
inline float sleptHoursAfterAbsence(unsigned hours, float f) {
    return float(hours % 24) * (1.0f / 3.0f) * f;
}
// The chance that a sleepy kitten falls asleep on one sleep tick.
inline float fallAsleepChance(float sleptHours, float f) {
    return (1 - sleptHours / 8) * f;
}

// The window of a random event of chance p, for a draw r in [0, 1): it fires when low < r <= high.
struct Window {
    float low, high;
};
Window eventWindow(float p);
bool eventFires(float p, float r);
// A draw in [0, 1) from the game's generator, and a shading factor in [0.8, 1].
float draw();
float shade();
// A roll of chance p, logging p outside (0, 1].
bool roll(float p);

// The title that the care counter "First sleep" earns after c sleep ticks in a row, or null.
const char* sleepTitle(int ticks);

}  // namespace petrules
