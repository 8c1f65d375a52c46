/*
 * Runs timers and actions once a frame, grouped in one Entry per target: entries_ owns the entries
 * and fixes their order, byTarget_ finds them. update() first steps the actions, then runs the due
 * timers, both by index because callbacks may add more. Removal only marks a timer, slot or entry
 * and sets dirty_; compact() does the freeing, and holds off while update() is running. A call
 * that marks something therefore sets dirty_ before it calls compact(), which otherwise finds
 * nothing to do.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cstring>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// A timer that fell behind (a slow frame) catches up, but never by more than this many runs in one frame.
constexpr int kMostRunsPerFrame = 10;
}  // namespace

bool TimerKey::operator==(const TimerKey& o) const {
    // All the bytes are compared, which works because TimerKey::of() copies the selector over a
    // zeroed array, so unused bytes at the end are equal.
    return type == o.type && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
}

struct Scheduler::Timer {
    TimerKey key;
    std::function<void(float)> callback;
    float interval = 0, delay = 0;
    double elapsed = 0;
    unsigned repeat = kEndless, runs = 0;
    std::uint64_t pass = 0;  // the pass that added it, which it sits out
    bool removed = false;
};

struct ActionSlot {
    Ref<Action> action;
    std::uint64_t pass = 0;
    bool removed = false;
};

struct Scheduler::Entry {
    Object* target = nullptr;
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<ActionSlot> actions;
    bool paused = false, dead = false;

    // Removed timers are passed over, so a key unscheduled during a pass can be scheduled anew
    // while the old timer still awaits compact().
    Timer* timer(const TimerKey& key) const {
        for (auto& t : timers)
            if (!t->removed && t->key == key) return t.get();
        return nullptr;
    }
    bool empty() const {
        return std::none_of(timers.begin(), timers.end(), [](auto& t) { return !t->removed; }) &&
               std::none_of(actions.begin(), actions.end(), [](auto& a) { return !a.removed; });
    }
};

Scheduler& Scheduler::shared() {
    // Allocated once and not deleted, so objects that die as the program exits can still reach it
    // through the destroy hook.
    static Scheduler* scheduler = [] {
        Object::addDestroyHook([](const Object* object) { Scheduler::shared().forget(object); });
        return new Scheduler();
    }();
    return *scheduler;
}

Scheduler::Entry* Scheduler::find(const Object* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

Scheduler::Entry* Scheduler::findOrAdd(Object* target, bool paused) {
    // An entry that exists keeps its own pause state; `paused` counts only for a new one.
    if (Entry* entry = find(target)) return entry;
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    byTarget_[target] = entry.get();
    entries_.push_back(std::move(entry));
    return entries_.back().get();
}

void Scheduler::schedule(Object* target, const TimerKey& key, std::function<void(float)> callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!ENGINE_CHECK(target && callback, "a timer needs a target and a callback")) return;
    Entry* entry = findOrAdd(target, paused);
    if (Timer* existing = entry->timer(key)) {
        // A shorter interval than the time already waited gives one run soon, not a burst.
        existing->interval = std::max(interval, 0.f);
        // With 0.8 s waited and a new interval of 0.1 s, elapsed falls to 0.1: a short next frame
        // runs the timer once instead of eight times. Time still counting towards a first delay is
        // left alone.
        if (existing->runs > 0 || existing->delay <= 0)
            existing->elapsed = std::min<double>(existing->elapsed, existing->interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(interval, 0.f);
    timer->delay = std::max(delay, 0.f);
    timer->repeat = repeat;
    // update() raises pass_ before it starts, so 0 matches no pass and a timer added between
    // frames counts from the next update.
    timer->pass = updating_ ? pass_ : 0;
    entry->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const Object* target, const TimerKey& key) {
    Entry* entry = find(target);
    if (!entry) return;
    if (Timer* timer = entry->timer(key)) {
        timer->removed = true;
        dirty_ = true;
        compact();
    }
}

bool Scheduler::isScheduled(const Object* target, const TimerKey& key) const {
    Entry* entry = find(target);
    return entry && entry->timer(key);
}

void Scheduler::unscheduleTimers(const Object* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (auto& timer : entry->timers) timer->removed = true;
    dirty_ = true;
    compact();
}

void Scheduler::addAction(Action* action, Object* target, bool paused) {
    if (!ENGINE_CHECK(action && target, "an action needs a target")) return;
    findOrAdd(target, paused)->actions.push_back({action, updating_ ? pass_ : 0, false});
}

void Scheduler::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->target());
    if (!entry) return;
    for (auto& slot : entry->actions) {
        if (slot.removed || slot.action != action) continue;
        slot.removed = true;
        dirty_ = true;
        // stop() may lead back here and compact the slot away; this reference keeps the action
        // alive until it returns.
        Ref<Action> keep = action;
        action->stop();
        // Leaves the loop at once, as actions added from stop() may have moved the vector under
        // it.
        break;
    }
    compact();
}

void Scheduler::removeActionByTag(const Object* target, int tag) {
    if (Action* action = actionByTag(target, tag)) removeAction(action);
}

void Scheduler::removeActions(const Object* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Stopping an action may run code that starts others; those stay.
    std::vector<Ref<Action>> stopping;
    for (auto& slot : entry->actions)
        if (!slot.removed) slot.removed = true, stopping.push_back(slot.action);
    dirty_ = true;
    for (auto& action : stopping) action->stop();
    compact();
}

Action* Scheduler::actionByTag(const Object* target, int tag) const {
    if (Entry* entry = find(target))
        for (auto& slot : entry->actions)
            if (!slot.removed && slot.action->tag() == tag) return slot.action;
    return nullptr;
}

std::size_t Scheduler::actionCount(const Object* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return std::count_if(entry->actions.begin(), entry->actions.end(), [](auto& slot) { return !slot.removed; });
}

void Scheduler::pause(Object* target) {
    // Creates an entry if needed; compact() keeps a paused entry even when it is empty, so the
    // pause is remembered.
    if (target) findOrAdd(target, true)->paused = true;
}

void Scheduler::resume(const Object* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
        dirty_ = true;
        compact();
    }
}

bool Scheduler::isPaused(const Object* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
}

void Scheduler::forget(const Object* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // The target is going away: its actions let go of it in every part, as stopping them would touch it.
    entry->dead = true;
    for (auto& timer : entry->timers) timer->removed = true;
    for (auto& slot : entry->actions)
        if (!slot.removed) slot.removed = true, slot.action->abandon();
    // Gone from the map at once, though the entry itself may wait for the pass to end: a new
    // object at the same address then gets an entry of its own.
    byTarget_.erase(target);
    dirty_ = true;
    compact();
}

void Scheduler::update(float dt) {
    if (updating_) return;
    updating_ = true;
    ++pass_;
    // Targets and slots added during the pass wait for the next one; indices stay valid as vectors grow.
    const std::size_t targets = entries_.size();
    for (std::size_t i = 0; i < targets; ++i) {
        Entry* entry = entries_[i].get();
        if (entry->dead || entry->paused || entry->actions.empty()) continue;
        Ref<Object> keep = entry->target;
        const std::size_t count = entry->actions.size();
        for (std::size_t j = 0; j < count && !entry->dead && !entry->paused; ++j) {
            // The slot is looked up by index each time, since step() and stop() may add actions
            // and move the vector.
            if (entry->actions[j].removed || entry->actions[j].pass == pass_) continue;
            Ref<Action> action = entry->actions[j].action;
            action->step(dt);
            if (entry->actions[j].removed || !action->isDone()) continue;
            entry->actions[j].removed = true;
            dirty_ = true;
            action->stop();
        }
    }
    for (std::size_t i = 0; i < targets; ++i) {
        Entry* entry = entries_[i].get();
        if (entry->dead || entry->paused || entry->timers.empty()) continue;
        Ref<Object> keep = entry->target;
        const std::size_t count = entry->timers.size();
        for (std::size_t j = 0; j < count; ++j) {
            Timer* timer = entry->timers[j].get();
            if (timer->removed || timer->pass == pass_) continue;
            timer->elapsed += dt;
            for (int run = 0; run < kMostRunsPerFrame; ++run) {
                if (timer->removed || entry->dead || entry->paused) break;
                // With a delay of 2 and an interval of 0.5, the runs fall at 2, 2.5, 3 and so on.
                float due = timer->runs == 0 && timer->delay > 0 ? timer->delay : timer->interval;
                if (timer->elapsed < due) break;
                // The remainder carries over, so a 1/48 s timer runs 48 times a second at any frame rate.
                float handed = due > 0 ? due : static_cast<float>(timer->elapsed);
                // From zero, an interval of 0.1 and a frame of 0.25 give two runs, each handed
                // 0.1, and 0.05 stays for the next frame.
                timer->elapsed = due > 0 ? timer->elapsed - due : 0;
                // `runs` doesn't count this run yet: with repeat 2 the timer is marked at its
                // third run. Marking before the callback lets the callback schedule the same key
                // again as a new timer.
                if (timer->repeat != kEndless && timer->runs >= timer->repeat) timer->removed = true, dirty_ = true;
                ++timer->runs;
                timer->callback(handed);
                if (due <= 0) break;
                // An interval of 0.01 and a frame of 0.5 give ten runs; the other 0.4 is dropped,
                // so the backlog doesn't spread over later frames.
                if (run + 1 == kMostRunsPerFrame) timer->elapsed = 0;
            }
        }
    }
    updating_ = false;
    compact();
}

void Scheduler::clear() {
    for (auto& entry : entries_) {
        for (auto& timer : entry->timers) timer->removed = true;
        for (auto& slot : entry->actions) slot.removed = true;
        if (entry->target) byTarget_.erase(entry->target);
        entry->dead = true;
    }
    dirty_ = true;
    compact();
}

void Scheduler::compact() {
    // A destructor run at the end of a round may call in here; it only leaves dirty_ set, and the
    // outer loop takes another round.
    if (updating_ || compacting_) return;
    compacting_ = true;
    while (dirty_) {
        dirty_ = false;
        // What goes is released only once the lists are whole again: a destructor may come back in here.
        std::vector<std::unique_ptr<Timer>> oldTimers;
        std::vector<Ref<Action>> oldActions;
        std::vector<std::unique_ptr<Entry>> oldEntries;
        for (auto& entry : entries_) {
            auto& timers = entry->timers;
            for (auto& timer : timers)
                if (timer->removed) oldTimers.push_back(std::move(timer));
            std::erase_if(timers, [](auto& timer) { return !timer; });
            auto& actions = entry->actions;
            for (auto& slot : actions)
                if (slot.removed) oldActions.push_back(std::move(slot.action));
            std::erase_if(actions, [](auto& slot) { return slot.removed; });
            if (entry->dead || (!entry->paused && timers.empty() && actions.empty())) {
                // A dead entry left the map when it was marked, and its target's address may
                // belong to a newer entry by now, which erasing here would cut off.
                if (!entry->dead) byTarget_.erase(entry->target);
                oldEntries.push_back(std::move(entry));
            }
        }
        std::erase_if(entries_, [](auto& entry) { return !entry; });
    }
    compacting_ = false;
}

}  // namespace engine
