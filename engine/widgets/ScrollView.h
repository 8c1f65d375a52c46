#pragma once
// A window onto a larger container that a finger drags; what lies outside the window is not drawn. It takes
// touches at priority 0 without swallowing them, so buttons inside still work, and a drag that scrolls lets
// go of the touches that the nodes inside hold, so it presses no button.
#include "engine/scene/Scene.h"

namespace engine {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // The container moved.
    virtual void scrolled(ScrollView* /*view*/) {}
};

class ScrollView : public Layer {
public:
    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return engine::create<ScrollView>(viewSize, container);
    }
    bool init() override;
    virtual bool init(Size viewSize, Node* container);
    ~ScrollView() override;

    // The window, in the view's own points from its origin; the view's content size is the window's.
    void setViewSize(Size size);
    Size viewSize() const { return contentSize(); }
    // The node that scrolls; without one the view makes an empty node.
    void setContainer(Node* container);
    Node* container() const { return container_; }
    // The size of what scrolls: the container's content size.
    void setContainerSize(Size size);
    Size containerSize() const;

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection direction() const { return direction_; }
    // Whether a drag may pull the container past its ends, which springs back on release.
    void setBounces(bool bounces) { bounces_ = bounces; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* delegate() const { return delegate_; }

    // The container's position in the view.
    void setOffset(Vec2 offset, bool animated = false);
    Vec2 offset() const;
    // The offset that shows the container's top-right end; (0, 0) shows its bottom-left.
    Vec2 lowestOffset() const;
    bool dragging() const { return dragging_; }
    // The touch under way scrolled the view, or stopped it in its flight: it is no tap.
    bool touchScrolled() const { return moved_; }

    // The window in window points.
    Rect viewRect() const;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) override;
    void onExit() override;
    NodeInfo info() const override { return {"ScrollView"}; }

protected:
    // Called after every move of the container, before the delegate hears of it.
    virtual void offsetChanged() {}
    // A view whose container is shorter than the window rests it against the window's top instead of its
    // bottom (lists that fill from the top).
    void setRestsAtTop(bool top) { restsAtTop_ = top; }
    // The nearest offset within the ends, on the axes the view scrolls along.
    Vec2 clampedOffset(Vec2 offset) const;
    // The id of the touch the view follows, or -1.
    int trackedTouch() const { return touchId_; }

private:
    void moveContainer(Vec2 offset);
    void settle();
    void animateTo(Vec2 target, float duration);

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounces_ = true, restsAtTop_ = false;

    int touchId_ = -1;
    bool dragging_ = false, moved_ = false;
    Vec2 touchPoint_, velocity_, lastOffset_;
    Touch* stopping_ = nullptr;  // a touch that stopped a fling, still to be taken from the buttons

    // Deceleration after a fling, then an eased slide back inside the ends.
    enum class Motion { None, Decelerating, Sliding } motion_ = Motion::None;
    Vec2 slideFrom_, slideTo_;
    float slideTime_ = 0, slideDuration_ = 0;
};

}  // namespace engine
