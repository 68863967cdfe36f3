/*
 * Reads typed values out of task records and builds the JSON values that are written back. Most
 * readers delegate to IDictionaryExtension: GetOrThrow for required keys, GetOrDefault for keys
 * with a fallback, GetOrNull for those that may be absent or null. Added here are the range check
 * on integers, the assembly of colours and points from their component keys, and the messages for
 * range, count and enumeration faults. Nothing is kept between calls.
 */
#include "world4/task/TaskFileValues.h"

#include "framework/ConfigWrite.h"
#include "framework/GameException.h"
#include "framework/IDictionaryExtension.h"
#include "framework/StringFormat.h"

namespace zefo::TaskFileValues {

namespace ide = IDictionaryExtension;

namespace {

// The found value comes as text because an unsigned JSON number may be too large for std::int64_t.
[[noreturn]] void ThrowOutOfRange(std::string_view key, const std::string& found, IntRange range) {
    throw GameException(
        FormatMessage("value under key ({0}) is out of range, expected ({1} to {2}), found ({3})",
                      {key, std::to_string(range.min), std::to_string(range.max), found}));
}

// All three components are required, so {"r": 1, "g": 0} throws for b. They are not clamped, and
// an "a" in the record is ignored.
engine::Color ToColor(const ConfigDict& color) {
    return {ide::GetOrThrow<float>(color, "r"), ide::GetOrThrow<float>(color, "g"),
            ide::GetOrThrow<float>(color, "b"), 1.0f};
}

}  // namespace

const ConfigDict* Find(const ConfigDict& record, std::string_view key) {
    return ide::detail::Find(record, key);
}

bool Has(const ConfigDict& record, std::string_view key) {
    return Find(record, key) != nullptr;
}

void RequireKey(const ConfigDict& record, std::string_view key) {
    ide::ThrowIfDoesNotExist(record, key);
}

std::int32_t ReadInt(const ConfigDict& record, std::string_view key) {
    return ide::GetOrThrow<std::int32_t>(record, key);
}

std::int32_t ReadInt(const ConfigDict& record, std::string_view key, std::int32_t defaultValue) {
    return ide::GetOrDefault<std::int32_t>(record, key, defaultValue);
}

std::int32_t ReadIntInRange(const ConfigDict& record, std::string_view key, IntRange range) {
    // With the key known to exist, the overload below can't fall back to its default, so the 0
    // passed to it is only a placeholder.
    RequireKey(record, key);
    return ReadIntInRange(record, key, range, 0);
}

std::int32_t ReadIntInRange(const ConfigDict& record, std::string_view key, IntRange range,
                            std::int32_t defaultValue) {
    const ConfigDict* value = Find(record, key);
    // Only an absent key gives the default, which is returned without a range check. A key holding
    // null goes on and fails as a non-integer.
    if (value == nullptr) {
        return defaultValue;
    }
    // This is true for unsigned numbers too, but not for 1.0, which JSON parsing stores as a
    // float.
    if (!value->is_number_integer()) {
        ide::detail::ThrowTypeMismatch(key, "integer", *value);
    }
    // Read whole, not as its low 32 bits, so 4294967297 is out of range rather than 1.
    if (value->is_number_unsigned() &&
        value->get<std::uint64_t>() > static_cast<std::uint64_t>(range.max)) {
        ThrowOutOfRange(key, ToJsonExcerpt(*value), range);
    }
    // With a maximum of zero or more, an unsigned number that gets here is no larger than it and
    // so fits in std::int64_t. For a range of 1 to 5, a parsed 7 has already failed above, while 0
    // and -2 fail below.
    const auto number = value->get<std::int64_t>();
    if (number < range.min || number > range.max) {
        ThrowOutOfRange(key, std::to_string(number), range);
    }
    // The range must lie within 32 bits, or this cast would change the value.
    return static_cast<std::int32_t>(number);
}

float ReadFloat(const ConfigDict& record, std::string_view key) {
    return ide::GetOrThrow<float>(record, key);
}

float ReadFloat(const ConfigDict& record, std::string_view key, float defaultValue) {
    return ide::GetOrDefault<float>(record, key, defaultValue);
}

bool ReadBool(const ConfigDict& record, std::string_view key) {
    return ide::GetOrThrow<bool>(record, key);
}

bool ReadBool(const ConfigDict& record, std::string_view key, bool defaultValue) {
    return ide::GetOrDefault<bool>(record, key, defaultValue);
}

std::string ReadText(const ConfigDict& record, std::string_view key) {
    return ide::GetOrThrow<std::string>(record, key);
}

std::string ReadText(const ConfigDict& record, std::string_view key,
                     std::string_view defaultValue) {
    return ide::GetOrDefault<std::string>(record, key, std::string(defaultValue));
}

std::optional<std::string> ReadOptionalText(const ConfigDict& record, std::string_view key) {
    return ide::GetOrNull<std::optional<std::string>>(record, key);
}

ConfigList ReadList(const ConfigDict& record, std::string_view key) {
    return ide::GetOrThrow<ConfigList>(record, key);
}

std::optional<ConfigList> ReadOptionalList(const ConfigDict& record, std::string_view key) {
    return ide::GetOrNull<std::optional<ConfigList>>(record, key);
}

engine::Color ReadColor(const ConfigDict& record, std::string_view key) {
    // GetOrNull gives null for a missing key and for a null value alike. Asking for the key first
    // keeps the two faults apart: a missing one is reported as missing, a null as the wrong kind.
    RequireKey(record, key);
    const ConfigDict color = ide::GetOrNull<ConfigDict>(record, key);
    if (color.is_null()) {
        ide::detail::ThrowTypeMismatch(key, "colour dictionary", color);
    }
    return ToColor(color);
}

std::optional<engine::Color> ReadOptionalColor(const ConfigDict& record, std::string_view key) {
    const ConfigDict color = ide::GetOrNull<ConfigDict>(record, key);
    // Only the colour as a whole is optional; once it is there, r, g and b are required.
    if (color.is_null()) {
        return std::nullopt;
    }
    return ToColor(color);
}

engine::Vector2 ReadPoint(const ConfigDict& record, std::string_view key) {
    // Missing and null are told apart as in ReadColor. Both x and y are required, and further keys
    // such as z are ignored.
    RequireKey(record, key);
    const ConfigDict point = ide::GetOrNull<ConfigDict>(record, key);
    if (point.is_null()) {
        ide::detail::ThrowTypeMismatch(key, "point dictionary", point);
    }
    return {ide::GetOrThrow<float>(point, "x"), ide::GetOrThrow<float>(point, "y")};
}

ConfigDict WriteFloat(float value) {
    // Stored as a plain double, 0.1f would print as 0.10000000149011612.
    return ConfigWrite::Number(value);
}

ConfigDict WriteColor(engine::Color color) {
    ConfigDict result = ConfigDict::object();
    result["r"] = WriteFloat(color.r);
    result["g"] = WriteFloat(color.g);
    result["b"] = WriteFloat(color.b);
    return result;
}

ConfigDict WritePoint(engine::Vector2 point) {
    ConfigDict result = ConfigDict::object();
    result["x"] = WriteFloat(point.x);
    result["y"] = WriteFloat(point.y);
    return result;
}

// Code that inspects a ConfigDict itself, as the validator does, reports through this, so its
// wording matches that of the typed readers.
void ThrowWrongKind(std::string_view key, std::string_view expectedKind, const ConfigDict& value) {
    ide::detail::ThrowTypeMismatch(key, expectedKind, value);
}

void CheckCount(std::string_view key, std::string_view what, std::size_t found, std::size_t limit) {
    // The limit itself is allowed: with a limit of 5, 5 passes and 6 throws. The key serves only
    // the message, so found may also be a running total over several lists.
    if (found > limit) {
        throw GameException(
            FormatMessage("value under key ({0}) holds too many {1}: the limit is {2}, found {3}",
                          {key, what, std::to_string(limit), std::to_string(found)}));
    }
}

// The value is quoted as a JSON excerpt, so one that is no string at all can be shown too.
void ThrowNotAMember(std::string_view key, std::string_view enumTypeName, const ConfigDict& value) {
    throw GameException(
        FormatMessage("value under key ({0}) is not a member name of enum ({1}), found ({2})",
                      {key, enumTypeName, ToJsonExcerpt(value)}));
}

}  // namespace zefo::TaskFileValues
