/*
 * Changes one node's place, shape, look or visibility over time, or acts on it once. Factories at
 * the end build autoreleased actions. start() notes the target and, where the motion needs it, the
 * value it begins from; step() turns elapsed time into a fraction from 0 to 1, and update() writes
 * the value for that fraction. The written value is worked out from the noted start, not added to
 * the last one, so uneven frames build up no error. start() must come before the first step, as
 * most updates use the target unchecked.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionKit.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
}

// The null target doubles as a signal: a wrapper whose target is gone after an inner update knows
// it was stopped from inside and does nothing more.
void Action::stop() {
    target_ = nullptr;
}

// The same as the base stop(), but a separate virtual, so a class whose stop() writes to the node,
// such as Blink, still lets go here without touching it.
void Action::abandon() {
    target_ = nullptr;
}

// A negative duration becomes 0, which step() treats as finished at once instead of dividing by
// it.
Interval::Interval(float duration) : duration_(std::max(duration, 0.f)) {}

void Interval::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    firstStep_ = true;
}

// The first step drops its dt and shows the start state. With a duration of 1 and steps of 0.5,
// update() gets 0, 0.5 and 1.
void Interval::step(float dt) {
    if (firstStep_)
        firstStep_ = false, elapsed_ = 0;
    else
        elapsed_ += dt;
    // The clamp makes a late frame land exactly on 1, so the final value is exact; 1.2 seconds
    // into a duration of 1 still gives 1. Nothing follows the call, since update() may stop the
    // action.
    update(duration_ > 0 ? static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)) : 1.f);
}

// Without the first-step test an action of zero length would count as done before it had acted, as
// 0 >= 0 holds from the start.
bool Interval::isDone() const {
    return !firstStep_ && elapsed_ >= duration_;
}

namespace actions {

Interval* finite(Action* action, const char* wrapper) {
    auto* interval = dynamic_cast<Interval*>(action);
    // The cast alone is not enough: a sequence with an endless last step is an Interval too. A
    // null action fails the cast, so it ends in the same log line.
    if (interval && interval->isEndless()) interval = nullptr;
    if (!interval) logLine(LogLevel::Error, fmt::format("{}: needs an action that ends", wrapper));
    return interval;
}

namespace {

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The fraction is cut off, not rounded: halfway from 0 to 255 is 127. The clamp comes before the
// cast because converting a float outside the byte's range is undefined.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::clamp(lerp(from, to, t), 0.f, 255.f));
}

// The start position is read anew on each start, so a repeated move goes on from where the last
// round ended. While it runs, position changes made elsewhere are overwritten by the next update.
class MoveBy : public Interval {
public:
    MoveBy(float duration, Vec2 offset) : Interval(duration), offset_(offset) {}
    Action* clone() const override { return make<MoveBy>(duration_, offset_); }
    Action* reverse() const override { return make<MoveBy>(duration_, -offset_); }
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->position();
    }
    void update(float t) override { target_->setPosition(from_ + offset_ * t); }

protected:
    Vec2 offset_, from_;
};

class MoveTo : public MoveBy {
public:
    MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), to_(position) {}
    Action* clone() const override { return make<MoveTo>(duration_, to_); }
    void start(Node* target) override {
        MoveBy::start(target);
        // The base start must run first, since it fills the start position this offset is measured
        // from. From (10, 0) to (30, 0) the offset is (20, 0), and the inherited update() does the
        // rest.
        offset_ = to_ - from_;
    }

private:
    Vec2 to_;
};

// One coordinate of a cubic Bezier curve: a at t = 0, d at t = 1, with b and c pulling between.
// For 0, 0, 10, 10 at t = 0.5 it gives 3.75 + 1.25 = 5.
float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

class BezierBy : public Interval {
public:
    BezierBy(float duration, Bezier curve, bool absolute) : Interval(duration), curve_(curve), absolute_(absolute) {}
    Action* clone() const override { return make<BezierBy>(duration_, curve_, absolute_); }
    Action* reverse() const override {
        // An absolute curve learns its start only when run, so there is nothing to go back to and
        // a copy is returned.
        if (absolute_) return clone();
        // Measures the same curve from its end, with the control points swapped. Controls (2, 5)
        // and (8, 5) with end (10, 0) become (-2, 5), (-8, 5) and (-10, 0).
        Bezier back{curve_.control2 - curve_.end, curve_.control1 - curve_.end, -curve_.end};
        return make<BezierBy>(duration_, back, false);
    }
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->position();
        // The given curve is left as it was and the offsets go into a second one, so the action
        // can be run again from another position and still be cloned.
        relative_ = curve_;
        if (absolute_) relative_ = {curve_.control1 - from_, curve_.control2 - from_, curve_.end - from_};
    }
    void update(float t) override {
        const Bezier& c = relative_;
        target_->setPosition(from_ + Vec2{cubic(0, c.control1.x, c.control2.x, c.end.x, t),
                                          cubic(0, c.control1.y, c.control2.y, c.end.y, t)});
    }

private:
    Bezier curve_, relative_;
    bool absolute_;
    Vec2 from_;
};

class JumpBy : public Interval {
public:
    // Zero or negative jumps count as one.
    JumpBy(float duration, Vec2 offset, float height, int jumps)
        : Interval(duration), offset_(offset), height_(height), jumps_(std::max(jumps, 1)) {}
    Action* clone() const override { return make<JumpBy>(duration_, offset_, height_, jumps_); }
    Action* reverse() const override { return make<JumpBy>(duration_, -offset_, height_, jumps_); }
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->position();
    }
    void update(float t) override {
        // The fractional part is the progress within the current jump, and 4 * hop * (1 - hop) is
        // a parabola that is 0 at both ends and 1 in the middle. With 2 jumps and height 40, t =
        // 0.25 gives hop 0.5 and a rise of 40; at t = 0.5 the node is back on its line.
        float hop = std::fmod(t * jumps_, 1.f);
        if (t >= 1) hop = 0;
        float y = height_ * 4 * hop * (1 - hop) + offset_.y * t;
        target_->setPosition(from_ + Vec2{offset_.x * t, y});
    }

private:
    Vec2 offset_, from_;
    float height_;
    int jumps_;
};

class ScaleTo : public Interval {
public:
    ScaleTo(float duration, float sx, float sy, bool relative)
        : Interval(duration), sx_(sx), sy_(sy), relative_(relative) {}
    Action* clone() const override { return make<ScaleTo>(duration_, sx_, sy_, relative_); }
    Action* reverse() const override {
        // Only a relative scale can be undone, by its inverse: a factor of 2 turns into 0.5. A
        // zero factor has no inverse, and an absolute scale does not know where it began.
        if (!relative_ || sx_ == 0 || sy_ == 0) return clone();
        return make<ScaleTo>(duration_, 1 / sx_, 1 / sy_, true);
    }
    void start(Node* target) override {
        Interval::start(target);
        fromX_ = target->scaleX(), fromY_ = target->scaleY();
        // A relative factor multiplies the scale found at the start: 3 scaled by 2 ends at 6.
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }
    void update(float t) override { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

private:
    float sx_, sy_, fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
    bool relative_;
};

class RotateBy : public Interval {
public:
    RotateBy(float duration, float degrees) : Interval(duration), degrees_(degrees) {}
    Action* clone() const override { return make<RotateBy>(duration_, degrees_); }
    Action* reverse() const override { return make<RotateBy>(duration_, -degrees_); }
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->rotation();
    }
    void update(float t) override { target_->setRotation(from_ + turn_ * t); }

protected:
    // The requested angle stays in degrees_ for copies, while turn_ is what a run really turns;
    // RotateTo replaces it on each start. The order matters, as turn_ is initialised from
    // degrees_.
    float degrees_, from_ = 0, turn_ = degrees_;
};

// Turns the short way round to the angle.
class RotateTo : public RotateBy {
public:
    using RotateBy::RotateBy;
    Action* clone() const override { return make<RotateTo>(duration_, degrees_); }
    // An absolute angle has no known way back; the inherited version would give a turn by the
    // negated angle instead.
    Action* reverse() const override { return clone(); }
    void start(Node* target) override {
        RotateBy::start(target);
        // Both values are cut to within one full turn, then the long way round is swapped for the
        // short one. From 350 to 10 the difference is -340, which becomes +20, so the node ends at
        // 370, the same heading as 10. Exactly half a turn keeps its sign.
        from_ = std::fmod(from_, 360.f);
        turn_ = degrees_ - from_;
        turn_ = std::fmod(turn_, 360.f);
        if (turn_ > 180) turn_ -= 360;
        if (turn_ < -180) turn_ += 360;
    }
};

class FadeTo : public Interval {
public:
    // A fixed start of -1 takes the node's own opacity when the action starts.
    FadeTo(float duration, int from, std::uint8_t to) : Interval(duration), fixedFrom_(from), to_(to) {}
    Action* clone() const override { return make<FadeTo>(duration_, fixedFrom_, to_); }
    Action* reverse() const override {
        // With a fixed start the two ends swap, so a fade-in reversed runs from 255 to 0. Without
        // one the starting opacity is unknown, and a copy is returned.
        if (fixedFrom_ < 0) return clone();
        return make<FadeTo>(duration_, to_, static_cast<std::uint8_t>(fixedFrom_));
    }
    void start(Node* target) override {
        Interval::start(target);
        from_ = fixedFrom_ >= 0 ? static_cast<std::uint8_t>(fixedFrom_) : target->opacity();
    }
    void update(float t) override { target_->setOpacity(lerpByte(from_, to_, t)); }

private:
    int fixedFrom_;
    std::uint8_t to_, from_ = 255;
};

class TintTo : public Interval {
public:
    TintTo(float duration, Color to) : Interval(duration), to_(to) {}
    Action* clone() const override { return make<TintTo>(duration_, to_); }
    // The colour is read at the start, so a tint later in a sequence goes on from the colour the
    // earlier steps left.
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->color();
    }
    void update(float t) override {
        target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
    }

private:
    Color to_, from_;
};

// Blinks `times` times and leaves the node as visible as it found it.
class Blink : public Interval {
public:
    Blink(float duration, int times) : Interval(duration), times_(std::max(times, 1)) {}
    Action* clone() const override { return make<Blink>(duration_, times_); }
    void start(Node* target) override {
        Interval::start(target);
        wasVisible_ = target->visible();
    }
    void update(float t) override {
        if (t >= 1) return target_->setVisible(wasVisible_);
        // Each slice is hidden in its first half and shown in its second. With 2 blinks a slice is
        // 0.5: hidden up to t = 0.25, shown until 0.5, then the same again.
        float slice = 1.f / times_;
        target_->setVisible(std::fmod(t, slice) > slice / 2);
    }
    void stop() override {
        // Stopping in a hidden half must not leave the node hidden. This comes before the base
        // call, which clears the target; a second stop() finds it null and changes nothing.
        if (target_) target_->setVisible(wasVisible_);
        Interval::stop();
    }

private:
    int times_;
    bool wasVisible_ = true;
};

class ProgressTo : public Interval {
public:
    // A start below 0 takes the bar's own percentage when the action starts.
    ProgressTo(float duration, float from, float to) : Interval(duration), fixedFrom_(from), to_(to) {}
    Action* clone() const override { return make<ProgressTo>(duration_, fixedFrom_, to_); }
    Action* reverse() const override { return fixedFrom_ < 0 ? clone() : make<ProgressTo>(duration_, to_, fixedFrom_); }
    void start(Node* target) override {
        Interval::start(target);
        // The cast goes sideways from the node to an interface it may also implement. With a null
        // result update() writes nothing, though the action still takes its full time.
        bar_ = dynamic_cast<Progressable*>(target);
        ENGINE_CHECK(bar_, "progress actions need a progress bar");
        from_ = fixedFrom_ >= 0 ? fixedFrom_ : bar_ ? bar_->percentage() : 0;
    }
    void update(float t) override {
        if (bar_) bar_->setPercentage(lerp(from_, to_, t));
    }

private:
    float fixedFrom_, to_, from_ = 0;
    Progressable* bar_ = nullptr;
};

class Place : public Instant {
public:
    explicit Place(Vec2 position) : position_(position) {}
    Action* clone() const override { return make<Place>(position_); }
    void perform() override { target_->setPosition(position_); }

private:
    Vec2 position_;
};

class Visibility : public Instant {
public:
    enum Kind { Show, Hide, Toggle };
    explicit Visibility(Kind kind) : kind_(kind) {}
    Action* clone() const override { return make<Visibility>(kind_); }
    Action* reverse() const override {
        // A toggle undoes itself; show and hide swap.
        return make<Visibility>(kind_ == Toggle ? Toggle : kind_ == Show ? Hide : Show);
    }
    void perform() override { target_->setVisible(kind_ == Toggle ? !target_->visible() : kind_ == Show); }

private:
    Kind kind_;
};

class RemoveSelf : public Instant {
public:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    Action* clone() const override { return make<RemoveSelf>(cleanup_); }
    // The removal may stop this action while it is still running. Instant marks itself done
    // beforehand and touches nothing afterwards.
    void perform() override { target_->removeFromParent(cleanup_); }

private:
    bool cleanup_;
};

class Call : public Instant {
public:
    explicit Call(std::function<void(Node*)> function) : function_(std::move(function)) {}
    Action* clone() const override { return make<Call>(function_); }
    void perform() override {
        // The function may stop this action or free what holds it; the action stays whole while it runs.
        Ref<Action> keep = this;
        // Calling an empty std::function would throw, so an empty one is passed over.
        if (function_) function_(target_);
    }

private:
    std::function<void(Node*)> function_;
};

// Only the clock in Interval runs; the node is left alone.
class Delay : public Interval {
public:
    explicit Delay(float duration) : Interval(duration) {}
    Action* clone() const override { return make<Delay>(duration_); }
    void update(float) override {}
};

}  // namespace
}  // namespace actions

using namespace actions;

Action* moveTo(float duration, Vec2 position) {
    return make<MoveTo>(duration, position);
}
Action* moveBy(float duration, Vec2 offset) {
    return make<MoveBy>(duration, offset);
}
Action* bezierTo(float duration, Bezier curve) {
    return make<BezierBy>(duration, curve, true);
}
Action* bezierBy(float duration, Bezier curve) {
    return make<BezierBy>(duration, curve, false);
}
Action* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return make<JumpBy>(duration, offset, height, jumps);
}
Action* scaleTo(float duration, float scale) {
    return make<ScaleTo>(duration, scale, scale, false);
}
Action* scaleTo(float duration, float sx, float sy) {
    return make<ScaleTo>(duration, sx, sy, false);
}
Action* scaleBy(float duration, float scale) {
    return make<ScaleTo>(duration, scale, scale, true);
}
Action* rotateTo(float duration, float degrees) {
    return make<RotateTo>(duration, degrees);
}
Action* rotateBy(float duration, float degrees) {
    return make<RotateBy>(duration, degrees);
}

Action* fadeIn(float duration) {
    return make<FadeTo>(duration, 0, 255);
}
Action* fadeOut(float duration) {
    return make<FadeTo>(duration, 255, 0);
}
Action* fadeTo(float duration, std::uint8_t opacity) {
    return make<FadeTo>(duration, -1, opacity);
}
Action* tintTo(float duration, Color color) {
    return make<TintTo>(duration, color);
}
Action* blink(float duration, int times) {
    return make<Blink>(duration, times);
}
Action* progressTo(float duration, float percent) {
    return make<ProgressTo>(duration, -1.f, percent);
}
Action* progressFromTo(float duration, float from, float to) {
    // A negative start would mean "take the bar's own percentage", so it is raised to 0 to stay a
    // fixed start.
    return make<ProgressTo>(duration, std::max(from, 0.f), to);
}

Action* place(Vec2 position) {
    return make<Place>(position);
}
Action* show() {
    return make<Visibility>(Visibility::Show);
}
Action* hide() {
    return make<Visibility>(Visibility::Hide);
}
Action* toggleVisibility() {
    return make<Visibility>(Visibility::Toggle);
}
Action* removeSelf(bool cleanup) {
    return make<RemoveSelf>(cleanup);
}
Action* call(std::function<void()> function) {
    // The lambda that drops the node is itself never empty, so Call's own test would not notice an
    // empty function; it has to be tested again inside.
    return make<Call>([function = std::move(function)](Node*) {
        if (function) function();
    });
}
Action* callWithNode(std::function<void(Node*)> function) {
    return make<Call>(std::move(function));
}
Action* delay(float duration) {
    return make<Delay>(duration);
}

}  // namespace engine
