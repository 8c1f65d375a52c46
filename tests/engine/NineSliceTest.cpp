#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "GLTest.h"
#include "SheetWriter.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/widgets/NineSlice.h"

namespace engine {
namespace {

// A 60 x 40 pad with caps of 10 on the left and right, 5 at the top and 15 at the bottom.
constexpr Size kPad{60, 40};
constexpr Insets kCaps{.left = 10, .right = 10, .top = 5, .bottom = 15};

TEST(NineSlice, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    auto pieces = nineSlices(kPad, kCaps, {200, 100});
    // Bottom-left and top-right corners: the picture's own corners, unstretched.
    EXPECT_EQ(pieces[0].part, (Rect{{0, 0}, {10, 15}}));
    EXPECT_EQ(pieces[0].local, (Rect{{0, 0}, {10, 15}}));
    EXPECT_EQ(pieces[8].part, (Rect{{50, 35}, {10, 5}}));
    EXPECT_EQ(pieces[8].local, (Rect{{190, 95}, {10, 5}}));
    // The centre takes the rest both ways.
    EXPECT_EQ(pieces[4].part, (Rect{{10, 15}, {40, 20}}));
    EXPECT_EQ(pieces[4].local, (Rect{{10, 15}, {180, 80}}));
    // The bottom edge stretches along its length only.
    EXPECT_EQ(pieces[1].local, (Rect{{10, 0}, {180, 15}}));
}

TEST(NineSlice, SmallerThanItsCapsShrinksTheCapsAlikeAndDropsTheMiddle) {
    auto pieces = nineSlices(kPad, kCaps, {10, 40});
    EXPECT_EQ(pieces[0].local.size.width, 5);
    EXPECT_EQ(pieces[1].local.size.width, 0);
    EXPECT_EQ(pieces[2].local, (Rect{{5, 0}, {5, 15}}));
}

// A 6 x 6 pad: a 2-pixel frame whose four corners differ, green edges and a blue middle.
class Pads : public testing_support::GLTest {
protected:
    static constexpr Color kTopLeft{255, 0, 0, 255}, kTopRight{255, 255, 0, 255}, kBottomLeft{255, 0, 255, 255},
        kBottomRight{0, 255, 255, 255}, kEdge{0, 255, 0, 255}, kMiddle{0, 0, 255, 255};
    void SetUp() override {
        GLTest::SetUp();
        pad = testing_support::solid(6, 6, kMiddle);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                bool left = x < 2, right = x >= 4, top = y < 2, bottom = y >= 4;
                Color c = top && left                      ? kTopLeft
                          : top && right                   ? kTopRight
                          : bottom && left                 ? kBottomLeft
                          : bottom && right                ? kBottomRight
                          : left || right || top || bottom ? kEdge
                                                           : kMiddle;
                std::copy_n(&c.r, 4, pad.at(x, y));
            }
        asset("pad.png", images::encodePng(pad));
        showScene({32, 32});  // 2 pixels a point
    }
    // The pad's pixels, one for one, with its bottom-left pixel at the window's (x, y).
    void expectPadAt(int left, int bottom) {
        pixel(0, 0);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const std::uint8_t* want = pad.at(x, 5 - y);
                EXPECT_EQ(pixel(left + x, bottom + y, false), (Color{want[0], want[1], want[2], want[3]}))
                    << x << "," << y;
            }
    }
    Image pad;
};

TEST_F(Pads, AStretchedPadKeepsEachCornerInItsPlace) {
    NineSliceSprite* pad = NineSliceSprite::create("pad.png", {{2, 2}, {2, 2}});
    pad->setAnchor({0, 0});
    pad->setPosition({4, 4});
    pad->setContentSize({20, 20});
    scene->addChild(pad);
    // Sampled a point inside each piece of the 20-point pad that spans points 4 to 24.
    EXPECT_EQ(pixel(10, 10), kBottomLeft);
    EXPECT_EQ(pixel(45, 10, false), kBottomRight);
    EXPECT_EQ(pixel(10, 45, false), kTopLeft);
    EXPECT_EQ(pixel(45, 45, false), kTopRight);
    EXPECT_EQ(pixel(28, 10, false), kEdge);
    EXPECT_EQ(pixel(28, 28, false), kMiddle);
    EXPECT_EQ(pixel(50, 50, false), (Color{0, 0, 0, 255})) << "nothing beyond the pad";
}

