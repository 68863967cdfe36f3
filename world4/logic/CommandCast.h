#pragma once

#include <memory>

namespace zefo {

// Kinds of command are told apart by class: Is<T> is true when the object is a T or derives
// from it; a null pointer is of no kind.
template <typename T, typename U>
bool Is(const U* command) {
    return dynamic_cast<const T*>(command) != nullptr;
}

template <typename T, typename U>
bool Is(const std::shared_ptr<U>& command) {
    return Is<T>(command.get());
}

// The command as a T sharing its ownership, or null when it is not a T.
template <typename T, typename U>
std::shared_ptr<T> As(const std::shared_ptr<U>& command) {
    return std::dynamic_pointer_cast<T>(command);
}

}  // namespace zefo
