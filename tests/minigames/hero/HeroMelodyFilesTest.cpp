// The shipped files against the game's rules: the five level files well-formed, starting on their melody's
// own start time and bringing every head to the hit line within 0.15 s of its note at every level, tall and
// short; and the rings at the hit line drawn inside the lanes' touch areas, where a tap on them counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Image.h"
#include "minigames/hero/HeroRules.h"

using namespace hero;
namespace fs = std::filesystem;

namespace {

std::string asset(const std::string& name) {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    std::ifstream in(fs::path(root ? root : "assets") / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string levelText(int melody) {
    return asset("ZumiHero_Level" + std::to_string(melody) + ".txt");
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
            launcher.melodyStarted(0, launcher.startWait(level));
            double now = std::ceil(std::max(0.f, launcher.startWait(level)) / frame) * frame;
            double worst = 0;
            for (std::size_t i = 0; !launcher.done(); ++i) {
                const HeadLauncher::Launch launch = launcher.launch(now);
                now = launch.wait > 0 ? std::ceil((now + launch.wait) / frame - 1e-9) * frame : now + frame;
                const double crossing = now + hitTime(level, tall);
                worst = std::max(worst, std::abs(crossing - notes[i].time));
            }
            EXPECT_LE(worst, 0.15) << "level " << level << (tall ? " tall" : " short");
        }
}

TEST(HeroRings, EachRingLiesInsideTheTouchAreaOfItsLane) {
    for (bool tall : {true, false}) {
        const engine::Image rings = engine::images::decode(
            asset(tall ? "graph/hd/zumihero/cat heads ip5.png" : "graph/hd/zumihero/cat heads.png"));
        if (rings.empty()) GTEST_SKIP() << "no baked assets";
        const hero::Lanes& lanes = hero::lanes(tall);
        // The picture stands centred on (376, 200, or 220 on tall screens), in design points.
        const float left = 376 - rings.width / rings.density / 2;
        const float top = (tall ? 220.f : 200.f) + rings.height / rings.density / 2;
        for (int lane = 0; lane < kLanes; ++lane) {
            const hero::Point hit = lanes.hit[std::size_t(lane)];
            // Down the ring's middle: the highest and lowest drawn points of its rim.
            const int column = int((hit.x - left) * rings.density);
            float high = -1e9f, low = 1e9f;
            for (int row = 0; row < rings.height; ++row)
                if (rings.at(column, row)[3] > 128) {
                    const float y = top - (float(row) + 0.5f) / rings.density;
                    high = std::max(high, y), low = std::min(low, y);
                }
            ASSERT_GT(high, low) << "lane " << lane + 1;
            EXPECT_LE(high, hit.y - lanes.rectBelow + lanes.rectHeight) << "lane " << lane + 1 << (tall ? " tall" : "");
            EXPECT_GE(low, hit.y - lanes.rectBelow) << "lane " << lane + 1 << (tall ? " tall" : "");
            // Across the ring a little above its middle, clear of the rail: out through the hole and the rim.
            const int row = int((top - (high + low) / 2 - 12) * rings.density);
            for (int step : {-1, 1}) {
                int x = column;
                while (x > 0 && x < rings.width - 1 && rings.at(x, row)[3] <= 128) x += step;
                while (x > 0 && x < rings.width - 1 && rings.at(x, row)[3] > 128) x += step;
                const float edge = left + float(x) / rings.density;
                EXPECT_LE(std::abs(edge - hit.x), lanes.rectHalfWidth) << "lane " << lane + 1 << (tall ? " tall" : "");
            }
        }
    }
}

}  // namespace
