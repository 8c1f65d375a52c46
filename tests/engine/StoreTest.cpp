/*
 * Exercises the saved key-value store against real files. The store is reached through free
 * functions and is therefore state shared by the whole process, so the fixture points the file
 * layer at a new temporary folder and then reloads before each test body runs. Inside a test,
 * another reload stands for a restart: it drops what is in memory and reads back what a flush left
 * on disk.
 */
#include "engine/storage/Store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDir.h"
#include "engine/storage/Value.h"

namespace engine {
namespace {

using testing_support::TempDir;

class Store : public ::testing::Test {
protected:
    void SetUp() override {
        files::setWritableDir(dir.path());
        store::reload();
    }
    // Gives the file's modification time in nanoseconds, or -1 when stat fails, which the tests
    // read as "not written yet". The seconds are widened to 64 bits before the multiplication: 2 s
    // and 5 ns give 2000000005.
    std::int64_t modified() {
        struct stat info;
        if (::stat(file().c_str(), &info) != 0) return -1;
        return std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    }
    std::string file() { return dir / "store.plist"; }
    TempDir dir;
};

TEST_F(Store, ValuesSurviveARestartOnlyOnceFlushed) {
    store::setBool("MainScreenDressedCatShown", true);
    store::setInt("money", 1250);
    store::setFloat("blinkState", 0.25f);
    store::setString("boughtFoodString", "1,2 & <3>");
    store::reload();  // a kill before any flush
    EXPECT_FALSE(store::has("money"));

    store::setBool("MainScreenDressedCatShown", true);
    store::setInt("money", 1250);
    // Unlike 0.25, 0.1 has no exact binary form, so the exact comparison after the reload needs
    // the file to carry enough digits to give back the same float.
    store::setFloat("blinkState", 0.1f);
    store::setString("boughtFoodString", "1,2 & <3>");
    ASSERT_TRUE(store::flush());
    store::reload();
    EXPECT_TRUE(store::getBool("MainScreenDressedCatShown"));
    EXPECT_EQ(store::getInt("money"), 1250);
    EXPECT_EQ(store::getFloat("blinkState"), 0.1f);
    EXPECT_EQ(store::getString("boughtFoodString"), "1,2 & <3>");
    EXPECT_EQ(store::getInt("WhackSCORE", 7), 7);

    store::erase("money");
    ASSERT_TRUE(store::flush());
    store::reload();
    EXPECT_FALSE(store::has("money"));
    EXPECT_TRUE(store::has("blinkState"));
}

TEST_F(Store, AFlushWritesOnlyWhenSomethingChanged) {
    EXPECT_TRUE(store::flush());
    EXPECT_EQ(modified(), -1);  // nothing to write yet
    store::setInt("Level", 3);
    ASSERT_TRUE(store::flush());
    std::int64_t first = modified();
    ASSERT_NE(first, -1);
    ::sleep(0), ::usleep(20000);
    store::setInt("Level", 3);  // the same value again
    // Without the 20 ms pause above, a needless rewrite could get the same timestamp and go
    // unnoticed.
    ASSERT_TRUE(store::flush());
    EXPECT_EQ(modified(), first);
}

TEST_F(Store, ADamagedStoreStartsEmptyAndIsKeptAside) {
    // The text stops after a key, with no value and no closing tags, so it cannot be parsed.
    ASSERT_TRUE(files::writeAtomic(file(), "<plist><dict><key>money</key>"));
    store::reload();
    EXPECT_FALSE(store::has("money"));
    EXPECT_EQ(files::read(file() + ".damaged"), "<plist><dict><key>money</key>");
    store::setInt("money", 5);
    ASSERT_TRUE(store::flush());
    store::reload();
    EXPECT_EQ(store::getInt("money"), 5);

    // A pipe in its place is not waited on: the store starts empty and the pipe is kept aside.
    ASSERT_TRUE(files::remove(file()));
    ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    store::reload();
    EXPECT_FALSE(store::has("money"));
    struct stat info;
    // lstat looks at the entry without opening it. The damaged text from the first half was kept
    // under this same name, so the pipe has to take its place.
    ASSERT_EQ(::lstat((file() + ".damaged").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    store::setInt("money", 6);
    ASSERT_TRUE(store::flush());
    store::reload();
    EXPECT_EQ(store::getInt("money"), 6);
}

TEST_F(Store, TheFileIsAPropertyListDictionary) {
    store::setInt("a", 1);
    store::setString("b", "x");
    ASSERT_TRUE(store::flush());
    auto parsed = parsePlist(files::read(file()).value_or(""));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, Value(ValueMap{{"a", 1}, {"b", "x"}}));
}

TEST_F(Store, AFailedFlushIsReportedAndRetriedLater) {
    store::setInt("money", 9);
    files::setWritableDir(dir / "gone");  // a new, missing folder: a fresh, empty store there
    store::setInt("money", 9);
    EXPECT_FALSE(store::flush());
    std::filesystem::create_directory(dir / "gone");
    // Nothing is set between the two flushes, so this one writes the 9 only if the failed flush
    // left the change pending.
    EXPECT_TRUE(store::flush());
    store::reload();
    EXPECT_EQ(store::getInt("money"), 9);
}

}  // namespace
}  // namespace engine
