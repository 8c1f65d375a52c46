// Going from the home to every other screen and back, over and over, leaves the live objects, the texture
// bytes and the resident memory where the first round left them, and a minigame takes all its pictures with it.
// ZUMIRA_TRIPS sets how many trips (24 here).
#include <gtest/gtest.h>
#include <malloc.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/Date.h"
#include "app/GameApplication.h"
#include "engine/TempDir.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "headless/Drive.h"
#include "headless/RandomPlayer.h"
#include "pet/Pet.h"

// After many changes of scene the leak checker's tracer crashes reading the thread-local storage that the GL
// libraries leave behind, as it does on a JVM's threads; this program, which only makes those changes, is left
// out of the leak check. It counts what stays alive itself, and every other program checks the game for leaks.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace {

struct Trip {
    const char* name;
    std::vector<const char*> there;  // taps from the home screen
    std::vector<const char*> back;   // taps home again; the back key when none
    bool game = false;               // a minigame, which frees all of its pictures when it goes
};

const Trip kTrips[] = {
    {"whack", {"actions.png", "games0001.png", "whack.png"}, {}, true},
    {"fish", {"actions.png", "games0001.png", "fish.png"}, {}, true},
    {"hero", {"actions.png", "games0001.png", "hero.png"}, {}, true},
    {"climb", {"actions.png", "games0001.png", "climb.png"}, {}, true},
    {"fall", {"actions.png", "games0001.png", "fall.png"}, {}, true},
    {"words", {"actions.png", "games0001.png", "hang.png"}, {}, true},
    {"piano", {"actions.png", "games0001.png", "piano.png"}, {}, true},
    {"clock", {"actions.png", "games0001.png", "watch.png"}, {}},
    {"achievements", {"actions.png", "levels.png"}, {}},
    {"shop", {"shop.png"}, {}},
    {"garden", {"place.png", "garden.png"}, {"place.png", "home.png"}},
    {"town", {"place.png", "town.png"}, {"place.png", "home.png"}},
};

long residentKilobytes() {
    // What the allocator has freed but still holds is handed back first, so that only what is in use counts.
    ::malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class Trips : public ::testing::Test {
protected:
    bool run(const std::string& line) {
        const bool ok = drive.runLine(line);
        EXPECT_TRUE(ok) << line << ": " << drive.error();
        return ok;
    }
    bool atHome() const { return host::RandomPlayer::sceneName() == "MainScreen"; }
    // Closes the achievements' and other messages that come up on the way.
    void dismissMessages() {
        for (int i = 0; i < 5; ++i) {
            auto ok = drive.find("small_okbutton.png");
            if (!ok || ok->node->displayedOpacity() == 0) return;
            run("tap " + std::to_string(ok->world.center().x) + " " + std::to_string(ok->world.center().y));
            run("wait 1");
        }
    }
    void tapAll(const std::vector<const char*>& names) {
        for (const char* name : names) {
            dismissMessages();
            ASSERT_TRUE(run("tap \"" + std::string(name) + "\""));
            ASSERT_TRUE(run("wait 1"));
        }
    }

    testing_support::TempDir dir;
    host::Drive drive{[](const nlohmann::ordered_json&) {}};
};

TEST_F(Trips, GoingEverywhereAndBackLeavesMemoryFlat) {
    const char* count = std::getenv("ZUMIRA_TRIPS");
    const int trips = count ? std::atoi(count) : 24;
    const int round = int(std::size(kTrips));
    host::DriveOptions options{.size = {320, 568}, .level = 55, .coins = 900000};
    options.dataDir = dir / "saves";
    if (const char* assets = std::getenv("ZUMIRA_ASSETS")) options.assets = assets;
    options.at = 1780315200 + 10 * 3600;  // 2026-06-01 at ten in the morning: awake, fed and playful
    ASSERT_TRUE(drive.start(options)) << drive.error();
    ASSERT_TRUE(run("wait 6"));

    struct Figures {
        long objects, textureBytes, residentKb;
    };
    std::vector<Figures> rounds;
    std::printf("at home before:  %ld live objects, %ld texture bytes, %ld kB resident\n",
                long(engine::Object::liveObjects()), long(engine::textures::bytes()), residentKilobytes());
    for (int trip = 0; trip < trips; ++trip) {
        const Trip& t = kTrips[trip % round];
        SCOPED_TRACE(testing::Message() << "trip " << trip << " to " << t.name);
        // A kitten left alone for minutes at home grows sleepy and falls asleep, and a sleeping one opens no
        // menu: the player keeps it company between the trips. Every game tires it, and one with no
        // playfulness left opens none: it is livened up short of full, which would pay an achievement.
        Pet* pet = GameApplication::sharedInstance()->getPet();
        pet->setLastTouchDate(Date());
        if (pet->getPlayful() < 50) pet->setPlayful(99);
        const std::size_t textureBytes = engine::textures::bytes();
        tapAll(t.there);
        ASSERT_TRUE(run("wait 2"));
        EXPECT_TRUE(!atHome() || !t.back.empty()) << "never left home";
        tapAll(t.back);
        // A game shows what it has to say first; the next back goes home.
        for (int i = 0; i < 3 && !atHome(); ++i) ASSERT_TRUE(run("back") && run("wait 2"));
        ASSERT_TRUE(atHome());
        ASSERT_TRUE(run("wait 2"));
        dismissMessages();
        if (t.game) {
            // What stays is the renderer's own: a white pixel made on first use.
            EXPECT_LE(engine::textures::bytes(), textureBytes + 64) << "pictures left behind";
        }
        if ((trip + 1) % round == 0) {
            rounds.push_back(
                {long(engine::Object::liveObjects()), long(engine::textures::bytes()), residentKilobytes()});
            std::printf("after %3d trips: %ld live objects, %ld texture bytes, %ld kB resident\n", trip + 1,
                        rounds.back().objects, rounds.back().textureBytes, rounds.back().residentKb);
        }
    }
    ASSERT_GE(rounds.size(), 2u);
    for (std::size_t i = 1; i < rounds.size(); ++i) {
        EXPECT_LE(rounds[i].objects, rounds[0].objects + 50) << "round " << i;
        EXPECT_LE(rounds[i].textureBytes, rounds[0].textureBytes) << "round " << i;
        // Resident memory moves with the allocator's and the GL driver's caches; it must not climb with the trips.
        EXPECT_LE(rounds[i].residentKb, rounds[0].residentKb + 64 * 1024) << "round " << i;
    }
}

}  // namespace
