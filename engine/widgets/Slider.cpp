/*
 * Turns a finger's place along the track into a number, and that number back into the thumb's
 * place and the progress bar's fill. Touches go through valueAt to setValue, which range and limit
 * changes also use; it clamps, stores, lays out and only then sends Changed.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::uint8_t kDisabledOpacity = 128;
}

bool Slider::init(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!Control::init()) return false;
    if (!ENGINE_CHECK(track && progress && thumb, "a slider needs a track, a progress picture and a thumb"))
        return false;
    track_ = track, thumb_ = thumb;
    progress_ = ProgressBar::create(progress);
    progress_->setOrigin({0, 0.5f});
    progress_->setGrowth({1, 0});
    setCascadeOpacity(true);
    setCascadeColor(true);
    // The thumb reaches past the track's ends, so a finger on it there still counts.
    setContentSize({track->contentSize().width, std::max(track->contentSize().height, thumb->contentSize().height)});
    for (Node* part : {static_cast<Node*>(track), static_cast<Node*>(progress_.get()), static_cast<Node*>(thumb)}) {
        part->setAnchor({0.5f, 0.5f});
        addChild(part);
    }
    layout();
    return true;
}

void Slider::layout() {
    Size size = contentSize();
    // Value 15 in a range of 10 to 30 gives 0.25: the bar at 25 percent and the thumb a quarter of
    // the way along. An empty range gives 0 instead of a division by zero.
    float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    share = std::clamp(share, 0.f, 1.f);
    Vec2 middle{size.width / 2, size.height / 2};
    track_->setPosition(middle);
    progress_->setPosition(middle);
    progress_->setPercentage(share * 100);
    thumb_->setPosition({share * size.width, size.height / 2});
}

void Slider::setValue(float value) {
    float low = std::max(minimum_, low_), high = std::min(maximum_, high_);
    // Limits that cross leave low above high, which std::clamp does not allow; the lower bound
    // wins then.
    value = std::clamp(value, low, std::max(low, high));
    bool changed = value != value_;
    value_ = value;
    // Needed even for an unchanged value: widening the range from 0..1 to 0..2 moves a thumb at 1
    // from the end to the middle, without Changed.
    layout();
    if (changed) emit(ControlEvent::Changed);
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setLimits(float low, float high) {
    low_ = low, high_ = high;
    setValue(value_);
}

// Points past either end give that end's value. The limits are not applied here but in setValue.
float Slider::valueAt(Vec2 world) const {
    float width = contentSize().width;
    float share = width > 0 ? std::clamp(toNodeSpace(world).x / width, 0.f, 1.f) : 0;
    return minimum_ + share * (maximum_ - minimum_);
}

void Slider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setOpacity(enabled ? 255 : kDisabledOpacity);
}

bool Slider::touchBegan(Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    touchId_ = touch->id();
    setPressed(true);
    setValue(valueAt(touch->location()));
    return true;
}

void Slider::touchMoved(Touch* touch) {
    if (touch->id() == touchId_) setValue(valueAt(touch->location()));
}

void Slider::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    setPressed(false);
    setValue(valueAt(touch->location()));
}

// The value stays where the last move put it.
void Slider::touchCancelled(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    setPressed(false);
}

}  // namespace engine
