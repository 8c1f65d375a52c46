/*
 * Turns a level number or an item type into the climb's numbers, pictures and places, through
 * formulas and small tables. Nothing here keeps state: what varies between layouts comes from the
 * generator passed in, so the same draws give the same layout. The item type is the common key,
 * and a type a function does not cover yields zero, an empty string or the place passed in.
 */
#include "minigames/climb/ClimbRules.h"

#include <cmath>

#include "minigames/frame/FrameRules.h"

namespace climb {

namespace {
// Both obstacle tables are indexed by type less one, and kFruitHp by type less kApple, so
// renumbering the types means reordering these too.
constexpr int decHealth[6] = {10, 16, 16, 12, 12, 16};
constexpr float decHeight[6] = {25, 10, 15, 40, 30, 35};
constexpr float kFruitHp[3] = {8, 10, 15};
// The levels at which the reward rises by a coin.
constexpr int kRewardRises[] = {3, 13, 14, 15, 16, 17, 18, 19, 20};
}  // namespace

const std::array<const char*, kSweetKinds> SWEET_NAME = {"candy.png",     "candy1.png", "cake.png",    "cake1.png",
                                                         "chocolate.png", "cookie.png", "lolipop.png", "lolipop1.png"};

const std::array<Item, 9> kTrunk1 = {{{kHole, 587, 660},
                                      {kSnails, 353, 1230},
                                      {kNest, 293, 610},
                                      {kApple, 293, 1090},
                                      {kPineapple, 293, 310},
                                      {kBranch, 640, 504},
                                      {4, 170, 1220},
                                      {5, 820, 936},
                                      {6, 750, 286}}};
const std::array<Item, 8> kTrunk2 = {{{kHole, 587, 660},
                                      {kSnails, 305, 1230},
                                      {kBanana, 293, 760},
                                      {kPineapple, 293, 480},
                                      {kBranch, 640, 504},
                                      {4, 153, 1260},
                                      {5, 810, 956},
                                      {6, 846, 406}}};

float baseSpeed(int level) {
    return float(level - 1) * 1.6f + 5;
}

// Level 1 at speed 5 gives 50 / 5 = 10 ticks. Above level 10 the factor grows by a twentieth a
// level: level 20 at speed 35.4 gives 75 / 35.4, cut to 2. A speed that is zero, negative or not a
// number gives 0.
int ticksPerStep(int level, float speed) {
    if (!(speed > 0)) return 0;
    const float f = level <= 10 ? 1.f : float(level - 10) / 20 + 1;
    return int(f * 50 / speed);
}

int heightPerStep(int level) {
    return level + 1;
}

// Level 1 asks for 100 and level 2 for (2 + 0.25) * 100 = 225. From level 20 the result is fifty
// times as large: 11025 becomes 551250.
float goal(int level) {
    const double l = level;
    const auto g = float((l + 0.25 * (l - 1) * (l - 1)) * 100);
    return level >= 20 ? g * 50 : g;
}

int reward(int level) {
    return minigame::ladderReward(level, kRewardRises);
}

float frameDelay(int level, float rate) {
    return float(21 - level) * 0.0015f * rate;
}

int hpCost(int type) {
    return isObstacle(type) ? decHealth[type - 1] : 0;
}

float knockBack(int type) {
    return isObstacle(type) ? decHeight[type - 1] : 0;
}

float fruitHp(int type) {
    return type >= kApple && type <= kBanana ? kFruitHp[type - kApple] : 0;
}

// At level 1 a nest gives 6, the first sweet 6 + 5 * 4 = 26 and the last 61.
int bonusPoints(int type, int level) {
    if (type == kNest || (type >= kSweet && type < kSweet + kSweetKinds)) return 6 * level + 5 * (type - 7);
    return 0;
}

std::string picture(int type) {
    switch (type) {
    case kBranch: return "zumiclimb/tree obstacle.png";
    case kHole: return "zumiclimb/tree hole.png";
    case kSnails: return "zumiclimb/snails.png";
    case 4: return "zumiclimb/tree leaves.png";
    case 5:
    case 6: return "zumiclimb/tree leaves1.png";
    case kNest: return "zumiclimb/egg nest.png";
    case kApple: return "zumiclimb/apple.png";
    case kPineapple: return "zumiclimb/pineapple.png";
    case kBanana: return "zumiclimb/banana.png";
    default:
        if (type >= kSweet && type < kSweet + kSweetKinds)
            return std::string("zumiclimb/sweets/") + SWEET_NAME[std::size_t(type - kSweet)];
        return {};
    }
}

Placed place(int trunk, int type, float x, float y, const Draw& draw) {
    auto r = [&](long n) { return float(draw() % n); };
    switch (type) {
    case kHole: {
        // On trunk 1 the hole lands at x 450 to 555 and is mirrored in the left half of that
        // range, below 503.
        const long n = trunk == 1 ? 106 : 286;
        const float v = r(n);
        return {(trunk == 1 ? 450 : 340) + v, 930, v < float(n / 2)};
    }
    case kSnails: {
        const float v = r(340);
        return {310 + v, 1230, v < 170};
    }
    case kNest: {
        const float v = r(386);
        return {293 + v, 610, false};
    }
    case kApple:
    case kPineapple:
    case kBanana: return {293 + r(386), y, false};
    case kBranch: {
        if (trunk == 1) {
            const float v = r(310);
            return {330 + v, 550, v < 155};
        }
        const float v = r(20);
        return {560 + v, 350, v < 10};
    }
    // Leaves stay where they are and use up no draw.
    default: return {x, y, false};
    }
}

std::array<int, 2> obstacles(const Draw& draw) {
    std::array<int, 2> shown{};
    int previous = 0;
    for (int& o : shown) {
        o = int(draw() % 3) + 1;
        // The second draw alone can repeat. A repeated 1 or 2 moves up by one; a repeated 3 is
        // drawn again from 1 and 2, so the pair always differs.
        if (o == previous) {
            o += 1;
            if (o > 3) o = int(draw() % 2) + 1;
        }
        previous = o;
    }
    return shown;
}

}  // namespace climb
