#include <gtest/gtest.h>

#include "WidgetFixture.h"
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
        toggle = ControlSwitch::create(picture({80, 30}), picture({80, 30}), picture({80, 30}), picture({30, 30}));
        toggle->setPosition({320, 480});
        toggle->addTarget(ControlEvent::ValueChanged, [this](Control* sender, ControlEvent) {
            heard.push_back(static_cast<ControlSwitch*>(sender)->isOn());
        });
        scene->addChild(toggle);
        tick();
    }
    ControlSwitch* toggle = nullptr;  // the scene holds it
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
        volume = ControlSlider::create(picture({200, 20}), picture({200, 20}), picture({20, 20}));
        volume->setMinimumValue(-0.15f);
        volume->setMaximumValue(1.125f);
        volume->setMinimumAllowedValue(0);
        volume->setMaximumAllowedValue(1);
        volume->setValue(0.5f);
        volume->setPosition({320, 480});
        volume->addTarget(ControlEvent::ValueChanged, [this](Control* sender, ControlEvent) {
            stored = static_cast<ControlSlider*>(sender)->value();
        });
        scene->addChild(volume);
        tick();
    }
    ControlSlider* volume = nullptr;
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

}  // namespace
}  // namespace engine::testing
