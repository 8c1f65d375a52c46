/*
 * Takes two scenes through their enter and exit calls while time runs. onEnter() begins the old
 * scene's exit and enters the new one; update() counts to the duration and then has the director
 * replace the transition with the new scene. onExit() reads finished_: if set, the old scene
 * leaves and the new one finishes its entrance, otherwise both are taken down.
 */
#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Redraw.h"

namespace engine {

bool Transition::init(float duration, Scene* next) {
    if (!ENGINE_CHECK(next, "the next scene can't be NULL")) return false;
    if (!Scene::init()) return false;
    duration_ = std::max(duration, 0.f);
    in_ = next;
    return true;
}

float Transition::progress() const {
    return duration_ > 0 ? std::min(elapsed_ / duration_, 1.f) : 1.f;
}

void Transition::onEnter() {
    Scene::onEnter();
    if (out_) out_->onExitBegins();
    in_->onEnter();
    updateEveryFrame();
}

void Transition::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    redraw::request();  // each step of the way looks different
    if (elapsed_ < duration_) return;
    // Set before the replacement, as onExit() and cleanup() read it to tell that the new scene
    // lives on.
    finished_ = true;
    stopUpdating();
    Director::shared().replaceScene(in_);
}

void Transition::finishNow() {
    finished_ = true;
    if (ended_) return;
    // Lets an onExit() that follows finishNow() pass without taking the old scene out twice.
    ended_ = true;
    stopUpdating();
    if (out_) {
        out_->onExit();
        out_->cleanup();
    }
    in_->onEntranceDone();
    out_ = nullptr;
}

void Transition::onExit() {
    Scene::onExit();
    if (finished_) return finishNow();
    if (ended_) return;
    // Replaced before its time: neither scene stays.
    ended_ = true;
    if (out_) {
        out_->onExit();
        out_->cleanup();
    }
    in_->onExitBegins();
    in_->onExit();
    out_ = nullptr;
}

void Transition::cleanup() {
    Scene::cleanup();
    if (!finished_) in_->cleanup();
}

void Transition::visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) {
    Scene* shown = finished_ || !out_ ? in_.get() : out_.get();
    shown->visit(renderer, parentToWorld, parentDirty);
}

}  // namespace engine
