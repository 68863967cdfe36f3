#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zefo {

// A configuration dictionary: a parsed JSON object whose keys keep their file order.
using ConfigDict = nlohmann::ordered_json;

// A list of configuration dictionaries (or of any JSON values read from a list).
using ConfigList = std::vector<ConfigDict>;

// Compact JSON text of a value for messages; text that is not valid UTF-8 is replaced rather
// than failing, so building an error message never throws a second error.
inline std::string ToJsonText(const ConfigDict& value) {
    return value.dump(-1, ' ', false, ConfigDict::error_handler_t::replace);
}

// How much of a record an error message quotes.
inline constexpr std::size_t MESSAGE_RECORD_CHARS = 200;

// ToJsonText cut to about maxChars characters, "…" marking the cut: a message quotes a record,
// it doesn't copy it (a hostile file can make one of many megabytes). The text is built only
// as far as it is shown, and nesting deeper than a message can show is written as "…", so the
// cost is bounded whatever the value holds.
std::string ToJsonExcerpt(const ConfigDict& value, std::size_t maxChars = MESSAGE_RECORD_CHARS);

}  // namespace zefo
