/*
 * Checks how indices into a fixed colour table become a hue and a brightness offset for fur and
 * for eyes, whether the indices are passed in or read from the store.
 */
#include "pet/PetColors.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace {

TEST(PetColors, TheTwelveChoicesAndTheirSwatches) {
    ASSERT_EQ(petColorsCount, 12);
    EXPECT_EQ(petColors[0].normalFrame, "colors0001.png");
    EXPECT_EQ(petColors[0].selectedFrame, "colors0013.png");
    EXPECT_EQ(petColors[11].normalFrame, "colors0012.png");
    EXPECT_EQ(petColors[11].selectedFrame, "colors0024.png");
    EXPECT_EQ(CatColors::fromIndices(0, 0), (CatColors{0, -80, 0, -80}));
    // The fur pair comes first, hue then brightness: index 3 gives 42 and 0, index 7 gives the
    // eyes 0 and -50.
    EXPECT_EQ(CatColors::fromIndices(3, 7), (CatColors{42, 0, 0, -50}));
}

TEST(PetColors, AStoredChoiceOutsideTheTableIsTheFirstColour) {
    std::string dir = (std::filesystem::temp_directory_path() / "zumira-colors-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    engine::files::setWritableDir(dir);
    engine::store::reload();
    EXPECT_EQ(CatColors::stored(), CatColors::fromIndices(0, 0));  // nothing chosen yet
    // -1 and 12 lie just outside 0 to 11. The fur falls back to entry 0 while the valid eye index
    // 2 still gives 212 and 0.
    for (int odd : {-1, 12, 1000000, INT32_MIN}) {
        SCOPED_TRACE(odd);
        engine::store::setInt(kFurColorIndexKey, odd);
        engine::store::setInt(kEyesColorIndexKey, 2);
        EXPECT_EQ(CatColors::stored(), (CatColors{0, -80, 212, 0}));
    }
    engine::store::setString(kFurColorIndexKey, "green");
    EXPECT_EQ(CatColors::stored().furHue, 0);
    std::filesystem::remove_all(dir);
}

TEST(PetColors, TimeOfDayOffsetsAddToTheChosenBrightness) {
    // Fur 0 - 30 = -30, eyes -80 + 20 = -60; the hues stay.
    CatColors c = CatColors::fromIndices(1, 0).brightened(-30, 20);
    EXPECT_EQ(c, (CatColors{141, -30, 0, -60}));
}

}  // namespace
