#pragma once
// What the action files share: a factory for autoreleased actions and the base of the one-step actions.
#include <utility>

#include "engine/actions/Actions.h"

namespace engine::actions {

template <class T, class... Args>
T* make(Args&&... args) {
    auto* action = new T(std::forward<Args>(args)...);
    action->autorelease();
    return action;
}

// Acts once, when its time has fully come (a sequence reaching it, or its own first step).
class Instant : public Interval {
public:
    Instant() : Interval(0) {}
    void start(Node* target) override {
        Interval::start(target);
        done_ = false;
    }
    void update(float t) override {
        if (t < 1 || done_ || !target_) return;
        done_ = true;
        perform();
    }

protected:
    virtual void perform() = 0;

private:
    bool done_ = false;
};

// The finite action that `action` must be for a wrapper that drives it by time; null (logged) if it is not.
Interval* finite(Action* action, const char* wrapper);

}  // namespace engine::actions
