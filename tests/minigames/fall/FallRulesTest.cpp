// The fall's numbers by level, its bonus kinds, the collision boxes by type and the panels' layouts.
#include <gtest/gtest.h>

#include <deque>

#include "minigames/fall/FallRules.h"

namespace {

TEST(FallRules, LevelsGiveTheirSpeedStepsAndRewards) {
    struct Row {
        int level;
        float speed;
        int ticks, depth, reward;
    };
    const Row rows[] = {{1, 8, 6, 1, 2},   {3, 11, 4, 1, 3},  {4, 12.5f, 4, 2, 3}, {8, 18.5f, 2, 3, 4},
                        {13, 26, 1, 4, 5}, {19, 35, 1, 5, 7}, {20, 36.5f, 1, 6, 8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_FLOAT_EQ(fall::baseSpeed(row.level), row.speed);
        EXPECT_EQ(fall::ticksPerStep(fall::baseSpeed(row.level)), row.ticks);
        EXPECT_EQ(fall::depthPerStep(row.level), row.depth);
        EXPECT_EQ(fall::reward(row.level), row.reward);
    }
    EXPECT_EQ(fall::ticksPerStep(0), 0);
    EXPECT_FLOAT_EQ(fall::goal(1), 200);
    EXPECT_FLOAT_EQ(fall::goal(3), 800);
    EXPECT_FLOAT_EQ(fall::goal(20), float(50 * (20 + 0.25 * 19 * 19) * 200));
    EXPECT_FLOAT_EQ(fall::frameDelay(20), 0);
}

TEST(FallRules, BonusesGiveByKind) {
    EXPECT_FLOAT_EQ(fall::fruitHp(4), 5);
    EXPECT_FLOAT_EQ(fall::fruitHp(6), 15);
    EXPECT_FLOAT_EQ(fall::fruitHp(8 | fall::kHitMark), 8);
    EXPECT_FLOAT_EQ(fall::fruitHp(9), 0);
    EXPECT_EQ(fall::bonusPicture(13), "zumifall/bonus/parachute_bonus.png");
    EXPECT_EQ(fall::bonusPicture(14), "");
    // L/4 + 7 to L/4 + 12.
    EXPECT_EQ(fall::sweetPoints(9, 0), 9);
    EXPECT_EQ(fall::sweetPoints(9, 5), 14);
}

TEST(FallRules, BoxesAreCutByType) {
    const fall::BoxCut tree = fall::boxCut(fall::kTree, 260, 1, 1);
    EXPECT_FLOAT_EQ(tree.u, 80);
    EXPECT_FLOAT_EQ(tree.o, 150);
    EXPECT_FLOAT_EQ(tree.v, 200);
    const fall::BoxCut bush = fall::boxCut(fall::kBush, 220, 2, 1);
    EXPECT_FLOAT_EQ(bush.u, 220);
    EXPECT_FLOAT_EQ(bush.o, 50);
    const fall::BoxCut branch = fall::boxCut(fall::kBranch, 400, 1, 1);
    EXPECT_FLOAT_EQ(branch.u, 140);
    EXPECT_FLOAT_EQ(branch.v, 240);
    const fall::BoxCut fruit = fall::boxCut(5, 60, 1, 1);
    EXPECT_FLOAT_EQ(fruit.u + fruit.o + fruit.v, 0);
}

TEST(FallRules, PanelLayoutsFollowTheirDraws) {
    std::deque<long> values;
    auto draw = [&] {
        const long v = values.front();
        values.pop_front();
        return v;
    };
    // An odd first draw: the bush layout, D shown and C hidden; B shows when r mod 2L is 0.
    values = {1, 60, 100, 30, 10, 4, 30, 10, 10};
    auto bushes = fall::layoutPanel1(2, draw);
    EXPECT_TRUE(bushes[3].shown);
    EXPECT_EQ(bushes[3].offset, (engine::Vec2{0, 0}));
    EXPECT_TRUE(bushes[0].shown);
    EXPECT_TRUE(bushes[1].shown);
    EXPECT_FALSE(bushes[2].shown);
    EXPECT_TRUE(bushes[2].moved);  // C is hidden at a place of its own
    EXPECT_EQ(bushes[2].offset.x, 10);
    // An even one: the tree layout; a draw of 10 hides A.
    values = {0, 10, 0, 0, 1, 0, 0, 3, 0, 0};
    auto trees = fall::layoutPanel1(1, draw);
    EXPECT_FALSE(trees[3].shown);
    EXPECT_FALSE(trees[3].moved);  // D hidden stays where the last layout left it
    EXPECT_FALSE(trees[0].shown);
    EXPECT_FALSE(trees[1].shown);  // 1 mod 2 is not 0
    EXPECT_TRUE(trees[2].shown);
    // Panel 2's branch layout shows exactly one of the long branches.
    values = {3, 0, 0};
    auto branches = fall::layoutPanel2(true, draw);
    EXPECT_TRUE(branches[3].shown);
    EXPECT_FALSE(branches[4].shown);
    EXPECT_FALSE(branches[4].moved);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(branches[std::size_t(i)].shown);
        EXPECT_FALSE(branches[std::size_t(i)].moved);
    }
}

}  // namespace
