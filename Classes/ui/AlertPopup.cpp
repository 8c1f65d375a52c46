#include "ui/AlertPopup.h"

#include "app/Globals.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/text/Label.h"
#include "ui/PopupNotices.h"
#include "ui/UiStyle.h"

using namespace engine;

AlertPopup* AlertPopup::createWithMessage(const char* text) {
    return engine::createWith<AlertPopup>(&AlertPopup::initWithMessage, text);
}

bool AlertPopup::initWithMessage(const char* text) {
    const float a = float(kPictureDensityFactor);
    loadResources();
    auto* cloud = Sprite::create(uiStyle::kCloudPicture);
    cloud->setPosition({winSize.width / 2, winSize.height / 2});
    const Size size = cloud->contentSize();
    if (!initWithBackground(cloud, 0.1f) || !text) return false;
    dimLayer->setVisible(false);

    // The cloud pops to the screen's scale, as every popup grows with the screen, with a little overshoot: at its
    // own size a tablet showed it, and its words, at half the share of the screen that a phone does.
    setAppearAction(easeBackOut(scaleTo(0.4f, SCALE)));
    setDisappearAction(sequence({scaleTo(0.2f, appearFromScale), removalStep()}));

    auto* label = Label::create(text, uiStyle::kMessageFont, 22 * a, {0.65f * size.width, 0.47f * size.height},
                                TextAlign::Center, VerticalAlign::Center);
    label->enableStroke(uiStyle::kMessageBrown, a);
    label->enableShadow({-2 * a, -a}, 0.22f, 5);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition({size.width / 2, size.height / 2});
    addChild(label);
    return true;
}

void AlertPopup::removeFromParent(bool cleanup) {
    PopupView::removeFromParent(cleanup);
    if (closedByUser) {
        closedByUser = false;
        notifications::post(kNotificationCenterPopupDidDissapear, this);
    }
}

bool AlertPopup::touchBegan(Touch* touch) {
    if (!isRunning() || !isReallyVisible()) return false;
    // The cloud as it is drawn, at the scale it has grown to.
    const Size size = background->contentSize();
    const Vec2 corner = background->toWorldSpace({0, 0});
    const Vec2 far = background->toWorldSpace({size.width, size.height});
    const Rect cloud{corner, {far.x - corner.x, far.y - corner.y}};
    if (cloud.contains(touch->location())) {
        closedByUser = true;
        disappear();
    }
    return true;
}

void AlertPopup::appearOnParent(Node* parent, int z, Vec2 from) {
    flyInFrom(parent, z, from);
}

void AlertPopup::disappearToPoint(Vec2 point) {
    flyOutTo(point);
}
