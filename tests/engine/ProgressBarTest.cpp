/*
 * Checks which part of its picture a progress bar shows, first as plain geometry and then as
 * pixels. Bars needs no picture, since shownPart works from the content size, origin, growth and
 * percentage alone. BarPictures draws real sprites, one from a whole image and one from a frame
 * made of tiles, and reads pixels on both sides of the cut.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GLTest.h"
#include "SceneFixture.h"
#include "SheetWriter.h"
#include "engine/actions/Actions.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"
#include "engine/widgets/ProgressBar.h"

namespace engine::testing {
namespace {

class Bars : public SceneTest {
protected:
    // A 200 x 20 bar: the size of the picture it would show.
    ProgressBar* bar(Vec2 midpoint, Vec2 rate, float percent) {
        // No sprite is given, so the size has to be set by hand.
        ProgressBar* timer = ProgressBar::create(nullptr);
        timer->setContentSize({200, 20});
        timer->setOrigin(midpoint);
        timer->setGrowth(rate);
        timer->setPercentage(percent);
        return timer;
    }
};

TEST_F(Bars, ShowTheShareOfThePictureThatThePercentageAsks) {
    struct Case {
        const char* what;
        Vec2 midpoint, rate;
        float percent;
        Rect shown;
    } cases[] = {
        {"stat bar from the left", {0, 0.5f}, {1, 0}, 25, {{0, 0}, {50, 20}}},
        {"from the right", {1, 0.5f}, {1, 0}, 25, {{150, 0}, {50, 20}}},
        {"from the middle", {0.5f, 0.5f}, {1, 0}, 50, {{50, 0}, {100, 20}}},
        {"level line upwards", {0.5f, 0}, {0, 1}, 50, {{0, 0}, {200, 10}}},
        {"full", {0, 0.5f}, {1, 0}, 100, {{0, 0}, {200, 20}}},
        {"over full is full", {0, 0.5f}, {1, 0}, 140, {{0, 0}, {200, 20}}},
        {"empty", {0, 0.5f}, {1, 0}, 0, {{0, 0}, {0, 20}}},
    };
    // Growth 1 on an axis scales it by the percentage, growth 0 leaves it whole, and the origin
    // says which point stays put. A quarter of 200 is 50, so from the right the part starts at 200
    // - 50 = 150; half from the middle is 100 wide and starts at 50.
    for (const Case& c : cases) EXPECT_EQ(bar(c.midpoint, c.rate, c.percent)->shownPart(), c.shown) << c.what;
}

TEST_F(Bars, FollowProgressActionsFromWhereTheyStand) {
    Ref<ProgressBar> hp = bar({0, 0.5f}, {1, 0}, 80);
    scene->addChild(hp);
    hp->run(progressTo(1, 30));
    tick();
    seconds(0.5f);
    // Halfway from 80 to 30 is 55; the tolerance allows for the time being counted in whole
    // frames.
    EXPECT_NEAR(hp->percentage(), 55, 2);
    seconds(0.6f);
    // 1.1 s have passed by now, and the action stops on its end value instead of running past it.
    EXPECT_FLOAT_EQ(hp->percentage(), 30);
}

class BarPictures : public testing_support::GLTest {};

TEST_F(BarPictures, AHalfFullBarShowsTheLeftHalfOfItsPicture) {
    asset("hp.png", images::encodePng(testing_support::solid(20, 4, {255, 0, 0, 255})));
    showScene({32, 32});  // 2 pixels a point
    ProgressBar* hp = ProgressBar::create(Sprite::create("hp.png"));
    hp->setOrigin({0, 0.5f});
    hp->setGrowth({1, 0});
    hp->setPercentage(50);
    hp->setPosition({16, 16});  // spans points 6 to 26, of which 6 to 16 show
    scene->addChild(hp);
    // At 2 pixels a point the shown half spans pixels 12 to 32 across. 14 and 30 lie just inside
    // its ends; 34 is still within the whole picture but beyond the cut.
    EXPECT_EQ(pixel(14, 32), (Color{255, 0, 0, 255}));
    EXPECT_EQ(pixel(30, 32, false), (Color{255, 0, 0, 255}));
    EXPECT_EQ(pixel(34, 32, false), (Color{0, 0, 0, 255}));
    hp->setPercentage(0);
    EXPECT_EQ(pixel(14, 32), (Color{0, 0, 0, 255})) << "an empty bar draws nothing";
}

TEST_F(BarPictures, ABarOfATiledFrameCutsThroughTheTileWhereItEnds) {
    // An 8 x 2 picture, red on the left and blue on the right, as two 4 x 2 tiles stored right one first.
    constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
    Image atlas = testing_support::solid(12, 8, {0, 0, 0, 0});
    // Each colour fills a 6 x 4 block around its 4 x 2 tile, which leaves a border of one pixel in
    // the same colour. The tiles therefore start at (1, 1) for blue and (1, 5) for red, the last
    // two numbers of each tile in the sheet entry below.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            std::copy_n(&kBlue.r, 4, atlas.at(x, y));
            std::copy_n(&kRed.r, 4, atlas.at(x, y + 4));
        }
    asset("bar.pvr.ccz", testing_support::pvrCcz(atlas));
    asset("bar.plist", testing_support::sheetPlist(testing_support::frameEntry("bar", "{{0,0},{8,2}}", "{0,0}", "{4,1}",
                                                                               "4,0,4,2,1,1 0,0,4,2,1,5"),
                                                   "bar.pvr.ccz"));
    ASSERT_TRUE(sheets::add("bar.plist"));
    showScene({32, 32});  // 2 pixels a point, as the sheet's density
    ProgressBar* hp = ProgressBar::create(Sprite::create("#bar"));
    hp->setOrigin({0, 0.5f});
    hp->setGrowth({1, 0});
    // 75% of 8 pixels is 6, so the cut falls in the middle of the right tile, which covers 4 to 8.
    hp->setPercentage(75);
    hp->setAnchor({0, 0});
    hp->setPosition({0, 0});  // window pixels 0 to 8 across, of which 0 to 6 show
    scene->addChild(hp);
    for (auto [x, want] : {std::pair{0, kRed}, {3, kRed}, {4, kBlue}, {5, kBlue}, {6, Color{0, 0, 0, 255}}})
        EXPECT_EQ(pixel(x, 1, x == 0), want) << x;
}

}  // namespace
}  // namespace engine::testing
