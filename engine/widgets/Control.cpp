#include "engine/widgets/Control.h"

namespace engine {

bool Control::init() {
    if (!Node::init()) return false;
    setAnchor({0.5f, 0.5f});
    return true;
}

Control::~Control() {
    if (registered_) touches::remove(this);
}

void Control::on(ControlEvent event, Handler handler) {
    if (handler) targets_.push_back({event, std::move(handler)});
}

void Control::clearHandlers(ControlEvent event) {
    std::erase_if(targets_, [event](const Target& target) { return target.event == event; });
}

void Control::emit(ControlEvent event) {
    // A handler may take the control off the screen, or add and remove targets: it works on a copy and keeps
    // the control alive until the last one has returned.
    Ref<Control> keep(this);
    std::vector<Handler> handlers;
    for (const Target& target : targets_)
        if (target.event == event) handlers.push_back(target.handler);
    for (Handler& handler : handlers) handler(this, event);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setPressed(false);
}

void Control::setPressed(bool pressed) {
    pressed_ = pressed;
}

void Control::setTouchPriority(int priority) {
    priority_ = priority;
    if (registered_) touches::setPriority(this, priority);
}

bool Control::isTouchInside(const Touch* touch) const {
    return Rect{{}, contentSize()}.contains(toNodeSpace(touch->location()));
}

bool Control::acceptsTouch(const Touch* touch) const {
    return touchId_ == -1 && enabled_ && isReallyVisible() && scaleX() != 0 && scaleY() != 0 && isTouchInside(touch);
}

void Control::onEnter() {
    // Registered before the children, so that controls inside a control are asked first.
    if (!registered_) {
        touches::addTargeted(this, priority_, true);
        registered_ = true;
    }
    Node::onEnter();
}

void Control::onExit() {
    if (registered_) {
        touches::remove(this);
        registered_ = false;
    }
    touchId_ = -1;
    setPressed(false);
    Node::onExit();
}

}  // namespace engine
