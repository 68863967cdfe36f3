#pragma once

#include <string>
#include <string_view>

// Names that come from data files (language codes, world, unit and task names) and end up in
// paths of the data folder.
namespace zefo::DataFileNames {

// One plain name: not empty, not "." or "..", and without "/", "\" or control characters, so
// joined into a path it names exactly one entry of the folder it is joined to.
bool IsPlainName(std::string_view name);

// A unit folder: "unit" and one ASCII letter or digit, which is the unit's label in task codes
// ("unitA" gives "world4_A_..."), so two units never share a code.
bool IsUnitName(std::string_view name);

// A task file's name without ".json": its two-digit number, optionally followed by "_" and a
// language code of ASCII letters and "-" ("05", "05_sk-sk").
bool IsTaskFileName(std::string_view name);

// The text with control characters written as "\xNN", fit for a message (a NUL would cut it).
std::string Printable(std::string_view text);

}  // namespace zefo::DataFileNames
