/*
 * Checks how the options singleton, the sound manager and settings.plist act on each other. The
 * fixture sends playback to a silent output and records every file asked for, so a test reads from
 * two lists what would have been heard. A test puts a file in place or changes options, then goes
 * through sharedSettings(), which loads the file when the singleton is made. restart() stands for
 * a new launch, and the Settings pointer is fetched again after it. The sound table test at the
 * end uses no fixture: it walks the manager's tables and looks for each name under ZUMIRA_ASSETS.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "AppTest.h"
#include "app/MySoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/Value.h"
#include "support/ErrorLog.h"

namespace {

class SettingsFile : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::audio::setOutput(engine::audio::Output::Silent);
        // The listener captures this fixture, so it must not outlive the test; TearDown() removes
        // it before the lists are destroyed.
        engine::audio::setListener([this](engine::audio::Kind kind, const std::string& file, bool) {
            (kind == engine::audio::Kind::Music ? music : effects).push_back(file);
        });
    }
    void TearDown() override {
        engine::audio::setListener(nullptr);
        // The asset root is global state: left set, it would point the next test at this test's
        // directory.
        engine::files::setAssetRoot("");
        AppTest::TearDown();
    }
    // Text that does not parse becomes a default Value instead of an error, so the checks on
    // single keys have to show that the file was really written.
    engine::Value file() { return engine::parsePlist(contents("settings.plist")).value_or(engine::Value()); }

    // Names in the order asked for; any kind other than Music lands in effects. Making the
    // Settings can already ask for music, so tests clear a list before the step they measure.
    std::vector<std::string> music, effects;
};

TEST_F(SettingsFile, AFirstStartWritesTheDefaultsAndPlaysTheDefaultTrack) {
    // The silent output plays any file that is there.
    std::ofstream(path("POL-green-tea-long.mp3")) << "track";
    // Has to come before sharedSettings(), because the first start looks for the default track at
    // once.
    engine::files::setAssetRoot(path(""));
    Settings* settings = Settings::sharedSettings();
    EXPECT_TRUE(settings->isAudioOn());
    EXPECT_FALSE(settings->isAlternativeBackMusic());
    // Nothing has called synchronize() yet, so whatever is in the file was written by the start
    // itself.
    engine::Value saved = file();
    EXPECT_TRUE(saved["kSettingsAudioOn"].asBool());
    EXPECT_TRUE(saved["kSettingsSFXOn"].asBool());
    // Volumes are stored as text with six decimals, not as plist numbers.
    EXPECT_EQ(saved["kSettingsAudioVolume"].asString(), "0.500000");
    EXPECT_EQ(saved["kSettingsSFXVolume"].asString(), "0.500000");
    EXPECT_TRUE(saved["kSettingsVibrationOn"].asBool());
    EXPECT_TRUE(saved["kSettingsRemindersOn"].asBool());
    EXPECT_FALSE(saved["kSettingsAutoFeedOn"].asBool());
    EXPECT_FALSE(saved["kSettingsAutoWalkOn"].asBool());
    EXPECT_FALSE(saved["kSettingsAlternativeBackMusic"].asBool());
    // Writing the defaults and reading them back ask for the default track, and each ask starts it afresh.
    ASSERT_FALSE(music.empty());
    for (const std::string& track : music) EXPECT_EQ(track, "POL-green-tea-long.mp3");
    const std::size_t asked = music.size();
    MySoundManager::shared()->onPlayMusic(0);
    EXPECT_EQ(music.size(), asked + 1) << "the track playing starts over from its beginning";
    // A second, independent reader has to accept the file too: plistutil converts it to binary on
    // standard output, and empty output means that it refused. Without the tool this check is left
    // out.
    if (have("plistutil")) {
        EXPECT_NE(run("plistutil -i '" + path("settings.plist") + "' -f bin -o -"), "");
    }
}

TEST_F(SettingsFile, TheChosenTrackAndVolumesComeBackAfterARestart) {
    Settings* settings = Settings::sharedSettings();
    settings->setAlternativeBackMusic(true);
    settings->setAuidioVolume(0.25f);
    settings->setAutoWalkOn(true);
    // Asserted, because the checks after the restart mean nothing if the write failed.
    ASSERT_TRUE(settings->synchronize());
    restart();
    music.clear();
    settings = Settings::sharedSettings();
    EXPECT_TRUE(settings->isAlternativeBackMusic());
    EXPECT_FLOAT_EQ(settings->getAudioVolume(), 0.25f);
    EXPECT_TRUE(settings->isAutoWalkOn());
    ASSERT_FALSE(music.empty());
    // Only the last request counts: a start may ask for more than one track, and the last one is
    // what goes on playing.
    EXPECT_EQ(music.back(), "POL-heartbeats-long.mp3");
}

TEST_F(SettingsFile, SwitchesSilenceMusicAndEffectsUntilTurnedBackOn) {
    Settings* settings = Settings::sharedSettings();
    MySoundManager* sound = MySoundManager::shared();
    settings->setAudioOn(false);
    // Drops the requests made while the Settings were created, so that the list shows only what
    // happens with audio off.
    music.clear();
    sound->onPlayMusic(0);
    EXPECT_TRUE(music.empty());
    settings->setAudioOn(true);
    // Turning audio on starts the track by itself, with no call to onPlayMusic(); exactly one
    // request is expected.
    EXPECT_EQ(music, (std::vector<std::string>{"POL-green-tea-long.mp3"}));

    sound->onPlayEffect(kEffectCoinDrop);
    EXPECT_EQ(effects, (std::vector<std::string>{"coin-drop.mp3"}));
    settings->setSFXOn(false);
    sound->onPlayEffect(kEffectButtonClick);
    // The one entry is the coin from before the switch; the click added nothing.
    EXPECT_EQ(effects.size(), 1u);
    sound->onPlayEffect(99);  // no such effect: nothing, and no crash
}

TEST_F(SettingsFile, EachNamedEffectPlaysItsOwnSound) {
    const std::pair<SoundEffect, const char*> named[] = {
        {kEffectButtonClick, "button02_tolvenbrask-v04.mp3"},
        {kEffectWhip, "whip03.mp3"},
        {kEffectShortMeow, "short-meow-pcm.mp3"},
        {kEffectKittenEating, "KittenEating.mp3"},
        {kEffectLevelUp, "minigame_common/sound/LevelUp.mp3"},
        {kEffectPhotoCapture, "photo-capture-with-flash.mp3"},
        {kEffectCoinDrop, "coin-drop.mp3"},
    };
    MySoundManager* sound = MySoundManager::shared();
    for (const auto& [effect, file] : named) {
        // Cleared on each round, so the comparison also proves that one call plays one file and no
        // more.
        effects.clear();
        sound->onPlayEffect(effect);
        EXPECT_EQ(effects, (std::vector<std::string>{file})) << effect;
    }
}

TEST_F(SettingsFile, ADamagedFileLeavesTheOptionsAsTheyAre) {
    support::ErrorLog log;
    // Cut off after a key, so the text does not parse; the options keep their defaults and each
    // attempt to load logs one error.
    put("settings.plist", "<plist><dict><key>kSettingsAudioOn</key>");
    Settings* settings = Settings::sharedSettings();
    EXPECT_TRUE(settings->isAudioOn());
    EXPECT_FALSE(settings->desirialize());
    EXPECT_EQ(log.with("settings.plist was corruptied").size(), 2u);  // once made, once asked again

    // This one parses, but both volumes are unusable: one is no number, the other is "nan". A bad
    // value is passed over on its own, so the load succeeds, audio goes off and both volumes stay
    // at 0.5.
    put("settings.plist",
        "<plist><dict><key>kSettingsAudioOn</key><false/><key>kSettingsAudioVolume</key><string>loud</string>"
        "<key>kSettingsSFXVolume</key><string>nan</string></dict></plist>");
    EXPECT_TRUE(settings->desirialize());
    EXPECT_FALSE(settings->isAudioOn());
    EXPECT_FLOAT_EQ(settings->getAudioVolume(), 0.5f);
    EXPECT_FLOAT_EQ(settings->getSFXVolume(), 0.5f);
}

// A pipe under the name would have made the start wait for ever; it is kept aside and the defaults play.
TEST_F(SettingsFile, APipeInPlaceOfTheFileIsNotWaitedOn) {
    ASSERT_EQ(::mkfifo(path("settings.plist").c_str(), 0644), 0);
    Settings* settings = Settings::sharedSettings();
    EXPECT_TRUE(settings->isAudioOn());
    // With the pipe moved out of the way the name is free again, so writing and reading back both
    // work.
    EXPECT_TRUE(settings->synchronize());
    EXPECT_TRUE(settings->desirialize());
    struct stat info;
    // lstat looks at the entry without opening it, so the check itself cannot block on the pipe.
    ASSERT_EQ(::lstat(path("settings.plist.damaged").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SettingsFile, ACounterIsZeroUntilSetAndSurvivesARestart) {
    EXPECT_EQ(Settings::isGameDate("First food"), 0);
    // No synchronize() follows before the restart, yet the 5 has to come back.
    EXPECT_TRUE(Settings::setGameData("First food", 5));
    restart();
    EXPECT_EQ(Settings::isGameDate("First food"), 5);
}

TEST_F(SettingsFile, AFailedWriteIsReported) {
    Settings* settings = Settings::sharedSettings();
    // Installed after the Settings exist, so the start writes normally and the two writes below
    // fail, whatever their path.
    engine::files::setWriteFault([](const std::string&) { return true; });
    EXPECT_FALSE(settings->synchronize());
    EXPECT_FALSE(Settings::setGameData("First food", 1));
}

}  // namespace

namespace {

// Every track and effect the sound manager plays is among the baked sounds under the very name it asks for, so
// that no button or song is silently missing on the phone.
TEST(SoundManager, EveryNamedSoundIsBaked) {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    namespace fs = std::filesystem;
    // The first track serves as the probe for a baked directory. The null test comes first because
    // a path cannot be built from a null pointer.
    if (!root || !fs::exists(fs::path(root) / MySoundManager::musicFile(0))) GTEST_SKIP() << "no baked assets";
    auto baked = [&](const std::string& name) {
        return fs::is_regular_file(fs::path(root) / "graph/hd" / name) || fs::is_regular_file(fs::path(root) / name);
    };
    int named = 0;
    // Both tables end with an empty name, so the loop stops when the first character is zero.
    for (int i = 0; *MySoundManager::musicFile(i); ++i, ++named)
        EXPECT_TRUE(baked(MySoundManager::musicFile(i))) << MySoundManager::musicFile(i);
    for (int i = 0; *MySoundManager::effectFile(i); ++i, ++named)
        EXPECT_TRUE(baked(MySoundManager::effectFile(i))) << MySoundManager::effectFile(i);
    // Two tracks and seven effects. Without the count, a table that ended early would pass with
    // fewer names checked.
    EXPECT_EQ(named, 2 + 7);
}

}  // namespace
