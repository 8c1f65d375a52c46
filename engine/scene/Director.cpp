/*
 * Holds scene requests in next_ until tick() applies them through changeScene(), once before the
 * scheduler's update and once after it. A scene is therefore not swapped while its own timers or
 * actions are running. changeScene() walks the old scene out and the new one in, and lets
 * transitions take over the scenes on either side. purge() leaves the one shared director ready
 * for another run.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/input/Device.h"
#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {
// The GL driver lets go of the pictures that the last frames drew a few frames after they were deleted.
constexpr int kReleaseDelay = 8;
}  // namespace

Director& Director::shared() {
    static Director* director = new Director();
    return *director;
}

void Director::setWinSize(Size points, Size pixels) {
    winSize_ = points;
    pixels_ = pixels;
    // 640 pixels over 320 points gives 2; a height of 0 falls back to 1 instead of dividing by it.
    pixelsPerPoint_ = points.height > 0 ? pixels.height / points.height : 1;
    graphics::setWindow(points, pixels);  // labels and render targets are made at the window's density
    redraw::request();
}

void Director::runWithScene(Scene* scene) {
    if (!ENGINE_CHECK(scene, "the scene can't be NULL")) return;
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!ENGINE_CHECK(scene, "the scene can't be NULL")) return;
    // A second request before the next tick() replaces the first, whose scene then never enters.
    next_ = scene;
}

Scene* Director::runningScene() const {
    return running_;
}

bool Director::inTransition() const {
    return dynamic_cast<Transition*>(running_.get()) != nullptr;
}

void Director::end() {
    ended_ = true;
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    // Starting an animation that already runs must not shorten the next frame, so the mark is set
    // only after a real stop.
    if (!animating_) restarted_ = true;
    animating_ = true;
}

void Director::tick(float dt) {
    dt = std::clamp(dt, 0.f, kLongestFrame);
    // The first frame after the background counts as an ordinary one, whatever the clock says.
    if (restarted_) dt = std::min(dt, animationInterval_), restarted_ = false;
    deltaTime_ = dt;
    if (next_) changeScene();
    if (!paused_) Scheduler::shared().update(dt);
    // A timer or action may just have asked for a scene; changing here lets this frame's drawing
    // show it.
    if (next_) changeScene();
    Object::drainReleasePool();
    // The tick that changes the scene already counts one off, so 8 reaches 0 seven ticks later;
    // another change starts the count again.
    if (releaseIn_ > 0 && --releaseIn_ == 0) memory::releaseFreed();
    ++frames_;
}

void Director::changeScene() {
    releaseIn_ = kReleaseDelay;
    redraw::request();
    // Emptied before any handler runs, so a scene requested from onEnter or onExit waits in next_
    // for the next change.
    Ref<Scene> next = std::move(next_);
    next_ = nullptr;
    auto* wasTransition = dynamic_cast<Transition*>(running_.get());
    auto* transition = dynamic_cast<Transition*>(next.get());
    bool entered = false;
    if (transition) {
        // The transition takes the running scene over; one that interrupts another takes that one's target.
        Ref<Scene> outgoing = running_;
        if (wasTransition) {
            wasTransition->finishNow();
            outgoing = wasTransition->incoming();
            wasTransition->onExit();
            wasTransition->cleanup();
        }
        transition->setOutgoing(outgoing);
    } else {
        if (running_) {
            running_->onExitBegins();
            running_->onExit();
            running_->cleanup();
        }
        // A finished transition has already entered its incoming scene, so that scene must not
        // enter twice.
        entered = wasTransition && wasTransition->incoming() == next && wasTransition->finished();
    }
    // The old scene stays referenced until the new one has entered.
    Ref<Scene> old = std::exchange(running_, next);
    if (!entered) {
        running_->onEnter();
        running_->onEntranceDone();
    }
    bool input = !transition;
    touches::setEnabled(input);
    device::setEnabled(input);
}

void Director::purge() {
    next_ = nullptr;
    if (running_) {
        Ref<Scene> old = std::exchange(running_, nullptr);
        old->onExitBegins();
        old->onExit();
        old->cleanup();
    }
    Scheduler::shared().clear();
    touches::reset();
    device::reset();
    textInput::reset();
    paused_ = false, ended_ = false, animating_ = true, restarted_ = false;
    Object::drainReleasePool();
}

}  // namespace engine
