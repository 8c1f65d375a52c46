// The pond's arithmetic: spawning, swim legs, the boxes the paw catches with and what a catch is worth.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>

#include "minigames/fish/FishRules.h"
#include "minigames/fish/Ripple.h"

using namespace fishrules;
using engine::Rect;
using engine::Vec2;

namespace {

const Pond kTall = Pond::of({640, 1136}, true);
const Pond kShort = Pond::of({640, 960}, false);

// Rolls handed out in order, as the C library's generator would.
Roll rolls(std::deque<long> values) {
    return [values]() mutable {
        const long v = values.front();
        values.pop_front();
        return v;
    };
}

}  // namespace

TEST(FishRules, SpawningQuickensAndAdmitsMoreSharksWithTheLevel) {
    struct Row {
        int level;
        float interval;
        int sharks;
    };
    for (Row row : {Row{1, 1.0f, 1},
                    {2, 0.475f, 1},
                    {5, 0.16f, 1},
                    {6, 0.125f, 2},
                    {10, 0.055f, 2},
                    {11, 0.04545f, 3},
                    {15, 0.02f, 3},
                    {16, 0.015625f, 4},
                    {20, 0.0025f, 4}}) {
        EXPECT_NEAR(spawnInterval(row.level), row.interval, 1e-4) << row.level;
        EXPECT_EQ(sharkCap(row.level), row.sharks) << row.level;
    }
}

TEST(FishRules, CreaturesSpawnInTheBandAndShrinkFurtherUp) {
    // Tall: the band runs from 300 to 976; a spawn never comes closer than 100 to its top.
    EXPECT_EQ(spawnY(kTall, 0), 300);
    EXPECT_EQ(spawnY(kTall, 675), 876);
    EXPECT_EQ(spawnY(kTall, 100), 400);
    EXPECT_EQ(depthScale(kTall, 300), 0.5f);
    EXPECT_EQ(depthScale(kTall, 637), 0.5f);
    EXPECT_EQ(depthScale(kTall, 638), 0.35f);
    EXPECT_EQ(depthScale(kTall, 751), 0.3f);
    EXPECT_EQ(depthScale(kShort, 549), 0.5f);
    EXPECT_EQ(depthScale(kShort, 550), 0.35f);
    EXPECT_EQ(sizeFactor(640), 1.5f);
    EXPECT_EQ(sizeFactor(768), 1.0f);
    EXPECT_EQ(sizeFactor(1536), 1.0f);
}

TEST(FishRules, LegTargetsStayInsideTheSwimmingArea) {
    EXPECT_EQ(getPosX(kTall, 0), 50);
    EXPECT_EQ(getPosX(kTall, 539), 589);
    EXPECT_EQ(getPosX(kTall, 540), 50);
    // Up or down by the first roll below 150, the second roll's parity choosing.
    EXPECT_EQ(getPosY(kTall, 500, rolls({40, 1})), 540);
    EXPECT_EQ(getPosY(kTall, 500, rolls({40, 0})), 460);
    // Above the top it comes back under it by a jitter below 10; below the bottom it goes above it.
    EXPECT_EQ(getPosY(kTall, 870, rolls({100, 1, 3})), 1136 - 260 - 3);
    EXPECT_EQ(getPosY(kTall, 330, rolls({100, 0, 7})), 327);
    EXPECT_EQ(getPosY(kShort, 690, rolls({149, 1, 9})), 960 - 260 - 9);
}

TEST(FishRules, AWindowTooSmallToRollInRollsNothingInsteadOfDividingByZero) {
    const Pond tiny{20, 30, 20 / 640.f, 30 / 1136.f};
    EXPECT_EQ(below(12345, 0), 0);
    EXPECT_TRUE(std::isfinite(getPosY(tiny, 100, rolls({5, 1, 5, 5}))));
    EXPECT_TRUE(std::isfinite(spawnY(tiny, 99)));
}

TEST(FishRules, CreaturesTurnToFaceTheWayTheySwim) {
    // A negative facing looks right.
    EXPECT_EQ(getDirection(-1, 100, 200), 1);
    EXPECT_EQ(getDirection(1, 100, 200), -1);
    EXPECT_EQ(getDirection(-1, 200, 100), -1);
    EXPECT_EQ(getDirection(1, 200, 100), 1);
    EXPECT_EQ(getDirection(1, 100, 100), 1);
    EXPECT_EQ(sharkStep(kTall, 1), -350);
    EXPECT_EQ(sharkStep(kTall, -1), 350);
}

TEST(FishRules, ALegTiltsByItsSlopeAndALegToNowhereNotAtAll) {
    // 45 degrees of slope are 60 x atan(1); with the facing kept, the current tilt is taken off.
    const float slope = 60 * std::atan(1.0f);
    EXPECT_NEAR(getAngle({0, 0}, {100, 100}, -1, -1, 0), -slope, 1e-4);
    EXPECT_NEAR(getAngle({0, 0}, {100, 100}, -1, -1, 10), -slope - 10, 1e-4);
    EXPECT_NEAR(getAngle({100, 0}, {0, 100}, -1, 1, 10), slope, 1e-4);
    const float nowhere = getAngle({50, 50}, {50, 50}, 1, 1, 0);
    EXPECT_TRUE(std::isfinite(nowhere));
    EXPECT_EQ(nowhere, 0);
    EXPECT_NEAR(getAngle({50, 50}, {50, 80}, 1, 1, 0), 30 * std::numbers::pi_v<float>, 1e-3);
    EXPECT_EQ(getDuration(kTall, 10, {50, 50}, {50, 50}), 0);
}

