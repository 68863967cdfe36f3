#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to a game object or a component: it reads as null once the target is
// destroyed, so holding one never dangles.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : _object(object) {
        if (object != nullptr) {
            _life = object->Life();
        }
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
        ObjectRef(const ObjectRef<U>& other)
        : ObjectRef(static_cast<T*>(other.Get())) {}

    // The target, or null when there is none or it was destroyed.
    T* Get() const { return IsAlive() ? _object : nullptr; }
    bool IsAlive() const { return _life != nullptr && _life->alive; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const {
        assert(IsAlive() && "dereferencing a null or destroyed object");
        return _object;
    }
    T& operator*() const { return *operator->(); }
    void Reset() {
        _object = nullptr;
        _life.reset();
    }

    // The target as another class (dynamic_cast), or null.
    template <class U>
    ObjectRef<U> As() const {
        return ObjectRef<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjectRef& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const ObjectRef& a, const T* b) { return a.Get() == b; }

private:
    T* _object = nullptr;
    std::shared_ptr<detail::ObjectLife> _life;
};

template <class T>
void Destroy(const ObjectRef<T>& object, float delaySeconds = 0.0f) {
    Destroy(object.Get(), delaySeconds);
}

}  // namespace engine
