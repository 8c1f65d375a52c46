#pragma once
// The base of buttons, switches and sliders: a node that takes its own touches (priority 1 by default,
// swallowing what it claims) and calls the handlers that were added for its events.
#include <functional>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

enum class ControlEvent {
    Tapped,   // a touch that began on the control was lifted on it
    Changed,  // a switch or a slider changed, by the player or by the program
};

class Control : public Node, public TouchReceiver {
public:
    using Handler = std::function<void(Control* sender, ControlEvent event)>;

    bool init() override;
    ~Control() override;

    // Several handlers may wait for one event; they are called in the order they were added.
    void on(ControlEvent event, Handler handler);
    void clearHandlers(ControlEvent event);
    void emit(ControlEvent event);

    // A disabled control takes no touch and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Pressed: a finger that began on the control is on it.
    virtual void setPressed(bool pressed);
    bool pressed() const { return pressed_; }

    void setTouchPriority(int priority);
    int touchPriority() const { return priority_; }
    // Whether a touch lies on the control's content rectangle.
    bool isTouchInside(const Touch* touch) const;

    void onEnter() override;
    void onExit() override;

protected:
    // Whether a touch may begin on the control now: running, shown, enabled and not scaled away.
    bool acceptsTouch(const Touch* touch) const;
    // The touch the control follows, or -1.
    int touchId_ = -1;

private:
    struct Target {
        ControlEvent event;
        Handler handler;
    };
    std::vector<Target> targets_;
    int priority_ = touches::kControlPriority;
    bool enabled_ = true, pressed_ = false, registered_ = false;
};

}  // namespace engine
