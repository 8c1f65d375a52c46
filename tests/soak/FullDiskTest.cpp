// The game saves onto a full disk or into a folder it may not write: each failure is logged by name, and the
// saves that were there stay whole, byte for byte, with no stray temporary file beside them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/GameApplication.h"
#include "engine/TempDir.h"
#include "headless/Drive.h"
#include "pet/Pet.h"

namespace {

using Files = std::map<std::string, std::string>;

Files filesIn(const std::string& dir) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

// Plays the game in a child process, puts `limit` on it once it has started (or, `limitFirst`, before), and
// hands back what it logged. A new start writes a grown kitten first.
std::string playInChild(const std::string& saves, const std::function<void()>& limit,
                        const std::vector<std::string>& script, bool grown = false, bool limitFirst = false) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const int out = pipe[1];
        host::DriveOptions options{.size = {320, 568}};
        options.dataDir = saves;
        if (grown) options.level = 20, options.coins = 5000;
        if (const char* assets = std::getenv("ZUMIRA_ASSETS")) options.assets = assets;
        options.at = 1780315200;  // 2026-06-01, a Monday
        options.log = [out](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Error) return;
            std::string text = std::string(line) + "\n";
            (void)!::write(out, text.data(), text.size());
        };
        host::Drive drive([](const nlohmann::ordered_json&) {});
        auto limited = [&] {
            try {
                limit();
            } catch (...) {
                std::_Exit(4);
            }
        };
        if (limitFirst) limited();
        if (!drive.start(options)) {
            std::string why = "the game did not start: " + drive.error() + "\n";
            (void)!::write(out, why.data(), why.size());
            std::_Exit(2);
        }
        // The disk fills up, or the folder turns read-only, while the game is running.
        if (!limitFirst) limited();
        for (const std::string& line : script) {
            // The kitten has changed since its last save, so that going to the background has something to write.
            GameApplication* app = GameApplication::sharedInstance();
            if (line == "background" && app && app->getPet())
                app->getPet()->setPlayful(app->getPet()->getPlayful() / 2);
            if (!drive.runLine(line)) std::_Exit(3);
        }
        // Which kitten played: the saved one, or a new one.
        if (Pet* pet = GameApplication::sharedInstance() ? GameApplication::sharedInstance()->getPet() : nullptr) {
            std::string played = "played level " + std::to_string(pet->getLevel()) + "\n";
            (void)!::write(out, played.data(), played.size());
        }
        std::_Exit(0);
    }
    ::close(pipe[1]);
    std::string logged;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) logged.append(buffer, std::size_t(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) logged += "the child failed: " + std::to_string(status) + "\n";
    return logged;
}

// A while of play that changes everything the game keeps, and then the background, where everything is saved.
const std::vector<std::string> kChangeAndSave = {"wait 3",     "skip 7200",  "wait 2", "tap 160 120", "wait 1",
                                                 "background", "foreground", "wait 1", "background"};

class Unwritable : public ::testing::Test {
protected:
    void SetUp() override {
        saves = dir / "saves";
        std::filesystem::create_directories(saves);
        // A grown kitten, saved once as it should be.
        std::string logged = playInChild(
            saves, [] {}, {"wait 3", "background"}, true);
        ASSERT_EQ(logged, "played level 20\n");
        before = filesIn(saves);
        ASSERT_TRUE(before.count("store.plist") && before.count("pet.plist"));
    }
    void expectOldSavesWhole(const std::string& logged) {
        EXPECT_NE(logged.find("Cannot"), std::string::npos) << "nothing was logged";
        EXPECT_NE(logged.find("store.plist"), std::string::npos) << logged;
        const Files after = filesIn(saves);
        for (const auto& [name, bytes] : before) {
            ASSERT_TRUE(after.count(name)) << name << " is gone";
            EXPECT_EQ(after.at(name), bytes) << name << " changed";
        }
        for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name)) << name << " was left behind";
    }

    // Makes the saves folder read-only to the game.
    std::function<void()> readOnly() const {
        return [root = dir.path(), folder = saves] {
            using std::filesystem::perms;
            // The administrator may write anywhere; the game runs as an ordinary user here, as it would.
            if (::geteuid() == 0) {
                constexpr uid_t kNobody = 65534;
                std::filesystem::permissions(root, perms::owner_all | perms::others_exec);
                if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                    std::_Exit(5);
            }
            std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
        };
    }
    void writable() {
        if (::geteuid() == 0) (void)!::chown(saves.c_str(), 0, 0);
        std::filesystem::permissions(saves, std::filesystem::perms::owner_all);
    }

    testing_support::TempDir dir;
    std::string saves;
    Files before;
};

TEST_F(Unwritable, AFullDiskIsLoggedAndLeavesTheOldSavesWhole) {
    // No file may grow past its first byte, as on a disk with no room left.
    std::string logged = playInChild(
        saves,
        [] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit none{1, 1};
            ::setrlimit(RLIMIT_FSIZE, &none);
        },
        kChangeAndSave);
    expectOldSavesWhole(logged);
}

TEST_F(Unwritable, AReadOnlyFolderIsLoggedAndLeavesTheOldSavesWhole) {
    std::string logged = playInChild(saves, readOnly(), kChangeAndSave);
    writable();
    expectOldSavesWhole(logged);
}

TEST_F(Unwritable, AFolderReadOnlyFromTheStartPlaysTheSavedKittenAndKeepsItsSavesWhole) {
    std::string logged = playInChild(saves, readOnly(), kChangeAndSave, false, true);
    writable();
    EXPECT_NE(logged.find("the game plays, but keeps nothing"), std::string::npos) << logged;
    EXPECT_NE(logged.find("played level 20"), std::string::npos) << logged;
    expectOldSavesWhole(logged);
}

// A kitten that the game may not read is never written over: it is kept aside, logged, and a new one plays.
TEST_F(Unwritable, AKittenThatCannotBeReadIsKeptAsideNotReplaced) {
    std::string logged = playInChild(
        saves,
        [root = dir.path(), folder = saves] {
            using std::filesystem::perms;
            std::filesystem::permissions(folder + "/pet.plist", perms::none);
            // The administrator may read anything; the game runs as an ordinary user here, as it would.
            if (::geteuid() == 0) {
                constexpr uid_t kNobody = 65534;
                std::filesystem::permissions(root, perms::owner_all | perms::others_exec);
                if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                    std::_Exit(5);
            }
        },
        kChangeAndSave, false, true);
    writable();
    EXPECT_NE(logged.find("pet.plist"), std::string::npos) << logged;
    EXPECT_NE(logged.find("played level 1\n"), std::string::npos) << logged;
    std::filesystem::permissions(saves + "/pet.plist.damaged", std::filesystem::perms::owner_read);
    const Files after = filesIn(saves);
    ASSERT_TRUE(after.count("pet.plist.damaged")) << logged;
    EXPECT_EQ(after.at("pet.plist.damaged"), before.at("pet.plist"));
}

}  // namespace
