#pragma once
// A message in a cloud that closes when the cloud is touched.
#include "ui/PopupView.h"

class AlertPopup : public PopupView, public NotificationCenterInterface {
public:
    static AlertPopup* createWithMessage(const char* text);

    virtual bool initWithMessage(const char* text);
    void appearOnParent(engine::Node* parent, int z, engine::Vec2 from) override;
    void disappearToPoint(engine::Vec2 point) override;

    void appearOnParent(engine::Node* parent, int z) override { PopupView::appearOnParent(parent, z); }
    void disappear() override { PopupView::disappear(); }
    void removeFromParent(bool cleanup = true) override;
    bool touchBegan(engine::Touch* touch) override;

    // The cloud is a loose picture; nothing needs loading ahead.
    void loadResources() {}
    engine::NodeInfo info() const override { return {"AlertPopup"}; }
};
