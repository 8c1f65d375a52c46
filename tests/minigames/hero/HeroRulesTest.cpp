// The hero game's arithmetic: the travel times of the twenty levels, the shift that keeps the faster levels on
// the beat, the level file's records, the points, and the launches kept to the wall clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "minigames/hero/HeroRules.h"

using namespace hero;

namespace {

TEST(HeroTiming, TravelTimesShrinkWithinEachMelodyAndJumpBackAtLevelSix) {
    struct Case {
        int level, melody;
        float travel;
    };
    const Case cases[] = {{1, 1, 6.f},      {2, 2, 5.415f},   {5, 5, 3.84f},    {6, 1, 4.f},
                          {9, 4, 4.f},      {10, 5, 2.6667f}, {14, 4, 2.6667f}, {15, 5, 1.7778f},
                          {16, 1, 1.7778f}, {19, 4, 1.7778f}, {20, 5, 1.1852f}};
    for (const Case& c : cases) {
        EXPECT_EQ(melodyOf(c.level), c.melody) << c.level;
        EXPECT_NEAR(travelTime(c.level), c.travel, 1e-4) << c.level;
    }
}

TEST(HeroTiming, TheFirstFiveLevelsKeepTheirFilesAndLevelSixIsShiftedByItsFasterHeads) {
    for (int level = 1; level <= 5; ++level) {
        EXPECT_FLOAT_EQ(timeShift(level, true), 0) << level;
        EXPECT_FLOAT_EQ(timeShift(level, false), 0) << level;
    }
    EXPECT_NEAR(hitRatio(true), 564.f / 836.f, 1e-6);
    EXPECT_NEAR(hitRatio(false), 465.f / 715.f, 1e-6);
    EXPECT_NEAR(timeShift(6, true), 1.3073f, 1e-4);
    const auto shifted = correctedRecords({{4.029f, 2}, {5.f, 3}}, 6, true);
    EXPECT_NEAR(shifted[0].time, 4.029f - 1.3073f, 1e-4);
    EXPECT_NEAR(shifted[1].time - shifted[0].time, 5.f - 4.029f, 1e-5);
    // Never a negative start wait for a tune whose first note is at its own level's time.
    for (int level = 1; level <= kLevels; ++level)
        for (bool tall : {true, false}) {
            HeadLauncher launcher;
            launcher.start(correctedRecords({{levelStartTime(melodyOf(level)), 1}}, level, tall));
            EXPECT_GE(launcher.startWait(level), 0) << level;
        }
}

TEST(HeroLevelFile, ReadsOneRecordALineWhateverEndsTheLastOne) {
    for (const std::string text : {"0.5-3\n1.25-1", "0.5-3\n1.25-1\n", "0.5-3\r\n\r\n  1.25-1\r\n"}) {
        const auto records = parseLevel(text);
        ASSERT_EQ(records.size(), 2u) << text;
        EXPECT_FLOAT_EQ(records[0].time, 0.5f);
        EXPECT_EQ(records[0].lane, 3);
        EXPECT_FLOAT_EQ(records[1].time, 1.25f);
        EXPECT_EQ(records[1].lane, 1);
    }
}

TEST(HeroLevelFile, SkipsWhatCannotBeARecordAndKeepsNoMoreThanTheTablesHold) {
    int skipped = 0;
    const auto records = parseLevel("1.0-2\nabc-1\n2.0-9\n3.0\n4.0-\n-5\n5.0 s-4\nnan-1\n", &skipped);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].lane, 4);
    EXPECT_FLOAT_EQ(records[1].time, 5.f);
    EXPECT_EQ(skipped, 6);

    std::string many;
    for (int i = 0; i < 600; ++i) many += std::to_string(i) + "-1\n";
    EXPECT_EQ(parseLevel(many, &skipped).size(), kMaxRecords);
    EXPECT_EQ(skipped, 100);
    EXPECT_TRUE(parseLevel("").empty());
}

