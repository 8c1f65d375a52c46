#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"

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

TEST(Files, TheWritableDirAlwaysEndsWithASlash) {
    files::setWritableDir("/tmp/x");
    EXPECT_EQ(files::writableDir(), "/tmp/x/");
    files::setWritableDir("/tmp/x/");
    EXPECT_EQ(files::writableDir(), "/tmp/x/");
}

}  // namespace
}  // namespace engine
