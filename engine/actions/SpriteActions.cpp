// The actions that only a sprite can take: frame animations and flipping.
#include <algorithm>

#include "engine/actions/ActionKit.h"
#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace engine {

// Plays a list of frames on a sprite over time, and sets a sprite's horizontal flip at once. An
// Animation holds the frames and a delay; Animate takes the delay times the frame count as its
// duration and picks the frame from the progress it is given. It looks up the sprite in start and
// lets go of it in stop or abandon, of which only stop may put the original frame back.
Animation* Animation::create(std::vector<SpriteFrame*> frames, float delay) {
    return engine::create<Animation>(std::move(frames), delay);
}

Animation::~Animation() = default;

// NULL frames are dropped and not counted, and a negative delay becomes 0; init succeeds even with
// no frame left.
bool Animation::init(std::vector<SpriteFrame*> frames, float delay) {
    for (SpriteFrame* frame : frames)
        if (ENGINE_CHECK(frame, "animation: a frame is NULL")) frames_.emplace_back(frame);
    delay_ = std::max(delay, 0.f);
    return true;
}

namespace actions {
namespace {

class Animate : public Interval {
public:
    explicit Animate(Animation* animation)
        : Interval(animation->delay() * animation->frames().size()), animation_(animation) {}
    Action* clone() const override { return make<Animate>(animation_.get()); }
    void start(Node* target) override {
        Interval::start(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        ENGINE_CHECK(sprite_, "animate: the target is not a sprite");
        original_ = sprite_ ? sprite_->frame() : nullptr;
        // No frame has index -1, so the first update after a start sets one even if it is frame 0.
        shown_ = -1;
    }
    void update(float t) override {
        const auto& frames = animation_->frames();
        if (!sprite_ || frames.empty()) return;
        int last = static_cast<int>(frames.size()) - 1;
        // With 4 frames, t = 0.5 gives index 2; t = 1 would give 4 and is held to 3.
        int index = std::min(static_cast<int>(t * frames.size()), last);
        if (index == shown_) return;
        shown_ = index;
        sprite_->setFrame(frames[index].get());
    }
    void stop() override {
        if (sprite_ && target_ && animation_->restoresOriginalFrame() && original_) sprite_->setFrame(original_.get());
        sprite_ = nullptr;
        original_ = nullptr;
        Interval::stop();
    }
    void abandon() override {
        sprite_ = nullptr;
        original_ = nullptr;
        Interval::abandon();
    }

private:
    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
    Ref<SpriteFrame> original_;
    int shown_ = -1;
};

class FlipX : public Instant {
public:
    explicit FlipX(bool flipped) : flipped_(flipped) {}
    Action* clone() const override { return make<FlipX>(flipped_); }
    // Reversing sets the opposite flip, not the one the sprite had before.
    Action* reverse() const override { return make<FlipX>(!flipped_); }
    void perform() override {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlipX(flipped_);
    }

private:
    bool flipped_;
};

}  // namespace
}  // namespace actions

Action* animate(Animation* animation) {
    // A zero delay stands in, so the caller still gets an action to run.
    if (!ENGINE_CHECK(animation, "animate: the animation is NULL")) return delay(0);
    return actions::make<actions::Animate>(animation);
}

Action* flipX(bool flipped) {
    return actions::make<actions::FlipX>(flipped);
}

}  // namespace engine
