/*
 * Turns a level number into lanes, travel times, points and shifted note times, then paces the
 * launches of those notes. Apart from HeadLauncher the functions keep no state, and a level
 * outside 1 to kLevels is treated as the nearest one inside. HeadLauncher's calls go in the order
 * start, melodyStarted, then launch once per record, with pause and resume at any point between.
 */
#include "minigames/hero/HeroRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hero {
namespace {

constexpr Lanes kTall = {
    {{{325, 786}, {356, 786}, {390, 786}, {422, 786}, {455, 786}}},
    {{{189, 222}, {282, 222}, {377, 222}, {471, 222}, {561, 222}}},
    {{{123, -50}, {241, -50}, {374, -50}, {504, -50}, {620, -50}}},
    110,
    55,
};
constexpr Lanes kShort = {
    {{{330, 665}, {360, 665}, {388, 665}, {419, 665}, {450, 665}}},
    {{{194, 200}, {286, 200}, {376, 200}, {466, 200}, {555, 200}}},
    {{{122, -50}, {240, -50}, {376, -50}, {506, -50}, {617, -50}}},
    90,
    45,
};

int clampLevel(int level) {
    return std::clamp(level, 1, kLevels);
}

}  // namespace

float levelStartTime(int level) {
    return fLevelStartTimes[clampLevel(level) - 1];
}

const Lanes& lanes(bool tall) {
    return tall ? kTall : kShort;
}

// Lane 1 can stand for all five because the lanes share their heights. On a tall screen it is (786
// - 222) / (786 + 50), about 0.67.
float hitRatio(bool tall) {
    const Lanes& l = lanes(tall);
    return (l.start[0].y - l.hit[0].y) / (l.start[0].y - l.end[0].y);
}

int melodyOf(int level) {
    const int n = clampLevel(level) % 5;
    return n == 0 ? 5 : n;
}

float shortTravel(int level) {
    const float share = float(21 - clampLevel(level)) / 20.f;
    return 6.f * share * share;
}

float travelTime(int level) {
    level = clampLevel(level);
    if (level <= 5) return shortTravel(level);
    // The integer division makes steps: levels 6 to 9 take 6 / 1.5 = 4 seconds, 10 to 14 about
    // 2.67, and level 20 about 1.19.
    return float(6.0 / std::pow(1.5, double(level / 5)));
}

float timeShift(int level, bool tall) {
    // Levels 1 to 5 get 0, being their own melody with equal travel times. Level 7 on a tall
    // screen plays melody 2: 3.62 - 2.01 = 1.61, less (4 - 2.94) * 0.675, gives about 0.89.
    return levelStartTime(melodyOf(level)) - levelStartTime(level) -
           (travelTime(level) - shortTravel(level)) * hitRatio(tall);
}

float hitTime(int level, bool tall) {
    return travelTime(level) * hitRatio(tall);
}

std::vector<Record> parseLevel(const std::string& text, int* skipped) {
    std::vector<Record> records;
    int bad = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // an empty line between records
        // The search starts past the first character so that a minus sign is not taken for the
        // dash: "-0.5-3" is time -0.5 in lane 3.
        const std::size_t dash = line.find('-', line.find_first_not_of(" \t") + 1);
        const std::string number = line.substr(0, dash);
        char* numberEnd = nullptr;
        const double time = std::strtod(number.c_str(), &numberEnd);
        const bool hasTime = numberEnd != number.c_str() && std::isfinite(time);
        const bool hasLane = dash != std::string::npos && dash + 1 < line.size() && line[dash + 1] >= '1' &&
                             line[dash + 1] <= char('0' + kLanes);
        if (!hasTime || !hasLane) {
            ++bad;
            continue;
        }
        if (records.size() == kMaxRecords) {
            ++bad;
            continue;
        }
        records.push_back({float(time), line[dash + 1] - '0'});
    }
    if (skipped) *skipped = bad;
    return records;
}

std::vector<Record> correctedRecords(std::vector<Record> records, int level, bool tall) {
    const float shift = timeShift(level, tall);
    for (Record& record : records) record.time -= shift;
    return records;
}

int hitPoints(int level) {
    return clampLevel(level) / 4 + 1;
}

int comboPoints(int level) {
    return clampLevel(level) + 10;
}

int comboReward(int level) {
    return clampLevel(level) / 5 + 2;
}

int levelBonus(int level) {
    return 7 * clampLevel(level);
}

void HeadLauncher::start(std::vector<Record> records) {
    records_ = std::move(records);
    nextRecord = 0;
    prevTime = 0;
    firstHead = true;
    carriedDelay = 0;
    pausedSinceLaunch = 0;
}

float HeadLauncher::startWait(int level) const {
    return records_.empty() ? 0.f : levelStartTime(melodyOf(level)) - records_[0].time;
}

void HeadLauncher::melodyStarted(double now, float wait) {
    if (records_.empty() || nextRecord > 0) return;
    lastLaunchTime = now;
    carriedDelay = std::max(0.f, wait);
    prevTime = records_[0].time;
    pausedSinceLaunch = 0;
    pauseTime = now;
    firstHead = false;
}

HeadLauncher::Launch HeadLauncher::launch(double now) {
    if (done()) return {0, 0, 0};
    const Record& record = records_[nextRecord];
    double elapsed = now - lastLaunchTime;
    // A step taken during a pause counts the pause up to now and restarts it here, so that resume
    // adds just the rest.
    if (paused_) pausedSinceLaunch += now - pauseTime, pauseTime = now;
    elapsed -= pausedSinceLaunch;
    pausedSinceLaunch = 0;
    elapsed -= carriedDelay;  // now how much longer than planned the previous wait took
    if (firstHead) elapsed = 0;
    // Take records at 1.0, 1.5 and 2.0: if the wait of 0.5 before the second took 0.6, elapsed is
    // 0.1 and the third waits 2.0 - (1.5 + 0.1) = 0.4.
    const float wait = record.time - (prevTime + float(elapsed));
    prevTime = record.time;
    carriedDelay = firstHead ? 0.f : wait;
    firstHead = false;
    lastLaunchTime = now;
    ++nextRecord;
    return {record.lane, wait, float(elapsed)};
}

void HeadLauncher::pause(double now) {
    if (paused_) return;
    paused_ = true;
    pauseTime = now;
}

void HeadLauncher::resume(double now) {
    if (!paused_) return;
    paused_ = false;
    pausedSinceLaunch += now - pauseTime;
}

}  // namespace hero
