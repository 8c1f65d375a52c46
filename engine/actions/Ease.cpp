// Easing: the same motion with its time bent, so that it starts or ends softly, overshoots or bounces.
#include <cmath>
#include <numbers>

#include "engine/actions/ActionKit.h"

namespace engine {
namespace actions {
namespace {

// Bends the time of an interval action by wrapping it in another interval of the same duration.
// The functions at the end choose a curve and a rate, and ease() builds the wrapper, or hands the
// action back when finite() yields no interval. On update the wrapper passes its progress through
// bend() and gives the result to the inner action, which does the actual work. Start, stop and
// abandon are forwarded, so both go through them together.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

enum class Curve { In, Out, InOut, SineIn, SineOut, SineInOut, BackIn, BackOut, BackInOut, ElasticOut, BounceOut };

float bounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
    if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
    return t -= 2.625f / 2.75f, 7.5625f * t * t + 0.984375f;
}

// The rate is the exponent for In, Out and InOut, the period for ElasticOut, and unread by the
// rest. With rate 2, t = 0.5 gives 0.25 for In and about 0.71 for Out.
float bend(Curve curve, float t, float rate) {
    switch (curve) {
    case Curve::In: return std::pow(t, rate);
    case Curve::Out: return std::pow(t, 1 / rate);
    case Curve::InOut: t *= 2; return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
    case Curve::SineIn: return 1 - std::cos(t * kPi / 2);
    case Curve::SineOut: return std::sin(t * kPi / 2);
    case Curve::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    // Negative until t passes about 0.63, so the inner action is first driven backwards: t = 0.5
    // gives about -0.088.
    case Curve::BackIn: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Curve::BackOut: t -= 1; return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
    case Curve::BackInOut: {
        float s = kOvershoot * 1.525f;
        t *= 2;
        if (t < 1) return t * t * ((s + 1) * t - s) / 2;
        t -= 2;
        return t * t * ((s + 1) * t + s) / 2 + 1;
    }
    case Curve::ElasticOut: {
        // The decaying wave may not have quite died out at t = 1, so both ends are returned as
        // they are.
        if (t <= 0 || t >= 1) return t;
        float period = rate;
        return std::pow(2.f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
    }
    case Curve::BounceOut: return bounce(t);
    }
    return t;
}

Curve mirrored(Curve curve) {
    switch (curve) {
    case Curve::In: return Curve::Out;
    case Curve::Out: return Curve::In;
    case Curve::SineIn: return Curve::SineOut;
    case Curve::SineOut: return Curve::SineIn;
    case Curve::BackIn: return Curve::BackOut;
    case Curve::BackOut: return Curve::BackIn;
    // The InOut curves are symmetric and reverse into themselves; ElasticOut and BounceOut have no
    // In partner in Curve and stay too.
    default: return curve;
    }
}

class Ease : public Interval {
public:
    Ease(Interval* inner, Curve curve, float rate)
        : Interval(inner->duration()), inner_(inner), curve_(curve), rate_(rate) {}
    // The unchecked cast relies on an interval cloning into an interval.
    Action* clone() const override { return make<Ease>(static_cast<Interval*>(inner_->clone()), curve_, rate_); }
    Action* reverse() const override {
        return make<Ease>(static_cast<Interval*>(inner_->reverse()), mirrored(curve_), rate_);
    }
    void start(Node* target) override {
        Interval::start(target);
        inner_->start(target);
    }
    // The end is pinned to 1 rather than computed, so rounding in a curve cannot leave the inner
    // action short.
    void update(float t) override { inner_->update(t >= 1 ? 1 : bend(curve_, t, rate_)); }
    void stop() override {
        inner_->stop();
        Interval::stop();
    }
    void abandon() override {
        inner_->abandon();
        Interval::abandon();
    }

private:
    Ref<Interval> inner_;
    Curve curve_;
    float rate_;
};

Action* ease(Action* action, Curve curve, float rate = 1) {
    Interval* inner = finite(action, "ease");
    return inner ? make<Ease>(inner, curve, rate) : action;
}

}  // namespace
}  // namespace actions

using actions::Curve;

Action* easeIn(Action* action, float rate) {
    return actions::ease(action, Curve::In, rate);
}
Action* easeOut(Action* action, float rate) {
    return actions::ease(action, Curve::Out, rate);
}
Action* easeInOut(Action* action, float rate) {
    return actions::ease(action, Curve::InOut, rate);
}
Action* easeSineIn(Action* action) {
    return actions::ease(action, Curve::SineIn);
}
Action* easeSineOut(Action* action) {
    return actions::ease(action, Curve::SineOut);
}
Action* easeSineInOut(Action* action) {
    return actions::ease(action, Curve::SineInOut);
}
Action* easeBackIn(Action* action) {
    return actions::ease(action, Curve::BackIn);
}
Action* easeBackOut(Action* action) {
    return actions::ease(action, Curve::BackOut);
}
Action* easeBackInOut(Action* action) {
    return actions::ease(action, Curve::BackInOut);
}
Action* easeElasticOut(Action* action, float period) {
    // The period is a divisor in bend(), so zero or less is replaced by 0.3.
    return actions::ease(action, Curve::ElasticOut, period > 0 ? period : 0.3f);
}
Action* easeBounceOut(Action* action) {
    return actions::ease(action, Curve::BounceOut);
}

}  // namespace engine
