#pragma once

#include <string>
#include <string_view>

// Names that come from data files (language codes, world, unit and task names) and end up in
// paths of the data folder.
namespace zefo::DataFileNames {

// One plain name: not empty, not "." or "..", and without "/", "\" or control characters, so
// joined into a path it names exactly one entry of the folder it is joined to.
bool IsPlainName(std::string_view name);

// The text with control characters written as "\xNN", fit for a message (a NUL would cut it).
std::string Printable(std::string_view text);

}  // namespace zefo::DataFileNames
