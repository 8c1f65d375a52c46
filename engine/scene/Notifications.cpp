#include "engine/scene/Notifications.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine::notifications {
namespace {
struct Observer {
    const void* owner;
    std::function<void(Object*)> callback;
    bool alive = true;
};
// Shared, so that a post keeps the observers it is calling even if they are forgotten meanwhile.
using Observers = std::vector<std::shared_ptr<Observer>>;

std::map<std::string, Observers, std::less<>>& byName() {
    static std::map<std::string, Observers, std::less<>> observers;
    return observers;
}

// How many registrations each owner has, so that an object that never observed dies at the cost of a look-up.
std::unordered_map<const void*, int>& owners() {
    static std::unordered_map<const void*, int> counts;
    return counts;
}

void drop(Observers& list, const void* owner) {
    auto count = owners().find(owner);
    if (count == owners().end()) return;
    for (auto& observer : list)
        if (observer->owner == owner && observer->alive) observer->alive = false, --count->second;
    std::erase_if(list, [](auto& observer) { return !observer->alive; });
    if (count->second <= 0) owners().erase(count);
}

void forgetDestroyed(const Object* object) {
    if (owners().count(object)) forgetAll(object);
}
}  // namespace

void observe(const void* owner, const std::string& name, std::function<void(Object*)> callback) {
    if (!callback) return;
    static const bool hooked = (Object::addDestroyHook(forgetDestroyed), true);
    (void)hooked;
    Observers& list = byName()[name];
    // One registration per owner and name: a second one is ignored, as the first already delivers.
    for (auto& observer : list)
        if (observer->owner == owner) return;
    list.push_back(std::make_shared<Observer>(Observer{owner, std::move(callback)}));
    ++owners()[owner];
}

void forget(const void* owner, const std::string& name) {
    auto it = byName().find(name);
    if (it != byName().end()) drop(it->second, owner);
}

void forgetAll(const void* owner) {
    if (!owners().count(owner)) return;
    for (auto& [name, list] : byName()) drop(list, owner);
}

void post(const std::string& name, Object* object) {
    auto it = byName().find(name);
    if (it == byName().end() || it->second.empty()) return;
    // Observers added during the post wait for the next one; those removed during it are not called.
    Observers calling = it->second;
    Ref<Object> keep = object;  // an observer may drop the last other reference to what it was given
    for (auto& observer : calling)
        if (observer->alive) observer->callback(object);
}

}  // namespace engine::notifications
