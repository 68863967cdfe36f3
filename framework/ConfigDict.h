#pragma once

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

}  // namespace zefo
