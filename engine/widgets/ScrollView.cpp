#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// A finger's slop: moves shorter than this are still a tap. A share of the window, so it suits any density.
float dragThreshold() {
    return std::max(8.f, Director::shared().winSize().width / 80);
}

// A fling loses this share of its speed every second, and ends below the last figure.
constexpr float kDecelerationPerSecond = 0.05f;
constexpr float kStopSpeed = 20;
constexpr float kBounceDuration = 0.2f;

}  // namespace

bool ScrollView::init() {
    return init(Director::shared().winSize(), nullptr);
}

bool ScrollView::init(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    setAnchorIgnoredForPosition(true);
    setAnchor({0, 0});
    setPosition({0, 0});
    setContentSize(viewSize);
    setContainer(container ? container : Node::create());
    setTouchMode(TouchMode::Targeted);
    setTouchPriority(touches::kListPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView() = default;

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) return;
    if (container_) removeChild(container_, true);
    container_ = container;
    container->setAnchorIgnoredForPosition(true);
    container->setAnchor({0, 0});
    container->setPosition({0, 0});
    addChild(container);
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
    moveContainer(clampedOffset(offset()));
}

Size ScrollView::containerSize() const {
    return container_->contentSize();
}

Vec2 ScrollView::offset() const {
    return container_->position();
}

Vec2 ScrollView::lowestOffset() const {
    Size view = viewSize(), content = containerSize();
    return {view.width - content.width * container_->scaleX(), view.height - content.height * container_->scaleY()};
}

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
    Vec2 low = lowestOffset();
    auto clamp = [](float value, float low, float restWhenShort) {
        // A container shorter than the window has one place to rest.
        if (low > 0) return restWhenShort;
        return std::clamp(value, low, 0.f);
    };
    if (direction_ != ScrollDirection::Vertical) offset.x = clamp(offset.x, low.x, 0);
    if (direction_ != ScrollDirection::Horizontal) offset.y = clamp(offset.y, low.y, restsAtTop_ ? low.y : 0);
    return offset;
}

void ScrollView::setOffset(Vec2 offset, bool animated) {
    if (animated) {
        animateTo(offset, kBounceDuration);
        return;
    }
    motion_ = Motion::None;
    moveContainer(offset);
}

void ScrollView::moveContainer(Vec2 offset) {
    if (offset == container_->position()) return;
    container_->setPosition(offset);
    offsetChanged();
    if (delegate_) delegate_->scrolled(this);
}

Rect ScrollView::viewRect() const {
    return nodeToWorld().apply(Rect{{}, viewSize()});
}

bool ScrollView::touchBegan(Touch* touch) {
    if (touchId_ != -1 || !isReallyVisible() || !viewRect().contains(touch->location())) return false;
    touchId_ = touch->id();
    touchPoint_ = touch->location();
    dragging_ = false, moved_ = false;
    velocity_ = {};
    lastOffset_ = offset();
    // A finger on a flung list stops it where it is, and that touch presses nothing inside: the buttons
    // under it are asked after the view, so they let go of it at the next frame.
    if (motion_ == Motion::Decelerating) moved_ = true, stopping_ = touch;
    motion_ = Motion::None;
    updateEveryFrame();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch->id() != touchId_) return;
    Vec2 point = touch->location();
    Vec2 delta = point - touchPoint_;
    if (direction_ == ScrollDirection::Horizontal) delta.y = 0;
    if (direction_ == ScrollDirection::Vertical) delta.x = 0;
    if (!dragging_) {
        if (delta.length() < dragThreshold()) return;
        // From here on the finger scrolls; whatever it pressed inside is let go.
        dragging_ = true, moved_ = true;
        touchPoint_ = point;
        touches::takeOver(this, touch);
        stopping_ = nullptr;
        return;
    }
    touchPoint_ = point;
    Vec2 target = offset() + delta;
    if (!bounces_)
        target = clampedOffset(target);
    else if (clampedOffset(target) != target)
        target = offset() + delta * 0.5f;  // past an end the container follows at half the pace
    moveContainer(target);
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    stopping_ = nullptr;
    bool flung = dragging_ && velocity_.length() > kStopSpeed;
    dragging_ = false;
    if (flung && clampedOffset(offset()) == offset())
        motion_ = Motion::Decelerating;
    else
        settle();
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    stopping_ = nullptr;
    dragging_ = false;
    settle();
}

void ScrollView::settle() {
    Vec2 inside = clampedOffset(offset());
    if (inside != offset())
        animateTo(inside, kBounceDuration);
    else
        motion_ = Motion::None;
}

void ScrollView::animateTo(Vec2 target, float duration) {
    motion_ = Motion::Sliding;
    slideFrom_ = offset(), slideTo_ = target;
    slideTime_ = 0, slideDuration_ = duration;
    updateEveryFrame();
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (stopping_) touches::takeOver(this, std::exchange(stopping_, nullptr));
    if (touchId_ != -1) {
        // While the finger drags, keep a smoothed speed for the fling that may follow.
        Vec2 now = offset();
        velocity_ = velocity_ * 0.5f + (now - lastOffset_) * (0.5f / dt);
        lastOffset_ = now;
        return;
    }
    switch (motion_) {
    case Motion::None: stopUpdating(); return;
    case Motion::Decelerating: {
        velocity_ = velocity_ * std::pow(kDecelerationPerSecond, dt);
        if (direction_ == ScrollDirection::Horizontal) velocity_.y = 0;
        if (direction_ == ScrollDirection::Vertical) velocity_.x = 0;
        Vec2 next = offset() + velocity_ * dt;
        Vec2 inside = clampedOffset(next);
        if (bounces_ && inside != next) {
            // Ran into an end: spring back from a little past it.
            moveContainer(next);
            settle();
            return;
        }
        moveContainer(inside);
        if (velocity_.length() < kStopSpeed || inside != next) settle();
        return;
    }
    case Motion::Sliding: {
        slideTime_ += dt;
        float t = slideDuration_ > 0 ? std::min(slideTime_ / slideDuration_, 1.f) : 1.f;
        float eased = 1 - (1 - t) * (1 - t);
        moveContainer(slideFrom_ + (slideTo_ - slideFrom_) * eased);
        if (t >= 1) motion_ = Motion::None;
        return;
    }
    }
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) {
    if (!visible()) return;
    Rect clip = (parentToWorld * nodeToParent()).apply(Rect{{}, viewSize()});
    renderer.pushClip(clip);
    Layer::visit(renderer, parentToWorld, parentDirty);
    renderer.popClip();
}

void ScrollView::onExit() {
    touchId_ = -1;
    stopping_ = nullptr;
    dragging_ = false;
    motion_ = Motion::None;
    stopUpdating();
    Layer::onExit();
}

}  // namespace engine
