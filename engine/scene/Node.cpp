/*
 * Keeps a tree of nodes in which each parent holds a counted reference to its children and sorts
 * them by z, then by arrival. Setters store values and mark the cached matrix stale;
 * nodeToParent() rebuilds it on demand, and visit() multiplies the matrices down the tree while
 * drawing. Colour and opacity are pushed down at once by refreshDisplayed(). Entering and leaving
 * the running scene spread from parent to child and resume or pause the node's timers and actions,
 * which live in the shared Scheduler under the node's address.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Redraw.h"

namespace engine {
namespace {
std::uint64_t arrivals = 0;

// What a callback may do to the tree while it is walked: the walk goes over a counted copy.
std::vector<Ref<Node>> copyOf(const std::vector<Node*>& children) {
    // Each copied entry holds a reference, so a child that a callback removes lives until the walk
    // ends. The walks therefore check parent_ again before they call a child.
    return {children.begin(), children.end()};
}

template <class T>
void assign(T& field, const T& value, bool& transformDirty) {
    if (redraw::change(field, value)) transformDirty = true;
}
}  // namespace

// A child may outlive its parent through other references, so its parent link is cleared before
// the release. No exit handlers run here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child, int z, int tag) {
    if (!ENGINE_CHECK(child, "child can't be NULL")) return;
    if (!ENGINE_CHECK(!child->parent_, "child already added. It can't be added again")) return;
    if (!ENGINE_CHECK(child != this, "a node can't be its own child")) return;
    child->retain();
    child->z_ = z;
    if (tag != kNoTag) child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    // Needs parent_ set, as the displayed colour and opacity depend on the parent's cascade flags.
    child->refreshDisplayed();
    redraw::request();
    // Under a parent that is not running, the child waits for the parent's own onEnter() to reach
    // it.
    if (running_) {
        child->onEnter();
        child->onEntranceDone();
    }
}

void Node::insertChild(Node* child) {
    child->order_ = ++arrivals;
    // Finds the place after the last child of equal z: a new 0 among 0, 0, 1 goes to index 2.
    // visit() relies on this sorting to split the children at z 0.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                               [](int z, const Node* other) { return z < other->z_; });
    children_.insert(at, child);
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Out of the list first, so that an exit handler that removes the node again finds nothing to do; the
    // parent link stays until the handlers have run, as they may still look at it.
    children_.erase(it);
    redraw::request();
    if (running_ && child->running_) {
        child->onExitBegins();
        child->onExit();
    }
    // Without cleanup the actions and timers stay registered, paused by onExit(), and go on when
    // the node enters again.
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // This may be the last reference, so the child must not be touched afterwards.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) detachChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> leaving;
    // The list is emptied before any handler runs: a handler that removes a leaving child finds
    // nothing to do, and one that adds a child puts it in the new list, which this loop does not
    // touch.
    leaving.swap(children_);
    if (!leaving.empty()) redraw::request();
    for (Node* child : leaving) {
        if (running_ && child->running_) {
            child->onExitBegins();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->detachChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (!ENGINE_CHECK(it != children_.end(), "the node is not a child")) return;
    // The old slot tells whether the order changed. With A, B, C all at z 0, setting B to 0 again
    // gives A, C, B; slot 1 now holds C, so a redraw is due. Doing the same to C changes nothing.
    const auto was = it - children_.begin();
    const bool moved = child->z_ != z;
    children_.erase(it);
    child->z_ = z;
    insertChild(child);
    // Set to its own z again, a child goes last among its equals: drawn elsewhere only if it was not last.
    if (moved || children_[std::size_t(was)] != child) redraw::request();
}

void Node::setZ(int z) {
    // With a parent, the change must go through its list to keep that sorted. Without one the
    // value is only stored, and a later addChild() overwrites it with its own z argument.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::setPosition(Vec2 position) {
    assign(position_, position, transformDirty_);
}

void Node::setAnchor(Vec2 anchor) {
    assign(anchor_, anchor, transformDirty_);
}

void Node::setAnchorIgnoredForPosition(bool ignored) {
    assign(anchorIgnored_, ignored, transformDirty_);
}

void Node::setContentSize(Size size) {
    assign(contentSize_, size, transformDirty_);
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float x, float y) {
    assign(scaleX_, x, transformDirty_);
    assign(scaleY_, y, transformDirty_);
}

void Node::setScaleX(float x) {
    setScale(x, scaleY_);
}

void Node::setScaleY(float y) {
    setScale(scaleX_, y);
}

void Node::setRotation(float degrees) {
    assign(rotation_, degrees, transformDirty_);
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    redraw::request();
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    refreshDisplayed();
}

void Node::setColor(Color color) {
    // The colour's alpha is dropped here; transparency is set through setOpacity() alone.
    color_ = {color.r, color.g, color.b, 255};
    refreshDisplayed();
}

void Node::setCascadeOpacity(bool cascade) {
    cascadeOpacity_ = cascade;
    // The flag affects what the children take from this node, not the node's own displayed value.
    for (Node* child : children_) child->refreshDisplayed();
}

void Node::setCascadeColor(bool cascade) {
    cascadeColor_ = cascade;
    for (Node* child : children_) child->refreshDisplayed();
}

void Node::refreshDisplayed() {
    // The product is computed as int, so it can't overflow: 128 under a parent shown at 128 gives
    // 16384 / 255, cut to 64.
    auto scale = [](std::uint8_t own, std::uint8_t parent) { return static_cast<std::uint8_t>(own * parent / 255); };
    std::uint8_t alpha = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
    Color tint = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color::white();
    std::uint8_t opacity = scale(opacity_, alpha);
    Color color{scale(color_.r, tint.r), scale(color_.g, tint.g), scale(color_.b, tint.b), 255};
    if (opacity != displayedOpacity_ || color != displayedColor_) redraw::request();
    displayedOpacity_ = opacity;
    displayedColor_ = color;
    updateDisplayedColor();
    // With both flags off the children take 255 and white from here, so nothing below can have
    // changed.
    if (cascadeOpacity_ || cascadeColor_)
        for (Node* child : children_) child->refreshDisplayed();
}

Affine Node::nodeToParent() const {
    if (!transformDirty_) return toParent_;
    Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // For a 100 by 50 node with anchor (0.5, 0.5), anchorPoints is (50, 25). With the anchor
    // ignored and position (0, 0), `at` becomes (50, 25): at scale 1 tx is 50 - 50 = 0, so the
    // origin sits at the position, and at scale 2 tx is 50 - 100 = -50, so the node grows about
    // its centre.
    Vec2 at = anchorIgnored_ ? position_ + anchorPoints : position_;
    // Clockwise degrees: a positive angle turns the node the way a clock's hands go.
    float radians = rotation_ * std::numbers::pi_v<float> / 180;
    float cosine = rotation_ == 0 ? 1 : std::cos(radians), sine = rotation_ == 0 ? 0 : std::sin(radians);
    Affine m;
    m.a = cosine * scaleX_;
    // At 90 degrees and scale 1, b is -1 and c is 1: the point (1, 0) goes to (0, -1), which is
    // clockwise with y pointing up.
    m.b = -sine * scaleX_;
    m.c = sine * scaleY_;
    m.d = cosine * scaleY_;
    // The translation is whatever remains to bring the scaled and turned anchor point onto `at`.
    m.tx = at.x - (m.a * anchorPoints.x + m.c * anchorPoints.y);
    m.ty = at.y - (m.b * anchorPoints.x + m.d * anchorPoints.y);
    toParent_ = m;
    transformDirty_ = false;
    return m;
}

Affine Node::nodeToWorld() const {
    Affine m = nodeToParent();
    // The parent's matrix goes on the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParent() * m;
    return m;
}

Affine Node::worldToNode() const {
    return nodeToWorld().inverse();
}

Rect Node::boundingBox() const {
    return nodeToParent().apply(Rect{{}, contentSize_});
}

bool Node::isReallyVisible() const {
    if (!running_) return false;
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_ || n->scaleX_ == 0 || n->scaleY_ == 0) return false;
    return true;
}

void Node::onEnter() {
    // Set before the walk, so that a child added by a handler enters at once through addChild().
    // The running_ test below then keeps a child that was removed and added again from entering
    // twice.
    running_ = true;
    for (auto& child : copyOf(children_))
        if (child->parent_ == this && !child->running_) child->onEnter();
    Scheduler::shared().resume(this);
}

void Node::onEntranceDone() {
    for (auto& child : copyOf(children_))
        if (child->parent_ == this) child->onEntranceDone();
}

void Node::onExitBegins() {
    for (auto& child : copyOf(children_))
        if (child->parent_ == this) child->onExitBegins();
}

void Node::onExit() {
    // Cleared first, so a child added by an exit handler does not enter a node that is leaving.
    running_ = false;
    if (Scheduler::shared().knows(this)) Scheduler::shared().pause(this);
    for (auto& child : copyOf(children_))
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (auto& child : copyOf(children_))
        if (child->parent_ == this) child->cleanup();
}

Action* Node::run(Action* action) {
    if (!ENGINE_CHECK(action, "Argument must be non-nil")) return nullptr;
    // One action object moves one node at a time; a second run of a running one gets a copy.
    if (!ENGINE_CHECK(!action->target(), "action is already running")) action = action->clone();
    action->start(this);
    // Outside the running scene the action is added paused; onEnter() resumes it.
    Scheduler::shared().addAction(action, this, !running_);
    return action;
}

void Node::stop(Action* action) {
    // An action that moves another node is left alone.
    if (action && action->target() == this) Scheduler::shared().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Scheduler::shared().removeActionByTag(this, tag);
}

void Node::stopAllActions() {
    Scheduler::shared().removeActions(this);
}

Action* Node::actionByTag(int tag) const {
    return Scheduler::shared().actionByTag(this, tag);
}

std::size_t Node::runningActions() const {
    return Scheduler::shared().actionCount(this);
}

void Node::pauseTimersAndActions() {
    Scheduler::shared().pause(this);
}

void Node::resumeTimersAndActions() {
    Scheduler::shared().resume(this);
}

void Node::scheduleTimer(const TimerKey& key, std::function<void(float)> callback, float interval, unsigned repeat,
                         float delay) {
    Scheduler::shared().schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::unscheduleTimer(const TimerKey& key) {
    Scheduler::shared().unschedule(this, key);
}

bool Node::hasTimer(const TimerKey& key) const {
    return Scheduler::shared().isScheduled(this, key);
}

void Node::updateEveryFrame() {
    // Interval 0 with an endless repeat runs on each frame. The call is virtual, so a subclass's
    // update() runs, while the key stays that of Node::update, which stopUpdating() must match.
    scheduleTimer(
        TimerKey::of(&Node::update), [this](float dt) { update(dt); }, 0, kEndless, 0);
}

void Node::stopUpdating() {
    unscheduleTimer(TimerKey::of(&Node::update));
}

void Node::unscheduleAll() {
    Scheduler::shared().unscheduleTimers(this);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) {
    if (!visible_) return;
    // Must be read before nodeToParent(), which clears transformDirty_; otherwise the children
    // would not learn that this node moved.
    bool dirty = parentDirty || transformDirty_;
    Affine toWorld = parentToWorld * nodeToParent();
    std::size_t i = 0;
    // Children with negative z are drawn first and so lie behind the node's own picture: with z of
    // -1, 0 and 2, the first comes before draw() and the others after. The index carries on into
    // the second loop.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, toWorld, dirty);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld, dirty);
}

namespace {
// Follows the same order and visibility rule as visit(); a change to one must be made in the
// other, or the list stops matching what is drawn.
void collect(Node* node, const Affine& parentToWorld, int depth, std::vector<DrawnNode>& out) {
    if (!node->visible()) return;
    Affine toWorld = parentToWorld * node->nodeToParent();
    const auto& children = node->children();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->z() < 0; ++i) collect(children[i], toWorld, depth + 1, out);
    out.push_back({node, toWorld.apply(Rect{{}, node->contentSize()}), depth});
    for (; i < children.size(); ++i) collect(children[i], toWorld, depth + 1, out);
}
}  // namespace

std::vector<DrawnNode> drawnNodes(Node* root) {
    std::vector<DrawnNode> out;
    if (!root) return out;
    // Starting from the parent's world matrix gives window points even when root is deep in the
    // tree. Whether root's ancestors are visible is not checked.
    Affine parentToWorld = root->parent() ? root->parent()->nodeToWorld() : Affine{};
    collect(root, parentToWorld, 0, out);
    return out;
}

}  // namespace engine
