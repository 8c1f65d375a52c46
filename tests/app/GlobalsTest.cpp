/*
 * Checks the helpers that fit layouts, pictures and sheet names to the window, and the grid line
 * routine. InitGlobal stores the window and its scales in process-wide globals, which the first
 * two tests read back or rely on. The screen tests and the line routine get their whole input as
 * arguments. Each test walks a table of cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Globals.h"
#include "engine/render/Texture.h"

namespace {

TEST(Globals, ScalesFitTheLayoutsToTheWindow) {
    struct Case {
        engine::Size window;
        float scaleX, scaleY, scale;
    };
    // The width is measured against 640 and the height against 960 or 1136, depending on the
    // window's shape; SCALE is the smaller ratio. For 1536x2048 that is min(1536/640 = 2.4,
    // 2048/960 = 2.13), so 2.13.
    const Case cases[] = {
        {{640, 1136}, 1, 1, 1},
        {{640, 960}, 1, 1, 1},
        {{1536, 2048}, 2.4f, 2048 / 960.f, 2048 / 960.f},
        {{720, 1280}, 720 / 640.f, 1280 / 1136.f, 720 / 640.f},
        {{320, 480}, 0.5f, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        InitGlobal(c.window);
        EXPECT_EQ(winSize, c.window);
        EXPECT_EQ(WIN_W, c.window.width);
        EXPECT_EQ(WIN_H, c.window.height);
        EXPECT_FLOAT_EQ(SCALE_X, c.scaleX) << c.window.width;
        EXPECT_FLOAT_EQ(SCALE_Y, c.scaleY) << c.window.width;
        EXPECT_FLOAT_EQ(SCALE, c.scale) << c.window.width;
    }
}

TEST(Globals, SmallWindowsTakeTheLightPictures) {
    // The light set only where no picture would be drawn larger than it was made: a window at 640 points a
    // width (either height), or one of a denser screen's points that still shows fewer pixels.
    struct Case {
        engine::Size window;
        float windowDensity;
        const char* folder;
    };
    // Both directions count: 640x1200 has the base width but is taller than 1136, so it gets no
    // light folder. 320x568 at density 2 shows 640x1136 pixels and still does.
    const Case cases[] = {
        {{640, 1136}, 1, "1x"}, {{640, 960}, 1, "1x"}, {{320, 480}, 1, "1x"}, {{320, 568}, 2, "1x"},
        {{600, 1136}, 1, "1x"}, {{640, 1200}, 1, ""},  {{720, 1280}, 1, ""},  {{768, 1024}, 1, ""},
        {{1080, 1920}, 1, ""},  {{1536, 2048}, 1, ""}, {{640, 1136}, 2, ""},
    };
    for (const auto& c : cases) {
        // Must run before pictureDensity, which is given only the density and takes the window
        // from the globals.
        InitGlobal(c.window);
        EXPECT_EQ(engine::textures::densityFolderFor(pictureDensity(c.windowDensity)), c.folder)
            << c.window.width << "x" << c.window.height << " at " << c.windowDensity;
    }
}

TEST(Globals, ScreenTests) {
    struct Case {
        engine::Size window;
        bool tablet, tall;
        int density;
        bool denseTablet;
    };
    // The last two cases pin the tall limit at width 640: 1024, which is 1.6 times the width,
    // counts as tall and 1023 does not.
    const Case cases[] = {
        {{768, 1024}, true, false, 1, false}, {{1536, 2048}, true, false, 2, true},
        {{720, 1280}, false, true, 2, false}, {{320, 480}, false, false, 1, false},
        {{640, 1024}, false, true, 2, false}, {{640, 1023}, false, false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        EXPECT_EQ(isTablet(c.window), c.tablet);
        EXPECT_EQ(isTallScreen(c.window), c.tall);
        EXPECT_EQ(highDensityFactor(c.window), c.density);
        EXPECT_EQ(isHighDensityTablet(c.window), c.denseTablet);
    }
}

TEST(Globals, LinesVisitEveryGridPointInOrder) {
    using Line = std::vector<Point2i>;
    struct Case {
        int x0, y0, x1, y1;
        Line points;
    };
    // Both ends are included, and a single point gives one entry. From (0,0) to (4,1) the true
    // height at x = 2 is 0.5, and y = 1 is chosen in either direction, so the reversed line visits
    // the same points backwards.
    const Case cases[] = {
        {2, 3, 2, 3, {{2, 3}}},
        {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {0, 0, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},
        {0, 0, 0, -3, {{0, 0}, {0, -1}, {0, -2}, {0, -3}}},
        {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bresenhamLineBetwenPoints(c.x0, c.y0, c.x1, c.y1), c.points) << c.x1 << "," << c.y1;
}

TEST(Globals, SheetNamesFollowTheNamingRule) {
    SheetFiles plain = sheetFiles("mainscreen_field_clouds", 2, false);
    EXPECT_EQ(plain.plist, "mainscreen_field_clouds2.plist");
    EXPECT_EQ(plain.texture, "mainscreen_field_clouds2.pvr.ccz");
    SheetFiles tall = sheetFiles("mainscreen_field_clouds", 2, true);
    EXPECT_EQ(tall.plist, "mainscreen_field_clouds2-iphone5.plist");
    EXPECT_EQ(tall.texture, "mainscreen_field_clouds2-iphone5.pvr.ccz");
    // A number of 0 adds no digit to the name.
    EXPECT_EQ(sheetFiles("watch_bg", 0, true).plist, "watch_bg-iphone5.plist");
}

}  // namespace