TEST(FishRules, LegsTakeTheirShareOfTheTimeToCrossThePond) {
    // The diagonal of the swimming area of the tall layout is 640 by 676.
    const float diagonal = std::hypot(640.f, 676.f);
    EXPECT_NEAR(getDuration(kTall, 4, {0, 0}, {640, 676}), 4, 1e-4);
    EXPECT_NEAR(getDuration(kTall, 4, {0, 0}, {diagonal / 2, 0}), 2, 1e-4);
    struct Row {
        int level;
        float fish, shark;
    };
    for (Row row : {Row{1, 17.8125f, 22.5625f}, {10, 3.75f, 6.25f}, {11, 3.55f, 5.85f}, {20, 1.75f, 2.25f}}) {
        EXPECT_NEAR(fullTime(false, row.level, 2000), row.fish, 1e-4) << row.level;
        EXPECT_NEAR(fullTime(true, row.level, 2000), row.shark, 1e-4) << row.level;
    }
    EXPECT_NEAR(fullTime(false, 1, 640), 17.8125f * 0.32f, 1e-4);
    EXPECT_NEAR(fleeTime(1), 8, 1e-5);
    EXPECT_NEAR(pawPulseTime(1), 1.1f, 1e-5);
    EXPECT_NEAR(pawPulseTime(20), 0.15f, 1e-5);
    EXPECT_NEAR(pawFadeTime(20), 0.025f, 1e-5);
}

TEST(FishRules, HitBoxesFollowWhatIsDrawn) {
    const Rect bounds{{100, 200}, {200, 100}};
    EXPECT_EQ(pawBox(kTall, bounds), (Rect{{115, 235}, {185, 55}}));
    EXPECT_EQ(creatureBox(kTall, 3, bounds), (Rect{{105, 202}, {190, 96}}));
    // A shark's snout end and the strip below its belly do not count.
    EXPECT_EQ(creatureBox(kTall, 7, bounds), (Rect{{185, 225}, {105, 75}}));
    // A near miss reaches out to the left and below only.
    EXPECT_EQ(nearBox(kTall, bounds), (Rect{{0, 150}, {300, 150}}));
    EXPECT_FALSE(mayStartle(kTall, 128));
    EXPECT_TRUE(mayStartle(kTall, 129));
    EXPECT_TRUE(mayStartle(kTall, 511));
    EXPECT_FALSE(mayStartle(kTall, 512));
}

TEST(FishRules, CatchesScoreAndPayByTheLevel) {
    EXPECT_EQ(catchPoints(1), 5);
    EXPECT_EQ(levelBonus(1), 43);
    EXPECT_FALSE(levelDone(10, 1));
    EXPECT_TRUE(levelDone(11, 1));
    EXPECT_TRUE(levelDone(201, 20));
    struct Row {
        int level, coins;
    };
    for (Row row : {Row{1, 2}, {2, 2}, {3, 3}, {7, 3}, {8, 4}, {11, 5}, {17, 7}, {20, 8}})
        EXPECT_EQ(catchReward(row.level), row.coins) << row.level;
    EXPECT_FALSE(rewardDue(0));
    EXPECT_FALSE(rewardDue(9));
    EXPECT_TRUE(rewardDue(10));
    EXPECT_TRUE(rewardDue(20));
    EXPECT_FALSE(tiresKitten(0));
    EXPECT_FALSE(tiresKitten(19));
    EXPECT_TRUE(tiresKitten(20));
    EXPECT_TRUE(tiresKitten(40));
}

TEST(FishRules, TagsCarryKindAndState) {
    const int tag = 7 | kSwimming;
    EXPECT_EQ(kindOf(tag), 7);
    EXPECT_EQ(stateOf(tag), kSwimming);
    EXPECT_EQ(withState(tag, kBiting), 7 | kBiting);
    EXPECT_TRUE(isShark(kindOf(tag)));
    EXPECT_FALSE(isShark(5));
}

TEST(Ripple, TheWaterSwellsTowardsTheEyeAndBack) {
    const Vec2 centre{320, 568};
    EXPECT_EQ(ripple::seen({100, 100}, 0, centre, 982), (Vec2{100, 100}));
    // Raised, a point moves away from the centre; sunk, towards it.
    const Vec2 raised = ripple::seen({100, 100}, 40, centre, 982);
    const Vec2 sunk = ripple::seen({100, 100}, -40, centre, 982);
    EXPECT_LT(raised.x, 100);
    EXPECT_GT(sunk.x, 100);
    EXPECT_NEAR(ripple::depthAt({0, 0}, 0.05f, 5, 40), 40, 1e-3);
    EXPECT_NEAR(ripple::depthAt({0, 0}, 0, 5, 40), 0, 1e-3);
    // Never through the eye, whatever the amplitude.
    EXPECT_EQ(ripple::seen({1, 2}, 5000, centre, 982), (Vec2{1, 2}));
}
