#pragma once
// A horizontal slider: a thumb on a track, with the track's progress picture shown up to the thumb. Its value
// runs over a range, and a narrower allowed range keeps what it reports inside limits.
#include <limits>

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ProgressTimer.h"

namespace engine {

class ControlSlider : public Control {
public:
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb) {
        return engine::create<ControlSlider>(track, progress, thumb);
    }
    using Control::init;
    bool init(Sprite* track, Sprite* progress, Sprite* thumb);

    // Clamped to the allowed range; ValueChanged is sent when the value changes.
    void setValue(float value);
    float value() const { return value_; }
    // The range that the track's length stands for.
    void setMinimumValue(float value);
    void setMaximumValue(float value);
    float minimumValue() const { return minimum_; }
    float maximumValue() const { return maximum_; }
    // The values the slider can take, within the range; the whole range unless set.
    void setMinimumAllowedValue(float value);
    void setMaximumAllowedValue(float value);

    void setEnabled(bool enabled) override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    NodeInfo info() const override { return {"ControlSlider"}; }

private:
    // The value at a window point along the track.
    float valueAt(Vec2 world) const;
    void layout();

    Ref<Sprite> track_, thumb_;
    Ref<ProgressTimer> progress_;
    float value_ = 0, minimum_ = 0, maximum_ = 1;
    float allowedMinimum_ = -std::numeric_limits<float>::infinity();
    float allowedMaximum_ = std::numeric_limits<float>::infinity();
};

}  // namespace engine
