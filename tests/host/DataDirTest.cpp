/*
 * Opens save folders through DataDir in temporary directories and checks what open leaves on disk
 * or gives as its error. One DataDir holds a folder at a time, so a test that opens a folder again
 * lets the first object go out of scope, unless the refusal is its point. Whatever a test plants
 * goes in before open, since open is the step that takes the lock, reads or makes the identifier
 * and clears leftovers.
 */
#include "common/DataDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/TempDir.h"
#include "engine/storage/Files.h"
#include "support/ErrorLog.h"

namespace host {
namespace {

using testing_support::TempDir;

TEST(DataDir, TheDeviceIdIsMadeOnceAndKept) {
    TempDir dir;
    std::string first;
    {
        // Destroyed at the end of this block, which frees the folder; still alive, it would have
        // the second open refused.
        DataDir saves;
        ASSERT_TRUE(saves.open(dir / "zumira")) << saves.error();
        first = saves.deviceId();
        EXPECT_EQ(first.size(), 32u);
    }
    DataDir again;
    ASSERT_TRUE(again.open(dir / "zumira"));
    EXPECT_EQ(again.deviceId(), first);
    // Two fresh identifiers differ, so the match above comes from the stored file.
    EXPECT_NE(newDeviceId(), newDeviceId());
}

TEST(DataDir, ASecondGameOnTheSameSavesIsRefused) {
    TempDir dir;
    // Both objects live in one process, so the lock must tell two holders apart even there.
    DataDir first, second;
    ASSERT_TRUE(first.open(dir.path()));
    EXPECT_FALSE(second.open(dir.path()));
    EXPECT_NE(second.error().find("already running"), std::string::npos) << second.error();
}

TEST(DataDir, AFolderThatCannotBeUsedSaysWhy) {
    TempDir dir;
    ASSERT_TRUE(engine::files::writeAtomic(dir / "file", "x"));
    DataDir saves;
    EXPECT_FALSE(saves.open(dir / "file/zumira"));  // below a file: no folder can be made
    EXPECT_FALSE(saves.error().empty());
    // The desktop command says why it cannot start in one line, so the reason may hold no line
    // break.
    EXPECT_EQ(saves.error().find('\n'), std::string::npos);
}

TEST(DataDir, TheLockHoldsWhenItsFileIsDeletedAndFollowsNoLink) {
    TempDir dir, elsewhere;
    DataDir first;
    ASSERT_TRUE(first.open(dir.path()));
    std::filesystem::remove(dir / ".lock");
    DataDir second;
    EXPECT_FALSE(second.open(dir.path()));
    EXPECT_NE(second.error().find("already running"), std::string::npos) << second.error();

    // A lock file that is a link to a place outside the folder: nothing is made there.
    TempDir other;
    ASSERT_EQ(::symlink((elsewhere / "made").c_str(), (other / ".lock").c_str()), 0);
    DataDir third;
    ASSERT_TRUE(third.open(other.path())) << third.error();
    // lstat looks at the name itself and follows no link; a non-zero result means nothing was made
    // there.
    struct stat info;
    EXPECT_NE(::lstat((elsewhere / "made").c_str(), &info), 0);
}

// A device identifier that cannot be used: the game still starts, with a new one, and keeps the old file aside.
TEST(DataDir, ADamagedDeviceIdIsKeptAsideAndReplaced) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"empty", [](const std::string& path) { ASSERT_TRUE(engine::files::writeAtomic(path, "")); }},
        {"no identifier",
         [](const std::string& path) { ASSERT_TRUE(engine::files::writeAtomic(path, "not an id!\n")); }},
        {"a folder", [](const std::string& path) { ASSERT_TRUE(std::filesystem::create_directory(path)); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir / "device-id");
        support::ErrorLog log;
        DataDir saves;
        ASSERT_TRUE(saves.open(dir.path())) << saves.error();
        EXPECT_EQ(saves.deviceId().size(), 32u);
        EXPECT_TRUE(engine::files::exists(dir / "device-id"));
        EXPECT_EQ(engine::files::read(dir / "device-id"), saves.deviceId() + "\n");
        struct stat info;
        // lstat asks only for the name, so it serves a file, a folder and a pipe alike, and opens
        // none of them.
        EXPECT_EQ(::lstat((dir / "device-id.damaged").c_str(), &info), 0);
        EXPECT_EQ(log.with("read as their defaults").size(), 1u);
    }
}

TEST(DataDir, AStartRemovesWhatAStoppedSaveLeft) {
    TempDir dir;
    ASSERT_TRUE(engine::files::writeAtomic(dir / "store.plist.Ab12Cd.saving", "half a store"));
    DataDir saves;
    ASSERT_TRUE(saves.open(dir.path()));
    EXPECT_FALSE(engine::files::exists(dir / "store.plist.Ab12Cd.saving"));
}

}  // namespace
}  // namespace host
