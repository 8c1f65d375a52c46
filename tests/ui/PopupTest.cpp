// The message popups as a player meets them: they grow in, swallow touches, close by OK, by a touch on the
// cloud or by yes and no, and report a close by the player once.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/widgets/Button.h"
#include "ui/AlertPopup.h"
#include "ui/NotificationPopup.h"
#include "ui/TwoButtonPopup.h"

using namespace engine;

namespace {

// Takes the direct children of the popup's background and keeps their order, which the yes and no
// test relies on: it reads the first entry as yes and the second as no.
std::vector<Button*> buttonsOf(PopupView* popup) {
    std::vector<Button*> found;
    for (Node* child : popup->getBackground()->children())
        if (auto* button = dynamic_cast<Button*>(child)) found.push_back(button);
    return found;
}

// A layer behind the popups that counts the touches reaching it.
class Behind : public Layer {
public:
    static Behind* create() { return engine::create<Behind>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchPriority(5);
        setTouchEnabled(true);
        return true;
    }
    // Counts at the start of a touch, so a whole tap adds one and its end adds nothing.
    bool touchBegan(Touch*) override {
        ++touched;
        return true;
    }
    int touched = 0;
};

class Popups : public UiTest {};

TEST_F(Popups, OkClicksShrinksTheWindowAndReportsTheCloseOnceAsItLeaves) {
    // The Ref keeps the popup alive after it has left the scene; its parent, its scale and the
    // notice's raw pointer are still read then.
    Ref<NotificationPopup> popup = NotificationPopup::createWithMessage("Your kitten is not hungry.");
    ASSERT_TRUE(popup);
    popup->appearOnParent(scene, 10);
    EXPECT_TRUE(popup->isShown());
    // Growing in must be over within 18 whole frames, 0.3 s at 60 a second, before the button is
    // tapped.
    seconds(0.3f);
    EXPECT_FLOAT_EQ(popup->getBackground()->scale(), SCALE);
    EXPECT_FALSE(popup->getDimLayer()->visible());

    std::vector<Button*> ok = buttonsOf(popup);
    ASSERT_EQ(ok.size(), 1u);
    // A tap is a begin and an end with no frame between them, so the sound and the change of
    // isShown() must come from the touch itself, ahead of the next tick.
    tap(middleOf(ok[0]));
    EXPECT_EQ(effects, std::vector<std::string>{"button02_tolvenbrask-v04.mp3"});
    EXPECT_FALSE(popup->isShown());
    // Six frames into the shrinking the popup still hangs in the scene and has reported nothing;
    // the notice may come no sooner than it leaves.
    seconds(0.1f);
    EXPECT_EQ(popup->parent(), scene.get());
    EXPECT_TRUE(notices.empty());
    seconds(0.2f);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_NEAR(popup->getBackground()->scale(), 0.1f, 1e-4);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].name, "kNotificationCenterPopupDidDissapear");
    // The notice carries the popup itself, so a listener can tell which one closed.
    EXPECT_EQ(notices[0].object, popup.get());

    // Shown and closed again by the player: one more notice, not two.
    popup->appearOnParent(scene, 10);
    seconds(0.3f);
    // Calls the handler directly, with no sender. The list of notices was not cleared, so the
    // first close and this one make two.
    popup->okButtonHandle(nullptr, ControlEvent::Tapped);
    seconds(0.3f);
    EXPECT_EQ(noticesNamed("kNotificationCenterPopupDidDissapear"), 2u);
}

