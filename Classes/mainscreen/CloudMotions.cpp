/*
 * Composes the endless motions of clouds, puffs and stars from the engine's basic actions, and
 * builds the garden's layered cloud bank. Each motion function returns an action that is not yet
 * running; the caller runs it on a node. The loops begin by putting the node back at its start, so
 * every round looks like the first.
 */
#include "mainscreen/CloudMotions.h"

#include <string>

#include "app/Globals.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Parallax.h"
#include "pet/AnimationHelper.h"

using namespace engine;

namespace clouds {

Action* driftLoop(float cloudWidth, float time, float y, float width) {
    const float travel = cloudWidth + width;
    // With a cloud 900 wide, a window of 600 and a time of 30, the cloud travels 1500 at 50 a
    // second and then waits 300 * 30 / 1500 = 6, a cycle of 36. The wait is positive only for a
    // cloud wider than the window.
    return repeatForever(
        sequence({place({-cloudWidth, y}), moveBy(time, {travel, 0}), delay((cloudWidth - width) * time / travel)}));
}

Action* crossingLoop(float cloudWidth, float time, float y, float width) {
    return repeatForever(sequence({place({-cloudWidth, y}), moveBy(time, {cloudWidth + width, 0})}));
}

Action* delayedDriftStart(float cloudWidth, float time, float y, float width) {
    const float travel = cloudWidth + width;
    // In the same example the delay is 900 * 30 / 1500 = 18, half of the loop's cycle of 36, so
    // the twin follows exactly one cloud width behind.
    return sequence({place({-cloudWidth, y}), delay(cloudWidth * time / travel), moveBy(time, {travel, 0})});
}

namespace {
Action* swell(const Puff& puff) {
    // The fades and the growth run side by side, and the whole lasts as long as the longer: a fade
    // of 10 and a growth of 20 end together.
    return spawn({sequence({fadeIn(puff.fade), fadeOut(puff.fade)}), scaleTo(puff.grow, puff.endScale)});
}
}  // namespace

Action* puffLoop(const Puff& puff, float rest) {
    // The zero-length steps undo the last round. The fade comes first so that the jump back to the
    // start point and size is not seen.
    return repeatForever(sequence({fadeOut(0), place(puff.at), scaleTo(0, puff.startScale), swell(puff), delay(rest)}));
}

Action* delayedPuff(const Puff& puff, float firstDelay, float rest, Vec2 laterAt) {
    Puff later = puff;
    later.at = laterAt;
    // The rest stands before the swell in the inner loop, so it also separates the first swell
    // from the second. The node is shown again only after its opacity is back at zero.
    return sequence({fadeOut(0), place(puff.at), scaleTo(0, puff.startScale), delay(firstDelay), swell(puff), hide(),
                     repeatForever(sequence({fadeOut(0), show(), place(later.at), scaleTo(0, later.startScale),
                                             delay(rest), swell(later)}))});
}

Action* latePuff(const Puff& puff, float wait) {
    return sequence({fadeOut(0), place(puff.at), scaleTo(0, puff.startScale), delay(wait), swell(puff)});
}

Action* twinkleLoop(Vec2 at, float rest, const char* prefix, unsigned frames, float frameTime) {
    return repeatForever(
        sequence({place(at), delay(rest), AnimationHelper::createAnimation(prefix, frames, frameTime)}));
}

Action* spinLoop(float turnTime) {
    // A full turn ends at the angle it began with, so the repeat has no visible jump.
    return repeatForever(sequence({rotateBy(turnTime, 360)}));
}

// The garden's day sky: a bank of clouds that drift at four speeds, so the far ones lag.
Parallax* gardenCloudBank() {
    const float k = float(highDensityFactor());
    Sprite* bank = Sprite::create();
    // Opacity cascades through the bank and the group alike, so fading the group fades every cloud
    // in it.
    bank->setCascadeOpacity(true);
    bank->setContentSize({450 * k, 128 * k});
    struct Piece {
        const char* frame;
        Vec2 anchor, at;
    };
    const Piece pieces[] = {
        {"garden_day_cloud7.png", {0, 1}, {0, 128}},        {"garden_day_cloud6.png", {0, 0.5f}, {90, 76}},
        {"garden_day_cloud5.png", {0.5f, 0.5f}, {220, 90}}, {"garden_day_cloud4.png", {0, 1}, {220, 128}},
        {"garden_day_cloud3.png", {1, 1}, {450, 60}},
    };
    for (const Piece& piece : pieces) {
        Sprite* cloud = Sprite::create("#" + std::string(piece.frame));
        cloud->setAnchor(piece.anchor);
        cloud->setPosition(piece.at * k);
        bank->addChild(cloud);
    }
    auto* group = Parallax::create();
    group->setCascadeOpacity(true);
    group->setContentSize({bank->contentSize().width, Director::shared().winSize().height});
    Sprite* far = Sprite::create("#garden_day_cloud8.png");
    // The horizontal ratios 0.3, 1, 0.8 and 0.5 make the four speeds, while the vertical ratio of
    // 1 keeps the layers level with each other. No motion is started here; the layers shift when
    // the caller moves the group.
    group->add(far, 1, {0.3f, 1}, {0.25f * far->contentSize().width, 160 * k});
    group->add(bank, 3, {1, 1}, {0, 130 * k});
    group->add(Sprite::create("#garden_day_cloud2.png"), 2, {0.8f, 1}, {0, 70 * k});
    group->add(Sprite::create("#garden_day_cloud1.png"), 4, {0.5f, 1}, {0, 40 * k});
    return group;
}

}  // namespace clouds
