/*
 * Pins down the arithmetic behind the kitten's stats with plain numbers, without a kitten or a
 * scene. Rules about time take their marks and elapsed hours as arguments, so no clock has to run.
 * Chances are tested in two ways: eventFires is handed a chosen draw, while roll and shade draw
 * for themselves and are sampled many times.
 */
#include "pet/PetRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Clock.h"

namespace petrules {
namespace {

TEST(PetRules, StatsStayWithinTheirBoundsWhateverTheyAreGiven) {
    EXPECT_EQ(clampHunger(120), 100);
    EXPECT_EQ(clampHunger(-3), 0);
    // NaN compares false with everything, so a plain minimum and maximum could let it through;
    // here it must come out as the lower bound.
    EXPECT_EQ(clampHunger(NAN), 0);
    EXPECT_EQ(clampHealth(50, /*sick=*/true), 20);
    EXPECT_EQ(clampHealth(0, false), 1);
    EXPECT_EQ(clampHealth(INFINITY, false), 100);
    EXPECT_EQ(clampPlayful(99.5f), 99.5f);
    EXPECT_EQ(clampCoins(12345678), 9999999);
    EXPECT_EQ(clampScaleAddendum(2), 1.0f);
    EXPECT_EQ(clampScaleAddendum(-1), -0.8f);
    EXPECT_EQ(clampLevel(150), 100);
    EXPECT_EQ(clampLevel(-1), 0);
}

TEST(PetRules, ExperienceRaisesTheLevelOnceAndKeepsTheRest) {
    struct Case {
        int level;
        float xp;
        XpChange expected;
    } cases[] = {
        {1, 130, {2, 10, true}},                                    // level 1 needs 120
        {1, 400, {2, 280, true}},                                   // one level a change, the rest waits
        {2, 139, {2, 139, false}},                                  // level 2 needs 140
        {1, -5, {1, 0, false}},    {100, 5000, {100, 2900, true}},  // the top level stays the top
    };
    // The cases fit a cost of 100 + 20 x level: level 100 pays 2100 of its 5000, keeps 2900 and
    // still reports a level-up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        XpChange got = applyXp(c.level, c.xp);
        EXPECT_EQ(got.level, c.expected.level);
        EXPECT_FLOAT_EQ(got.xp, c.expected.xp);
        EXPECT_EQ(got.levelledUp, c.expected.levelledUp);
    }
}

TEST(PetRules, TheKittenGrowsUntilLevelTwenty) {
    // The size follows 2 x (0.8 + 0.015 x level) up to level 20: level 19 gives 0.8 + 0.285 =
    // 1.085, level 20 gives 1.1.
    EXPECT_FLOAT_EQ(spriteScale(19, 0, 1), float(2 * 1.085));
    EXPECT_FLOAT_EQ(spriteScale(20, 0, 1), 2.2f);
    EXPECT_FLOAT_EQ(spriteScale(60, 0, 1), 2.2f);
    EXPECT_FLOAT_EQ(spriteScale(1, 1.0f, 0.5f), float(0.5 * 2 * (0.815 + 1.0)));
    // The bowl and the wash beside the kitten grow with it.
    for (int level : {1, 10, 19, 20, 60}) EXPECT_FLOAT_EQ(2 * besideCatScale(level), spriteScale(level, 0, 1)) << level;
}

TEST(PetRules, OfflineTimeCountsInWholeHoursAndNeverBackwards) {
    const std::int64_t mark = 1780315200;
    EXPECT_EQ(wholeHoursSince(mark, mark + 3 * 3600 + 50 * 60), 3u);
    EXPECT_EQ(wholeHoursSince(mark, mark + 30 * 3600), 30u);
    EXPECT_EQ(wholeHoursSince(mark, mark - 7200), 0u);  // the clock was set back
    EXPECT_EQ(secondsSince(mark, mark - 7200), 0);
    // Past 2038, and a mark from long before the epoch.
    EXPECT_EQ(wholeHoursSince(4102444800LL, 4102444800LL + 7200), 2u);
    // Subtracting INT64_MIN from a positive time overflows a signed 64-bit integer, so a plain
    // difference cannot be relied on here.
    EXPECT_GT(wholeHoursSince(INT64_MIN, mark), 0u);
}

TEST(PetRules, HungerRisesFiveAnHourAndCostsHealthAboveFifty) {
    EXPECT_EQ(hungerAfter(25, 3), 40);
    EXPECT_EQ(hungerAfter(25, 30), 100);
    EXPECT_EQ(healthLostToHunger(25, 40, 3), 0);
    // Crossing 50: 0.7 x (60 - 50) x (50 - 45) / 5.
    EXPECT_FLOAT_EQ(healthLostToHunger(45, 60, 3), 7);
    // Already above 50: nothing on a tick without a whole hour, never a gain.
    EXPECT_EQ(healthLostToHunger(60, 60, 0), 0);
    // Hunger ends 65 - 50 = 15 points over the limit, at 0.7 each for the one hour.
    EXPECT_FLOAT_EQ(healthLostToHunger(60, 65, 1), 0.7f * 15);
    EXPECT_EQ(healthLostToHunger(70, 40, 0), 0);  // fed below 50 again
}

TEST(PetRules, PlayfulnessGrowsAtHomeAndFallsDuringAndJustAfterAMinigame) {
    EXPECT_FLOAT_EQ(playfulnessChange(60, false), 2);
    EXPECT_FLOAT_EQ(playfulnessChange(600, true), -40);
    const std::int64_t now = 1780315200;
    EXPECT_TRUE(inMinigameTime(true, 0, now));
    // The minigame's effect still holds five seconds after its mark and is gone at six.
    EXPECT_TRUE(inMinigameTime(false, now - 5, now));
    EXPECT_FALSE(inMinigameTime(false, now - 6, now));
}

TEST(PetRules, SleepAfterALongAbsenceAndTheChanceToFallAsleep) {
    EXPECT_FLOAT_EQ(sleptHoursAfterAbsence(30, 0.8f), 1.6f);
    EXPECT_FLOAT_EQ(sleptHoursAfterAbsence(30, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(fallAsleepChance(0, 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(fallAsleepChance(4, 1.0f), 0.5f);
    // Eight hours of sleep use up the chance, which may even go below 0; eventFires takes such a
    // chance and does not fire.
    EXPECT_LE(fallAsleepChance(8, 1.0f), 0);
    for (int i = 0; i < 1000; ++i) {
        float f = shade();
        ASSERT_GE(f, 0.8f);
        ASSERT_LE(f, 1.0f);
    }
}

TEST(PetRules, ARandomEventFiresInsideItsWindow) {
    // Chance 1 fails only on a draw of exactly 0.
    EXPECT_FALSE(eventFires(1.0f, 0));
    EXPECT_TRUE(eventFires(1.0f, 1e-6f));
    // Chance 0.9 fires on (0.1, 1.0].
    EXPECT_FALSE(eventFires(0.9f, 0.1f));
    EXPECT_TRUE(eventFires(0.9f, 0.11f));
    // Small chances sit just above 0.1.
    EXPECT_TRUE(eventFires(0.05f, 0.12f));
    EXPECT_FALSE(eventFires(0.05f, 0.16f));
    // The window for 0.05 is (0.1, 0.15], so a draw of 0.05 misses although it is no larger than
    // the chance.
    EXPECT_FALSE(eventFires(0.05f, 0.05f));
    // Chance 0 or below never fires.
    for (float r : {0.0f, 0.1f, 0.5f, 0.99f}) EXPECT_FALSE(eventFires(0, r));
    EXPECT_FALSE(eventFires(-0.2f, 0.05f));
}

TEST(PetRules, RollsComeOutAtTheirChance) {
    engine::random::seed(7);
    int fired = 0;
    for (int i = 0; i < 20000; ++i) fired += roll(0.15f);
    // Over 20000 draws the standard deviation is about 0.0025, so 0.01 leaves room for about four
    // of them on either side.
    EXPECT_NEAR(fired / 20000.0, 0.15, 0.01);
}

TEST(PetRules, SleepTicksInARowEarnTheSleepTitles) {
    // No ticks means no title, so a caller has to handle a null pointer.
    EXPECT_EQ(sleepTitle(0), nullptr);
    EXPECT_STREQ(sleepTitle(1), "First sleep");
    EXPECT_STREQ(sleepTitle(60), "First sleep");
    EXPECT_STREQ(sleepTitle(61), "Sleeper");
    EXPECT_STREQ(sleepTitle(301), "Cold sleeper");
    EXPECT_STREQ(sleepTitle(601), "Sleep master");
    EXPECT_STREQ(sleepTitle(3001), "Sleep guru");
}

}  // namespace
}  // namespace petrules
