#pragma once
// The base of every popup: a layer over a scene that darkens the window, scales its content in on one background
// node, swallows the touches that reach it, scales out and removes itself.
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"

class PopupView : public engine::Layer {
public:
    static constexpr int kDimLayerTag = 70707;
    static constexpr int kBackgroundTag = 70771;
    // Popups take touches just behind the game's menus; their own buttons, registered after them, come first.
    static constexpr int kTouchPriority = 1;

    static PopupView* create(engine::Node* background, float appearFromScale);

    bool init() override { return false; }
    // A uniform scale keeps the background's x scale for both axes when it scales in.
    virtual bool initWithBackground(engine::Node* background, float appearFromScale, bool uniformScale);
    virtual bool initWithBackground(engine::Node* background, float appearFromScale) {
        return initWithBackground(background, appearFromScale, false);
    }
    ~PopupView() override;

    virtual void appearOnParent(engine::Node* parent, int z);
    virtual void disappear();
    virtual bool isShown() const { return shown; }

    // Content goes on the background, so that it scales with it.
    void addChild(engine::Node* child, int z = 0, int tag = engine::kNoTag) override;
    // Detaches the popup with its actions and timers stopped; does nothing when it has no parent.
    virtual void removeFromParent(bool cleanup = true);

    engine::Node* getBackground() const { return background; }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    bool isClosedByUser() const { return closedByUser; }

    bool touchBegan(engine::Touch* touch) override;
    engine::NodeInfo info() const override { return {"PopupView"}; }

protected:
    // The fly-in and fly-out that the message popups share.
    void flyInFrom(engine::Node* parent, int z, engine::Vec2 from);
    void flyOutTo(engine::Vec2 point);
    // Swaps an animation for another, as popups with their own motion do.
    void setAppearAction(engine::Action* action) { appearAction = action; }
    void setDisappearAction(engine::Action* action) { disappearAction = action; }
    // The step that ends a closing animation: the popup's own removal, kept alive until it has returned.
    engine::Action* removalStep();
    static engine::Vec2 centre();

    engine::Node* background = nullptr;  // a child of the popup, held as one
    float appearFromScale = 0;
    engine::Ref<engine::Action> appearAction, disappearAction;
    engine::ColorLayer* dimLayer = nullptr;  // a child of the popup
    bool closedByUser = false;
    bool shown = false;
};

// What the in-game notification queue asks of a popup it queues.
class NotificationCenterInterface {
public:
    virtual void appearOnParent(engine::Node* parent, int z) = 0;
    virtual void disappear() = 0;
    virtual void appearOnParent(engine::Node* parent, int z, engine::Vec2 from) = 0;
    virtual void disappearToPoint(engine::Vec2 point) = 0;

protected:
    ~NotificationCenterInterface() = default;
};
