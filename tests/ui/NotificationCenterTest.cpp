// The message queue as the player meets it on a scene with the cat: messages pop up, fly back to the counting
// glow, come out again from it and leave with OK; achievement popups wait their turn.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "app/GameApplication.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationPopup.h"

using namespace engine;

namespace {

// Gives each test a notification centre on the scene and reads back what the player would see of
// it: the button's title, the glow and the popups that have a parent.
class Queue : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A skip in the base does not end this function by itself. Without the return a centre
        // would be made on a scene that may not be set up.
        if (IsSkipped()) return;
        centre = NotificationCenter::createWithParent(scene, {630, 950}, NotificationCenter::kTag,
                                                      NotificationCenter::kZOrder);
        ASSERT_TRUE(centre);
    }
    void TearDown() override {
        // The centre is null when the set-up was skipped or failed. Otherwise it is unhooked and
        // let go before the base tears down.
        if (centre) centre->removeObserver();
        centre = nullptr;
        UiTest::TearDown();
    }
    static NotificationPopup* message(const char* text = "Your kitten is not hungry.") {
        return NotificationPopup::createWithMessage(text);
    }
    std::string title() const { return centre->getNotificationButton()->title(ButtonState::Normal); }
    bool glowShown() const { return centre->getGlowSprite()->visible(); }
    static bool onScreen(PopupView* popup) { return popup->parent() != nullptr; }

    Ref<NotificationCenter> centre;
};

TEST_F(Queue, ThreeQuickMessagesShowTheFirstAndCountAllAfterOneReplay) {
    // The test holds its own references, so a popup can still be asked for its parent after the
    // centre has dropped it.
    Ref<NotificationPopup> first = message(), second = message(), third = message();
    centre->push(first);
    tick();
    EXPECT_TRUE(glowShown());
    EXPECT_EQ(title(), "Notifications: 1");
    seconds(0.3f);
    // The second and third messages come at about 0.3 s and 0.6 s, within the first glow's one
    // second, so the title stays at 1 until that has run out. The last look is at about 1.1 s.
    centre->push(second);
    seconds(0.3f);
    centre->push(third);
    EXPECT_TRUE(onScreen(first));
    EXPECT_FALSE(onScreen(second));
    EXPECT_FALSE(onScreen(third));
    EXPECT_EQ(title(), "Notifications: 1");
    seconds(0.5f);  // the first glow has run its second: one replay counts all three
    EXPECT_EQ(title(), "Notifications: 3");
}

TEST_F(Queue, AMessageFliesBackAfterTwoSecondsAndTheButtonBringsTheNewestOut) {
    Ref<NotificationPopup> older = message(), newer = message();
    centre->push(older);
    centre->push(newer);
    // Two seconds on screen, then 0.7 s for the flight back. Flying back takes nothing out of the
    // queue, so both messages still count.
    seconds(2.0f + 0.7f);
    EXPECT_FALSE(onScreen(older));
    EXPECT_EQ(centre->messageCount(), 2u);

    tap(middleOf(centre->getNotificationButton()));
    EXPECT_EQ(effects.size(), 1u);
    seconds(5);  // opened by the player, it stays until OK
    EXPECT_TRUE(onScreen(newer));
    // The open message covers the screen's touches; from the game, the button only clicks while one is open.
    centre->notificationButtonHandle(nullptr, ControlEvent::Tapped);
    EXPECT_EQ(effects.size(), 2u);

    // Only OK removes a message. One is left, so the glow stays and the title counts down to 1.
    newer->okButtonHandle(nullptr, ControlEvent::Tapped);
    seconds(0.3f);
    EXPECT_EQ(centre->messageCount(), 1u);
    EXPECT_EQ(title(), "Notifications: 1");
    EXPECT_TRUE(glowShown());

    tap(middleOf(centre->getNotificationButton()));
    seconds(0.6f);
    EXPECT_TRUE(onScreen(older));
    older->okButtonHandle(nullptr, ControlEvent::Tapped);
    seconds(0.3f);
    EXPECT_EQ(centre->messageCount(), 0u);
    EXPECT_FALSE(glowShown());
}

TEST_F(Queue, WhileHiddenMessagesOnlyQueue) {
    // Hiding holds back only the popup that would come up by itself. The glow still shows, and the
    // button still brings the message out.
    centre->setHidden(true);
    Ref<NotificationPopup> quiet = message();
    centre->push(quiet);
    seconds(0.1f);
    EXPECT_FALSE(onScreen(quiet));
    EXPECT_TRUE(glowShown());
    tap(middleOf(centre->getNotificationButton()));
    seconds(0.6f);
    EXPECT_TRUE(onScreen(quiet));
}

