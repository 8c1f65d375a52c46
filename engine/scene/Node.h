#pragma once
// The scene-graph node: a place in the tree with a transform, actions, timers and a draw call.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class Renderer;

constexpr int kNoTag = -1;

// What a node shows, for the drive host's `tree` and `tap "NAME"`, and for tests.
struct NodeInfo {
    const char* type = "Node";
    std::string picture;  // file or frame name, if it shows one
    std::string text;     // label text, if it shows some
};

class Node : public Object {
public:
    static Node* create() { return engine::create<Node>(); }
    virtual bool init() { return true; }
    ~Node() override;

    // Tree. Children with equal z are drawn in the order they were added; a child keeps a reference.
    virtual void addChild(Node* child, int z = 0, int tag = kNoTag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int z);
    Node* childByTag(int tag) const;
    const std::vector<Node*>& children() const { return children_; }
    Node* parent() const { return parent_; }

    // Placement, in the parent's points from its bottom-left corner.
    void setPosition(Vec2 position);
    Vec2 position() const { return position_; }
    // The point of the content that sits at the position, as fractions of the content size.
    void setAnchor(Vec2 anchor);
    Vec2 anchor() const { return anchor_; }
    // Layers and menus are placed by their origin whatever their anchor, but scale and turn about it.
    void setAnchorIgnoredForPosition(bool ignored);
    virtual void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScale(float x, float y);
    void setScaleX(float x);
    void setScaleY(float y);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    // Degrees, clockwise.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    void setZ(int z);
    int z() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    virtual void setVisible(bool visible);
    bool visible() const { return visible_; }

    // Opacity 0 to 255 and a tint. Passing them down to the children is off by default; menus turn it on.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t opacity() const { return opacity_; }
    std::uint8_t displayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(Color color);
    Color color() const { return color_; }
    // The colour as drawn: the node's own, tinted by its parent's when the parent passes it down.
    Color displayedColor() const { return displayedColor_; }
    void setCascadeOpacity(bool cascade);
    void setCascadeColor(bool cascade);

    // Geometry.
    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Affine worldToNode() const;
    Vec2 toNodeSpace(Vec2 world) const { return worldToNode().apply(world); }
    Vec2 toWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
    // The content rectangle in the parent's space.
    Rect boundingBox() const;
    // Whether this and all its ancestors are visible, none is scaled to 0, and it is in the running scene.
    bool isReallyVisible() const;

    // Lifecycle, called as the node joins and leaves the running scene.
    virtual void onEnter();
    virtual void onEntranceDone();
    virtual void onExitBegins();
    virtual void onExit();
    // Stops the node's actions and timers, and its children's.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions take their first step on the next frame, and wait while the node is outside the running scene.
    Action* run(Action* action);
    void stop(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    std::size_t runningActions() const;
    // Holds this node's timers and actions, and lets them go on; the node's entering resumes it.
    void pauseTimersAndActions();
    void resumeTimersAndActions();

    // Timers are known by target and member function; scheduling one again changes only its interval.
    // The first run comes after `delay`, later ones every `interval`; a repeat count of 0 runs once.
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = kEndless, float delay = 0) {
        scheduleTimer(
            TimerKey::of(selector), [this, selector](float dt) { (static_cast<T*>(this)->*selector)(dt); }, interval,
            repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unscheduleTimer(TimerKey::of(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return hasTimer(TimerKey::of(selector));
    }
    // update(dt) every frame.
    void updateEveryFrame();
    void stopUpdating();
    void unscheduleAll();
    virtual void update(float /*dt*/) {}

    // Drawing: visit() places and orders, draw() emits this node's own quads.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

    // What the node shows, for the drive host and tests.
    virtual NodeInfo info() const { return {}; }

    using TimerKey = engine::TimerKey;

protected:
    void scheduleTimer(const TimerKey& key, std::function<void(float)> callback, float interval, unsigned repeat,
                       float delay);
    void unscheduleTimer(const TimerKey& key);
    bool hasTimer(const TimerKey& key) const;
    // Called when opacity or colour changed, for nodes that cache vertex colours.
    virtual void updateDisplayedColor() {}

private:
    void refreshDisplayed();
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    Vec2 position_, anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    int z_ = 0, tag_ = kNoTag;
    std::uint64_t order_ = 0;  // arrival order among equal z
    std::uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color color_ = Color::white(), displayedColor_ = Color::white();
    bool visible_ = true, running_ = false, anchorIgnored_ = false, cascadeOpacity_ = false, cascadeColor_ = false;
    mutable bool transformDirty_ = true;
    mutable Affine toParent_;
};

// A node as drawn: its box in window points and how deep it sits below the root.
struct DrawnNode {
    Node* node;
    Rect world;
    int depth;
};
// The visible nodes below and including `root`, in the order they are drawn (hidden subtrees left out).
std::vector<DrawnNode> drawnNodes(Node* root);

}  // namespace engine
