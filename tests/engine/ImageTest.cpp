/*
 * Round-trips small in-memory pictures through the PNG, JPEG and PVR code and compares size,
 * density and pixels with what went in. It then hands damaged bytes to the decoders, which must
 * answer with an empty picture, and checks the bounds of hand-inked pictures. Pixels are four
 * bytes each, premultiplied, so the test pictures keep colour at or below alpha unless a test
 * wants straight alpha. The tests use no fixture and share no state.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include "GLTest.h"
#include "SheetWriter.h"

namespace engine {
namespace {

using testing_support::pvrCcz;
using testing_support::PvrHeader;
using testing_support::solid;

// Alpha rises from left to right and red also from top to bottom. Both sides must be at least 2,
// since the divisors are width - 1 and height - 1.
Image gradient(int width, int height) {
    Image image{width, height, 1, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // At 16 columns the step is 255 / 15 = 17, so alpha runs 0, 17, 34 up to 255 and
            // covers both clear and opaque pixels.
            std::uint8_t a = std::uint8_t(x * 255 / (width - 1));
            std::uint8_t c = std::uint8_t(y * 255 / (height - 1));
            // premultiplied: no channel above alpha
            image.pixels.insert(image.pixels.end(), {std::uint8_t(c * a / 255), 0, std::uint8_t(a / 2), a});
        }
    return image;
}

TEST(Images, APngCarriesItsDensityAndItsPremultipliedPixels) {
    for (float density : {1.f, 2.f, 1.5f, 3.f}) {
        Image picture = gradient(16, 8);
        picture.density = density;
        Image back = images::decode(images::encodePng(picture));
        // The size is asserted, not just expected: the loop below indexes the original by the
        // decoded picture's length.
        ASSERT_EQ(back.width, 16);
        ASSERT_EQ(back.height, 8);
        EXPECT_FLOAT_EQ(back.density, density);
        // Straight alpha in the file loses a little precision where alpha is small.
        for (std::size_t i = 0; i < back.pixels.size(); ++i)
            ASSERT_NEAR(back.pixels[i], picture.pixels[i], 1) << "byte " << i;
    }
}

TEST(Images, APngWithoutDensityOrInAnotherUnitIsOnePixelAPoint) {
    Image picture = solid(4, 4, {10, 20, 30, 255});
    std::string png = images::encodePng(picture);
    EXPECT_FLOAT_EQ(images::decode(png).density, 1);
    picture.density = 2;
    png = images::encodePng(picture);
    // find lands on the chunk's type; 4 bytes of type and two 4-byte densities, across and up, lie
    // before the unit byte.
    std::size_t unit = png.find("pHYs") + 4 + 8;
    png[unit] = 0;  // "unknown unit": only an aspect ratio
    EXPECT_FLOAT_EQ(images::decodePng(png).density, 1);
}

TEST(Images, AJpegIsOpaqueAtOnePixelAPoint) {
    Image picture = solid(8, 8, {200, 100, 50, 255});
    Image back = images::decode(images::encodeJpeg(picture, 95));
    ASSERT_EQ(back.width, 8);
    EXPECT_FLOAT_EQ(back.density, 1);
    // JPEG is lossy, so colours get a tolerance of 4, while alpha, which the format does not
    // store, must be exactly 255.
    EXPECT_NEAR(back.at(3, 3)[0], 200, 4);
    EXPECT_NEAR(back.at(3, 3)[1], 100, 4);
    EXPECT_EQ(back.at(3, 3)[3], 255);
}

TEST(Images, APvrCczGivesItsRowsAndPremultipliesOnlyWhenTheFlagIsOff) {
    Image picture = gradient(5, 3);
    Image back = images::decode(pvrCcz(picture));
    ASSERT_EQ(back.width, 5);
    ASSERT_EQ(back.height, 3);
    // Exact equality: with the default flags the pixels count as premultiplied already and must
    // not be multiplied again.
    EXPECT_EQ(back.pixels, picture.pixels);

    Image straight = solid(2, 2, {255, 255, 255, 255});
    // Colour 255 over alpha 51 is only possible with straight alpha, so a missed multiplication
    // would show.
    for (std::size_t i = 0; i < straight.pixels.size(); i += 4) straight.pixels[i + 3] = 51;
    // The 7 bytes of metadata push the pixels to an odd offset, which the decoder has to skip.
    Image made = images::decode(pvrCcz(straight, {.flags = 0, .metadata = 7}));
    ASSERT_EQ(made.width, 2);
    // 255 x 51 / 255 = 51.
    EXPECT_EQ(made.at(1, 1)[0], 51);
    EXPECT_EQ(made.at(1, 1)[3], 51);
}

TEST(Images, ADamagedFileGivesAnEmptyPictureAndNoHugeAllocation) {
    Image picture = solid(4, 4, {1, 2, 3, 255});
    std::string png = images::encodePng(picture);
    // The huge sizes fail in different ways: 0x7fffffff x 4 pixels at 4 bytes no longer fits in 32
    // bits, while 8192 x 8192 fits but asks for 256 MB.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"not a picture", "hello, this is text"},
        {"a cut PNG", png.substr(0, png.size() / 2)},
        {"a cut JPEG", images::encodeJpeg(picture).substr(0, 40)},
        {"a PVR with pixels missing", pvrCcz(picture, {}, 5)},
        {"a PVR of another version", pvrCcz(picture, {.version = 0x03525651})},
        {"a PVR of another format", pvrCcz(picture, {.format = 0x0505050061626772ull})},
        {"a PVR claiming to be huge", pvrCcz(picture, {.height = 4, .width = 0x7fffffff})},
        {"a PVR claiming more pixels than it holds", pvrCcz(picture, {.height = 8192, .width = 8192})},
        {"a PVR with a huge metadata block", pvrCcz(picture, {.metadata = 0xffffff00u})},
        {"a cut zlib stream", pvrCcz(picture).substr(0, 20)},
        {"DXT5 blocks short of their picture", testing_support::blocksPvrCcz(8, 8, std::vector<std::uint8_t>(48))},
        {"DXT5 blocks beyond their picture", testing_support::blocksPvrCcz(8, 8, std::vector<std::uint8_t>(80))},
        {"DXT5 blocks that are not whole blocks a side",
         testing_support::blocksPvrCcz(6, 8, std::vector<std::uint8_t>(48))},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(images::decode(c.bytes).empty()) << c.what;
        EXPECT_TRUE(images::decodeBlocks(c.bytes).empty()) << c.what;
    }
    // Whole blocks read back, as blocks or as pixels.
    const std::string blocks = testing_support::blocksPvrCcz(8, 8, std::vector<std::uint8_t>(64));
    // 8 x 8 pixels are 2 x 2 DXT5 blocks of 16 bytes, 64 in all, so the 48 and 80 above are one
    // block short and one over. Unpacked they are 8 x 8 x 4 = 256 bytes.
    EXPECT_EQ(images::decodeBlocks(blocks).blocks.size(), 64u);
    EXPECT_EQ(images::decode(blocks).pixels.size(), 256u);
}

TEST(Images, TheOpaqueBoundsHoldEveryPixelWithInkAndNoEmptyEdge) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> ink;  // on a transparent 9 x 7 picture
        images::PixelRect bounds;
    } cases[] = {
        {"nothing", {}, {}},
        {"one pixel", {{4, 3}}, {4, 3, 1, 1}},
        {"the corners", {{0, 0}, {8, 6}}, {0, 0, 9, 7}},
        {"the far corners", {{8, 0}, {0, 6}}, {0, 0, 9, 7}},
        // The widest rows are neither the first nor the last with ink.
        {"a diamond", {{4, 1}, {2, 3}, {6, 3}, {4, 5}}, {2, 1, 5, 5}},
        {"a column with a spur below", {{5, 1}, {5, 2}, {5, 3}, {7, 4}, {1, 5}}, {1, 1, 7, 5}},
    };
    for (const auto& c : cases) {
        Image picture = solid(9, 7, {0, 0, 0, 0});
        // Only alpha is set and the colour stays 0, so ink must be judged by alpha, and a faint 40
        // already counts.
        for (auto [x, y] : c.ink) picture.at(x, y)[3] = 40;
        images::PixelRect found = images::opaqueBounds(picture);
        // The diamond spans columns 2 to 6 and rows 1 to 5, both ends included, hence 5 by 5 from
        // (2, 1).
        EXPECT_EQ(std::tie(found.x, found.y, found.width, found.height),
                  std::tie(c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height))
            << c.what;
    }
    EXPECT_EQ(images::opaqueBounds(solid(5, 3, {9, 9, 9, 255})).width, 5);
}

}  // namespace
}  // namespace engine
