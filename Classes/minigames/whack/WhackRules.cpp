/*
 * Turns a level, a hole or a random draw into times, odds and points by plain arithmetic; HitTimes
 * alone keeps state between calls. The times shrink towards level 20, where a target stays 0.1
 * seconds against 3.1 at level 1.
 */
#include "minigames/whack/WhackRules.h"

#include <algorithm>

#include "minigames/frame/FrameRules.h"

namespace whack {

namespace {
// The levels at which the reward rises by a coin.
constexpr int kRewardRises[] = {3, 13, 14, 15, 16, 17, 18, 19, 20};
}  // namespace

float stayTime(int level) {
    const float share = float(20 - level) / 19;
    return 3 * share * share + 0.1f;
}

float riseTime(int level) {
    return 1.4f * float(21 - level) / (150 * float(std::max(level, 1))) + 0.01f;
}

float nextStepDelay(int level, int r) {
    const int range = std::max(21 - level, 1);
    return float(r % range) / 9 + 0.1f;
}

int mostUp(int level) {
    return level / 2 + 1;
}

bool isMouse(int r, int level) {
    // Eight remainders give a mouse at each level: 8 of 10 at level 1, 8 of 29 at level 20.
    return r % (level + 9) > level;
}

int points(int level, int hole) {
    int p = level + 1;
    // Whole-number division rounds down: level 2 in hole 4 gives 3 * 3 / 2 = 4.
    if (hole >= 3 && hole <= 6) p = p * 3 / 2;
    if (hole >= 7) p = 2 * p;
    return p;
}

int reward(int level) {
    return minigame::ladderReward(level, kRewardRises);
}

int hitsToAdvance(int level) {
    return 10 * level;
}

int levelBonus(int level) {
    return 5 * level;
}

float depthFactor(float y, float h) {
    if (y < h / 3) return 1;
    return (h - y) / (2 * h / 3) * 0.7f + 0.3f;
}

float pawMoveTime(int level) {
    return float(21 - level) / 500 + 0.01f;
}
float pawTurnTime(int level) {
    return float(21 - level) / 200 + 0.01f;
}
float pawFadeTime(int level) {
    return float(21 - level) / 40;
}
float pawPulseTime(int level) {
    return float(21 - level) / 20 + 0.1f;
}

bool HitTimes::hit(std::int64_t now) {
    if (slots_[0] == kEmpty) {
        slots_[0] = now;
        return false;
    }
    if (slots_[1] == kEmpty) {
        slots_[1] = now;
        return false;
    }
    // A full record drops its oldest time, so slot 0 holds the hit two before this one.
    if (slots_[2] != kEmpty) {
        slots_[0] = slots_[1];
        slots_[1] = slots_[2];
    }
    slots_[2] = now;
    if (slots_[0] < now && now < slots_[0] + 1000) {
        clear();
        return true;
    }
    return false;
}

}  // namespace whack
