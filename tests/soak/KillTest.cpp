// The game is killed, hundreds of times, at random moments while it buys and saves: every purchase and every
// save of the kitten that had landed is still there at the next start, and no coin is paid for nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "SoakSaves.h"
#include "app/GameManager.h"
#include "pet/ZumiCat.h"
#include "shop/ShopCells.h"

namespace {

constexpr int kFishCan = 101, kPrice = 3;
constexpr int kCoins = 1000000;

// The kitten's level after the n-th save: it cycles, so that no save reaches a level the game would refuse.
int levelOf(long n) {
    return int(n % 40) + 2;
}

// Buys a fish can and saves the kitten, over and over, telling `out` after each one has landed.
[[noreturn]] void buyAndSaveUntilKilled(const std::string& dir, long saved, int out) {
    soak::openSaves(dir);
    engine::Ref<ZumiCat> cat = soak::loadKitten();
    GameManager* game = GameManager::getInstance();
    ::write(out, "ready\n", 6);
    for (long n = saved + 1;; ++n) {
        shopcells::payAndTake(kPrice, [](GameManager& owner) {
            owner.boughtFood.insert(kFishCan);
            owner.saveBoughtFood();
        });
        std::string line = "bought " + std::to_string(game->boughtFood.count(kFishCan)) + "\n";
        ::write(out, line.data(), line.size());
        cat->setLevel(levelOf(n));
        cat->setXP(float(levelOf(n)));
        if (cat->synchronize(cat->serialize())) {
            line = "saved " + std::to_string(n) + "\n";
            ::write(out, line.data(), line.size());
        }
    }
}

struct Told {
    bool ready = false;
    long bought = -1, saved = -1;  // the last that landed; -1 when none did
};

// Reads from `in` until `lines` whole lines have come, or the writer is gone; `text` keeps everything read.
void readLines(int in, int lines, std::string& text) {
    for (char c; lines > 0 && ::read(in, &c, 1) == 1;) {
        text += c;
        lines -= c == '\n';
    }
}

Told readAll(int in, std::string text) {
    char buffer[4096];
    for (ssize_t got; (got = ::read(in, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(got));
    Told told;
    std::istringstream lines(text);
    for (std::string word; lines >> word;) {
        if (word == "ready") told.ready = true;
        if (word == "bought") lines >> told.bought;
        if (word == "saved") lines >> told.saved;
    }
    return told;
}

TEST(Kills, FiveHundredKillsWhileBuyingAndSavingLoseNothingThatHadLanded) {
    testing_support::TempDir dir;
    soak::openSaves(dir.path());
    {
        engine::Ref<ZumiCat> cat = soak::loadKitten();
        cat->setName("Mochi");
        cat->removeStateWithTag(kPetStateInit);
        cat->setLevel(levelOf(0));
        cat->setXP(float(levelOf(0)));
        ASSERT_TRUE(cat->synchronize(cat->serialize()));
        GameManager::getInstance()->money = kCoins;
        ASSERT_TRUE(GameManager::getInstance()->saveMoneyToFile());
        cat->removeFromParent();
    }
    std::mt19937 random(12);
    long saved = 0, bought = 0, landedSaves = 0;
    for (int kill = 0; kill < 500; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            buyAndSaveUntilKilled(dir.path(), saved, pipe[1]);
        }
        ::close(pipe[1]);
        // Mostly while it buys and saves, after a few of its steps have landed, however fast the disk syncs; one time
        // in ten while it is still starting.
        std::string heard;
        if (random() % 10) readLines(pipe[0], 1 + int(random() % 7), heard);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        const Told told = readAll(pipe[0], std::move(heard));
        ::close(pipe[0]);

        soak::openSaves(dir.path());
        GameManager* game = GameManager::getInstance();
        const long cans = long(game->boughtFood.count(kFishCan));
        const long lastBought = told.bought >= 0 ? told.bought : bought;
        EXPECT_TRUE(cans == lastBought || cans == lastBought + 1) << cans << " cans after " << lastBought;
        EXPECT_EQ(game->money, kCoins - kPrice * cans) << "every coin paid bought a can";
        engine::Ref<ZumiCat> cat = soak::loadKitten();
        const long lastSaved = told.saved >= 0 ? told.saved : saved;
        const int level = cat->getLevel();
        EXPECT_TRUE(level == levelOf(lastSaved) || level == levelOf(lastSaved + 1))
            << "level " << level << " after save " << lastSaved;
        EXPECT_EQ(cat->getName(), "Mochi");
        cat->removeFromParent();
        if (testing::Test::HasFailure()) return;
        bought = cans;
        saved = level == levelOf(lastSaved) ? lastSaved : lastSaved + 1;
        landedSaves += told.saved >= 0;
    }
    std::printf("500 kills: %ld cans bought, %ld kills with a save of the kitten landed before them\n", bought,
                landedSaves);
    // The kills must have come in the middle of the work, not only before it.
    EXPECT_GT(bought, 500);
    EXPECT_GT(landedSaves, 100);
}

}  // namespace
