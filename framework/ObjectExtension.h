#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/ConfigDict.h"
#include "framework/EnumText.h"
#include "framework/StringFormat.h"
#include "framework/TypeMismatchException.h"

namespace zefo::ObjectExtension {

// Readable name of a C++ type, for messages.
std::string TypeName(const std::type_info& type);
// The type's name without its namespaces or enclosing classes ("GlobalData" for
// zefo::GlobalData); template arguments keep theirs.
std::string SimpleTypeName(const std::type_info& type);
// The kind held by an object: "null" when empty, else its type name.
std::string KindName(const std::any& value);

// value as T. An empty value (null) gives nullptr when T is a pointer; a pointer to mutable U
// is accepted as a const U*. Anything else, null for a value kind included, fails with
// TypeMismatchException.
template <class T>
T Cast(const std::any& value) {
    if (const T* held = std::any_cast<T>(&value)) {
        return *held;
    }
    if constexpr (std::is_pointer_v<T>) {
        if (!value.has_value()) {
            return nullptr;
        }
        using Pointee = std::remove_pointer_t<T>;
        if constexpr (std::is_const_v<Pointee>) {
            using Mutable = std::remove_const_t<Pointee>*;
            if (const Mutable* held = std::any_cast<Mutable>(&value)) {
                return *held;
            }
        }
    }
    throw TypeMismatchException(FormatMessage("value of kind ({0}) cannot be cast to ({1})",
                                              {KindName(value), TypeName(typeid(T))}));
}

std::string ToStringSafe(const std::string& value);
std::string ToStringSafe(std::string_view value);
std::string ToStringSafe(const char* value);
std::string ToStringSafe(bool value);
std::string ToStringSafe(std::int32_t value);
std::string ToStringSafe(std::int64_t value);
std::string ToStringSafe(float value);
std::string ToStringSafe(double value);
// A JSON string gives its text unquoted, JSON null "null", anything else compact JSON.
std::string ToStringSafe(const ConfigDict& value);
// "null" when empty; the text of the common kinds (strings, numbers, bool, JSON); other kinds
// give their type name in angle brackets.
std::string ToStringSafe(const std::any& value);

template <NamedEnum E>
std::string ToStringSafe(E value) {
    return EnumToString(value);
}

// "null" for a null pointer, else the text of what it points to.
template <class T>
std::string ToStringSafe(const T* value) {
    if (value == nullptr) {
        return "null";
    }
    return ToStringSafe(*value);
}

// "null" for no value, else the text of the value.
template <class T>
std::string ToStringSafe(const std::optional<T>& value) {
    if (!value) {
        return "null";
    }
    return ToStringSafe(*value);
}

}  // namespace zefo::ObjectExtension
