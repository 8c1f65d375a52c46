#include <gtest/gtest.h>

#include <algorithm>

#include "GLTest.h"
#include "WidgetFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"

namespace engine::testing {
namespace {

Sprite* picture(Size size) {
    Sprite* sprite = engine::create<Sprite>();
    sprite->setContentSize(size);
    return sprite;
}

class Switches : public WidgetTest {
protected:
    // An 80 x 30 switch with a 30-wide thumb, centred at (320, 480): it spans x 280 to 360.
    void SetUp() override {
        WidgetTest::SetUp();
        toggle = Switch::create(picture({80, 30}), picture({80, 30}), picture({80, 30}), picture({30, 30}));
        toggle->setPosition({320, 480});
        toggle->on(ControlEvent::Changed,
                   [this](Control* sender, ControlEvent) { heard.push_back(static_cast<Switch*>(sender)->isOn()); });
        scene->addChild(toggle);
        tick();
    }
    Switch* toggle = nullptr;  // the scene holds it
    std::vector<bool> heard;
};

TEST_F(Switches, ATapFlipsTheSwitchAndTellsItsTarget) {
    tap({320, 480});
    EXPECT_TRUE(toggle->isOn());
    tap({320, 480});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(Switches, SettingTheStateFromCodeAlsoTellsTheTargetEvenWhenUnchanged) {
    toggle->setOn(false);
    toggle->setOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(Switches, ADraggedThumbLandsOnTheNearerSide) {
    drag({295, 480}, {340, 480});  // thumb carried past the middle towards the on end
    EXPECT_TRUE(toggle->isOn());
    drag({345, 480}, {335, 480});  // carried back a little: still nearer the on end
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(Switches, TurnedAQuarterItSlidesUpAndDown) {
    toggle->setRotation(-90);  // its on end points up
    drag({320, 450}, {320, 500});
    EXPECT_TRUE(toggle->isOn());
    drag({320, 510}, {320, 460});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(Switches, ADisabledSwitchIgnoresTheFinger) {
    toggle->setEnabled(false);
    tap({320, 480});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(heard.empty());
}

class Sliders : public WidgetTest {
protected:
    // The settings' volume slider: a 200-wide track at (320, 480) whose range runs past what it may store.
    void SetUp() override {
        WidgetTest::SetUp();
        volume = Slider::create(picture({200, 20}), picture({200, 20}), picture({20, 20}));
        volume->setRange(-0.15f, 1.125f);
        volume->setLimits(0, 1);
        volume->setValue(0.5f);
        volume->setPosition({320, 480});
        volume->on(ControlEvent::Changed,
                   [this](Control* sender, ControlEvent) { stored = static_cast<Slider*>(sender)->value(); });
        scene->addChild(volume);
        tick();
    }
    Slider* volume = nullptr;
    float stored = -1;
};

TEST_F(Sliders, DraggedToEitherEndStoreExactlyTheAllowedLimits) {
    drag({320, 480}, {100, 480});
    EXPECT_EQ(stored, 0);
    drag({220, 480}, {600, 480});
    EXPECT_EQ(stored, 1);
}

TEST_F(Sliders, TheThumbStandsWhereTheValueLiesOnTheTrack) {
    drag({320, 480}, {270, 480});  // a quarter of the track from its left end
    EXPECT_NEAR(stored, -0.15f + 0.25f * 1.275f, 1e-4f);
}

class SwitchPictures : public testing_support::GLTest {};

TEST_F(SwitchPictures, OnlyWhatLiesInTheMasksWindowShows) {
    constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
    asset("mask.png", images::encodePng(testing_support::solid(20, 10, kWhite)));
    asset("on.png", images::encodePng(testing_support::solid(20, 10, kRed)));
    asset("off.png", images::encodePng(testing_support::solid(20, 10, kGreen)));
    asset("thumb.png", images::encodePng(testing_support::solid(10, 10, kWhite)));
    showScene({32, 32});  // 2 pixels a point
    Switch* toggle = Switch::create(Sprite::create("mask.png"), Sprite::create("on.png"), Sprite::create("off.png"),
                                    Sprite::create("thumb.png"));
    toggle->setPosition({16, 16});  // the window spans points 6 to 26
    scene->addChild(toggle);
    // Off: the thumb at the left end, the off picture after it, cut at the window's right edge.
    EXPECT_EQ(pixel(20, 32), kWhite);
    EXPECT_EQ(pixel(46, 32, false), kGreen);
    EXPECT_EQ(pixel(56, 32, false), kBlack);
    toggle->setOn(true);
    EXPECT_EQ(pixel(20, 32), kRed);
    EXPECT_EQ(pixel(46, 32, false), kWhite);
    EXPECT_EQ(pixel(8, 32, false), kBlack);
}

TEST_F(SwitchPictures, ARoundedMaskRoundsTheTrack) {
    constexpr Color kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
    // A mask whose left quarter is clear, as the corner of a rounded window is.
    Image mask = testing_support::solid(20, 10, kWhite);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < 5; ++x) std::fill_n(mask.at(x, y), 4, std::uint8_t(0));
    asset("mask.png", images::encodePng(mask));
    asset("on.png", images::encodePng(testing_support::solid(20, 10, kRed)));
    asset("thumb.png", images::encodePng(testing_support::solid(4, 4, kWhite)));
    showScene({32, 32});
    Switch* toggle = Switch::create(Sprite::create("mask.png"), Sprite::create("on.png"), Sprite::create("on.png"),
                                    Sprite::create("thumb.png"));
    toggle->setPosition({16, 16});  // the window spans points 6 to 26
    toggle->setOn(true);
    scene->addChild(toggle);
    EXPECT_EQ(pixel(14, 32), kBlack);  // under the clear part of the mask
    EXPECT_EQ(pixel(24, 32, false), kRed);
}

// A loose mask is trimmed to its visible pixels; drawn at a lower density, its clear last column ends the window
// half a pixel short, and that pixel shows nothing of the pictures behind it.
TEST_F(SwitchPictures, AMaskTrimmedToHalfAPixelLeavesNoSeamAtTheEnd) {
    constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
    Image mask = testing_support::solid(40, 20, kWhite, 2);  // 20 x 10 points
    for (int y = 0; y < mask.height; ++y) std::fill_n(mask.at(39, y), 4, std::uint8_t(0));
    asset("mask.png", images::encodePng(mask));
    asset("on.png", images::encodePng(testing_support::solid(20, 10, kRed)));
    asset("off.png", images::encodePng(testing_support::solid(20, 10, kGreen)));
    asset("thumb.png", images::encodePng(testing_support::solid(4, 4, kWhite)));
    showScene({64, 64});  // a pixel a point
    Switch* toggle = Switch::create(Sprite::create("mask.png"), Sprite::create("on.png"), Sprite::create("off.png"),
                                    Sprite::create("thumb.png"));
    toggle->setPosition({32, 32});  // the window spans points 22 to 42
    scene->addChild(toggle);
    EXPECT_EQ(pixel(40, 32), kGreen);
    EXPECT_EQ(pixel(41, 32, false), kBlack) << "the half-covered last pixel";
}

}  // namespace
}  // namespace engine::testing
