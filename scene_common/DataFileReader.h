#pragma once

#include <string>
#include <string_view>

#include "engine/resources/FileRequest.h"
#include "framework/ConfigDict.h"

// The JSON files the persistent managers read from the data folder through file requests.
namespace zefo::DataFileReader {

// The JSON object a finished request read. A failed read logs the request's own error and
// throws GameException with `unreadableMessage`; text that is not JSON, or JSON that is not an
// object, throws GameException naming `path` (and the line and column of broken JSON).
ConfigDict ReadObject(const engine::FileRequest& request, std::string_view path,
                      const std::string& unreadableMessage);

}  // namespace zefo::DataFileReader
