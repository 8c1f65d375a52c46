/*
 * Asks a question in a fixed-size window with two answer buttons below it. Both answers mark the
 * popup as closed by the player and start PopupView's closing animation, whose last step removes
 * it; yes also posts the reset request. Unlike NotificationPopup, it posts no notice when it has
 * left its parent.
 */
#include "ui/TwoButtonPopup.h"

#include "app/Globals.h"
#include "engine/scene/Notifications.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NineSlice.h"
#include "ui/NotificationPopup.h"
#include "ui/PopupNotices.h"
#include "ui/UiStyle.h"

using namespace engine;

TwoButtonPopup* TwoButtonPopup::createWithMessage(const char* text) {
    return engine::createWith<TwoButtonPopup>(&TwoButtonPopup::initWithMessage, text);
}

namespace {
// Builds one answer with its bottom centre at the given point, in the window's coordinates once it
// is added. The word is a child of the button, centred by the button's own size, so it moves along
// with it.
Button* answerButton(const char* title, Vec2 at, Control::Handler handler) {
    auto* button = Button::create(NineSliceSprite::create(uiStyle::kWideButtonPicture));
    button->setFitsTitle(false);
    button->setAnchor({0.5f, 0});
    button->setPosition(at);
    button->on(ControlEvent::Tapped, std::move(handler));
    auto* label = Label::create(title, uiStyle::kButtonFont, 25);
    // Outlined like the other buttons' words, so that white reads on the orange.
    label->enableStroke(uiStyle::kMessageBrown, 3);
    label->setAnchor({0.5f, 0.5f});
    const Size size = button->contentSize();
    label->setPosition({size.width / 2, size.height / 2});
    button->addChild(label);
    return button;
}
}  // namespace

bool TwoButtonPopup::initWithMessage(const char* text) {
    const float a = float(kPictureDensityFactor);
    const float inset = notificationPopupLayout::kInset;
    auto* window = NineSliceSprite::create(uiStyle::kWindowFrame);
    window->setInsets({inset, inset, inset, inset});
    window->setPosition({winSize.width / 2, winSize.height / 2});
    const Size own = window->originalSize();
    // A picture of 200 by 100 gives a window of 200 by 150. The buttons then stand at x 50 and 150
    // with their bottom edges at y -30, below the window.
    const Size size{own.width, 1.5f * own.height};
    window->setContentSize(size);
    // The background has to be in place before dimLayer is used and before addChild can put the
    // content on it. A null text is refused here, ahead of the label.
    if (!initWithBackground(window, 0.1f) || !text) return false;
    dimLayer->setVisible(false);

    // The handlers hold a plain this: the buttons become descendants of the popup, so a counted
    // reference would form a cycle.
    auto* yes = answerButton("yes", {0.25f * size.width, -0.2f * size.height},
                             [this](Control* sender, ControlEvent event) { okButtonHandle(sender, event); });
    auto* no = answerButton("no", {0.75f * size.width, -0.2f * size.height},
                            [this](Control* sender, ControlEvent event) { cancelButtonHandle(sender, event); });

    // The text box is as high as the window and centres its lines, so a longer text doesn't
    // enlarge the window.
    auto* label = Label::create(text, uiStyle::kMessageFont, 16 * a, {0.85f * size.width, size.height},
                                TextAlign::Center, VerticalAlign::Center);
    label->setColor(uiStyle::kMessageBrown);
    label->setAnchor({0.5f, 0});
    label->setPosition({size.width / 2, 0});

    addChild(label);
    addChild(yes);
    addChild(no);
    return true;
}

void TwoButtonPopup::okButtonHandle(Control* /*sender*/, ControlEvent /*event*/) {
    // Starting over is quiet on purpose: the reset that follows plays its own scene change.
    closedByUser = true;
    // This only starts the closing animation, so the popup can still be on its parent when the
    // request goes out.
    disappear();
    notifications::post(kNotificationGameResetRequested);
}

void TwoButtonPopup::cancelButtonHandle(Control* /*sender*/, ControlEvent /*event*/) {
    closedByUser = true;
    disappear();
}

void TwoButtonPopup::appearOnParent(Node* parent, int z, Vec2 from) {
    flyInFrom(parent, z, from);
}

void TwoButtonPopup::disappearToPoint(Vec2 point) {
    flyOutTo(point);
}
