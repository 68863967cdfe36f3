#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world4/task/ProgramTypes.h"
#include "world4/task/TaskFileValues.h"

// Enumeration values in task file records: written as their member names, spelled exactly.
namespace zefo::TaskFileValues {

// The member a JSON value names; anything else throws GameException naming key and value.
template <class E>
E ToEnum(std::string_view key, const ConfigDict& value) {
    if (value.is_string()) {
        if (const std::optional<E> member =
                TryParseEnum<E>(value.template get_ref<const std::string&>())) {
            return *member;
        }
    }
    ThrowNotAMember(key, EnumNames<E>::TYPE_NAME, value);
}

template <class E>
E ReadEnum(const ConfigDict& record, std::string_view key) {
    RequireKey(record, key);
    return ToEnum<E>(key, *Find(record, key));
}

// No value when the key is absent or null.
template <class E>
std::optional<E> ReadOptionalEnum(const ConfigDict& record, std::string_view key) {
    const ConfigDict* value = Find(record, key);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    return ToEnum<E>(key, *value);
}

template <class E>
ConfigDict WriteEnum(E value) {
    return std::string(EnumName(value));
}

}  // namespace zefo::TaskFileValues
