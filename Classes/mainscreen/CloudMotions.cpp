#include "mainscreen/CloudMotions.h"

#include "pet/AnimationHelper.h"

using namespace engine;

namespace clouds {

Action* driftLoop(float cloudWidth, float time, float y, float width) {
    const float travel = cloudWidth + width;
    return repeatForever(
        sequence({place({-cloudWidth, y}), moveBy(time, {travel, 0}), delay((cloudWidth - width) * time / travel)}));
}

Action* delayedDriftStart(float cloudWidth, float time, float y, float width) {
    const float travel = cloudWidth + width;
    return sequence({place({-cloudWidth, y}), delay(cloudWidth * time / travel), moveBy(time, {travel, 0})});
}

namespace {
Action* swell(const Puff& puff) {
    return spawn({sequence({fadeIn(puff.fade), fadeOut(puff.fade)}), scaleTo(puff.grow, puff.endScale)});
}
}  // namespace

Action* puffLoop(const Puff& puff, float rest) {
    return repeatForever(sequence({fadeOut(0), place(puff.at), scaleTo(0, puff.startScale), swell(puff), delay(rest)}));
}

Action* delayedPuff(const Puff& puff, float firstDelay, float rest, Vec2 laterAt) {
    Puff later = puff;
    later.at = laterAt;
    return sequence({fadeOut(0), place(puff.at), scaleTo(0, puff.startScale), delay(firstDelay), swell(puff), hide(),
                     repeatForever(sequence({fadeOut(0), show(), place(later.at), scaleTo(0, later.startScale),
                                             delay(rest), swell(later)}))});
}

Action* twinkleLoop(Vec2 at, float rest, const char* prefix, unsigned frames, float frameTime) {
    return repeatForever(
        sequence({place(at), delay(rest), AnimationHelper::createAnimation(prefix, frames, frameTime)}));
}

Action* spinLoop(float turnTime) {
    return repeatForever(sequence({rotateBy(turnTime, 360)}));
}

}  // namespace clouds
