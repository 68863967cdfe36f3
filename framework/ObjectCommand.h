#pragma once

#include <any>
#include <type_traits>

namespace zefo {

// The objectCommand of an event: "any object or null". An empty std::any is null. Senders box
// a value (a colour, an integer, a record) or pass a pointer to themselves (a handler); receivers
// test the kind with the helpers below instead of casting blindly.

// The object as T when it holds a T, a T* or a const T*; null when empty, a null pointer or of
// another kind. The result points into objectCommand (for a value) or is the passed pointer.
template <class T>
const T* ObjectAs(const std::any& objectCommand) {
    static_assert(!std::is_reference_v<T> && !std::is_pointer_v<T>, "ask for the object type");
    using Plain = std::remove_cv_t<T>;
    if (const Plain* value = std::any_cast<Plain>(&objectCommand)) {
        return value;
    }
    if (Plain* const* pointer = std::any_cast<Plain*>(&objectCommand)) {
        return *pointer;
    }
    if (const Plain* const* pointer = std::any_cast<const Plain*>(&objectCommand)) {
        return *pointer;
    }
    return nullptr;
}

// A mutable object passed as T* (for example the sending handler); null otherwise.
template <class T>
T* ObjectPointerAs(const std::any& objectCommand) {
    static_assert(!std::is_reference_v<T> && !std::is_pointer_v<T>, "ask for the object type");
    if (T* const* pointer = std::any_cast<T*>(&objectCommand)) {
        return *pointer;
    }
    return nullptr;
}

// An object passed as a Base* (a sender that boxes itself through its base class), converted to
// T when it is one; null when empty, of another kind or not a T.
template <class T, class Base>
T* ObjectDynamicAs(const std::any& objectCommand) {
    static_assert(std::is_polymorphic_v<Base>, "a dynamic lookup needs a polymorphic base");
    if (Base* const* pointer = std::any_cast<Base*>(&objectCommand)) {
        return dynamic_cast<T*>(*pointer);
    }
    if (T* const* pointer = std::any_cast<T*>(&objectCommand)) {
        return *pointer;
    }
    return nullptr;
}

}  // namespace zefo