TEST(HeroPoints, GrowWithTheLevel) {
    const int points[][2] = {{1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {12, 4}, {16, 5}, {19, 5}, {20, 6}};
    for (const auto& p : points) EXPECT_EQ(hitPoints(p[0]), p[1]) << p[0];
    EXPECT_EQ(comboPoints(12), 22);
    EXPECT_EQ(comboReward(12), 4);
    EXPECT_EQ(levelBonus(19), 133);
    EXPECT_EQ(levelBonus(20), 140);
}

// Plays the launcher as the scene does: a head goes on the first frame after its wait is over, and the next
// step runs at once. A pause freezes the wait it falls into.
struct Pause {
    double at, length;
};
std::vector<double> play(HeadLauncher& launcher, double frame, std::vector<Pause> pauses = {}) {
    std::vector<double> launches;
    double now = 100.0;
    bool first = true;
    while (!launcher.done()) {
        const HeadLauncher::Launch launch = launcher.launch(now);
        double due = now + (first ? 0 : std::max(0.f, launch.wait));
        first = false;
        for (const Pause& p : pauses)
            if (p.at + 100 >= now && p.at + 100 < due) {
                launcher.pause(p.at + 100);
                launcher.resume(p.at + 100 + p.length);
                due += p.length;
            }
        while (now < due) now += frame;
        launches.push_back(now - 100);
    }
    return launches;
}

TEST(HeroLauncher, KeepsTheFileIntervalsByTheWallClockWhateverTheFramesCost) {
    HeadLauncher launcher;
    launcher.start({{1.0f, 1}, {1.5f, 2}, {1.5f, 3}, {2.25f, 4}, {4.0f, 5}, {4.1f, 1}});
    EXPECT_FLOAT_EQ(launcher.startWait(1), 4.029f - 1.0f);
    const std::vector<double> launches = play(launcher, 1.0 / 23);
    ASSERT_EQ(launches.size(), 6u);
    const double times[] = {1.0, 1.5, 1.5, 2.25, 4.0, 4.1};
    // However the frames fall, no head is more than one frame late, and the lateness never adds up.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_GE(launches[i] - launches[0], times[i] - 1.0 - 1e-6) << i;
        EXPECT_LT(launches[i] - launches[0], times[i] - 1.0 + 1.0 / 23) << i;
    }
}

TEST(HeroLauncher, EveryPauseBetweenTwoLaunchesIsLeftOutNotOnlyTheLast) {
    HeadLauncher launcher;
    launcher.start({{0, 1}, {2, 2}, {4, 3}});
    // Two pauses inside one wait, then one inside the next.
    const std::vector<double> launches = play(launcher, 1.0 / 60, {{0.5, 1.0}, {1.8, 2.0}, {6.0, 0.7}});
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_NEAR(launches[1], 2.0 + 3.0, 0.02);
    EXPECT_NEAR(launches[2], 4.0 + 3.7, 0.02);
}

TEST(HeroLauncher, TheFirstHeadKeepsToTheMelodyWhenTheGameClockRanAheadOrBehind) {
    for (double step : {2.9, 3.2}) {
        HeadLauncher launcher;
        launcher.start({{1.0f, 1}, {2.0f, 2}, {2.5f, 3}});
        launcher.melodyStarted(50.0, 3.0f);
        launcher.pause(50.5);
        launcher.resume(51.0);
        // The start wait's step ran early (the clock ran ahead while the melody was loading) or late.
        const double at = 50.0 + step + 0.5;
        const HeadLauncher::Launch first = launcher.launch(at);
        const double firstGoes = at + std::max(0.f, first.wait);
        EXPECT_NEAR(firstGoes, std::max(53.5, at), 1e-5) << step;
        // Whatever the first step's error, the second head is due one second after the first was meant to go.
        const HeadLauncher::Launch second = launcher.launch(firstGoes);
        EXPECT_NEAR(firstGoes + second.wait, 54.5, 1e-5) << step;
        // What each launch reports is how far the wait before it overran its plan, less the pause.
        EXPECT_NEAR(first.overrun, at - 53.5, 1e-5) << step;
        EXPECT_NEAR(second.overrun, firstGoes - at - first.wait, 1e-5) << step;
    }
}

TEST(HeroLauncher, APauseAskedForTwiceCountsFromTheFirst) {
    HeadLauncher launcher;
    launcher.start({{0, 1}, {1, 2}});
    launcher.launch(10.0);
    launcher.pause(10.2);
    launcher.pause(10.4);
    launcher.resume(13.2);
    launcher.resume(13.5);
    EXPECT_FALSE(launcher.paused());
    // One second of play and three of pause: the launch is exactly on time.
    EXPECT_NEAR(launcher.launch(14.0).wait, 0.0, 1e-6);
}

}  // namespace
