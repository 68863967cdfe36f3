/*
 * Turns the text of a data file into a checked JSON object. ReadObject puts a check of the request
 * in front of ParseObject, and the two Keep functions then prune a parsed object in place. A file
 * that is unusable as a whole ends in GameException, while a single bad entry is logged and
 * dropped.
 */
#include "scene_common/DataFileReader.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/FileFormatError.h"
#include "engine/resources/JsonFile.h"
#include "framework/GameException.h"
#include "framework/StringFormat.h"
#include "scene_common/DataFileNames.h"

namespace zefo::DataFileReader {

ConfigDict ParseObject(std::string_view text, std::string_view path, engine::JsonLimits limits) {
    ConfigDict parsed;
    try {
        parsed = engine::ParseJson(text, path, limits);
    } catch (const engine::FileFormatError& e) {
        // Rethrown as the game's own exception type with the parser's message kept, so callers
        // need not know the engine's.
        throw GameException(e.what());
    }
    if (!parsed.is_object()) {
        throw GameException(FormatMessage("File ({0}) doesn't hold a JSON object.", {path}));
    }
    return parsed;
}

ConfigDict ReadObject(const engine::FileRequest& request, std::string_view path,
                      const std::string& unreadableMessage, engine::JsonLimits limits) {
    if (!request.Succeeded()) {
        engine::Log::Error(request.Error());
        throw GameException(unreadableMessage);
    }
    return ParseObject(request.Text(), path, limits);
}

void KeepValidLanguages(ConfigDict& languages, std::string_view path) {
    std::vector<std::string> refused;
    for (auto entry = languages.begin(); entry != languages.end();) {
        if (DataFileNames::IsPlainName(entry.key()) && entry.value().is_string()) {
            ++entry;
        } else {
            // The key is copied before erase destroys the entry that holds it.
            refused.push_back(entry.key());
            // erase returns the following entry, so only the keeping branch advances; another step
            // here would skip one.
            entry = languages.erase(entry);
        }
    }
    for (const std::string& code : refused) {
        engine::Log::Error(FormatMessage(
            "Language ({0}) in file ({1}) is left out: a code is a plain name and its display "
            "name a text.",
            {DataFileNames::Printable(code), path}));
    }
    // Also reached by a file whose object was empty from the start.
    if (languages.empty()) {
        throw GameException(FormatMessage("File ({0}) offers no language.", {path}));
    }
}

void KeepTexts(ConfigDict& texts, std::string_view path) {
    std::size_t dropped = 0;
    for (auto entry = texts.begin(); entry != texts.end();) {
        if (entry.value().is_string()) {
            ++entry;
            continue;
        }
        // A file can hold many; the first few tell the translator enough.
        if (++dropped <= 10) {
            engine::Log::Error(FormatMessage(
                "Text ({0}) in file ({1}) is left out: expected a text, found ({2}).",
                {DataFileNames::Printable(entry.key()), path, ToJsonExcerpt(entry.value(), 60)}));
        }
        entry = texts.erase(entry);
    }
    // The total includes those already logged: 12 bad values give ten single messages and one
    // saying 12. Having no texts left is accepted.
    if (dropped > 10) {
        engine::Log::Error(FormatMessage("File ({0}): {1} values that are not texts are left out.",
                                         {path, std::to_string(dropped)}));
    }
}

}  // namespace zefo::DataFileReader
