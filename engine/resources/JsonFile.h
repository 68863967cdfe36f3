#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/resources/FileRoot.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/JsonLimits.h"

// JSON at the file boundary. Everything is nlohmann::ordered_json, so objects keep the key
// order of the file and of the code that builds them; 3 stays an integer and 3.0 a real.
namespace engine {

// Parses the text of a JSON file (a UTF-8 byte-order mark is skipped). Broken JSON throws
// FileFormatError whose message names `path` and gives the line and column of the fault.
nlohmann::ordered_json ParseJson(std::string_view text, std::string_view path);
// The same within limits: text longer than limits.maxBytes, or nested deeper than
// limits.maxDepth, throws FileFormatError naming `path`, the limit and what was found. The
// depth is checked while parsing, so a refused file is never built whole.
nlohmann::ordered_json ParseJson(std::string_view text, std::string_view path, JsonLimits limits);

// Reads and parses a JSON file inside the root: FileError when it can't be read,
// FileFormatError (naming the folder and the path) when it is not JSON.
nlohmann::ordered_json ReadJsonFile(const FileRoot& root, std::string_view path);
// The same within limits; a file larger than limits.maxBytes is refused before it is read.
nlohmann::ordered_json ReadJsonFile(const FileRoot& root, std::string_view path, JsonLimits limits);

// The one format every file we write has: two-space indentation, UTF-8 text as it is (no
// \u escapes, so the language files stay readable), and a final newline. Text that is not
// valid UTF-8 throws FileFormatError naming `path` instead of writing a broken file.
std::string DumpJson(const nlohmann::ordered_json& value, std::string_view path = {});

// DumpJson, then an atomic write (see WriteTextFile); nothing is written when either fails.
void WriteJsonFile(const FileRoot& root, std::string_view path, const nlohmann::ordered_json& value,
                   WriteOptions options = {});

}  // namespace engine
