#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "TempDir.h"
#include "support/ErrorLog.h"

namespace engine {
namespace {

using testing_support::TempDir;

TEST(Files, AnAssetIsFoundInTheFirstSearchPathThatHasIt) {
    TempDir root;
    std::filesystem::create_directories(root / "graph/hd");
    ASSERT_TRUE(files::writeAtomic(root / "graph/hd/cat.png", "hd"));
    ASSERT_TRUE(files::writeAtomic(root / "cat.png", "plain"));
    ASSERT_TRUE(files::writeAtomic(root / "dog.png", "plain"));
    files::setAssetRoot(root.path());
    files::setSearchPaths({"graph/hd"});
    EXPECT_EQ(files::fullPath("cat.png"), root / "graph/hd/cat.png");
    EXPECT_EQ(files::fullPath("dog.png"), root / "dog.png");
    EXPECT_EQ(files::fullPath("missing.png"), root / "missing.png");
    EXPECT_EQ(files::fullPath("/etc/hostname"), "/etc/hostname");
    EXPECT_EQ(files::read(files::fullPath("cat.png")), "hd");
    files::setSearchPaths({});
    files::setAssetRoot("");
}

TEST(Files, TheDensityFolderStandsInWhereItHasTheFile) {
    TempDir root;
    std::filesystem::create_directories(root / "graph/hd/1x/shop");
    std::filesystem::create_directories(root / "graph/hd/shop");
    ASSERT_TRUE(files::writeAtomic(root / "graph/hd/shop/bed.png", "dense"));
    ASSERT_TRUE(files::writeAtomic(root / "graph/hd/1x/shop/bed.png", "light"));
    ASSERT_TRUE(files::writeAtomic(root / "graph/hd/icon.png", "dense"));
    files::setAssetRoot(root.path());
    files::setSearchPaths({"graph/hd"});
    files::setDensityFolder("1x");
    EXPECT_EQ(files::fullPath("shop/bed.png"), root / "graph/hd/1x/shop/bed.png");
    EXPECT_EQ(files::fullPath("icon.png"), root / "graph/hd/icon.png");  // made at one density only
    files::setDensityFolder("");
    EXPECT_EQ(files::fullPath("shop/bed.png"), root / "graph/hd/shop/bed.png");
    files::setSearchPaths({});
    files::setAssetRoot("");
}

TEST(Files, AnAtomicWriteReplacesTheWholeFileAndLeavesNothingBeside) {
    TempDir dir;
    std::string path = dir / "pet.plist";
    ASSERT_TRUE(files::writeAtomic(path, std::string(100000, 'a')));
    ASSERT_TRUE(files::writeAtomic(path, "short"));
    EXPECT_EQ(files::read(path), "short");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(Files, AWriteOfTheBytesAFileHoldsLeavesItAsItIs) {
    TempDir dir;
    std::string path = dir / "settings.plist";
    auto inode = [&] {
        struct stat info;
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    ASSERT_TRUE(files::writeAtomic(path, "same"));
    const auto first = inode();
    EXPECT_TRUE(files::holds(path, "same"));
    ASSERT_TRUE(files::writeAtomic(path, "same"));
    EXPECT_EQ(inode(), first);
    // A file that only starts with the bytes, or is longer, is replaced.
    for (const char* bytes : {"sam", "same!", "sane"}) {
        EXPECT_FALSE(files::holds(path, bytes)) << bytes;
        ASSERT_TRUE(files::writeAtomic(path, bytes));
        EXPECT_EQ(files::read(path), bytes);
    }
    EXPECT_FALSE(files::holds(dir / "missing", ""));
}

TEST(Files, AFailedWriteReportsFalseAndKeepsTheOldFile) {
    if (::geteuid() == 0) {
        // Root writes into read-only folders; a missing folder fails for everyone.
        TempDir dir;
        EXPECT_FALSE(files::writeAtomic(dir / "no/such/folder/file", "x"));
        return;
    }
    TempDir dir;
    std::string path = dir / "settings.plist";
    ASSERT_TRUE(files::writeAtomic(path, "old"));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(files::writeAtomic(path, "new"));
    EXPECT_EQ(files::read(path), "old");
}

TEST(Files, MissingFilesReadAsNothing) {
    TempDir dir;
    EXPECT_FALSE(files::read(dir / "absent"));
    EXPECT_FALSE(files::exists(dir / "absent"));
    EXPECT_FALSE(files::exists(dir.path()));  // a folder is not a file
    EXPECT_FALSE(files::remove(dir / "absent"));
    ASSERT_TRUE(files::writeAtomic(dir / "present", ""));
    EXPECT_EQ(files::read(dir / "present"), "");
    EXPECT_TRUE(files::remove(dir / "present"));
    EXPECT_FALSE(files::exists(dir / "present"));
}

bool isThere(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Under a save's name, things that are not a file to read: each would have made the game wait for ever (a pipe
// waits for a writer) or lose what it holds at the next save. None is waited on; each is kept aside, logged,
// and the next save writes a new file.
TEST(Files, ASaveThatIsNoRegularFileIsKeptAsideWithoutWaiting) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& path) { ASSERT_TRUE(std::filesystem::create_directory(path)); }},
        {"a link to a pipe",
         [](const std::string& path) {
             ASSERT_EQ(::mkfifo((path + "-pipe").c_str(), 0644), 0);
             ASSERT_EQ(::symlink((path + "-pipe").c_str(), path.c_str()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir / "settings.plist";
        c.make(path);
        support::ErrorLog log;
        EXPECT_FALSE(files::read(path));
        EXPECT_FALSE(files::holds(path, ""));
        EXPECT_FALSE(files::writeAtomic(path, "new"));  // never replaced unread
        std::string bytes = "old";
        EXPECT_EQ(files::readSave(path, bytes), files::Found::Unreadable);
        EXPECT_EQ(bytes, "");
        EXPECT_FALSE(log.with("settings.plist").empty());
        EXPECT_TRUE(isThere(path + ".damaged"));
        ASSERT_TRUE(files::writeAtomic(path, "new"));
        EXPECT_EQ(files::read(path), "new");
    }
}

TEST(Files, ASaveIsReadOrFoundMissing) {
    TempDir dir;
    std::string bytes = "old";
    EXPECT_EQ(files::readSave(dir / "pet.plist", bytes), files::Found::Nothing);
    ASSERT_EQ(::symlink((dir / "gone").c_str(), (dir / "pet.plist").c_str()), 0);
    EXPECT_EQ(files::readSave(dir / "pet.plist", bytes), files::Found::Nothing);  // a link that leads nowhere
    ASSERT_TRUE(files::writeAtomic(dir / "pet.plist", "kitten"));
    EXPECT_FALSE(isThere(dir / "gone"));  // the link was replaced, not written through
    EXPECT_EQ(files::readSave(dir / "pet.plist", bytes), files::Found::Bytes);
    EXPECT_EQ(bytes, "kitten");
}

TEST(Files, ASaveThatCannotBeMovedAsideIsLeftAsItIs) {
    TempDir dir;
    const std::string path = dir / "pet.plist";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    // Something in the way of the name it would be kept under stands for a folder that allows no change.
    std::filesystem::create_directories(path + ".damaged/full");
    support::ErrorLog log;
    std::string bytes;
    EXPECT_EQ(files::readSave(path, bytes), files::Found::Unreadable);
    EXPECT_FALSE(files::writeAtomic(path, "a new kitten"));
    struct stat info;
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(log.with("pet.plist").size(), 3u);  // why it cannot be read, why it stays, the save it refused
}

// A save stopped between making its temporary file and renaming it into place (here by a file size limit, as a
// kill would) leaves the temporary file; the next start removes it, and nothing else that is in the folder.
TEST(Files, WhatAStoppedSaveLeftIsRemovedAndNothingElse) {
    TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit one{1, 1};
        ::setrlimit(RLIMIT_FSIZE, &one);
        files::writeAtomic(dir / "store.plist", "more than one byte");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            found.insert(entry.path().filename().string());
        return found;
    };
    ASSERT_EQ(names().size(), 1u);
    EXPECT_EQ(names().begin()->rfind("store.plist.", 0), 0u) << *names().begin();

    const std::set<std::string> others = {"notes.backup", "pet.plist.damaged", "pet.plist.Ab12Cd", "a.b.saving",
                                          "pet.plist.Ab1-Cd.saving"};
    for (const auto& name : others) ASSERT_TRUE(files::writeAtomic(dir / name, "mine"));
    std::filesystem::create_directory(dir / "folder.Ab12Cd.saving");
    files::removeTemporaries(dir.path());
    std::set<std::string> expected = others;
    expected.insert("folder.Ab12Cd.saving");
    EXPECT_EQ(names(), expected);
}

TEST(Files, TheWritableDirAlwaysEndsWithASlash) {
    files::setWritableDir("/tmp/x");
    EXPECT_EQ(files::writableDir(), "/tmp/x/");
    files::setWritableDir("/tmp/x/");
    EXPECT_EQ(files::writableDir(), "/tmp/x/");
}

}  // namespace
}  // namespace engine