TEST_F(Queue, AchievementPopupsShowOneAfterAnotherAndTheLastCloseIsAnnouncedOnce) {
    Ref<NotificationPopup> first = message("First"), second = message("Second");
    centre->pushStatic(first);
    // Both ways of pushing feed the same queue, so this one waits until the first is closed.
    centre->pushStaticAutoCollapse(second);
    seconds(0.3f);
    EXPECT_TRUE(onScreen(first));
    EXPECT_EQ(first->z(), NotificationCenter::kStaticZOrder);
    EXPECT_FALSE(onScreen(second));

    first->okButtonHandle(nullptr, ControlEvent::Tapped);
    seconds(0.3f);
    EXPECT_TRUE(onScreen(second));
    // Another popup was still waiting, so the first close announces nothing. The notice goes out
    // when the queue runs empty.
    EXPECT_EQ(noticesNamed("kNotificationAchievementDialogDismissed"), 0u);
    second->okButtonHandle(nullptr, ControlEvent::Tapped);
    seconds(0.3f);
    EXPECT_EQ(noticesNamed("kNotificationAchievementDialogDismissed"), 1u);
    EXPECT_EQ(centre->staticCount(), 0u);
    // The message side never heard of them.
    EXPECT_FALSE(glowShown());
}

TEST_F(Queue, TwoIdleMinutesCloseTheMessageAndEmptyTheQueue) {
    // The flag decides whether clearing the queue also hides the glow. When false it holds for one
    // clearing only: the glow stays, and the flag is true again afterwards.
    for (bool refresh : {true, false}) {
        GameApplication app;
        app.refreshNotificationButtonOnClear = refresh;
        Ref<NotificationPopup> shown = message();
        centre->push(shown);
        seconds(2.7f);
        tap(middleOf(centre->getNotificationButton()));
        // This ends 0.5 s after the idle time counted from the push, but 2.2 s before it counted
        // from the tap. Opening a message must therefore not restart the count.
        seconds(NotificationCenter::kIdleTime - 2.7f + 0.5f);
        EXPECT_FALSE(onScreen(shown));
        EXPECT_EQ(centre->messageCount(), 0u);
        EXPECT_EQ(glowShown(), !refresh);
        EXPECT_TRUE(app.refreshNotificationButtonOnClear);
        // Closing by idleness posts no notice, unlike the last OK on an achievement popup.
        EXPECT_TRUE(notices.empty());
        centre->getGlowSprite()->setVisible(false);
    }
}

TEST_F(Queue, AfterTheSceneLeavesNoTimerReachesItsNodes) {
    Ref<NotificationPopup> shown = message();
    centre->push(shown);
    // The message is still due to fly back after two seconds. The centre has to be unhooked before
    // the scene goes, as the test's reference keeps it alive beyond its nodes.
    centre->removeObserver();
    scene = nullptr;
    engine::Director::shared().purge();
    // Longer than those two seconds, so a timer left running would fire here. The current message
    // staying the same shows that none did.
    seconds(3);
    EXPECT_EQ(centre->getCurrentMessage(), shown.get());
}

}  // namespace

// The counting glow takes the same share of the screen's width on a phone and on a large screen.
TEST_F(UiTest, TheGlowGrowsWithTheScreen) {
    // The window is set before the centre is made, so that the glow is sized for it. A glow fixed
    // at 200 points would take 0.31 of a width of 640 but 0.19 of 1080, far beyond the 0.01
    // allowed.
    auto shareOfWidth = [this](engine::Size window) {
        engine::Director::shared().setWinSize(window, window);
        InitGlobal(window);
        Ref<NotificationCenter> glow = NotificationCenter::createWithParent(
            scene, {window.width - 10, window.height - 180}, NotificationCenter::kTag, NotificationCenter::kZOrder);
        const float share = glow->getGlowSprite()->boundingBox().size.width / window.width;
        glow->removeObserver();
        return share;
    };
    const float phone = shareOfWidth({640, 1136});
    // Rules out a glow with no width, whose share would be equal on both screens; on the phone it
    // must be wider than 128 points.
    EXPECT_GT(phone, 0.2f);
    EXPECT_NEAR(shareOfWidth({1080, 1920}), phone, 0.01f);
}
