// Whack-a-mouse's numbers: what a draw brings up, the points of each hole, the coins of every fifth hit,
// the timings by level, and the three-hits combo.
#include <gtest/gtest.h>

#include "minigames/whack/WhackRules.h"

using namespace whack;

namespace {

TEST(WhackRules, ADrawBringsUpAMouseEightTimesInLevelPlusNine) {
    int mice = 0;
    for (int r = 0; r < 10; ++r) mice += isMouse(r, 1);
    EXPECT_EQ(mice, 8);  // r mod 10 in 2 to 9
    mice = 0;
    for (int r = 0; r < 29; ++r) mice += isMouse(r, 20);
    EXPECT_EQ(mice, 8);  // r mod 29 in 21 to 28
    // Level 20 is tested on both sides of its limit: a remainder equal to the level is no mouse,
    // one more is.
    EXPECT_FALSE(isMouse(20, 20));
    // 29021 leaves 21 when divided by 29, so a large draw counts by its remainder alone.
    EXPECT_TRUE(isMouse(21 + 29 * 1000, 20));
}

TEST(WhackRules, FartherHolesScoreMore) {
    // The values fit level + 1 times 1, 1.5 or 2 by row, fraction dropped: at level 6 that is 7,
    // 10 (from 10.5) and 14.
    struct Case {
        int level, hole, points;
    } cases[] = {{6, 0, 7}, {6, 2, 7}, {6, 4, 10}, {6, 3, 10}, {6, 6, 10}, {6, 7, 14}, {6, 8, 14}, {1, 5, 3}};
    for (const Case& c : cases) EXPECT_EQ(points(c.level, c.hole), c.points) << c.level << " " << c.hole;
}

TEST(WhackRules, EveryFifthHitPaysMoreAtHigherLevels) {
    // Indexed by level, so entry 0 is only filler; from level 13 on the reward is level minus 9.
    const int expected[21] = {0, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int level = 1; level <= 20; ++level) EXPECT_EQ(reward(level), expected[level]) << level;
    EXPECT_EQ(hitsToAdvance(3), 30);  // the 31st hit of level 3 advances
    EXPECT_EQ(levelBonus(3), 15);
}

TEST(WhackRules, TargetsRiseAndStayShorterAsLevelsGoUp) {
    struct Case {
        int level;
        float rise, stay, longest;
    } cases[] = {{1, 0.1967f, 3.1f, 2.2111f}, {10, 0.0203f, 0.931f, 1.2111f}, {20, 0.0105f, 0.1f, 0.1f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(riseTime(c.level), c.rise, 1e-4) << c.level;
        EXPECT_NEAR(stayTime(c.level), c.stay, 1e-3) << c.level;
        EXPECT_NEAR(nextStepDelay(c.level, 0), 0.1f, 1e-6) << c.level;
        // The delays fit 0.1 + draw / 9: level 1 with draw 19 gives 2.2111, while at level 20 the
        // draw is 0 and both checks expect 0.1.
        EXPECT_NEAR(nextStepDelay(c.level, 20 - c.level), c.longest, 1e-4) << c.level;
    }
    EXPECT_EQ(mostUp(16), 9);
    EXPECT_FLOAT_EQ(depthFactor(100, 960), 1);
    EXPECT_FLOAT_EQ(depthFactor(960, 960), 0.3f);
}

TEST(WhackRules, ThreeMouseHitsWithinASecondAreACombo) {
    HitTimes quick;
    EXPECT_FALSE(quick.hit(0));
    EXPECT_FALSE(quick.hit(400));
    EXPECT_TRUE(quick.hit(900));
    EXPECT_EQ(quick.slots()[0], HitTimes::kEmpty) << "a combo starts counting afresh";

    HitTimes slow;
    EXPECT_FALSE(slow.hit(0));
    EXPECT_FALSE(slow.hit(400));
    // Hits at 0 and 1000 are a full second apart, which is already too long; the oldest then drops
    // out.
    EXPECT_FALSE(slow.hit(1000));
    EXPECT_TRUE(slow.hit(1300)) << "400, 1000 and 1300 make one";
}

}  // namespace
