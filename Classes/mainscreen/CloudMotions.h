#pragma once
// The endless motions of clouds and stars behind a place, in the background's own points: `width` and `height`
// are the window divided by the background's stretch, the design size the pictures are drawn for.
#include "engine/actions/Actions.h"

namespace engine {
class Parallax;
}

namespace clouds {

// Enters from the left edge, crosses in `time` and waits for the part of its own width still to travel.
engine::Action* driftLoop(float cloudWidth, float time, float y, float width);
// Enters from the left edge, crosses in `time` and enters again at once.
engine::Action* crossingLoop(float cloudWidth, float time, float y, float width);
// A first crossing that starts when a twin drift loop is partway across, so the two never overlap.
engine::Action* delayedDriftStart(float cloudWidth, float time, float y, float width);
// Appears small at a point, swells while it fades in and out, and rests.
struct Puff {
    engine::Vec2 at;
    float startScale, fade, grow, endScale;
};
engine::Action* puffLoop(const Puff& puff, float rest);
// The same, the first swell delayed; later swells come after `rest`.
engine::Action* delayedPuff(const Puff& puff, float firstDelay, float rest, engine::Vec2 laterAt);
// Once: appears small at the point, waits `wait`, swells while it fades in and out.
engine::Action* latePuff(const Puff& puff, float wait);
// Stands at a point and blinks its numbered frames now and then.
engine::Action* twinkleLoop(engine::Vec2 at, float rest, const char* prefix, unsigned frames, float frameTime);
engine::Action* spinLoop(float turnTime);

// The garden's day sky, the same at home and behind the alarm clock: a bank of clouds that drift at four
// speeds, so the far ones lag.
engine::Parallax* gardenCloudBank();

}  // namespace clouds
