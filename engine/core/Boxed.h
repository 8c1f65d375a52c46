#pragma once
// One plain value as a counted object, for what a notification or an action step hands on.
#include <string>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Boxed : public Object {
public:
    static Boxed* create(T value) { return engine::create<Boxed>(value); }
    bool init(T value) {
        value_ = value;
        return true;
    }
    T value() const { return value_; }

private:
    T value_{};
};

using BoxedInt = Boxed<int>;
using BoxedFloat = Boxed<float>;
using BoxedBool = Boxed<bool>;
using BoxedString = Boxed<std::string>;

}  // namespace engine
