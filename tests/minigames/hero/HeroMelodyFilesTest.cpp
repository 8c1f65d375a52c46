// The five shipped level files against the game's timing: well-formed, starting on their melody's own start
// time, and bringing every head to the hit line within 0.15 s of its note at every level, tall and short.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "minigames/hero/HeroRules.h"

using namespace hero;
namespace fs = std::filesystem;

namespace {

std::string levelText(int melody) {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    const fs::path file = fs::path(root ? root : "assets") / ("ZumiHero_Level" + std::to_string(melody) + ".txt");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HeroMelodyFiles, EachIsATuneOfWholeRecordsStartingOnItsMelodysTime) {
    if (levelText(1).empty()) GTEST_SKIP() << "no baked assets";
    for (int melody = 1; melody <= 5; ++melody) {
        const std::string text = levelText(melody);
        int skipped = -1;
        const std::vector<Record> records = parseLevel(text, &skipped);
        EXPECT_EQ(skipped, 0) << melody;
        EXPECT_LE(text.size(), kMaxFileBytes) << melody;
        ASSERT_GE(records.size(), 40u) << melody;
        EXPECT_NEAR(records.front().time, levelStartTime(melody), 0.0005) << melody;
        // Thirty seconds of tune or more, in order.
        EXPECT_GE(records.back().time - records.front().time, 30.f - levelStartTime(melody)) << melody;
        int lanesUsed = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i > 0) {
                EXPECT_GT(records[i].time, records[i - 1].time) << melody << " record " << i;
            }
            lanesUsed |= 1 << records[i].lane;
        }
        EXPECT_EQ(lanesUsed, 0b111110) << melody;
    }
}

TEST(HeroMelodyFiles, EveryHeadCrossesTheLineOnItsNoteAtEveryLevel) {
    if (levelText(1).empty()) GTEST_SKIP() << "no baked assets";
    constexpr double frame = 1.0 / 60;
    for (int level = 1; level <= kLevels; ++level)
        for (bool tall : {true, false}) {
            // The notes sound at the file's own time codes from the melody's start at 0.
            const std::vector<Record> notes = parseLevel(levelText(melodyOf(level)));
            HeadLauncher launcher;
            launcher.start(correctedRecords(notes, level, tall));
            // Each step waits for the next frame, as an action in the game does.
            double now = std::ceil(std::max(0.f, launcher.startWait(level)) / frame) * frame;
            double worst = 0;
            for (std::size_t i = 0; !launcher.done(); ++i) {
                const HeadLauncher::Launch launch = launcher.launch(now);
                if (!launch.atOnce) now = std::ceil((now + std::max(0.f, launch.wait)) / frame - 1e-9) * frame;
                const double crossing = now + hitTime(level, tall);
                worst = std::max(worst, std::abs(crossing - notes[i].time));
            }
            EXPECT_LE(worst, 0.15) << "level " << level << (tall ? " tall" : " short");
        }
}

}  // namespace
