#pragma once
// Touches and their dispatch. Receivers are asked lowest priority first, and among equals the last
// registered first; a targeted receiver that claims a touch on begin gets its moves and its end.
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Touch {
public:
    int id() const { return id_; }
    // Window points, origin bottom-left.
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }

    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}
    void moveTo(Vec2 location) { previous_ = location_, location_ = location; }

private:
    int id_;
    Vec2 location_, previous_, start_;
};

enum class TouchMode { Targeted, All };

class TouchReceiver {
public:
    virtual ~TouchReceiver();
    // Targeted receivers: return true to claim the touch.
    virtual bool touchBegan(Touch* /*touch*/) { return false; }
    virtual void touchMoved(Touch* /*touch*/) {}
    virtual void touchEnded(Touch* /*touch*/) {}
    virtual void touchCancelled(Touch* touch) { touchEnded(touch); }
    // Receivers of all touches get those that no targeted receiver swallowed.
    virtual void touchesBegan(const std::vector<Touch*>& /*touches*/) {}
    virtual void touchesMoved(const std::vector<Touch*>& /*touches*/) {}
    virtual void touchesEnded(const std::vector<Touch*>& /*touches*/) {}
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { touchesEnded(touches); }
};

namespace touches {
// Priorities that the widgets use by default.
constexpr int kMenuPriority = -128;
constexpr int kControlPriority = 1;
constexpr int kListPriority = 0;

void addTargeted(TouchReceiver* receiver, int priority, bool swallows);
void addAll(TouchReceiver* receiver, int priority);
void remove(TouchReceiver* receiver);
void setPriority(TouchReceiver* receiver, int priority);
// Cancels the touches that a receiver holds (for a drag that another gesture takes over).
void cancel(TouchReceiver* receiver);
// Cancels every other claim on a touch: a list that starts to scroll takes the touch from its buttons.
void takeOver(TouchReceiver* receiver, Touch* touch);
// The host's input, in window points.
void began(int id, Vec2 location);
void moved(int id, Vec2 location);
void ended(int id, Vec2 location);
void cancelled(int id);
// While off (a scene transition), touches are not delivered and those under way are cancelled.
void setEnabled(bool enabled);
bool enabled();
// Forgets every receiver and touch (the end of a run, or of a test).
void reset();
}  // namespace touches

}  // namespace engine
