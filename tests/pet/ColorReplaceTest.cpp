#include <gtest/gtest.h>

#include "pet/Texture2DColoredExtension.h"

namespace {

using Ext = Texture2DColoredExtension;

// A picture of one colour with one pixel of another at (x, y).
std::vector<std::uint8_t> picture(int w, int h, int bpp, std::vector<std::uint8_t> fill, int x, int y,
                                  std::vector<std::uint8_t> spot) {
    std::vector<std::uint8_t> data;
    for (int i = 0; i < w * h; ++i) {
        bool here = i == y * w + x;
        for (int c = 0; c < bpp; ++c) data.push_back(here ? spot[std::size_t(c)] : fill[std::size_t(c)]);
    }
    return data;
}

std::vector<std::uint8_t> at(const std::vector<std::uint8_t>& data, int w, int bpp, int x, int y) {
    auto first = data.begin() + (y * w + x) * bpp;
    return {first, first + bpp};
}

TEST(ColorReplace, AKeyColourAndTwoPixelsAroundItTakeTheNewHue) {
    const std::vector<ColorRGB> green = {{0, 255, 0}};
    for (auto [format, bpp] : {std::pair{Ext::kRGBA8888, 4}, std::pair{Ext::kRGB888, 3}}) {
        SCOPED_TRACE(bpp);
        std::vector<std::uint8_t> orange = {200, 100, 50, 255}, green8 = {10, 245, 10, 255};
        auto data = picture(7, 7, bpp, orange, 3, 3, green8);
        ASSERT_TRUE(Ext::replaceColors(data.data(), data.size(), 7, 7, green, 0.5f, format));
        // The key pixel turns cyan with its own saturation and brightness.
        EXPECT_EQ(at(data, 7, bpp, 3, 3)[0], 10);
        EXPECT_EQ(at(data, 7, bpp, 3, 3)[1], 245);
        EXPECT_EQ(at(data, 7, bpp, 3, 3)[2], 245);
        // Two pixels away the orange turns to its opposite hue; three away it stays.
        EXPECT_EQ(at(data, 7, bpp, 1, 5)[0], 50);
        EXPECT_EQ(at(data, 7, bpp, 1, 5)[1], 200);
        EXPECT_EQ(at(data, 7, bpp, 1, 5)[2], 200);
        EXPECT_EQ(at(data, 7, bpp, 0, 3)[0], 200);
        EXPECT_EQ(at(data, 7, bpp, 6, 6)[2], 50);
        if (bpp == 4) {
            EXPECT_EQ(at(data, 7, bpp, 3, 3)[3], 255);  // alpha untouched
        }
    }
}

TEST(ColorReplace, TheSixteenBitFormatKeepsItsAlphaNibble) {
    // Red 0, green 15, blue 0, alpha 9: the key green within the nibbles' precision.
    std::vector<std::uint8_t> data = {0x0F, 0x09};
    ASSERT_TRUE(Ext::replaceColors(data.data(), data.size(), 1, 1, {{0, 255, 0}}, 2.0f / 3, Ext::kRGBA4444));
    EXPECT_EQ(data[0], 0x00);  // blue: no red, no green
    EXPECT_EQ(data[1], 0xF9);
}

TEST(ColorReplace, TooLittleDataOrNoneIsRefused) {
    std::vector<std::uint8_t> data(10);
    EXPECT_FALSE(Ext::replaceColors(data.data(), data.size(), 2, 2, {{0, 255, 0}}, 0, Ext::kRGBA8888));
    EXPECT_FALSE(Ext::replaceColors(nullptr, 0, 2, 2, {{0, 255, 0}}, 0, Ext::kRGB888));
    EXPECT_FALSE(Ext::replaceColors(data.data(), data.size(), -1, 2, {{0, 255, 0}}, 0, Ext::kRGB888));
    EXPECT_EQ(Ext::textureWithReplacedColors({}, {{0, 255, 0}}, 0), nullptr);
}

}  // namespace
