/*
 * Turns a level, a tag, a draw or a speed into the fall's numbers, with no state kept between
 * calls. Whatever is random comes in from the caller, either as a drawn number or as a function
 * that the two layouts call in a fixed order, so a scripted generator reproduces a panel exactly.
 */
#include "minigames/fall/FallRules.h"

#include "minigames/frame/FrameRules.h"

namespace fall {

namespace {
constexpr float kFruitHp[5] = {5, 10, 15, 7, 8};
// The levels at which the reward rises by a coin.
constexpr int kRewardRises[] = {3, 8, 11, 14, 17, 20};
constexpr const char* BONUS_NAME[kBonusKinds] = {
    "orange.png", "pineapple.png", "banana.png",    "grapes.png", "apple.png",   "candy.png",    "candy1.png",
    "cake.png",   "cake1.png",     "chocolate.png", "cookie.png", "lolipop.png", "lolipop1.png", "parachute_bonus.png"};
}  // namespace

float baseSpeed(int level) {
    // Level 1 falls at 8 and level 20 at 19 * 1.5 + 8 = 36.5.
    return float(level - 1) * 1.5f + 8;
}

int ticksPerStep(float speed) {
    // Written as a negated test so that NaN ends here too, along with zero and negative speeds.
    // Level 1's speed of 8 gives 50 / 8 = 6 whole ticks; a speed above 50 also yields 0.
    if (!(speed > 0)) return 0;
    return int(50 / speed);
}

int depthPerStep(int level) {
    return level / 4 + 1;
}

float goal(int level) {
    const double l = level;
    // Level 1 needs 200 and level 2 needs (2 + 0.25) * 200 = 450. Level 20 comes to 22050 before
    // its factor of 50.
    const auto g = float((l + 0.25 * (l - 1) * (l - 1)) * 200);
    return level >= 20 ? g * 50 : g;
}

int reward(int level) {
    return minigame::ladderReward(level, kRewardRises);
}

float frameDelay(int level) {
    return float(20 - level) * 0.002f;
}

int sweetPoints(int level, long r) {
    // The draw adds 2 to 7, so level 8 gives 9 to 14 points. A negative draw would break that
    // range.
    return (level / 4 + 5) + int(r % 6 + 2);
}

float fruitHp(int tag) {
    const int type = typeOf(tag);
    // The type ignores the mark bits, so a marked fruit, 0x104, still finds its 5 HP.
    return type >= kFruit && type < kSweet ? kFruitHp[type - kFruit] : 0;
}

std::string bonusPicture(int kind) {
    if (kind < 0 || kind >= kBonusKinds) return {};
    return std::string("zumifall/bonus/") + BONUS_NAME[kind];
}

BoxCut boxCut(int type, float pictureWidth, float fitX, float fitY) {
    switch (type) {
    case kTree: return {pictureWidth * fitX / 2 - 50 * fitX, 150 * fitY, 200 * fitY};
    case kBranch: return {140 * fitX, 170 * fitY, 240 * fitY};
    case kBush: return {pictureWidth * fitX / 2, 50 * fitY, 100 * fitY};
    default: return {0, 0, 0};
    }
}

std::array<Placement, 4> layoutPanel1(int level, const Draw& draw) {
    auto r = [&] { return draw(); };
    auto f = [](long v) { return float(v); };
    std::array<Placement, 4> p{};  // A, B, C, D
    if (r() % 2 == 1) {
        // The bush layout.
        const long d1 = r(), d2 = r();
        p[3] = {{f(d1 % 120 - 60), f(d2 % 200 - 100)}, true};
        const long a1 = r(), a2 = r();
        p[0] = {{f(a1 % 40 - 30), f(a2 % 20 - 10)}, true};
        // The chance falls from one in 2 at level 1 to one in 40 at level 20. The level must be
        // above 0, or the remainder divides by zero.
        const bool b = r() % (2 * level) == 0;
        const long b1 = r(), b2 = r();
        p[1] = {{f(b1 % 30 - 30), f(b2 % 20 - 10)}, b};
        const long c2 = r();
        // C is hidden here but still takes a new place, unlike D in the other layout, which stays
        // put.
        p[2] = {{10, f(c2 % 20 - 10)}, false};
    } else {
        p[3] = {{0, 0}, false, false};
        const bool a = r() % 10 != 0;
        const long a1 = r(), a2 = r();
        p[0] = {{f(a1 % 40 - 30), f(a2 % 20 - 10)}, a};
        const bool b = r() % (level + 1) == 0;
        const long b1 = r(), b2 = r();
        p[1] = {{f(b1 % 30 - 30), f(b2 % 20 - 10)}, b};
        const bool c = r() % 10 != 0;
        const long c1 = r(), c2 = r();
        p[2] = {{f(c1 % 40 - 30), f(c2 % 20 - 10)}, c};
    }
    return p;
}

std::array<Placement, 5> layoutPanel2(bool branches, const Draw& draw) {
    auto r = [&] { return draw(); };
    auto f = [](long v) { return float(v); };
    std::array<Placement, 5> p{};  // E, F, G, H, I
    if (branches) {
        const bool h = r() % 2 == 1;
        const long x = r(), y = r();
        const Placement moved{{f(x % 30 - 30), f(y % 20 - 10)}, true};
        const Placement stays{{0, 0}, false, false};
        p[3] = h ? moved : stays;
        p[4] = h ? stays : moved;
        for (int i = 0; i < 3; ++i) p[std::size_t(i)] = stays;
    } else {
        for (int i = 0; i < 3; ++i) {
            // The place is drawn even for an obstacle that stays hidden, so this layout always
            // uses nine draws.
            const bool shown = r() % 10 != 0;
            const long x = r(), y = r();
            p[std::size_t(i)] = {{f(x % 40 - 30), f(y % 20 - 10)}, shown};
        }
        p[3] = p[4] = {{0, 0}, false, false};
    }
    return p;
}

}  // namespace fall