TEST_F(Pads, APadFromASheetAtItsOwnSizeIsCopiedPixelForPixel) {
    // The same pad as a sheet frame, in the baker's border of repeated edge pixels: sampled at the frame's
    // exact edges, as sprites are, it stays sharp instead of smeared by half a texel.
    Image atlas = testing_support::solid(10, 10, {0, 0, 0, 0});
    for (int y = -1; y <= 6; ++y)
        for (int x = -1; x <= 6; ++x)
            std::copy_n(pad.at(std::clamp(x, 0, 5), std::clamp(y, 0, 5)), 4, atlas.at(x + 2, y + 2));
    asset("pads.pvr.ccz", testing_support::pvrCcz(atlas));
    asset("pads.plist", testing_support::sheetPlist(
                            testing_support::frameEntry("pad", "{{2,2},{6,6}}", "{0,0}", "{3,3}"), "pads.pvr.ccz"));
    ASSERT_TRUE(sheets::add("pads.plist"));
    NineSliceSprite* sliced = NineSliceSprite::create("#pad", {{1, 1}, {1, 1}});
    sliced->setAnchor({0, 0});
    sliced->setContentSize({3, 3});
    scene->addChild(sliced);
    expectPadAt(0, 0);
}

TEST_F(Pads, APadFromATiledFrameDrawsEachTileWhereItsPixelsBelong) {
    // The pad cut into four 3 x 3 tiles, each in a border of its neighbouring pixels, stored in the texture in
    // the reverse order.
    Image atlas = testing_support::solid(10, 10, {0, 0, 0, 0});
    std::string tiles;
    for (int tile = 0; tile < 4; ++tile) {
        const int fx = tile % 2 * 3, fy = tile / 2 * 3, slot = 3 - tile, tx = slot % 2 * 5 + 1, ty = slot / 2 * 5 + 1;
        for (int y = -1; y <= 3; ++y)
            for (int x = -1; x <= 3; ++x)
                std::copy_n(pad.at(std::clamp(fx + x, 0, 5), std::clamp(fy + y, 0, 5)), 4, atlas.at(tx + x, ty + y));
        tiles += fmt::format("{},{},3,3,{},{} ", fx, fy, tx, ty);
    }
    asset("tiled.pvr.ccz", testing_support::pvrCcz(atlas));
    asset("tiled.plist", testing_support::sheetPlist(
                             testing_support::frameEntry("tiled pad", "{{0,0},{6,6}}", "{0,0}", "{3,3}", tiles.c_str()),
                             "tiled.pvr.ccz"));
    ASSERT_TRUE(sheets::add("tiled.plist"));
    ASSERT_TRUE(sheets::frame("tiled pad")->tiled());
    // At its own size, and stretched with its caps in their corners.
    NineSliceSprite* own = NineSliceSprite::create("#tiled pad", {{1, 1}, {1, 1}});
    own->setAnchor({0, 0});
    own->setContentSize({3, 3});
    scene->addChild(own);
    NineSliceSprite* wide = NineSliceSprite::create("#tiled pad", {{1, 1}, {1, 1}});
    wide->setAnchor({0, 0});
    wide->setPosition({8, 8});
    wide->setContentSize({12, 12});
    scene->addChild(wide);
    expectPadAt(0, 0);
    EXPECT_EQ(pixel(17, 17, false), kBottomLeft);
    EXPECT_EQ(pixel(38, 17, false), kBottomRight);
    EXPECT_EQ(pixel(17, 38, false), kTopLeft);
    EXPECT_EQ(pixel(38, 38, false), kTopRight);
    EXPECT_EQ(pixel(28, 17, false), kEdge);
    EXPECT_EQ(pixel(28, 28, false), kMiddle);
}

}  // namespace
}  // namespace engine
