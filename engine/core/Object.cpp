#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
std::size_t live = 0;
// A registry or two; a fixed array, so that a dying object costs no allocation or lock.
constexpr int kMostHooks = 4;
Object::DestroyHook destroyHooks[kMostHooks] = {};
int hookCount = 0;
std::vector<Object*>& pool() {
    static std::vector<Object*> objects;
    return objects;
}
}  // namespace

Object::Object() {
    ++live;
}
Object::~Object() {
    --live;
    for (int i = 0; i < hookCount; ++i) destroyHooks[i](this);
}

void Object::addDestroyHook(DestroyHook hook) {
    if (hook && hookCount < kMostHooks) destroyHooks[hookCount++] = hook;
}

void Object::retain() {
    ++references_;
}

void Object::release() {
    if (--references_ == 0) delete this;
}

Object* Object::autorelease() {
    pool().push_back(this);
    return this;
}

std::size_t Object::liveObjects() {
    return live;
}

void Object::drainReleasePool() {
    // A destructor may autorelease more objects; they wait for the next frame.
    std::vector<Object*> queued;
    queued.swap(pool());
    for (Object* object : queued) object->release();
}

}  // namespace engine
