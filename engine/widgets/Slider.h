#pragma once
// A horizontal slider: a thumb on a track, with the track's progress picture shown up to the thumb. Its value
// runs over a range, and a narrower allowed range keeps what it reports inside limits.
#include <limits>

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ProgressBar.h"

namespace engine {

class Slider : public Control {
public:
    static Slider* create(Sprite* track, Sprite* progress, Sprite* thumb) {
        return engine::create<Slider>(track, progress, thumb);
    }
    using Control::init;
    bool init(Sprite* track, Sprite* progress, Sprite* thumb);

    // Clamped to the allowed range; Changed is sent when the value changes.
    void setValue(float value);
    float value() const { return value_; }
    // The values that the track's two ends stand for.
    void setRange(float minimum, float maximum);
    float minimum() const { return minimum_; }
    float maximum() const { return maximum_; }
    // The values the slider may take, within the range; the whole range unless set.
    void setLimits(float low, float high);

    void setEnabled(bool enabled) override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    NodeInfo info() const override { return {"Slider"}; }

private:
    // The value at a window point along the track.
    float valueAt(Vec2 world) const;
    void layout();

    Ref<Sprite> track_, thumb_;
    Ref<ProgressBar> progress_;
    float value_ = 0, minimum_ = 0, maximum_ = 1;
    float low_ = -std::numeric_limits<float>::infinity(), high_ = std::numeric_limits<float>::infinity();
};

}  // namespace engine
