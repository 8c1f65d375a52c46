#include "common/Screen.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr engine::Size kFrame{640, 1136};

TEST(Screen, TheFrameKeepsItsShapeInAnyWindow) {
    // A wide window: bars left and right, the full height used.
    EXPECT_EQ(letterbox(kFrame, {1920, 1136}, false), (engine::Rect{{640, 0}, {640, 1136}}));
    // Half the size, centred.
    EXPECT_EQ(letterbox(kFrame, {320, 1000}, false), (engine::Rect{{0, 216}, {320, 568}}));
    // Sideways the picture is landscape.
    EXPECT_EQ(letterbox(kFrame, {1136, 640}, true), (engine::Rect{{0, 0}, {1136, 640}}));
}

TEST(Screen, AClickLandsOnTheSamePlaceOfTheFrame) {
    struct Case {
        engine::Vec2 window;
        engine::Size size;
        bool sideways;
        engine::Vec2 frame;
    };
    const Case cases[] = {
        {{640 + 320, 568}, {1920, 1136}, false, {320, 568}},  // the middle
        {{640, 0}, {1920, 1136}, false, {0, 0}},              // the frame's top-left corner
        {{160, 216 + 284}, {320, 1000}, false, {320, 568}},   // scaled down
        // Turned clockwise: the window's top-left shows the frame's bottom-left, its top-right the top-left.
        {{0, 0}, {1136, 640}, true, {0, 1136}},
        {{1136, 0}, {1136, 640}, true, {0, 0}},
        {{1136, 640}, {1136, 640}, true, {640, 0}},
    };
    for (const auto& c : cases) {
        auto frame = windowToFrame(c.window, kFrame, c.size, c.sideways);
        ASSERT_TRUE(frame);
        EXPECT_NEAR(frame->x, c.frame.x, 0.01) << c.window.x << "," << c.window.y;
        EXPECT_NEAR(frame->y, c.frame.y, 0.01) << c.window.x << "," << c.window.y;
    }
    EXPECT_FALSE(windowToFrame({100, 500}, kFrame, {1920, 1136}, false));  // on a bar
}

TEST(Screen, TheWindowFitsTheScreenAndIsNeverEnlarged) {
    EXPECT_EQ(windowFor(kFrame, {1824, 993}, false), (engine::Size{559, 993}));
    EXPECT_EQ(windowFor(kFrame, {3000, 3000}, false), kFrame);
    EXPECT_EQ(windowFor(kFrame, {3000, 3000}, true), (engine::Size{1136, 640}));
}

TEST(Screen, AWindowMadeAsLargeAsTheScreenCoversTheMostPixelsAPixel) {
    // A screen of 1920x1080: upright the frame is at most 0.95 of itself, turned 1.69.
    EXPECT_NEAR(densestScale(kFrame, {1920, 1080}), 1080.f / 640, 1e-4);
    // A tall screen shows it largest upright.
    EXPECT_NEAR(densestScale(kFrame, {1280, 4544}), 2, 1e-4);
    EXPECT_NEAR(densestScale(kFrame, {600, 600}), 600.f / 1136, 1e-4);
}

TEST(Screen, TurnedOnItsSideATiltTowardsThePicturesRightLeansThePhonesTop) {
    EXPECT_EQ(tiltReading(0.5f, false), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(tiltReading(-0.5f, true), (engine::Vec2{0, -0.5f}));
}

TEST(Screen, AnArrowKeyTiltsALittleAtOnceAndFurtherTheLongerItIsHeld) {
    EXPECT_NEAR(keyTilt(0), 0.03f, 1e-6);
    EXPECT_GT(keyTilt(0.1), keyTilt(0.05));
    EXPECT_NEAR(keyTilt(0.35), 0.2f, 1e-6);
    EXPECT_NEAR(keyTilt(5), 0.2f, 1e-6);
    EXPECT_NEAR(keyTilt(-1), 0.03f, 1e-6);  // a clock read a moment early
}

}  // namespace
}  // namespace host
