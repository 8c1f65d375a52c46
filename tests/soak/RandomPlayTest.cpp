// A restless player taps, drags, types, tilts, leaves and comes back and turns the clock both ways, from a new
// kitten and from a grown one; the game must survive it all and still let the kitten be stroked at home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/TempDir.h"
#include "headless/RandomPlayer.h"

namespace {

struct Start {
    const char* name;
    std::optional<int> level, coins;
    std::uint64_t seed;
};
void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name << " from seed " << start.seed;
}

// Frames each run plays: a short run, so that it is part of every check. `zumira-drive --random` plays long ones.
constexpr long kFrames = 6000;

class RandomPlay : public ::testing::TestWithParam<Start> {};

TEST_P(RandomPlay, SurvivesAndStillStrokesTheKittenAtHome) {
    testing_support::TempDir dir;
    host::DriveOptions options{.size = {320, 568}, .level = GetParam().level, .coins = GetParam().coins};
    options.dataDir = dir / "saves";
    if (const char* assets = std::getenv("ZUMIRA_ASSETS")) options.assets = assets;
    options.at = 1780315200;  // 2026-06-01, a Monday
    host::RandomPlayer player(options, GetParam().seed);
    ASSERT_TRUE(player.play(kFrames)) << player.error();
    EXPECT_TRUE(player.strokeAtHome()) << player.error();
    EXPECT_GE(player.frames(), kFrames);
}

INSTANTIATE_TEST_SUITE_P(Starts, RandomPlay,
                         ::testing::Values(Start{"New", std::nullopt, std::nullopt, 1}, Start{"Grown", 55, 900000, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
