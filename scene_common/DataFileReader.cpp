/*
 * Turns a finished file request into a JSON object and reports its own checks and broken JSON as
 * GameException.
 */
#include "scene_common/DataFileReader.h"

#include "engine/core/Log.h"
#include "engine/resources/FileFormatError.h"
#include "engine/resources/JsonFile.h"
#include "framework/GameException.h"
#include "framework/StringFormat.h"

namespace zefo::DataFileReader {

ConfigDict ReadObject(const engine::FileRequest& request, std::string_view path,
                      const std::string& unreadableMessage) {
    if (!request.Succeeded()) {
        engine::Log::Error(request.Error());
        throw GameException(unreadableMessage);
    }
    ConfigDict parsed;
    try {
        // The parser's FileFormatError is rethrown as GameException with its text kept.
        parsed = engine::ParseJson(request.Text(), path);
    } catch (const engine::FileFormatError& e) {
        throw GameException(e.what());
    }
    // Valid JSON such as [] or 5 parses without error, so it is turned down here before a caller
    // looks up keys.
    if (!parsed.is_object()) {
        throw GameException(FormatMessage("File ({0}) doesn't hold a JSON object.", {path}));
    }
    return parsed;
}

}  // namespace zefo::DataFileReader
