#pragma once
// The kitten's rules, free of any screen: stat bounds, the level curve, the needs that grow with the clock,
// sickness, sleep, the caress, and the chance rolls. Every number the pet plays by is named here; the pet and
// its tests both use these.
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

// --- The pet's timers, in seconds ----------------------------------------------------------------------------------
// The stats tick catches up hunger, health, dirt, sickness, slept hours and playfulness from the saved marks.
constexpr float kStatsTick = 60;
// The sleep tick makes an idle cat sleepy, puts it to sleep and counts the sleep.
constexpr float kSleepTick = 10;
// The animation tick plays the shown state's idle animations.
constexpr float kAnimationTick = 1;
// Every timer runs first this soon after it starts, but the stats tick of a kitten still waiting for its name,
// which waits a whole tick.
constexpr float kFirstRunAfter = 0.01f;
// While sick, health falls one point every sick tick, and one point for each such span away.
constexpr float kSickTick = 600;
// Leaving Sleeping keeps the idle animations off for this long, while the cat wakes.
constexpr float kAnimationsAfterWaking = 30;
// A touch keeps the cat from sleeping until this one-off timer fires: its first delay decides, so that is
// kFirstRunAfter; the interval is never reached.
constexpr float kCanSleepTimerInterval = 180;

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
constexpr int kXpPerLevel = 20, kXpForLevelZero = 100;
inline float xpThreshold(int level) {
    return float(kXpPerLevel * level + kXpForLevelZero);
}

struct XpChange {
    int level;
    float xp;
    bool levelledUp;
};
// One change of experience raises the level at most once and keeps the remainder, which may exceed the next
// threshold until the next change.
XpChange applyXp(int level, float xp);

// The kitten grows with its level up to level 20: from the smallest size, a step a level, to the grown size.
constexpr int kLastGrowingLevel = 19;
constexpr double kSmallestScale = 0.8, kScalePerLevel = 0.015, kGrownScale = 1.1;
float spriteScale(int level, float addendum, float screenScale);
// The bowl and the wash drawn beside the kitten grow along the same curve, in single precision as they are drawn.
inline float besideCatScale(int level) {
    return level > kLastGrowingLevel ? float(kGrownScale)
                                     : float(kSmallestScale) + float(kScalePerLevel * 20) * float(level) / 20;
}

// Whole hours from a mark to now; a mark in the future (the clock was set back) counts as none.
unsigned wholeHoursSince(std::int64_t mark, std::int64_t now);
// Seconds from a mark to now, never negative.
std::int64_t secondsSince(std::int64_t mark, std::int64_t now);

// --- Hunger and health ---------------------------------------------------------------------------------------------
// Hunger rises 5 for every whole hour.
constexpr float kHungerPerHour = 5;
inline float hungerAfter(float hunger, unsigned hours) {
    return clampHunger(hunger + kHungerPerHour * float(hours));
}
// Hunger above 50 costs health, 0.7 a point.
constexpr float kHungerHurtsAbove = 50, kHealthPerHungerPoint = 0.7f;
// How much health a step of hunger from `before` to `after` over `hours` whole hours costs (0 or more).
// Crossing 50 in one step costs by how far it crossed, times the hours the climb to 50 took; staying above 50
// costs 0.7 a point above 50 an hour.
float healthLostToHunger(float before, float after, unsigned hours);

// --- Dirt and sickness ---------------------------------------------------------------------------------------------
// Rolled once a start, on the first stats tick that finds a whole hour or more since the stats mark.
constexpr float kDirtChance = 0.1f;
constexpr float kSickChanceWhenDirty = 0.15f, kSickChanceWhenClean = 0.05f;
inline float sicknessChance(bool dirty) {
    return dirty ? kSickChanceWhenDirty : kSickChanceWhenClean;
}
// Sickness also catches up on time away, but only after more than an hour of it.
constexpr unsigned kSickCatchUpAfterHours = 1;
// The health a sick cat loses in so many seconds.
inline float healthLostToSickness(float seconds) {
    return seconds / kSickTick;
}
// The very sick animation plays from this health down.
constexpr float kVerySickUpTo = 10;

