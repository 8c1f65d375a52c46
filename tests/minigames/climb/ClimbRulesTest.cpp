// The climb's numbers by level, what the things on the trunk cost and give, and the pieces the two scrolling
// games share: the owls' flights, glides, tilt clamps and quick pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>

#include "minigames/climb/ClimbRules.h"
#include "minigames/scroll/ScrollRules.h"

namespace {

// A generator that hands out the given numbers in turn.
struct Fixed {
    std::deque<long> values;
    long operator()() {
        const long v = values.front();
        values.pop_front();
        return v;
    }
};

TEST(ClimbRules, LevelsGiveTheirSpeedStepsAndRewards) {
    struct Row {
        int level;
        float speed;
        int ticks, height, reward;
    };
    const Row rows[] = {{1, 5, 10, 2, 2},      {2, 6.6f, 7, 3, 2},     {3, 8.2f, 6, 4, 3},
                        {5, 11.4f, 4, 6, 3},   {6, 13, 3, 7, 3},       {9, 17.8f, 2, 10, 3},
                        {13, 24.2f, 2, 14, 4}, {19, 33.8f, 2, 20, 10}, {20, 35.4f, 2, 21, 11}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        const float speed = climb::baseSpeed(row.level);
        EXPECT_NEAR(speed, row.speed, 1e-4);
        EXPECT_EQ(climb::ticksPerStep(row.level, speed), row.ticks);
        EXPECT_EQ(climb::heightPerStep(row.level), row.height);
        EXPECT_EQ(climb::reward(row.level), row.reward);
    }
    // Past a speed of 75 a step comes on every tick; a held course has none.
    EXPECT_EQ(climb::ticksPerStep(20, 80), 0);
    EXPECT_EQ(climb::ticksPerStep(1, 0), 0);
}

TEST(ClimbRules, GoalsGrowWithTheLevelAndLevelTwentyAsksFiftyTimesMore) {
    EXPECT_FLOAT_EQ(climb::goal(1), 100);
    EXPECT_FLOAT_EQ(climb::goal(2), 225);
    EXPECT_FLOAT_EQ(climb::goal(3), 400);
    EXPECT_FLOAT_EQ(climb::goal(20), float(50 * (20 + 0.25 * 19 * 19) * 100));
}

TEST(ClimbRules, ObstaclesCostAndBonusesGive) {
    EXPECT_EQ(climb::hpCost(climb::kHole), 16);
    EXPECT_EQ(climb::heightLost(climb::kHole), 2);
    EXPECT_EQ(climb::hpCost(4), 12);
    EXPECT_EQ(climb::heightLost(4), 8);
    EXPECT_EQ(climb::heightLost(climb::kBranch), 5);
    EXPECT_EQ(climb::bonusPoints(climb::kNest, 4), 24);
    EXPECT_EQ(climb::bonusPoints(climb::kSweet + 7, 4), 79);  // the last sweet
    EXPECT_EQ(climb::bonusPoints(climb::kApple, 4), 0);
    EXPECT_FLOAT_EQ(climb::fruitHp(climb::kPineapple), 10);
    EXPECT_EQ(climb::picture(climb::kSweet + 7), "zumiclimb/sweets/lolipop1.png");
    // Sweets keep their ordinal in the low byte and the hit mark above the type.
    const int tag = climb::tagOf(climb::kSweet + 3, 200);
    EXPECT_EQ(climb::typeOf(tag), climb::kSweet + 3);
    EXPECT_FALSE(climb::isMarked(tag));
    EXPECT_TRUE(climb::isMarked(climb::tagOf(2) + climb::kHitMark));
}

TEST(ClimbRules, ALayoutShowsTwoDifferentObstacles) {
    Fixed repeat{{0, 0, 1}};  // the second draw repeats the first and is bumped to the next
    EXPECT_EQ(climb::obstacles(std::ref(repeat)), (std::array<int, 2>{1, 2}));
    Fixed wrap{{2, 2, 0}};  // snails twice: past 3 a fresh draw picks branch or hole
    EXPECT_EQ(climb::obstacles(std::ref(wrap)), (std::array<int, 2>{3, 1}));
    long seed = 12345;
    for (int i = 0; i < 200; ++i) {
        const auto pair = climb::obstacles([&] { return seed = (seed * 1103515245 + 12345) & 0x7fffffff; });
        EXPECT_NE(pair[0], pair[1]);
    }
}

TEST(ClimbRules, NewLayoutsMoveAndMirrorWithinTheirRanges) {
    Fixed draws{{52, 53, 169, 154, 155, 9}};
    const auto d = [&] { return draws(); };
    EXPECT_TRUE(climb::place(1, climb::kHole, 0, 0, d).mirrored);
    const climb::Placed hole = climb::place(1, climb::kHole, 0, 0, d);
    EXPECT_FALSE(hole.mirrored);
    EXPECT_FLOAT_EQ(hole.x, 503);
    EXPECT_FLOAT_EQ(hole.y, 930);
    EXPECT_TRUE(climb::place(1, climb::kSnails, 0, 0, d).mirrored);
    const climb::Placed left = climb::place(1, climb::kBranch, 0, 0, d);
    EXPECT_TRUE(left.mirrored);
    EXPECT_FLOAT_EQ(left.x, 484);
    EXPECT_FALSE(climb::place(1, climb::kBranch, 0, 0, d).mirrored);
    const climb::Placed branch2 = climb::place(2, climb::kBranch, 0, 0, d);
    EXPECT_TRUE(branch2.mirrored);
    EXPECT_FLOAT_EQ(branch2.x, 569);
    EXPECT_FLOAT_EQ(branch2.y, 350);
    Fixed fruit{{385}};
    const climb::Placed apple = climb::place(1, climb::kApple, 293, 1090, [&] { return fruit(); });
    EXPECT_FLOAT_EQ(apple.x, 678);
    EXPECT_FLOAT_EQ(apple.y, 1090);
}

TEST(ScrollRules, OwlsCrossFromEitherSide) {
    Fixed left{{0, 150, 520, 449, 10}};
    const scroll::OwlFlight one = scroll::owlFlight(1, [&] { return left(); });
    EXPECT_EQ(one.facing, -1);
    EXPECT_EQ(one.start, (engine::Vec2{-150, 720}));
    EXPECT_EQ(one.end, (engine::Vec2{649, -590}));
    Fixed right{{1, 399, 499, 0, 549}};
    const scroll::OwlFlight two = scroll::owlFlight(2, [&] { return right(); });
    EXPECT_EQ(two.facing, 1);
    EXPECT_EQ(two.start, (engine::Vec2{1199, 1199}));
    EXPECT_EQ(two.end, (engine::Vec2{-650, 149}));
    EXPECT_FLOAT_EQ(scroll::owlRestTime(1), 23);
    EXPECT_FLOAT_EQ(scroll::owlRestTime(2), 65);
}

TEST(ScrollRules, AGlideNeedsASpeed) {
    EXPECT_FLOAT_EQ(*scroll::glideTime(100, 250), 0.4f);
    EXPECT_FALSE(scroll::glideTime(100, 0).has_value());
    EXPECT_FALSE(scroll::glideTime(100, -1).has_value());
    EXPECT_FALSE(scroll::glideTime(INFINITY, 10).has_value());
}

TEST(ScrollRules, ATiltMoveStopsAtTheBounds) {
    EXPECT_FALSE(scroll::clampMove(300, 20, 100, 548).clamped);
    const scroll::TiltMove right = scroll::clampMove(540, 30, 100, 548);
    EXPECT_TRUE(right.clamped);
    EXPECT_FLOAT_EQ(right.dx, 8);
    const scroll::TiltMove left = scroll::clampMove(120, -50, 100, 548);
    EXPECT_TRUE(left.clamped);
    EXPECT_FLOAT_EQ(left.dx, -20);
    // A move that lands exactly on a bound counts as stopped there.
    EXPECT_TRUE(scroll::clampMove(120, -20, 100, 548).clamped);
}

TEST(ScrollRules, QuickPairsNeedAnEarlierPickUp) {
    scroll::QuickPair pair;
    EXPECT_FALSE(pair.pickUp(10.0, 0.18));  // the first of a scene never pairs
    EXPECT_TRUE(pair.pickUp(10.1, 0.18));
    EXPECT_TRUE(pair.pickUp(10.2, 0.18));  // three close together make two pairs
    EXPECT_FALSE(pair.pickUp(10.4, 0.18));
}

}  // namespace
