#pragma once
// Whack-a-mouse's rules that need no screen: timings by level, the points of a hole, the coins of every fifth
// hit, the HP that an escape, a miss and a bomb cost, what a draw of the random generator brings up, and the
// three-hits combo.
#include <array>
#include <cstdint>

namespace whack {

constexpr int kHoles = 9;
// The size of each hole's art, nearest (0) to farthest (8).
constexpr std::array<float, kHoles> holeScales = {1, 0.9f, 0.8f, 0.7f, 0.67f, 0.6f, 0.52f, 0.45f, 0.35f};

// How long a target stays up, how long it takes to rise, and the wait before the next spawn step for a draw r.
float stayTime(int level);
float riseTime(int level);
float nextStepDelay(int level, int r);
// A spawn step starts a target while at most this many are up.
int mostUp(int level);
// A draw r brings up a mouse (else a bomb).
bool isMouse(int r, int level);
// Points of a mouse hit in a hole at a level.
int points(int level, int hole);
// Coins (and experience) of every fifth hit of a level.
constexpr int kRewardEvery = 5;
int reward(int level);
// A level is done on the hit that takes its count past this.
int hitsToAdvance(int level);
int levelBonus(int level);
// The HP lost, and the speed in percent a second at which the bar shows it: for a mouse that gets away and for
// a swipe that hits nothing, and for a bomb.
constexpr float kEscapeHp = -5, kMissHp = -5, kHpSpeed = 15;
constexpr float kBombHp = -10, kBombHpSpeed = 30;
// How a swipe shrinks with the touch's height on a window h high: 1 in the lowest third, towards 0.3 at the top.
float depthFactor(float y, float h);
// The paw's timings.
float pawMoveTime(int level);
float pawTurnTime(int level);
float pawFadeTime(int level);
float pawPulseTime(int level);

// The times of the last three mouse hits, in milliseconds.
class HitTimes {
public:
    // Records a hit; true when it makes three within less than a second, which empties the record.
    bool hit(std::int64_t now);
    void clear() { slots_ = {kEmpty, kEmpty, kEmpty}; }
    const std::array<std::int64_t, 3>& slots() const { return slots_; }
    static constexpr std::int64_t kEmpty = -1;

private:
    std::array<std::int64_t, 3> slots_ = {kEmpty, kEmpty, kEmpty};
};

}  // namespace whack
