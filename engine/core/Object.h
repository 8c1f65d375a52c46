#pragma once
// Reference-counted objects, the end-of-frame release pool and the Ref<T> that owners hold.
#include <cstddef>
#include <utility>

namespace engine {

// Everything on screen or shared by reference. A new object has one reference; create() hands it to the
// release pool, which drops that reference at the end of the frame unless an owner has taken its own.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    void release();
    // Queues one release for the end of the current frame and returns this.
    Object* autorelease();
    int referenceCount() const { return references_; }

    // Objects alive now, for the leak checks of the tests and the drive host.
    static std::size_t liveObjects();
    // Drops the references queued by autorelease(); the director calls it after each frame.
    static void drainReleasePool();
    // Told of every object as it is destroyed, after its own destructor and its subclasses' have run, so
    // that registries keyed by object (timers, actions, observers) never keep a dead one. Hooks are added
    // once, by each registry as it starts, and called in the order added.
    using DestroyHook = void (*)(const Object*);
    static void addDestroyHook(DestroyHook hook);

private:
    int references_ = 1;
};

// An owner's counted reference. Game code never calls retain() or release() itself.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset() {
        if (auto* old = std::exchange(object_, nullptr)) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

namespace detail {
template <class T>
T* handOver(T* object, bool made) {
    if (!made) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}
}  // namespace detail

// Two-phase construction: allocates, runs the virtual initialiser and hands back an autoreleased object, or
// deletes it and returns null when the initialiser says no. Classes write `static X* create(...)` with it.
template <class T, class... Args>
T* create(Args&&... args) {
    auto* object = new T();
    return detail::handOver(object, object->init(std::forward<Args>(args)...));
}

// The same through an initialiser with a name of its own: createWith<NamePopup>(&NamePopup::initWithPet, pet).
template <class T, class Init, class... Args>
T* createWith(Init init, Args&&... args) {
    auto* object = new T();
    return detail::handOver(object, (object->*init)(std::forward<Args>(args)...));
}

}  // namespace engine
