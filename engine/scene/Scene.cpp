/*
 * Gives scenes and layers the window's size, and keeps a layer's touch, back key and tilt
 * registrations in step with whether it is running. The setters store a setting and pass it on at
 * once only on a running layer; otherwise it waits for onEnter(), which registers what is switched
 * on. onExit() takes the registrations back but leaves the settings, so a layer that enters again
 * registers as before.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {
// Window-sized, placed by the bottom-left corner, turned and scaled about the middle.
void fillWindow(Node* node) {
    node->setContentSize(Director::shared().winSize());
    node->setAnchor({0.5f, 0.5f});
    node->setAnchorIgnoredForPosition(true);
}
}  // namespace

bool Scene::init() {
    fillWindow(this);
    return true;
}

bool Layer::init() {
    fillWindow(this);
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerTouches();
    else
        touches::remove(this);
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    // A new priority is passed on in place, while mode and swallowing go through
    // reregisterTouches(), since they decide how registerTouches() adds the layer.
    if (touchEnabled_ && isRunning()) touches::setPriority(this, priority);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregisterTouches();
}

void Layer::reregisterTouches() {
    // Without this test a layer that is off or not running would end up registered.
    if (!touchEnabled_ || !isRunning()) return;
    touches::remove(this);
    registerTouches();
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        device::addBackKey(this);
    else
        device::removeBackKey(this);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        device::addAccelerometer(this);
    else
        device::removeAccelerometer(this);
}

void Layer::registerTouches() {
    if (touchMode_ == TouchMode::All)
        touches::addAll(this, touchPriority_);
    else
        touches::addTargeted(this, touchPriority_, swallowsTouches_);
}

void Layer::onEnter() {
    // The layer registers before its children enter, so that at equal priority they are asked first.
    if (touchEnabled_) registerTouches();
    if (backKeyEnabled_) device::addBackKey(this);
    if (accelerometerEnabled_) device::addAccelerometer(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Removal doesn't look at the settings, so a registerTouches() override is undone here too.
    touches::remove(this);
    device::removeBackKey(this);
    device::removeAccelerometer(this);
    Node::onExit();
}

}  // namespace engine
