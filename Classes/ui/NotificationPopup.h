#pragma once
// A short message in a paper window with an OK button. The achievement popup derives from it: it may build its
// own background with initWithBackground(background, 0.1, true) and keeps both appearances, the OK handling and
// the report of a close by the player.
#include <string>

#include "engine/widgets/Control.h"
#include "ui/PopupView.h"

class NotificationPopup : public PopupView, public NotificationCenterInterface {
public:
    static NotificationPopup* createWithMessage(const char* text);

    virtual void okButtonHandle(engine::Control* sender, engine::ControlEvent event);
    virtual bool initWithMessage(const char* text);
    void appearOnParent(engine::Node* parent, int z, engine::Vec2 from) override;
    void disappearToPoint(engine::Vec2 point) override;

    void appearOnParent(engine::Node* parent, int z) override { PopupView::appearOnParent(parent, z); }
    void disappear() override { PopupView::disappear(); }
    // Posts that the popup has gone when the player closed it.
    void removeFromParent(bool cleanup = true) override;

    engine::NodeInfo info() const override { return {"NotificationPopup"}; }
};

// The window and label metrics, in points at a high-density factor of 1.
namespace notificationPopupLayout {
inline constexpr float kWidth = 200, kHeight = 120;
inline constexpr float kTextWidth = 170, kMargin = 15, kFontSize = 16;
inline constexpr float kInset = 24;
}  // namespace notificationPopupLayout
