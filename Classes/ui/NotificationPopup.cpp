/*
 * Shows a message in a window whose height follows its text, and reports when a close by the
 * player has finished. Tapping OK sets closedByUser and starts the closing animation; that
 * animation's last step calls removeFromParent, which posts the notice. A flight by
 * disappearToPoint alone leaves the flag clear, so such a removal posts nothing.
 */
#include "ui/NotificationPopup.h"

#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/scene/Notifications.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NineSlice.h"
#include "ui/PopupNotices.h"
#include "ui/UiStyle.h"

using namespace engine;
namespace layout = notificationPopupLayout;

NotificationPopup* NotificationPopup::createWithMessage(const char* text) {
    return engine::createWith<NotificationPopup>(&NotificationPopup::initWithMessage, text);
}

bool NotificationPopup::initWithMessage(const char* text) {
    const float a = float(kPictureDensityFactor);
    auto* window = NineSliceSprite::create(uiStyle::kWindowFrame);
    window->setInsets({layout::kInset, layout::kInset, layout::kInset, layout::kInset});
    window->setPosition({winSize.width / 2, winSize.height / 2});
    window->setContentSize({layout::kWidth * a, layout::kHeight * a});
    // This must precede the addChild calls below, which put the label and the button on the
    // background it stores. A null text fails only here, before a label is made from it.
    if (!initWithBackground(window, 0.1f) || !text) return false;
    dimLayer->setVisible(false);

    auto* okBackground = NineSliceSprite::create(uiStyle::kOkButtonFrame);
    auto* ok = Button::create(okBackground);
    ok->setFitsTitle(false);
    ok->setAnchor({0.5f, 0.5f});
    // Height 0 centres the button on the window's bottom edge, so the later change of height
    // doesn't move it.
    ok->setPosition({layout::kWidth / 2 * a, 0});
    ok->on(ControlEvent::Tapped, [this](Control* sender, ControlEvent event) { okButtonHandle(sender, event); });

    auto* label = Label::create(text, uiStyle::kMessageFont, layout::kFontSize * a, {layout::kTextWidth * a, 0},
                                TextAlign::Center, VerticalAlign::Center);
    label->setColor(uiStyle::kMessageBrown);
    label->setAnchor({0.5f, 0.5f});
    // The wrapped text decides the final height. At a density factor of 1, a label 40 high is
    // centred at 20 + 15 = 35 in a window of 2 × 15 + 40 = 70, halfway up.
    const float h = label->contentSize().height;
    label->setPosition({layout::kWidth / 2 * a, h / 2 + layout::kMargin * a});
    window->setContentSize({layout::kWidth * a, 2 * layout::kMargin * a + h});

    addChild(label);
    addChild(ok);
    return true;
}

void NotificationPopup::okButtonHandle(Control* /*sender*/, ControlEvent /*event*/) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    closedByUser = true;
    disappear();
}

void NotificationPopup::removeFromParent(bool cleanup) {
    // Detaching comes first, so listeners find the popup already gone from its parent.
    PopupView::removeFromParent(cleanup);
    if (closedByUser) {
        // Once per close: the next appearance clears the flag again.
        closedByUser = false;
        notifications::post(kNotificationCenterPopupDidDissapear, this);
    }
}

void NotificationPopup::appearOnParent(Node* parent, int z, Vec2 from) {
    flyInFrom(parent, z, from);
}

void NotificationPopup::disappearToPoint(Vec2 point) {
    flyOutTo(point);
}
