/*
 * Drives the desktop's answers to the game's host calls, each given as a method name, a signature
 * and arguments. An engaged result means the call was served, even when it returns no value or
 * changes nothing; an empty one means the method is unknown there. Services keeps the alarm
 * between calls, and MelodyPlayer keeps the melody, its mute and its pauses. The audio output and
 * listener are shared by the whole process, so the tests that change them put them back at the
 * end.
 */
#include "desktop/Services.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"

namespace host {
namespace {

TEST(DesktopServices, ServesWhatAComputerHasAndSkipsTheRest) {
    Services services("0123456789abcdef0123456789abcdef");
    auto id = services.serve({"deviceId", "()Ljava/lang/String;", {}});
    ASSERT_TRUE(id);
    EXPECT_EQ(std::get<std::string>(*id), "0123456789abcdef0123456789abcdef");
    // The alarm is kept as handed over until it is cancelled; a time that no clock shows is no alarm.
    EXPECT_TRUE(services.serve({"setZumiWatchAlarm", "(IILjava/lang/String;Z)V", {19, 30, std::string("a"), true}}));
    // The checks below dereference the alarm, so the test must stop here if there is none.
    ASSERT_TRUE(services.alarm());
    EXPECT_EQ(services.alarm()->hour, 19);
    EXPECT_EQ(services.alarm()->minute, 30);
    EXPECT_EQ(services.alarm()->sound, "a");
    EXPECT_TRUE(services.alarm()->repeat);
    EXPECT_TRUE(services.serve({"cancelZumiWatchAlarm", "()V", {}}));
    EXPECT_FALSE(services.alarm());
    // The call still counts as served, although -1:-1 sets no alarm.
    EXPECT_TRUE(services.serve({"setZumiWatchAlarm", "(IILjava/lang/String;Z)V", {-1, -1, std::string("a"), false}}));
    EXPECT_FALSE(services.alarm());
    EXPECT_TRUE(services.serve({"vibrate", "()V", {}}));
    EXPECT_FALSE(services.serve({"noSuchMethod", "()V", {}}));
    EXPECT_TRUE(services.serve({"setScreenOn", "(Z)V", {true}}));
    // A picture that is not there opens nothing.
    EXPECT_TRUE(services.serve({"likeScreenshot", "(Ljava/lang/String;)V", {std::string("/no/such/picture.jpg")}}));
}

TEST(DesktopServices, EachHeroMelodyPlaysItsOwnFile) {
    engine::audio::setOutput(engine::audio::Output::Silent);
    std::vector<std::string> played;
    // The listener notes each file that the engine reports, so the test needs no audible sound.
    engine::audio::setListener([&](engine::audio::Kind, const std::string& file, bool) { played.push_back(file); });
    Services services("id");
    for (const char* method : {"setZumiHeroMute", "playZumiHeroMelody", "pauseZumiHeroMelody", "resumeZumiHeroMelody",
                               "stopZumiHeroMelody"}) {
        std::vector<engine::host::Argument> arguments;
        if (std::string(method) == "setZumiHeroMute") arguments = {true};
        if (std::string(method) == "playZumiHeroMelody") arguments = {3};
        EXPECT_TRUE(services.serve({method, "", arguments})) << method;
    }
    // Of the five calls only the play one may start a file, and it is reported although the mute
    // was set before it.
    EXPECT_EQ(played, std::vector<std::string>{melodyFile(3)});
    EXPECT_EQ(melodyFile(5), "ZumiHero_Melody5.mp3");
    // The listener holds a reference to the local list, so it must be gone before the test
    // returns.
    engine::audio::setListener(nullptr);
    engine::audio::shutdown();
    engine::audio::setOutput(engine::audio::Output::Device);
}

TEST(MelodyPlayer, HoldsItsMelodyInTheBackgroundAndLeavesTheGamesPauseToTheGame) {
    engine::audio::setOutput(engine::audio::Output::Silent);
    MelodyPlayer player;
    // Tells only whether the player served the call; its effect is read from the player
    // afterwards.
    auto call = [&](const char* method, std::vector<engine::host::Argument> arguments = {}) {
        return player.serve({method, "", std::move(arguments)}).has_value();
    };
    EXPECT_TRUE(call("playZumiHeroMelody", {2}));
    EXPECT_TRUE(player.playing());
    player.enteredBackground();
    EXPECT_FALSE(player.playing());
    player.enteredForeground();
    EXPECT_TRUE(player.playing());

    // Paused by the game, minimised and restored: it waits for the game's resume.
    EXPECT_TRUE(call("pauseZumiHeroMelody"));
    // The game's pause must outlast the round trip: coming to the foreground undoes only the hold
    // that the background caused.
    player.enteredBackground();
    player.enteredForeground();
    EXPECT_FALSE(player.playing());
    EXPECT_TRUE(call("resumeZumiHeroMelody"));
    EXPECT_TRUE(player.playing());

    // The mute carries over to the next melody; a melody that does not exist changes nothing.
    EXPECT_TRUE(call("setZumiHeroMute", {true}));
    EXPECT_TRUE(call("playZumiHeroMelody", {4}));
    EXPECT_TRUE(player.muted());
    EXPECT_EQ(player.melody(), 4);
    // Melody 9 is served like any other call, but 4 stays the current one.
    EXPECT_TRUE(call("playZumiHeroMelody", {9}));
    EXPECT_EQ(player.melody(), 4);
    EXPECT_TRUE(call("stopZumiHeroMelody"));
    EXPECT_FALSE(player.playing());
    // The player answers only for its melodies; Services serves the same call in the first test.
    EXPECT_FALSE(call("vibrate"));
    engine::audio::shutdown();
    engine::audio::setOutput(engine::audio::Output::Device);
}

}  // namespace
}  // namespace host
