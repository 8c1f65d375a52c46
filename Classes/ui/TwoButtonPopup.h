/*
 * Combines PopupView's animations with the interface through which a notification queue shows and
 * hides its popups.
 */
#pragma once
// A yes-or-no question; yes asks for the game to start over.
#include "engine/widgets/Control.h"
#include "ui/PopupView.h"

class TwoButtonPopup : public PopupView, public NotificationCenterInterface {
public:
    static TwoButtonPopup* createWithMessage(const char* text);

    virtual void okButtonHandle(engine::Control* sender, engine::ControlEvent event);
    virtual void cancelButtonHandle(engine::Control* sender, engine::ControlEvent event);
    virtual bool initWithMessage(const char* text);
    void appearOnParent(engine::Node* parent, int z, engine::Vec2 from) override;
    void disappearToPoint(engine::Vec2 point) override;

    // Both bases declare these two methods, and PopupView's versions alone don't fulfil the
    // interface; the forwards give callers through either base the same behaviour.
    void appearOnParent(engine::Node* parent, int z) override { PopupView::appearOnParent(parent, z); }
    void disappear() override { PopupView::disappear(); }

    engine::NodeInfo info() const override { return {"TwoButtonPopup"}; }
};
