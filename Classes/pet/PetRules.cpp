/*
 * Computes the kitten's bounds, growth, elapsed time, health costs and chances from the arguments
 * alone, keeping nothing between calls. Only draw and shade, and roll through draw, depend on the
 * shared random generator.
 */
#include "pet/PetRules.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace petrules {

float clampStat(float value, float low, float high) {
    if (!(value > low)) return low;  // NaN too
    return value < high ? value : high;
}

int clampLevel(int level) {
    if (level < 0) return 0;
    return level > kMaxLevel - 1 ? kMaxLevel : level;
}

// Negative or NaN experience becomes 0 with the level kept. At level 1 the threshold is 120, so
// 300 gives level 2 with 180 left over.
XpChange applyXp(int level, float xp) {
    if (!(xp >= 0)) return {level, 0, false};
    float threshold = xpThreshold(level);
    if (xp >= threshold) return {clampLevel(level + 1), xp - threshold, true};
    return {level, xp, false};
}

// At level 10, with no addendum and screen scale 1, this is 2 * (0.8 + 0.15) = 1.9.
float spriteScale(int level, float addendum, float screenScale) {
    double base = level <= kLastGrowingLevel ? kSmallestScale + kScalePerLevel * level : kGrownScale;
    return float(double(screenScale) * 2 * (base + double(addendum)));
}

namespace {
// The distance between two marks, without overflow whatever a save file held.
std::uint64_t span(std::int64_t from, std::int64_t to) {
    // Subtracts as unsigned because a very negative mark would overflow the signed difference.
    return to > from ? std::uint64_t(to) - std::uint64_t(from) : 0;
}
}  // namespace

unsigned wholeHoursSince(std::int64_t mark, std::int64_t now) {
    std::uint64_t hours = span(mark, now) / 3600;
    return hours > 0xFFFFFF ? 0xFFFFFFu : unsigned(hours);  // some two thousand years is plenty
}

std::int64_t secondsSince(std::int64_t mark, std::int64_t now) {
    std::uint64_t seconds = span(mark, now);
    return seconds > std::uint64_t(INT64_MAX) ? INT64_MAX : std::int64_t(seconds);
}

float healthLostToHunger(float before, float after, unsigned hours) {
    constexpr float kFrom = kHungerHurtsAbove;
    // From 45 to 60 costs 0.7 * 10 * 5 / 5 = 7.
    if (before < kFrom && after > kFrom)
        return kHealthPerHungerPoint * (after - kFrom) * (kFrom - before) / kHungerPerHour;
    // From 60 to 70 over 2 hours costs 0.7 * 20 * 2 = 28.
    if (before >= kFrom && after > kFrom) return kHealthPerHungerPoint * (after - kFrom) * float(hours);
    return 0;
}

float playfulnessChange(double seconds, bool minigameTime) {
    return float(seconds * (minigameTime ? kPlayfulPerMinuteInMinigame : kPlayfulPerMinuteAtHome) / 60);
}

Window eventWindow(float p) {
    float low = 0.1f, high = 0.1f + p;
    // Slides the window down so that it keeps its width: 0.95 would end at 1.05, so it becomes
    // 0.05 to 1.
    if (high > 1) low = 1 - p, high = 1;
    return {low, high};
}

bool eventFires(float p, float r) {
    Window w = eventWindow(p);
    return w.low < r && r <= w.high;
}

float draw() {
    return float(engine::random::next()) / 2147483648.0f;
}

float shade() {
    return 0.8f + float(engine::random::next()) * 0.2f / 2147483647.0f;
}

// A chance of 0 or less gives an empty window, which no draw can hit.
bool roll(float p) {
    ENGINE_CHECK(p > 0 && p <= 1, "Probability must been 0 < p <= 1");
    return eventFires(p, draw());
}

// The first match wins, so the table must stay in descending order: 301 ticks earn "Cold sleeper",
// 300 only "Sleeper".
const char* sleepTitle(int ticks) {
    for (const SleepRung& rung : kSleepTitles)
        if (ticks > rung.moreThan) return rung.title;
    return nullptr;
}

}  // namespace petrules
