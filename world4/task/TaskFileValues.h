#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "framework/ConfigDict.h"

// Typed reads and writes of the values in task file records, with the framework's messages: a
// missing required key fails with "value under key ({0}) doesn't exist in dictionary ({1})" and a
// value of the wrong kind with a type-mismatch error. The overload with a default value reads an
// optional key. Colours are {"r", "g", "b"} with alpha 1; points are {"x", "y"}.
// Enumeration values are read by TaskFileEnums.h.
namespace zefo::TaskFileValues {

// The value under key, or null when the record has no such key (or is no dictionary).
const ConfigDict* Find(const ConfigDict& record, std::string_view key);
bool Has(const ConfigDict& record, std::string_view key);
void RequireKey(const ConfigDict& record, std::string_view key);

std::int32_t ReadInt(const ConfigDict& record, std::string_view key);
std::int32_t ReadInt(const ConfigDict& record, std::string_view key, std::int32_t defaultValue);

// Inclusive bounds of an integer setting.
struct IntRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
};
// An integer within range; one outside throws GameException
// "value under key ({0}) is out of range, expected ({1} to {2}), found ({3})".
std::int32_t ReadIntInRange(const ConfigDict& record, std::string_view key, IntRange range);
std::int32_t ReadIntInRange(const ConfigDict& record, std::string_view key, IntRange range,
                            std::int32_t defaultValue);

float ReadFloat(const ConfigDict& record, std::string_view key);
float ReadFloat(const ConfigDict& record, std::string_view key, float defaultValue);

bool ReadBool(const ConfigDict& record, std::string_view key);
bool ReadBool(const ConfigDict& record, std::string_view key, bool defaultValue);

std::string ReadText(const ConfigDict& record, std::string_view key);
std::string ReadText(const ConfigDict& record, std::string_view key, std::string_view defaultValue);
// A text, or no value when the key is absent or null.
std::optional<std::string> ReadOptionalText(const ConfigDict& record, std::string_view key);

ConfigList ReadList(const ConfigDict& record, std::string_view key);
// A list, or no value when the key is absent or null.
std::optional<ConfigList> ReadOptionalList(const ConfigDict& record, std::string_view key);

engine::Color ReadColor(const ConfigDict& record, std::string_view key);
// A colour, or no value when the key is absent or null.
std::optional<engine::Color> ReadOptionalColor(const ConfigDict& record, std::string_view key);
engine::Vector2 ReadPoint(const ConfigDict& record, std::string_view key);

// A float with its own shortest digits, so 0.1 read from a file writes back as 0.1.
ConfigDict WriteFloat(float value);
// {"r", "g", "b"}; alpha is not stored.
ConfigDict WriteColor(engine::Color color);
ConfigDict WritePoint(engine::Vector2 point);

// The framework's type-mismatch error for a value that is not of the expected kind.
[[noreturn]] void ThrowWrongKind(std::string_view key, std::string_view expectedKind,
                                 const ConfigDict& value);

// GameException "value under key ({0}) holds too many {1}: the limit is {2}, found {3}" when
// found is above limit: the limits on what a task can make the game build.
void CheckCount(std::string_view key, std::string_view what, std::size_t found, std::size_t limit);

// GameException "value under key ({0}) is not a member name of enum ({1}), found ({2})".
[[noreturn]] void ThrowNotAMember(std::string_view key, std::string_view enumTypeName,
                                  const ConfigDict& value);

}  // namespace zefo::TaskFileValues
