/*
 * Sends touches to a button that sits on a layer of the same touch priority and checks which of
 * the two took each one, and what the button shows in each state. The button's handler and the
 * layer each add to a counter, so a touch can be traced to whichever claimed it. Every test starts
 * from the same set-up, which ends with a tick before the first touch is sent.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/widgets/Button.h"

namespace engine::testing {
namespace {

// A popup-like layer at the buttons' priority that claims whatever reaches it.
class Popup : public Layer {
public:
    static Popup* create() { return engine::create<Popup>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchPriority(touches::kControlPriority);
        setTouchEnabled(true);
        return true;
    }
    bool touchBegan(Touch*) override {
        // Claiming every touch means that whatever the button lets through shows up in this count.
        ++claimed;
        return true;
    }
    int claimed = 0;
};

class Buttons : public WidgetTest {
protected:
    // A title-only 'OK' button, 100 x 40 by its preferred size, centred at (320, 480).
    void SetUp() override {
        WidgetTest::SetUp();
        popup = Popup::create();
        scene->addChild(popup);
        ok = Button::create("OK", "Arial", 20);
        ok->setBackgroundSize({100, 40});
        ok->setPosition({320, 480});
        ok->on(ControlEvent::Tapped, [this](Control*, ControlEvent) { ++pressed; });
        popup->addChild(ok);
        tick();
    }
    Popup* popup = nullptr;  // the scene holds them
    Button* ok = nullptr;
    int pressed = 0;
};

TEST_F(Buttons, CallTheirTargetForATouchLiftedInside) {
    tap({320, 480});
    EXPECT_EQ(pressed, 1);
    // The button spans x 270 to 370, so a finger lifted at 500 is well outside and the count stays
    // at 1.
    drag({320, 480}, {500, 480});
    EXPECT_EQ(pressed, 1) << "lifted outside";
    press({320, 480});
    moveTo({500, 480});
    // The pressed state follows the finger while the touch is held: off at 500, on again at 330.
    // Only the place of the lift decides whether the handler runs.
    EXPECT_FALSE(ok->pressed());
    moveTo({330, 480});
    EXPECT_TRUE(ok->pressed());
    lift({330, 480});
    EXPECT_EQ(pressed, 2) << "came back before lifting";
}

TEST_F(Buttons, AreAskedBeforeThePopupTheySitOnAndSwallowTheTouch) {
    tap({320, 480});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(popup->claimed, 0);
    // Outside the button, so the layer gets this one. It shows that the zero above came from the
    // button swallowing the touch and not from a layer that hears nothing.
    tap({100, 100});
    EXPECT_EQ(popup->claimed, 1);
}

TEST_F(Buttons, DisabledOrHiddenTakeNoTouch) {
    ok->setEnabled(false);
    tap({320, 480});
    // Enabled again before it is hidden, so that the second tap tests visibility alone. Each of
    // the two taps falls through to the layer, which makes 2 claims.
    ok->setEnabled(true);
    ok->setVisible(false);
    tap({320, 480});
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(popup->claimed, 2);
}

TEST_F(Buttons, ShowTheTitleAndColourOfTheirState) {
    ok->setTitleColor(ButtonState::Normal, {244, 11, 17, 255});
    ok->setTitleColor(ButtonState::Pressed, {166, 166, 166, 255});
    ok->setTitle(ButtonState::Disabled, "...");
    EXPECT_EQ(ok->titleLabel()->color(), (Color{244, 11, 17, 255}));
    press({320, 480});
    EXPECT_EQ(ok->titleLabel()->color(), (Color{166, 166, 166, 255}));
    lift({320, 480});
    ok->setEnabled(false);
    EXPECT_EQ(ok->titleLabel()->string(), "...");
    EXPECT_EQ(ok->titleLabel()->color(), (Color{244, 11, 17, 255})) << "no disabled colour: the normal one";
}

TEST_F(Buttons, KeepTheirBackgroundsSizeWhenToldNotToFitTheTitle) {
    NineSliceSprite* pad = NineSliceSprite::create(static_cast<SpriteFrame*>(nullptr));
    pad->setContentSize({60, 30});
    Button* button = Button::create(Label::create("A long title", "Arial", 30, {150, 40}), pad);
    // The label is 150 wide and the background 60, so a width above 60 means the button grew for
    // its title.
    EXPECT_GT(button->contentSize().width, 60) << "fits the title by default";
    button->setFitsTitle(false);
    EXPECT_EQ(pad->contentSize(), (Size{60, 30}));
}

TEST_F(Buttons, AHandlerMayCloseThePopupUnderTheButton) {
    // This handler joins the one from the set-up and does not replace it, which is why pressed
    // still reaches 1.
    ok->on(ControlEvent::Tapped, [this](Control*, ControlEvent) { popup->removeFromParent(); });
    tap({320, 480});
    // Once the popup is removed, popup and ok may point at freed objects, so the checks below read
    // only the counter and the scene.
    tick();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(scene->children().size(), 0u);
}

}  // namespace
}  // namespace engine::testing
