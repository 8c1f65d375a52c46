#include "engine/input/Touch.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace engine {

TouchReceiver::~TouchReceiver() {
    touches::remove(this);
}

namespace touches {
namespace {

struct Receiver {
    TouchReceiver* receiver;
    int priority;
    bool swallows;
    TouchMode mode;
    bool alive = true;
};

struct Active {
    std::shared_ptr<Touch> touch;   // shared, so a callback that ends the touch leaves the others theirs
    std::vector<Receiver*> claims;  // in the order they claimed it
    bool swallowed = false;
};

struct Dispatcher {
    // Lowest priority first; among equals, the last registered first.
    std::vector<std::unique_ptr<Receiver>> receivers;
    std::map<int, Active> active;
    int depth = 0;  // dispatches under way; receivers removed meanwhile are freed after the outermost
    bool enabled = true, dirty = false;
};

Dispatcher& dispatcher() {
    static Dispatcher* d = new Dispatcher();
    return *d;
}

Receiver* find(TouchReceiver* receiver) {
    for (auto& r : dispatcher().receivers)
        if (r->alive && r->receiver == receiver) return r.get();
    return nullptr;
}

void insert(std::unique_ptr<Receiver> entry) {
    auto& list = dispatcher().receivers;
    auto at = std::find_if(list.begin(), list.end(), [&](auto& r) { return r->priority >= entry->priority; });
    list.insert(at, std::move(entry));
}

void add(TouchReceiver* receiver, int priority, bool swallows, TouchMode mode) {
    if (!ENGINE_CHECK(receiver, "touch receiver can't be NULL")) return;
    if (!ENGINE_CHECK(!find(receiver), "the touch receiver is already registered")) return;
    insert(std::make_unique<Receiver>(Receiver{receiver, priority, swallows, mode}));
}

void compact() {
    Dispatcher& d = dispatcher();
    if (d.depth > 0 || !d.dirty) return;
    d.dirty = false;
    for (auto& [id, active] : d.active) std::erase_if(active.claims, [](Receiver* r) { return !r->alive; });
    std::erase_if(d.receivers, [](auto& r) { return !r->alive; });
}

// Keeps the receiver alive through its own callback (it may remove its node), and counts the dispatch.
template <class F>
void deliver(Receiver* r, F&& callback) {
    Ref<Object> keep = dynamic_cast<Object*>(r->receiver);
    callback(r->receiver);
}

struct Dispatch {
    Dispatch() { ++dispatcher().depth; }
    ~Dispatch() {
        --dispatcher().depth;
        compact();
    }
};

std::vector<Receiver*> snapshot(TouchMode mode) {
    std::vector<Receiver*> out;
    for (auto& r : dispatcher().receivers)
        if (r->alive && r->mode == mode) out.push_back(r.get());
    return out;
}

// What is hidden, scaled to nothing or off the running scene takes no touch; transparency does not matter.
bool canTake(Receiver* r) {
    if (!r->alive) return false;
    auto* node = dynamic_cast<Node*>(r->receiver);
    return !node || node->isReallyVisible();
}

enum class Phase { Moved, Ended, Cancelled };

void follow(int id, Phase phase, Vec2 location) {
    Dispatcher& d = dispatcher();
    auto it = d.active.find(id);
    if (it == d.active.end()) return;
    Dispatch dispatch;
    std::shared_ptr<Touch> held = it->second.touch;
    Touch* touch = held.get();
    if (phase == Phase::Moved) touch->moveTo(location);
    if (phase == Phase::Ended && !(location == touch->location())) touch->moveTo(location);
    std::vector<Receiver*> claims = it->second.claims;
    bool swallowed = it->second.swallowed;
    // A finished touch leaves the table first, so that a callback can start a new one with the same id.
    if (phase != Phase::Moved) d.active.erase(it);
    // A receiver whose claim was taken over during this very move hears no more of it.
    auto stillClaims = [&](Receiver* r) {
        if (phase != Phase::Moved) return true;
        auto now = d.active.find(id);
        if (now == d.active.end() || now->second.touch != held) return false;
        const auto& current = now->second.claims;
        return std::find(current.begin(), current.end(), r) != current.end();
    };
    for (Receiver* r : claims) {
        if (!r->alive || !stillClaims(r)) continue;
        deliver(r, [&](TouchReceiver* receiver) {
            if (phase == Phase::Moved) receiver->touchMoved(touch);
            if (phase == Phase::Ended) receiver->touchEnded(touch);
            if (phase == Phase::Cancelled) receiver->touchCancelled(touch);
        });
    }
    if (swallowed) return;
    std::vector<Touch*> one{touch};
    for (Receiver* r : snapshot(TouchMode::All)) {
        if (!r->alive) continue;
        deliver(r, [&](TouchReceiver* receiver) {
            if (phase == Phase::Moved) receiver->touchesMoved(one);
            if (phase == Phase::Ended) receiver->touchesEnded(one);
            if (phase == Phase::Cancelled) receiver->touchesCancelled(one);
        });
    }
}

}  // namespace

void addTargeted(TouchReceiver* receiver, int priority, bool swallows) {
    add(receiver, priority, swallows, TouchMode::Targeted);
}

void addAll(TouchReceiver* receiver, int priority) {
    add(receiver, priority, false, TouchMode::All);
}

void remove(TouchReceiver* receiver) {
    Dispatcher& d = dispatcher();
    for (auto& r : d.receivers)
        if (r->receiver == receiver) r->alive = false, d.dirty = true;
    compact();
}

void setPriority(TouchReceiver* receiver, int priority) {
    Receiver* r = find(receiver);
    if (!r || r->priority == priority) return;
    // Re-registered under the new priority: it counts as the latest among its new equals.
    auto moved = std::make_unique<Receiver>(*r);
    moved->priority = priority;
    Receiver* fresh = moved.get();
    r->alive = false;
    dispatcher().dirty = true;
    for (auto& [id, active] : dispatcher().active)
        for (auto& claim : active.claims)
            if (claim == r) claim = fresh;
    insert(std::move(moved));
    compact();
}

void cancel(TouchReceiver* receiver) {
    Dispatch dispatch;
    std::vector<std::shared_ptr<Touch>> held;
    Receiver* r = find(receiver);
    if (!r) return;
    for (auto& [id, active] : dispatcher().active) {
        auto it = std::find(active.claims.begin(), active.claims.end(), r);
        if (it == active.claims.end()) continue;
        active.claims.erase(it);
        held.push_back(active.touch);
    }
    for (auto& touch : held)
        if (r->alive) deliver(r, [&](TouchReceiver* receiver) { receiver->touchCancelled(touch.get()); });
}

void takeOver(TouchReceiver* receiver, Touch* touch) {
    if (!touch) return;
    auto it = dispatcher().active.find(touch->id());
    if (it == dispatcher().active.end()) return;
    Dispatch dispatch;
    std::vector<Receiver*> others;
    for (Receiver* r : it->second.claims)
        if (r->receiver != receiver) others.push_back(r);
    std::erase_if(it->second.claims, [&](Receiver* r) { return r->receiver != receiver; });
    for (Receiver* r : others)
        if (r->alive) deliver(r, [&](TouchReceiver* other) { other->touchCancelled(touch); });
}

void began(int id, Vec2 location) {
    Dispatcher& d = dispatcher();
    if (!d.enabled) return;
    // A touch whose end never came (the host lost it) is cancelled before its id is used again.
    if (d.active.count(id)) cancelled(id);
    Dispatch dispatch;
    auto held = std::make_shared<Touch>(id, location);
    Touch* touch = held.get();
    d.active[id].touch = held;
    for (Receiver* r : snapshot(TouchMode::Targeted)) {
        if (!canTake(r)) continue;
        bool claimed = false;
        deliver(r, [&](TouchReceiver* receiver) { claimed = receiver->touchBegan(touch); });
        // The callback may have ended the touch (a cancel of everything) or removed the receiver.
        auto it = d.active.find(id);
        if (it == d.active.end() || it->second.touch.get() != touch) return;
        if (!claimed || !r->alive) continue;
        it->second.claims.push_back(r);
        if (r->swallows) {
            it->second.swallowed = true;
            return;
        }
    }
    std::vector<Touch*> one{touch};
    for (Receiver* r : snapshot(TouchMode::All))
        if (canTake(r) && d.active.count(id)) deliver(r, [&](TouchReceiver* receiver) { receiver->touchesBegan(one); });
}

void moved(int id, Vec2 location) {
    if (dispatcher().enabled) follow(id, Phase::Moved, location);
}

void ended(int id, Vec2 location) {
    if (dispatcher().enabled) follow(id, Phase::Ended, location);
}

void cancelled(int id) {
    follow(id, Phase::Cancelled, {});
}

void setEnabled(bool enabled) {
    Dispatcher& d = dispatcher();
    if (d.enabled == enabled) return;
    d.enabled = enabled;
    if (enabled) return;
    std::vector<int> ids;
    for (auto& [id, active] : d.active) ids.push_back(id);
    for (int id : ids) cancelled(id);
}

bool enabled() {
    return dispatcher().enabled;
}

void reset() {
    Dispatcher& d = dispatcher();
    d.active.clear();
    for (auto& r : d.receivers) r->alive = false;
    d.dirty = true;
    d.enabled = true;
    compact();
}

}  // namespace touches
}  // namespace engine
