// The cat's baked sheets hold every frame that its states and reactions play.
#include "pet/CatFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/storage/Files.h"
#include "engine/storage/Value.h"
#include "pet/AnimationHelper.h"

namespace {

TEST(CatFrames, EveryFrameTheCatPlaysIsInItsSheets) {
    // A missing variable fails the test, while a missing sheet further down only skips it.
    const char* root = std::getenv("ZUMIRA_ASSETS");
    ASSERT_NE(root, nullptr);
    engine::files::setAssetRoot(root);
    engine::files::setSearchPaths({"graph/hd"});

    std::vector<std::string> sheets;
    for (int i = 1; i <= 11; ++i) sheets.push_back("cat_animation" + std::to_string(i) + ".plist");
    sheets.push_back("HappyToHungry-0001-default.plist");

    // Names from all the sheets go into one set, so a run passes whichever sheet holds its frames,
    // even if they are spread over several.
    std::set<std::string> frames;
    for (const std::string& sheet : sheets) {
        std::string path = engine::files::fullPath(sheet);
        if (!engine::files::exists(path)) GTEST_SKIP() << "the cat's sheets are not baked: no " << sheet;
        auto plist = engine::parsePlist(engine::files::read(path).value_or(""));
        ASSERT_TRUE(plist) << sheet;
        for (const auto& [name, frame] : (*plist)["frames"].asMap()) frames.insert(name);
    }

    for (const FrameRun& run : catframes::all()) {
        // Frames count from 1, so the run's count is also the number of its last frame.
        for (unsigned i = 1; i <= run.count; ++i) {
            std::string name = AnimationHelper::frameName(run.prefix, i);
            EXPECT_TRUE(frames.count(name)) << name;
        }
    }
    // The still pictures are separate files under default_frames, so they are looked for on disk
    // and not in the set.
    for (const char* still : catframes::kStillPictures) {
        std::string name = std::string("default_frames/") + still;
        EXPECT_TRUE(engine::files::exists(engine::files::fullPath(name))) << name;
    }
    // The root and the search paths outlive the test, so they are cleared for whatever runs next
    // in the same process.
    engine::files::setSearchPaths({});
    engine::files::setAssetRoot("");
}

TEST(CatFrames, FramesAreNumberedWithThreeDigitsAfterThePrefix) {
    // The prefix brings its own zero: "lick0" and 75 padded to "075" make lick0075.png.
    EXPECT_EQ(AnimationHelper::frameName("lick0", 1), "lick0001.png");
    EXPECT_EQ(AnimationHelper::frameName("lick0", 75), "lick0075.png");
    EXPECT_EQ(AnimationHelper::frameName("34 front0", 19), "34 front0019.png");
}

}  // namespace
