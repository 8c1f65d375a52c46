#include "common/DataDir.h"

#include <gtest/gtest.h>

#include "engine/TempDir.h"
#include "engine/storage/Files.h"

namespace host {
namespace {

using testing_support::TempDir;

TEST(DataDir, TheDeviceIdIsMadeOnceAndKept) {
    TempDir dir;
    std::string first;
    {
        DataDir saves;
        ASSERT_TRUE(saves.open(dir / "zumira")) << saves.error();
        first = saves.deviceId();
        EXPECT_EQ(first.size(), 32u);
    }
    DataDir again;
    ASSERT_TRUE(again.open(dir / "zumira"));
    EXPECT_EQ(again.deviceId(), first);
    EXPECT_NE(newDeviceId(), newDeviceId());
}

TEST(DataDir, ASecondGameOnTheSameSavesIsRefused) {
    TempDir dir;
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
    EXPECT_EQ(saves.error().find('\n'), std::string::npos);

    ASSERT_TRUE(engine::files::writeAtomic(dir / "device-id", "not an id!\n"));
    EXPECT_FALSE(saves.open(dir.path()));  // a damaged identifier is not silently replaced
}

}  // namespace
}  // namespace host