TEST_F(Popups, APopupClosedByTheGameReportsNothing) {
    // The two ways in which the game itself closes a popup. Both are tried on both kinds, four
    // closes in all, and none may leave a notice.
    const std::vector<std::function<void(NotificationCenterInterface*)>> closes{
        [](NotificationCenterInterface* p) { p->disappear(); },
        [](NotificationCenterInterface* p) {
            p->disappearToPoint({600, 900});
        },
    };
    for (const auto& close : closes) {
        Ref<NotificationPopup> message = NotificationPopup::createWithMessage("Hello");
        Ref<AlertPopup> alert = AlertPopup::createWithMessage("Zumi is sleepy");
        // The casts give both entries one base type, so that a single loop can drive the two
        // popups through the interface they share.
        for (NotificationCenterInterface* popup : {static_cast<NotificationCenterInterface*>(message.get()),
                                                   static_cast<NotificationCenterInterface*>(alert.get())}) {
            popup->appearOnParent(scene, 10);
            seconds(0.5f);
            close(popup);
        }
        // The wait covers the alert, closed just before; the message has had the alert's half
        // second as well.
        seconds(0.7f);
        EXPECT_EQ(message->parent(), nullptr);
        EXPECT_EQ(alert->parent(), nullptr);
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(Popups, TheWindowFitsItsTextWithAMarginAboveAndBelow) {
    // The expected sizes are given in units of the picture density, so the checks hold for
    // whatever factor the build uses.
    const float a = float(kPictureDensityFactor);
    Ref<NotificationPopup> shortOne = NotificationPopup::createWithMessage("Hi!");
    Ref<NotificationPopup> longOne = NotificationPopup::createWithMessage(
        "Your kitten has eaten so much today that it would rather have a nap in the sun than another fish.");
    auto labelOf = [](PopupView* popup) {
        for (Node* child : popup->getBackground()->children())
            if (auto* label = dynamic_cast<Label*>(child)) return label;
        // The cast gives both returns of the lambda the same type, without which it would not
        // compile.
        return static_cast<Label*>(nullptr);
    };
    Label* one = labelOf(shortOne);
    Label* many = labelOf(longOne);
    // Stops here if a label is missing, since the lines below read through both pointers.
    ASSERT_TRUE(one && many);
    EXPECT_EQ(one->lines(), 1u);
    EXPECT_GT(many->lines(), 2u);
    EXPECT_LE(many->contentSize().width, 170 * a);
    for (auto [popup, label] : {std::pair{shortOne.get(), one}, std::pair{longOne.get(), many}}) {
        // The height follows the text while the width stays put: a label 20a high asks for a
        // window 50a high and still 200a wide. A label of at most 170a leaves 30a of that for the
        // sides.
        EXPECT_FLOAT_EQ(popup->getBackground()->contentSize().height, 30 * a + label->contentSize().height);
        EXPECT_FLOAT_EQ(popup->getBackground()->contentSize().width, 200 * a);
    }
}

TEST_F(Popups, AShownPopupSwallowsTouchesAndACloudClosesOnlyWhenTouched) {
    auto* behind = Behind::create();
    scene->addChild(behind);
    Ref<AlertPopup> alert = AlertPopup::createWithMessage("Zumi is dirty!");
    alert->appearOnParent(scene, 10);
    seconds(0.5f);

    tap({5, 5});  // the window's corner, far from the cloud
    seconds(0.5f);
    EXPECT_EQ(behind->touched, 0);
    EXPECT_EQ(alert->parent(), scene.get());
    EXPECT_TRUE(notices.empty());

    // Half a second after the tap in the corner the alert was still up, so this tap on the cloud
    // is what closes it.
    tap(middleOf(alert->getBackground()));
    seconds(0.3f);
    EXPECT_EQ(alert->parent(), nullptr);
    EXPECT_EQ(noticesNamed("kNotificationCenterPopupDidDissapear"), 1u);
    // The same corner as before. Now that the alert is gone the layer counts the touch, which
    // proves that the earlier zero came from the popup and not from a deaf layer.
    tap({5, 5});
    EXPECT_EQ(behind->touched, 1);
}

TEST_F(Popups, YesAsksForAResetAndNoAsksForNothing) {
    for (bool yes : {true, false}) {
        // Emptied for each answer, so that the counts below belong to one popup.
        notices.clear();
        Ref<TwoButtonPopup> popup = TwoButtonPopup::createWithMessage("Start again with a new kitten?");
        popup->appearOnParent(scene, 9000);
        seconds(0.3f);
        std::vector<Button*> buttons = buttonsOf(popup);
        ASSERT_EQ(buttons.size(), 2u);
        // yes sits left of no, both hanging below the window
        EXPECT_LT(middleOf(buttons[0]).x, middleOf(buttons[1]).x);
        // The lower left corner of the window gives its bottom edge; one point of slack lets a
        // button's middle lie right on it.
        EXPECT_LT(middleOf(buttons[0]).y, popup->getBackground()->toWorldSpace({0, 0}).y + 1);
        tap(middleOf(buttons[yes ? 0 : 1]));
        seconds(0.3f);
        EXPECT_EQ(popup->parent(), nullptr);
        EXPECT_EQ(noticesNamed("kNotificationGameResetRequested"), yes ? 1u : 0u);
        // Neither answer reports a close, unlike OK and the touched cloud.
        EXPECT_EQ(noticesNamed("kNotificationCenterPopupDidDissapear"), 0u);
    }
    // The sounds are not cleared between the rounds, so this speaks for both buttons.
    EXPECT_TRUE(effects.empty());
}

TEST_F(Popups, NoTextMakesNoPopup) {
    EXPECT_EQ(NotificationPopup::createWithMessage(nullptr), nullptr);
    EXPECT_EQ(AlertPopup::createWithMessage(nullptr), nullptr);
    EXPECT_EQ(TwoButtonPopup::createWithMessage(nullptr), nullptr);
}

TEST_F(Popups, AFlyInComesFromThePointAndSettlesAtTheCentre) {
    Ref<NotificationPopup> popup = NotificationPopup::createWithMessage("From the corner");
    const Vec2 corner{600, 900};
    popup->appearOnParent(scene, 10, corner);
    tick();
    // One frame in, the window must still stand exactly on the given point, so the flight starts
    // there and not a step along the way.
    EXPECT_EQ(popup->getBackground()->position(), corner);
    seconds(0.6f);
    EXPECT_EQ(popup->getBackground()->position(), (Vec2{winSize.width / 2, winSize.height / 2}));
    EXPECT_FLOAT_EQ(popup->getBackground()->scale(), SCALE);
}

}  // namespace

TEST_F(Popups, OnATabletTheCloudGrowsWithTheScreenAndClosesWhereverItIsTouched) {
    // SetUp has already built the phone's window. It is taken down first, so that the old scene
    // and observers are gone and the count of live objects starts afresh for the tablet.
    TearDown();
    setUpWindow({1536, 2048});
    Ref<AlertPopup> alert = AlertPopup::createWithMessage("Zumi is dirty!");
    alert->appearOnParent(scene, 10);
    seconds(0.6f);
    Node* cloud = alert->getBackground();
    EXPECT_FLOAT_EQ(cloud->scaleX(), SCALE);
    // Near its upper right corner: on the cloud as drawn, beyond its size before the scale.
    const Size s = cloud->contentSize();
    // toWorldSpace takes in the scale. The point lies 0.4 of the drawn width from the middle,
    // which passes the unscaled half width of 0.5 once the scale is above 1.25.
    tap(cloud->toWorldSpace({0.9f * s.width, 0.9f * s.height}));
    seconds(0.3f);
    EXPECT_EQ(alert->parent(), nullptr);
    EXPECT_EQ(noticesNamed("kNotificationCenterPopupDidDissapear"), 1u);
}
