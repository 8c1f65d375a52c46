// The baked home sounds against what the sound manager plays: every track and effect by its name, real and
// decodable, a minute or more of music, effects that start at once, and one loudness for all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "kit/Audio.h"

namespace fs = std::filesystem;

namespace {

fs::path assets() {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    return root ? root : "assets";
}

struct Expected {
    const char* name;
    bool music;
};

constexpr Expected homeSounds[] = {
    {"POL-green-tea-long.mp3", true},
    {"POL-heartbeats-long.mp3", true},
    {"button02_tolvenbrask-v04.mp3", false},
    {"whip03.mp3", false},
    {"short-meow-pcm.mp3", false},
    {"KittenEating.mp3", false},
    {"minigame_common/sound/LevelUp.mp3", false},
    {"photo-capture-with-flash.mp3", false},
    {"coin-drop.mp3", false},
};

}  // namespace

TEST(HomeSounds, EveryTrackAndEffectIsThereEvenlyLoudAndUnclipped) {
    if (!fs::exists(assets() / homeSounds[0].name)) GTEST_SKIP() << "no baked assets";
    for (const Expected& expected : homeSounds) {
        const bake::Sound sound = bake::decodeAudio((assets() / expected.name).string());
        const double seconds = double(sound.samples.size()) / sound.channels / sound.rate;
        EXPECT_EQ(sound.rate, 44100) << expected.name;
        if (expected.music) {
            EXPECT_GE(seconds, 60) << expected.name;
        } else {
            EXPECT_LT(seconds, 3) << expected.name;
            // The first sound comes within a few milliseconds.
            size_t first = 0;
            while (first < sound.samples.size() && std::abs(sound.samples[first]) < 0.02f) ++first;
            EXPECT_LT(double(first) / sound.channels / sound.rate, 0.01) << expected.name;
        }
        EXPECT_LT(bake::peak(sound), 0.99) << expected.name;
        EXPECT_NEAR(bake::loudness(sound), bake::targetLoudness, 3) << expected.name;
    }
}
