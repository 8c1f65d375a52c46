// The frame's arithmetic: which level a stored record starts at, where the slider's tip may go and what it
// picks, how a number is laid out from a strip, and how a level file is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/TempDir.h"
#include "engine/storage/Files.h"
#include "minigames/frame/FrameRules.h"

using namespace minigame;

namespace {

TEST(Records, AStoredLevelStartsOneAboveAndValuesTheGameNeverWritesAreClamped) {
    struct Case {
        int stored, saved, start;
    } cases[] = {{0, 0, 1}, {7, 7, 8}, {19, 19, 20}, {20, 20, 20}, {21, 20, 20}, {5000, 20, 20}, {-3, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(clampSavedLevel(c.stored), c.saved) << c.stored;
        EXPECT_EQ(startLevel(c.stored), c.start) << c.stored;
    }
    EXPECT_EQ(clampBestScore(-40), 0);
    EXPECT_EQ(clampBestScore(1234), 1234);
}

TEST(Slider, TheTipStopsAtTheHighestLevelThatCanBeChosen) {
    const Slider slider{1};
    struct Case {
        int saved;
        float y, stopsAt;
        int selected;
    } cases[] = {
        {0, 400, 160, 1},                      // nothing completed: level 1 only
        {3, 400, 160 + 3 * 79.f / 4, 4},       // three completed: up to 4
        {7, 400, 160 + 79 + 3 * 79.f / 5, 8},  // seven completed: up to 8
        {19, 476, 476, 20},                    // level 20's mark
        {20, 900, 478.004f, 20},               // above the top stays at the top
        {20, 10, 160, 1},                      // below the bottom stays at level 1
    };
    for (const Case& c : cases) {
        const SliderStop stop = slideTo(slider, c.y, c.saved);
        EXPECT_NEAR(stop.y, c.stopsAt, 1e-3) << "saved " << c.saved << " at " << c.y;
        EXPECT_EQ(stop.selectedLevel, c.selected) << "saved " << c.saved << " at " << c.y;
    }
}

TEST(Slider, MarksLightUpToTheTipAndEveryLevelHasItsPlace) {
    const Slider slider{1};
    EXPECT_EQ(slideTo(slider, slider.place(10), 20).marksLit, 3);  // 1, 5 and 10
    EXPECT_EQ(slideTo(slider, slider.place(10), 20).selectedLevel, 10);
    EXPECT_EQ(slideTo(slider, slider.place(4), 20).marksLit, 1);
    EXPECT_EQ(slideTo(slider, slider.top(), 20).marksLit, 5);
    for (int level = 1; level <= 20; ++level)
        EXPECT_EQ(slideTo(slider, slider.place(level), 20).selectedLevel, level) << level;
    const float marks[] = {160, 239, 318, 397, 476};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(slider.place(i == 0 ? 1 : 5 * i), marks[i], 1e-3);
}

TEST(Slider, TheLitLineKeepsLevelWithTheTip) {
    EXPECT_FLOAT_EQ(draggedLinePercent(1, 1), 5 + 8 * 0.8f);
    EXPECT_FLOAT_EQ(draggedLinePercent(12, 1), 60);
    EXPECT_FLOAT_EQ(draggedLinePercent(20, 2), 100 - 5 * 0.6f * 2);
    EXPECT_FLOAT_EQ(openedLinePercent(7), 35);
    EXPECT_FLOAT_EQ(openedLinePercent(20), 100);
}

TEST(Digits, ANumberIsCentredOnItsPlaceWithTheLastDigitRightmost) {
    const std::vector<DigitPlace> five = layDigits(12345, 100, 20, -10);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0].digit, 5);
    EXPECT_FLOAT_EQ(five[0].x, 120);  // two steps of 10 to the right
    EXPECT_EQ(five[4].digit, 1);
    EXPECT_FLOAT_EQ(five[4].x, 80);
    const std::vector<DigitPlace> zero = layDigits(0, 50, 20, -10);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].digit, 0);
    EXPECT_FLOAT_EQ(zero[0].x, 50);
    const std::vector<DigitPlace> two = layDigits(10, 50, 20, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FLOAT_EQ(two[0].x, 50);  // an even count stands half a step to the left
    EXPECT_FLOAT_EQ(two[1].x, 28);
}

TEST(LevelFiles, AMissingEmptyOrOversizedFileGivesNothingAndLineEndsAreDropped) {
    testing_support::TempDir dir;
    engine::files::setAssetRoot(dir.path());
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    };
    write("empty.txt", "");
    write("blank.txt", " \n\t\n");
    write("big.txt", std::string(2000, 'x'));
    write("level.txt", "1.5 3\r\n2.0 1\n\n4 2");
    EXPECT_FALSE(readLevelFile("missing.txt").has_value());
    EXPECT_FALSE(readLevelFile("empty.txt").has_value());
    EXPECT_FALSE(readLevelFile("blank.txt").has_value());
    EXPECT_FALSE(readLevelFile("big.txt", 1000).has_value());
    const auto lines = readLevelFile("level.txt");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<std::string>{"1.5 3", "2.0 1", "", "4 2"}));
    engine::files::setAssetRoot("");
}

}  // namespace
