// The desktop command as a player starts it: the window on a virtual display, and the ways it refuses to start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/TempDir.h"
#include "engine/storage/Files.h"
#include "support/Desktop.h"

namespace {

using testing_support::TempDir;

using support::bareEnvironment;
using support::Process;

TEST(Desktop, WhatStopsItFromStartingIsSaidInOneLine) {
    TempDir dir;
    ASSERT_TRUE(engine::files::writeAtomic(dir / "file", "x"));
    const std::vector<std::string> cases[] = {
        {"./zumira", "--size", "10x10", "--data", dir / "a"},
        {"./zumira", "--size", "wide", "--data", dir / "b"},
        {"./zumira", "--frobnicate", "--data", dir / "b"},
        {"./zumira", "--data", dir / "file/saves"},  // a folder that cannot be made
        {"./zumira", "--data", "/proc/zumira"},      //
        {"./zumira", "--data", dir / "c"},           // no display at all
    };
    for (const auto& argv : cases) {
        SCOPED_TRACE(argv[2]);
        Process game(argv, bareEnvironment());
        int code = game.wait(std::chrono::seconds(20));
        EXPECT_GT(code, 0);
        std::string text = game.errorText();
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
}

TEST(Desktop, ASignalSavesAndEndsTheGame) {
    if (!support::VirtualDisplay::available()) GTEST_SKIP() << "no virtual display here";
    support::VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "the virtual display did not start";

    TempDir dir;
    auto environment = bareEnvironment();
    environment.push_back("DISPLAY=" + display.name());
    // The display's own libraries (D-Bus, the GL driver that is loaded and unloaded) keep memory to the end,
    // where the leak checker cannot tell it from ours; the drive tests check the game's memory.
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    // A machine without a sound card is left to find that out as a player's would, with no stand-in device.
    const bool noSoundCard = ::access("/dev/snd", F_OK) != 0;
    if (noSoundCard) std::erase(environment, std::string("SDL_AUDIODRIVER=dummy"));
    {
        Process game({"./zumira", "--data", dir / "saves"}, environment);
        // Long enough for the loading scene to hand over to the home screen.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(std::chrono::seconds(20)), 0) << game.errorText();
        // The sound library once printed eight lines of its search for a card; the game says one.
        if (noSoundCard) {
            EXPECT_EQ(game.errorText(), "No sound device: the game plays silently\n");
        }
    }
    EXPECT_TRUE(engine::files::exists(dir / "saves/device-id"));
    EXPECT_TRUE(engine::files::exists(dir / "saves/settings.plist"));
    EXPECT_TRUE(engine::files::exists(dir / "saves/store.plist"));
}

}  // namespace
