/*
 * Builds a sprite animation by looking up numbered frames in the loaded sheets, with the count
 * form passing through the range form.
 */
#include "pet/AnimationHelper.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

engine::Action* AnimationHelper::createAnimation(const char* prefix, unsigned count, float delay) {
    return createAnimation(prefix, 1, count, delay);
}

engine::Action* AnimationHelper::createAnimation(const char* prefix, unsigned first, unsigned last, float delay) {
    std::vector<engine::SpriteFrame*> frames;
    unsigned missing = 0;
    // The second test ends the loop if i wraps to 0 when last is the largest unsigned value.
    for (unsigned i = first; i <= last && i >= first; ++i) {
        if (auto* frame = engine::sheets::frame(frameName(prefix, i)))
            frames.push_back(frame);
        else
            ++missing;
    }
    // A missing frame is a fault of the assets; the animation plays the frames that exist rather than none.
    if (missing) engine::log("Animation %s: %u of its frames are missing", prefix ? prefix : "", missing);
    // Counted before the move below empties the vector.
    std::size_t shown = frames.size();
    auto* animation = engine::Animation::create(std::move(frames), delay);
    // Without an animation, a plain wait as long as the found frames takes its place.
    if (!animation) return engine::delay(float(shown) * delay);
    animation->setRestoresOriginalFrame(true);
    return engine::animate(animation);
}
