#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/GameException.h"
#include "framework/NotProcessedEnumTypeException.h"
#include "framework/StringFormat.h"

namespace zefo {

// Specialised next to each enumeration whose values run 0, 1, 2, ... without gaps:
//   static constexpr std::string_view TYPE_NAME;   the full name used in messages
//   static constexpr std::array<std::string_view, N> NAMES;   member names by value
template <typename E>
struct EnumNames;

template <typename E>
concept ListedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::TYPE_NAME } -> std::convertible_to<std::string_view>;
    EnumNames<E>::NAMES.size();
};

// Compile-time check used by the enumeration headers: the name stored for a value is the one given.
template <ListedEnum E>
constexpr bool EnumNameIs(E value, std::string_view name) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::NAMES.size() && EnumNames<E>::NAMES[index] == name;
}

// The member name of a value, or no value for a number the enumeration does not have.
template <ListedEnum E>
constexpr std::optional<std::string_view> TryEnumName(E value) {
    const auto number = static_cast<std::underlying_type_t<E>>(value);
    if (number < 0 || static_cast<std::size_t>(number) >= EnumNames<E>::NAMES.size()) {
        return std::nullopt;
    }
    return EnumNames<E>::NAMES[static_cast<std::size_t>(number)];
}

// The member name of a value, as written in files and event texts.
// Throws NotProcessedEnumTypeException for a number the enumeration does not have.
template <ListedEnum E>
std::string_view EnumName(E value) {
    if (const auto name = TryEnumName(value)) {
        return *name;
    }
    throw NotProcessedEnumTypeException(
        EnumNames<E>::TYPE_NAME, std::to_string(static_cast<std::underlying_type_t<E>>(value)));
}

// The value of an exact, case-sensitive member name; no value for any other text.
template <ListedEnum E>
constexpr std::optional<E> TryParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::NAMES.size(); ++i) {
        if (EnumNames<E>::NAMES[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// The value of an exact member name. Throws GameException naming the text and the enumeration
// otherwise, so a bad file stops with a message instead of a wrong value.
template <ListedEnum E>
E ParseEnum(std::string_view name) {
    if (const auto value = TryParseEnum<E>(name)) {
        return *value;
    }
    throw GameException(FormatMessage("text ({0}) is not a member name of enum ({1})",
                                      {name, EnumNames<E>::TYPE_NAME}));
}

// Prints the member name (or the bare number when there is none), for logs and test output.
template <ListedEnum E>
std::ostream& operator<<(std::ostream& out, E value) {
    if (const auto name = TryEnumName(value)) {
        return out << *name;
    }
    return out << static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace zefo
