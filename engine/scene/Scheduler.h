#pragma once
// Timers and running actions of every target, advanced once a frame by the director. Callbacks may add and
// remove timers and actions, their own included, and may destroy other targets: nothing is freed mid-pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Action;

constexpr unsigned kEndless = ~0u;

// An opaque key for a member function pointer, so that a timer can be found again by what it calls.
struct TimerKey {
    const void* type = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};
    template <class T>
    static TimerKey of(void (T::*selector)(float));
    bool operator==(const TimerKey& o) const;
};

class Scheduler {
public:
    static Scheduler& shared();

    // The first run comes after `delay` (after `interval` when there is no delay), later ones every
    // `interval`; `repeat` more runs follow the first, so 0 runs once. An interval of 0 runs every frame.
    // Scheduling a key that the target already has changes only its interval (time already waited past a
    // shorter new interval gives one run, not a burst).
    void schedule(Object* target, const TimerKey& key, std::function<void(float)> callback, float interval,
                  unsigned repeat, float delay, bool paused);
    template <class T>
    void schedule(T* target, void (T::*selector)(float), float interval = 0, unsigned repeat = kEndless,
                  float delay = 0) {
        schedule(
            target, TimerKey::of(selector), [target, selector](float dt) { (target->*selector)(dt); }, interval, repeat,
            delay, false);
    }
    template <class T>
    void unschedule(T* target, void (T::*selector)(float)) {
        unschedule(target, TimerKey::of(selector));
    }
    void unschedule(const Object* target, const TimerKey& key);
    bool isScheduled(const Object* target, const TimerKey& key) const;
    void unscheduleTimers(const Object* target);

    // Actions run on a node; the scheduler keeps them until they end or are stopped.
    void addAction(Action* action, Object* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(const Object* target, int tag);
    void removeActions(const Object* target);
    Action* actionByTag(const Object* target, int tag) const;
    std::size_t actionCount(const Object* target) const;

    // A paused target's timers and actions wait; the time paused is not made up afterwards. Pausing a target
    // that has nothing yet keeps what it is given later waiting too.
    void pause(Object* target);
    void resume(const Object* target);
    bool isPaused(const Object* target) const;
    bool knows(const Object* target) const { return find(target) != nullptr; }
    // Drops everything the target has; its actions let go of it without stopping, as every object dies.
    void forget(const Object* target);

    // One frame: every unpaused action steps once, then the timers that are due run.
    void update(float dt);
    // Drops every timer and action (the end of a run, or of a test).
    void clear();

    struct Timer;
    struct Entry;

private:
    Entry* find(const Object* target) const;
    Entry* findOrAdd(Object* target, bool paused);
    void compact();

    std::unordered_map<const Object*, Entry*> byTarget_;
    std::vector<std::unique_ptr<Entry>> entries_;  // in the order targets first asked, so runs repeat exactly
    std::vector<Ref<Object>> keepAlive_;
    std::uint64_t pass_ = 0;
    bool updating_ = false, compacting_ = false, dirty_ = false;
};

template <class T>
TimerKey TimerKey::of(void (T::*selector)(float)) {
    static_assert(sizeof(selector) <= sizeof(TimerKey::bytes));
    static const char typeTag = 0;
    TimerKey key;
    key.type = &typeTag;
    __builtin_memcpy(key.bytes, &selector, sizeof(selector));
    return key;
}

}  // namespace engine
