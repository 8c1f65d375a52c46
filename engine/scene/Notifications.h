#pragma once
// Named notifications carrying one object, for observers on the engine's one thread. An observer may add or
// remove observers, itself included, from inside its callback.
#include <functional>
#include <string>

namespace engine {

class Object;

namespace notifications {
// `owner` identifies the observer for removal; one owner may observe several names. An owner that is an
// Object is forgotten by itself as it dies; any other owner forgets before it goes.
void observe(const void* owner, const std::string& name, std::function<void(Object*)> callback);
void forget(const void* owner, const std::string& name);
void forgetAll(const void* owner);
void post(const std::string& name, Object* object = nullptr);
}  // namespace notifications

}  // namespace engine
