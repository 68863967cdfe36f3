#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ConfigDict.h"

namespace zefo {

// The choices a player's machine keeps between runs, one JSON object in a file of the user's
// config folder. Keys this game does not know are kept as they were, and every change
// replaces the whole file at once, so a crash never leaves half a file. Without a file
// (tests, a machine with no home) nothing is read or kept.
class UserSettings final {
public:
    // $XDG_CONFIG_HOME/zefo/settings.json, else ~/.config/zefo/settings.json; empty when
    // neither variable is set.
    static std::filesystem::path DefaultFile();

    // The file used from now on; empty turns keeping off.
    static void SetFile(std::filesystem::path file);
    static const std::filesystem::path& File();

    // The text under key, or nothing (no file, no such key, not a text, an unreadable file).
    static std::optional<std::string> GetText(std::string_view key);
    // Stores the text under key. False, with the reason logged, when the file can't be
    // written or holds something other than a JSON object (it is then left as it was).
    static bool SetText(std::string_view key, const std::string& value);

private:
    // The object in the file: empty when there is no file yet, nothing when it can't be used.
    static std::optional<ConfigDict> Read();

    static inline std::filesystem::path _file;
};

}  // namespace zefo
