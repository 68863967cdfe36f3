#pragma once

#include <string>
#include <string_view>

#include "engine/resources/FileRequest.h"
#include "engine/resources/JsonLimits.h"
#include "framework/ConfigDict.h"

// The JSON files the persistent managers read from the data folder through file requests.
namespace zefo::DataFileReader {

// The JSON object a finished request read. A failed read logs the request's own error and
// throws GameException with `unreadableMessage`; text that is not JSON, or JSON that is not an
// object, throws GameException naming `path` (and the line and column of broken JSON).
// The text is parsed within `limits` (see JsonLimits: a file too large or nested too deep is
// refused the same way, naming `path`, the limit and what was found).
ConfigDict ReadObject(const engine::FileRequest& request, std::string_view path,
                      const std::string& unreadableMessage, engine::JsonLimits limits);

// The JSON object of a file's text, within limits; GameException naming `path` otherwise.
ConfigDict ParseObject(std::string_view text, std::string_view path, engine::JsonLimits limits);

// languages.json: drops, with an error naming the file and the entry, codes that could not
// name a text file and display names that are not texts; GameException when none is left.
void KeepValidLanguages(ConfigDict& languages, std::string_view path);

// A text file: drops, with an error naming the file and the key, values that are not texts, so
// a lookup never meets a number or a list.
void KeepTexts(ConfigDict& texts, std::string_view path);

}  // namespace zefo::DataFileReader