// --- Playfulness ---------------------------------------------------------------------------------------------------
// +2 a minute at home, -4 a minute during a minigame and the five seconds after it.
constexpr double kPlayfulPerMinuteAtHome = 2.0, kPlayfulPerMinuteInMinigame = -4.0;
constexpr std::int64_t kMinigameAfterglow = 5;  // seconds after a minigame that still count as its time
float playfulnessChange(double seconds, bool minigameTime);
// Whether the pet is still in a minigame's time: in one, or one ended at most five seconds ago.
inline bool inMinigameTime(bool inMinigame, std::int64_t lastMinigameEnd, std::int64_t now) {
    return inMinigame || lastMinigameEnd + kMinigameAfterglow >= now;
}

// --- Sleep ---------------------------------------------------------------------------------------------------------
// An awake cat with playfulness below 100, out of a minigame's time, grows sleepy 3 minutes after the last
// touch; from 5 minutes, a sleepy cat may fall asleep on each sleep tick (fallAsleepChance).
constexpr double kIdleBeforeSleepy = 3 * 60, kIdleBeforeAsleep = 5 * 60;  // seconds since the last touch
// A full day's sleep: the chance to fall asleep is gone by then, and the sleep tick starts the count again.
constexpr float kFullSleepHours = 8;
// A new kitten has slept this much today.
constexpr float kNewKittenSleepHours = 5.6f;
// After more than a day away, the slept hours are a third of the odd hours, shaded by f in [0.8, 1].
constexpr unsigned kHoursInDay = 24;
inline float sleptHoursAfterAbsence(unsigned hours, float f) {
    return float(hours % kHoursInDay) * (1.0f / 3.0f) * f;
}
// The chance that a sleepy kitten falls asleep on one sleep tick.
inline float fallAsleepChance(float sleptHours, float f) {
    return (1 - sleptHours / kFullSleepHours) * f;
}
// A touch wakes a sleeping cat nine times in ten.
constexpr float kWakeOnTouchChance = 0.9f;

// --- The caress ----------------------------------------------------------------------------------------------------
// A drag counts as a caress once the finger is this share of the window's width from where it touched; tablets
// take a shorter drag.
constexpr float kCaressDistance = 0.15f, kCaressDistanceOnTablet = 0.05f;
// A caress needs playfulness above 1, and gives experience and a coin for a point of playfulness.
constexpr float kCaressNeedsPlayfulAbove = 1;
constexpr float kCaressXp = 5, kCaressCoins = 1, kCaressPlayfulCost = 1;
// It mends a poorly cat, a few points at a time, up to half health.
constexpr float kCaressHealsBelow = 50, kCaressHealth = 5;
// Which of the two stroke reactions plays.
constexpr float kFirstStrokeChance = 0.5f;

// --- Other reactions -----------------------------------------------------------------------------------------------
// The eating cat meows on one meal in seven.
constexpr int kEatingMeowOneIn = 7;
// A well-fed cat, hunger 10 or less, gets better from sickness with the second of the two recoveries.
constexpr float kSecondRecoveryHungerUpTo = 10;

// --- Chance --------------------------------------------------------------------------------------------------------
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

// --- The sleep titles ----------------------------------------------------------------------------------------------
// The care counter "First sleep" counts the sleep ticks spent asleep in a row; more ticks than a rung's earn its
// title, the highest rung first.
constexpr const char* kSleepCounterKey = "First sleep";
struct SleepRung {
    int moreThan;
    const char* title;
};
inline constexpr SleepRung kSleepTitles[] = {
    {3000, "Sleep guru"}, {600, "Sleep master"}, {300, "Cold sleeper"}, {60, "Sleeper"}, {0, "First sleep"},
};
// The title earned after so many sleep ticks in a row, or null.
const char* sleepTitle(int ticks);

}  // namespace petrules
