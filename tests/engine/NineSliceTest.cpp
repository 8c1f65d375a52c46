#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
