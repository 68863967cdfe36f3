#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/NotProcessedEnumTypeException.h"

namespace zefo {

// Names of an enumeration's members, as they are written in files and event texts.
// Specialise it next to the enumeration:
//   template <> struct EnumText<SceneMode> {
//       static constexpr std::string_view TYPE_NAME = "zefo::SceneMode";
//       static constexpr std::array<std::pair<SceneMode, std::string_view>, 4> ENTRIES{...};
//   };
template <class E>
struct EnumText;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumText<E>::TYPE_NAME } -> std::convertible_to<std::string_view>;
    EnumText<E>::ENTRIES.size();
};

// The member name of value; a value outside the members gives its number.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& [member, name] : EnumText<E>::ENTRIES) {
        if (member == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// The member called text (exact, case-sensitive), or no value.
template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view text) {
    for (const auto& [member, name] : EnumText<E>::ENTRIES) {
        if (name == text) {
            return member;
        }
    }
    return std::nullopt;
}

// For the default branch of a switch: `throw NotProcessedEnum(value);`.
template <NamedEnum E>
NotProcessedEnumTypeException NotProcessedEnum(E value) {
    return NotProcessedEnumTypeException(EnumText<E>::TYPE_NAME, EnumToString(value));
}

}  // namespace zefo
