// The kitten's needs follow the clock, with the game open or closed.
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "app/Settings.h"

namespace {

class PetTimers : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        start();
        cat->setName("Mochi");
        cat->removeStateWithTag(kPetStateInit);
        cat->setLastStatsComputeTimeInInitState();
    }
    std::int64_t now() const { return engine::clock::now(); }
    // The game is opened again after `seconds` away: both marks lie that far back, and the home screen starts
    // the timers, whose first stats tick comes at once.
    void reopenAfter(std::int64_t statsAway, std::int64_t playfulAway) {
        cat->setLastUnixTimeComputing(now() - statsAway);
        cat->setLastPlayfulTimeComputing(now() - playfulAway);
        showAtHome();
        tick(0.05f);
    }
};

TEST_F(PetTimers, HoursAwayMakeTheKittenHungryAndPlayfulnessGrowsByTheMinute) {
    cat->setPlayful(10);
    reopenAfter(3 * 3600 + 50 * 60, 30 * 60);
    EXPECT_EQ(cat->getHunger(), 25 + 15);
    EXPECT_FLOAT_EQ(cat->getPlayful(), 10 + 60);
    EXPECT_EQ(cat->getLastUnixTimeComputing(), now());  // the 50 minutes are dropped
    EXPECT_EQ(cat->getLastPlayfulTimeComputing(), now());
}

TEST_F(PetTimers, ADayAndMoreAwayLeavesAStarvingKittenThatSleptSomeHours) {
    reopenAfter(30 * 3600, 30 * 3600);
    EXPECT_EQ(cat->getHunger(), 100);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateHungry));
    EXPECT_GE(cat->getTotalSleepHoursInDay(), 1.6f);
    EXPECT_LE(cat->getTotalSleepHoursInDay(), 2.0f);
    EXPECT_LT(cat->getHealth(), 100);  // starving costs health
    EXPECT_EQ(cat->getPlayful(), 100);
}

TEST_F(PetTimers, ASickKittenLosesHealthWhileAway) {
    cat->addStateWithTag(kPetStateSick);
    cat->setHealth(20);
    reopenAfter(2 * 3600, 0);
    EXPECT_NEAR(cat->getHealth(), 20 - 12, 0.01);  // and the sickness timer's own first step
    cat->stopSchedulers();
    cat->removeFromParent();
    cat->setHealth(20);
    reopenAfter(3600, 0);
    EXPECT_NEAR(cat->getHealth(), 20, 0.01);
}

TEST_F(PetTimers, AClockSetBackChangesNothingUntilItPassesTheMarkAgain) {
    cat->setPlayful(50);
    std::int64_t mark = now() + 7200;
    cat->setLastUnixTimeComputing(mark);
    cat->setLastPlayfulTimeComputing(mark);
    showAtHome();
    tick(0.05f);
    EXPECT_EQ(cat->getHunger(), 25);
    EXPECT_EQ(cat->getPlayful(), 50);
    EXPECT_EQ(cat->getLastUnixTimeComputing(), mark);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateHappy));
    EXPECT_FALSE(cat->isInStateWithTag(kPetStateDirty));
}

TEST_F(PetTimers, AMinutePlayedAtHomeAddsTwoAndInAMinigameTakesFour) {
    cat->setPlayful(50);
    showAtHome();
    tick(0.05f);
    play(60);
    EXPECT_NEAR(cat->getPlayful(), 52, 0.1);
    cat->setIsInMinigame(true);
    play(60);
    EXPECT_NEAR(cat->getPlayful(), 48, 0.1);
}

TEST_F(PetTimers, AnUnnamedKittenWaits) {
    engine::files::remove(path("pet.plist"));
    restart();
    ASSERT_TRUE(cat->getIsInitState());
    std::int64_t mark = now() - 10 * 3600;
    cat->setLastUnixTimeComputing(mark);
    showAtHome();
    play(61);
    EXPECT_EQ(cat->getHunger(), 25);
    EXPECT_EQ(cat->getLastUnixTimeComputing(), mark);
}

TEST_F(PetTimers, AnUntouchedKittenGetsSleepyThenFallsAsleep) {
    cat->setPlayful(80);
    showAtHome();
    cat->setLastTouchDate(Date(now() - 4 * 60));
    tick(0.05f);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateSleepy));
    EXPECT_FALSE(cat->isInStateWithTag(kPetStateHappy));
    // Five minutes without a touch: each sleep tick may start the fall-asleep reaction, which ends asleep.
    cat->setLastTouchDate(Date(now() - 6 * 60));
    cat->setTotalSleepHoursInDay(0);
    for (int i = 0; i < 30 && !cat->isInStateWithTag(kPetStateSleeping); ++i) play(10);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateSleeping));
    // Asleep, the ticks are counted and the slept hours grow.
    int before = Settings::isGameDate("First sleep");
    play(20);
    EXPECT_GE(Settings::isGameDate("First sleep"), before + 2);
    EXPECT_GT(cat->getTotalSleepHoursInDay(), 0);
}

TEST_F(PetTimers, AKittenFullOfPlayNeverGetsSleepy) {
    cat->setPlayful(100);
    showAtHome();
    cat->setLastTouchDate(Date(now() - 60 * 60));
    play(30);
    EXPECT_FALSE(cat->isInStateWithTag(kPetStateSleepy));
}

}  // namespace
