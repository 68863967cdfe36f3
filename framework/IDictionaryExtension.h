#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/ConfigDict.h"
#include "framework/EnumText.h"

// Typed reads of configuration dictionaries.
//
// Kinds (T) and what they accept:
//   float                      any number (integer or real), or null (gives 0)
//   std::int32_t               an integer that fits 64 bits; its low 32 bits
//   bool                       a boolean
//   std::optional<bool>        a boolean or null
//   std::optional<std::int64_t> an integer that fits 64 bits, or null
//   std::string                a string, or null (gives "")
//   std::optional<std::string> a string, or null (no value)
//   ConfigList                 a list, or null (gives an empty list)
//   std::optional<ConfigList>  a list, or null (no value)
//   ConfigDict                 a dictionary, or null (gives JSON null)
//   a NamedEnum                one of its member names; dictionaries hold enumeration values
//                              as their names, JSON having no enumeration kind
// Any other value fails with TypeMismatchException; in particular a real where an integer is
// expected fails. A missing key reads as the kind's zero (0, false, "", empty, no value, JSON
// null, the member with value 0).
namespace zefo::IDictionaryExtension {

namespace detail {

[[noreturn]] void ThrowTypeMismatch(std::string_view key, std::string_view expectedKind,
                                    const ConfigDict& value);

// value is null when the key is missing.
float Read(std::type_identity<float>, const ConfigDict* value, std::string_view key);
std::int32_t Read(std::type_identity<std::int32_t>, const ConfigDict* value, std::string_view key);
bool Read(std::type_identity<bool>, const ConfigDict* value, std::string_view key);
std::optional<bool> Read(std::type_identity<std::optional<bool>>, const ConfigDict* value,
                         std::string_view key);
std::optional<std::int64_t> Read(std::type_identity<std::optional<std::int64_t>>,
                                 const ConfigDict* value, std::string_view key);
std::string Read(std::type_identity<std::string>, const ConfigDict* value, std::string_view key);
std::optional<std::string> Read(std::type_identity<std::optional<std::string>>,
                                const ConfigDict* value, std::string_view key);
ConfigList Read(std::type_identity<ConfigList>, const ConfigDict* value, std::string_view key);
std::optional<ConfigList> Read(std::type_identity<std::optional<ConfigList>>,
                               const ConfigDict* value, std::string_view key);
ConfigDict Read(std::type_identity<ConfigDict>, const ConfigDict* value, std::string_view key);

template <NamedEnum E>
E Read(std::type_identity<E>, const ConfigDict* value, std::string_view key) {
    if (value == nullptr) {
        return E{};
    }
    if (value->is_string()) {
        if (const std::optional<E> member =
                EnumFromString<E>(value->template get_ref<const std::string&>())) {
            return *member;
        }
    }
    ThrowTypeMismatch(key, std::string(EnumText<E>::TYPE_NAME) + " member name", *value);
}

const ConfigDict* Find(const ConfigDict& dictionary, std::string_view key);

}  // namespace detail

template <class T>
concept Readable = requires(const ConfigDict* value, std::string_view key) {
    { detail::Read(std::type_identity<T>{}, value, key) } -> std::same_as<T>;
};

// Nothing when key is present; otherwise FrameworkException
// "value under key ({0}) doesn't exist in dictionary ({1})" with the dictionary as compact JSON.
void ThrowIfDoesNotExist(const ConfigDict& dictionary, std::string_view key);

// The value of key converted to T; a missing key reads as T's zero.
template <Readable T>
T GetOrNull(const ConfigDict& dictionary, std::string_view key) {
    return detail::Read(std::type_identity<T>{}, detail::Find(dictionary, key), key);
}

// The value of key converted to T; a missing key fails (see ThrowIfDoesNotExist).
template <Readable T>
T GetOrThrow(const ConfigDict& dictionary, std::string_view key) {
    const ConfigDict* value = detail::Find(dictionary, key);
    if (value == nullptr) {
        ThrowIfDoesNotExist(dictionary, key);
    }
    return detail::Read(std::type_identity<T>{}, value, key);
}

// Reads that lend the value in place instead of copying it: they accept what GetOrNull of
// ConfigList / ConfigDict accepts and fail the same way. The reference lives as long as the
// dictionary (or for the program, when it is the shared empty value).

// The list under key; a missing key or null gives an empty list.
const ConfigDict& GetListOrEmpty(const ConfigDict& dictionary, std::string_view key);
// The dictionary under key; a missing key or null gives JSON null.
const ConfigDict& GetDictOrNull(const ConfigDict& dictionary, std::string_view key);
// The same; a missing key fails (see ThrowIfDoesNotExist).
const ConfigDict& GetDictOrThrow(const ConfigDict& dictionary, std::string_view key);
// The string under key; a missing key or null gives nullptr.
const std::string* GetTextOrNull(const ConfigDict& dictionary, std::string_view key);

// The value of key converted to T, or defaultValue when key is missing. T is named explicitly.
template <Readable T>
T GetOrDefault(const ConfigDict& dictionary, std::string_view key,
               std::type_identity_t<T> defaultValue) {
    const ConfigDict* value = detail::Find(dictionary, key);
    if (value == nullptr) {
        return defaultValue;
    }
    return detail::Read(std::type_identity<T>{}, value, key);
}

}  // namespace zefo::IDictionaryExtension
