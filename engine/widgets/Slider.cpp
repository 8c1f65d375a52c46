#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::uint8_t kDisabledOpacity = 128;
}

bool ControlSlider::init(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!Control::init()) return false;
    if (!ENGINE_CHECK(track && progress && thumb, "a slider needs a track, a progress picture and a thumb"))
        return false;
    track_ = track, thumb_ = thumb;
    progress_ = ProgressTimer::create(progress);
    progress_->setMidpoint({0, 0.5f});
    progress_->setBarChangeRate({1, 0});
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

void ControlSlider::layout() {
    Size size = contentSize();
    float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    share = std::clamp(share, 0.f, 1.f);
    Vec2 middle{size.width / 2, size.height / 2};
    track_->setPosition(middle);
    progress_->setPosition(middle);
    progress_->setPercentage(share * 100);
    thumb_->setPosition({share * size.width, size.height / 2});
}

void ControlSlider::setValue(float value) {
    float low = std::max(minimum_, allowedMinimum_), high = std::min(maximum_, allowedMaximum_);
    value = std::clamp(value, low, std::max(low, high));
    bool changed = value != value_;
    value_ = value;
    layout();
    if (changed) sendActions(ControlEvent::ValueChanged);
}

void ControlSlider::setMinimumValue(float value) {
    minimum_ = value;
    if (maximum_ < minimum_) maximum_ = minimum_ + 1;
    setValue(value_);
}

void ControlSlider::setMaximumValue(float value) {
    maximum_ = value;
    if (minimum_ > maximum_) minimum_ = maximum_ - 1;
    setValue(value_);
}

void ControlSlider::setMinimumAllowedValue(float value) {
    allowedMinimum_ = value;
    setValue(value_);
}

void ControlSlider::setMaximumAllowedValue(float value) {
    allowedMaximum_ = value;
    setValue(value_);
}

float ControlSlider::valueAt(Vec2 world) const {
    float width = contentSize().width;
    float share = width > 0 ? std::clamp(toNodeSpace(world).x / width, 0.f, 1.f) : 0;
    return minimum_ + share * (maximum_ - minimum_);
}

void ControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setOpacity(enabled ? 255 : kDisabledOpacity);
}

bool ControlSlider::touchBegan(Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    touchId_ = touch->id();
    setHighlighted(true);
    setValue(valueAt(touch->location()));
    return true;
}

void ControlSlider::touchMoved(Touch* touch) {
    if (touch->id() == touchId_) setValue(valueAt(touch->location()));
}

void ControlSlider::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    setHighlighted(false);
    setValue(valueAt(touch->location()));
}

void ControlSlider::touchCancelled(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    setHighlighted(false);
}

}  // namespace engine
