// The piano game's melody files and the arithmetic of its countdown and rewards.
#include <gtest/gtest.h>

#include "minigames/piano/PianoRules.h"

namespace {

TEST(PianoRules, ALineIsTimeToneAndLength) {
    const auto notes = piano::parseMelody("0.5-1L\n1.25-7S\r\n2-3x\n3-4");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_FLOAT_EQ(notes[0].time, 0.5f);
    EXPECT_EQ(notes[0].tone, 1);
    EXPECT_EQ(notes[0].length, 1);
    EXPECT_EQ(notes[1].tone, 7);
    EXPECT_EQ(notes[1].length, 2);
    EXPECT_EQ(notes[2].length, 2) << "an unknown length keeps the one before";
    EXPECT_EQ(notes[3].length, 2) << "so does a missing one";
    EXPECT_EQ(piano::parseMelody("1-2")[0].length, 0) << "on the first line it is none";
}

TEST(PianoRules, LinesWithoutAKeyAddNoNote) {
    // A final line feed, a line without "-" and tones outside the seven keys.
    EXPECT_EQ(piano::parseMelody("0.5-1L\n1-2S\n").size(), 2u);
    EXPECT_EQ(piano::parseMelody("0.5-0L\n1-8S\nhello\n-\n2-5L").size(), 1u);
    EXPECT_TRUE(piano::parseMelody("").empty());
}

TEST(PianoRules, SomeCountdownsLeaveASliverOfHpAfterTheirLastSecond) {
    // Single-precision steps of 100 / n: for 6, 7, 13 and 15 the n-th step leaves HP just above 0.
    const struct {
        int n, stepsToZero;
    } cases[] = {{6, 7}, {7, 8}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {13, 14}, {15, 16}};
    for (const auto& c : cases) {
        float hp = 100;
        int steps = 0;
        while (hp != 0 && steps < 50) hp = piano::stepDown(hp, c.n), ++steps;
        EXPECT_EQ(steps, c.stepsToZero) << c.n;
    }
}

TEST(PianoRules, RoundRewardsAndTones) {
    EXPECT_EQ(piano::roundReward(1, 11), 0);
    EXPECT_EQ(piano::roundReward(4, 10), 0);
    EXPECT_EQ(piano::roundReward(10, 20), 2);
    EXPECT_EQ(piano::toneFile(0, 1), "zumipiano/tones/1L.mp3");
    EXPECT_EQ(piano::toneFile(6, 2), "zumipiano/tones/7S.mp3");
    EXPECT_EQ(piano::toneFile(3, 0), "") << "length 0 sounds nothing";
}

}  // namespace
