#pragma once

#include <type_traits>

namespace zefo::ListExtension {

// The last element of list, or defaultValue when the list is empty.
template <class List>
typename List::value_type PeekOrDefault(
    const List& list, std::type_identity_t<typename List::value_type> defaultValue) {
    if (list.empty()) {
        return defaultValue;
    }
    return list.back();
}

}  // namespace zefo::ListExtension
