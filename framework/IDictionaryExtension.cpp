/*
 * Reads typed values out of JSON configuration dictionaries in two steps. Find gives a pointer to
 * the stored value, or null for a missing key, and the Read overload chosen by its
 * std::type_identity tag converts that pointer or throws. The getters at the end skip the
 * conversion and lend references or pointers into the dictionary, with constant static values
 * standing in for absent ones.
 */
#include "framework/IDictionaryExtension.h"

#include <limits>

#include "framework/FrameworkException.h"
#include "framework/StringFormat.h"
#include "framework/TypeMismatchException.h"

namespace zefo::IDictionaryExtension {

namespace detail {

namespace {

// JSON integers arrive as signed or, when non-negative, as unsigned; both must fit 64 bits.
std::optional<std::int64_t> AsInt64(const ConfigDict& value) {
    // Unsigned values must be tested first, because is_number_integer is true for them as well.
    // Without this branch 9223372036854775808, one above the signed maximum, would reach the
    // signed read and wrap to a negative number; here it gives no value.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(unsignedValue);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

}  // namespace

void ThrowTypeMismatch(std::string_view key, std::string_view expectedKind,
                       const ConfigDict& value) {
    throw TypeMismatchException(
        FormatMessage("value under key ({0}) has the wrong kind, expected ({1}), found ({2})",
                      {key, expectedKind, ToJsonExcerpt(value)}));
}

const ConfigDict* Find(const ConfigDict& dictionary, std::string_view key) {
    // Anything but an object counts as a dictionary without keys. The JSON null that GetDictOrNull
    // returns can therefore be searched again, and every key is simply missing.
    if (!dictionary.is_object()) {
        return nullptr;
    }
    const auto found = dictionary.find(key);
    // The pointer refers into the dictionary, so it must not outlive the entry. A stored null
    // gives a valid pointer to a JSON null, which keeps it distinct from a missing key.
    return found == dictionary.end() ? nullptr : &*found;
}

float Read(std::type_identity<float>, const ConfigDict* value, std::string_view key) {
    if (value == nullptr || value->is_null()) {
        return 0.0f;
    }
    if (!value->is_number()) {
        ThrowTypeMismatch(key, "number", *value);
    }
    // Narrowing to float rounds large integers: 16777217 becomes 16777216.
    return static_cast<float>(value->get<double>());
}

std::int32_t Read(std::type_identity<std::int32_t>, const ConfigDict* value, std::string_view key) {
    // Only a missing key gives 0. A stored null goes on to AsInt64, which finds no integer, and so
    // it throws.
    if (value == nullptr) {
        return 0;
    }
    const std::optional<std::int64_t> integer = AsInt64(*value);
    if (!integer) {
        ThrowTypeMismatch(key, "integer", *value);
    }
    // Low 32 bits, two's complement (well defined since C++20).
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*integer));
}

bool Read(std::type_identity<bool>, const ConfigDict* value, std::string_view key) {
    if (value == nullptr) {
        return false;
    }
    // Null is refused here, unlike in the optional overload below, and numbers are not converted,
    // so 1 throws.
    if (!value->is_boolean()) {
        ThrowTypeMismatch(key, "boolean", *value);
    }
    return value->get<bool>();
}

std::optional<bool> Read(std::type_identity<std::optional<bool>>, const ConfigDict* value,
                         std::string_view key) {
    // A missing key and a stored null both give no value, so the result tells unset from false but
    // not which of the two it was.
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_boolean()) {
        ThrowTypeMismatch(key, "boolean or null", *value);
    }
    return value->get<bool>();
}

std::optional<std::int64_t> Read(std::type_identity<std::optional<std::int64_t>>,
                                 const ConfigDict* value, std::string_view key) {
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> integer = AsInt64(*value);
    if (!integer) {
        ThrowTypeMismatch(key, "integer or null", *value);
    }
    return integer;
}

std::optional<std::string> Read(std::type_identity<std::optional<std::string>>,
                                const ConfigDict* value, std::string_view key) {
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        ThrowTypeMismatch(key, "string or null", *value);
    }
    return value->get<std::string>();
}

std::string Read(std::type_identity<std::string>, const ConfigDict* value, std::string_view key) {
    // Delegating keeps the accepted kinds and the error text the same as for the optional form.
    return Read(std::type_identity<std::optional<std::string>>{}, value, key).value_or("");
}

std::optional<ConfigList> Read(std::type_identity<std::optional<ConfigList>>,
                               const ConfigDict* value, std::string_view key) {
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_array()) {
        ThrowTypeMismatch(key, "list or null", *value);
    }
    // Copies every element, so the list stays valid after the dictionary is gone; GetListOrEmpty
    // avoids that cost.
    return ConfigList(value->begin(), value->end());
}

ConfigList Read(std::type_identity<ConfigList>, const ConfigDict* value, std::string_view key) {
    return Read(std::type_identity<std::optional<ConfigList>>{}, value, key).value_or(ConfigList{});
}

ConfigDict Read(std::type_identity<ConfigDict>, const ConfigDict* value, std::string_view key) {
    if (value == nullptr || value->is_null()) {
        // This is JSON null, not an empty object, so callers can still tell it from a stored {}.
        return nullptr;
    }
    if (!value->is_object()) {
        ThrowTypeMismatch(key, "dictionary or null", *value);
    }
    return *value;
}

}  // namespace detail

const ConfigDict& GetListOrEmpty(const ConfigDict& dictionary, std::string_view key) {
    // Static because a reference to it is returned; a local would be gone by the time the caller
    // used it.
    static const ConfigDict EMPTY = ConfigDict::array();
    const ConfigDict* value = detail::Find(dictionary, key);
    if (value == nullptr || value->is_null()) {
        return EMPTY;
    }
    if (!value->is_array()) {
        detail::ThrowTypeMismatch(key, "list or null", *value);
    }
    return *value;
}

const ConfigDict& GetDictOrNull(const ConfigDict& dictionary, std::string_view key) {
    static const ConfigDict NONE = nullptr;
    const ConfigDict* value = detail::Find(dictionary, key);
    if (value == nullptr || value->is_null()) {
        return NONE;
    }
    if (!value->is_object()) {
        detail::ThrowTypeMismatch(key, "dictionary or null", *value);
    }
    return *value;
}

const ConfigDict& GetDictOrThrow(const ConfigDict& dictionary, std::string_view key) {
    // Checked first because GetDictOrNull treats missing and null alike. A key that holds null
    // passes the check and still returns JSON null.
    ThrowIfDoesNotExist(dictionary, key);
    return GetDictOrNull(dictionary, key);
}

const std::string* GetTextOrNull(const ConfigDict& dictionary, std::string_view key) {
    const ConfigDict* value = detail::Find(dictionary, key);
    if (value == nullptr || value->is_null()) {
        return nullptr;
    }
    if (!value->is_string()) {
        detail::ThrowTypeMismatch(key, "string or null", *value);
    }
    // Points at the string inside the dictionary, so changing or removing that entry can
    // invalidate it.
    return &value->get_ref<const std::string&>();
}

void ThrowIfDoesNotExist(const ConfigDict& dictionary, std::string_view key) {
    // Tests presence only: a stored null passes, while a dictionary argument that is not an object
    // fails for every key.
    if (detail::Find(dictionary, key) == nullptr) {
        throw FrameworkException(
            FormatMessage("value under key ({0}) doesn't exist in dictionary ({1})",
                          {key, ToJsonExcerpt(dictionary)}));
    }
}

}  // namespace zefo::IDictionaryExtension
