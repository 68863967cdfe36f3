/*
 * Keeps single texts in a JSON settings file whose path is shared by the whole process. Each
 * lookup reads the file afresh, so nothing is cached between calls. A change reads the whole
 * object, replaces one key and writes everything back. SetFile has to come first, because with an
 * empty path reads find nothing and writes return false.
 */
#include "scene_common/UserSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/FileSystem.h"

namespace zefo {

namespace {

// A variable that is set but empty counts as unset, so an empty XDG_CONFIG_HOME falls through to
// HOME.
const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path UserSettings::DefaultFile() {
    if (const char* config = NonEmptyEnvironment("XDG_CONFIG_HOME")) {
        return std::filesystem::path(config) / "zefo" / "settings.json";
    }
    if (const char* home = NonEmptyEnvironment("HOME")) {
        return std::filesystem::path(home) / ".config" / "zefo" / "settings.json";
    }
    return {};
}

void UserSettings::SetFile(std::filesystem::path file) {
    _file = std::move(file);
}

const std::filesystem::path& UserSettings::File() {
    return _file;
}

// The two empty results differ: an empty object lets SetText start a new file, while nullopt makes
// it stop before overwriting content it could not use.
std::optional<ConfigDict> UserSettings::Read() {
    if (_file.empty()) {
        return std::nullopt;
    }
    std::error_code code;
    if (!std::filesystem::exists(_file, code)) {
        return ConfigDict::object();
    }
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // This catches a file that could not be opened; an empty one passes and is refused as a
    // non-object below.
    if (!in) {
        engine::Log::Error("Can't read the settings file (" + _file.string() + ").");
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is_object()
    // rejects just as it does an array or a number.
    ConfigDict dict = ConfigDict::parse(text.str(), nullptr, false);
    if (!dict.is_object()) {
        engine::Log::Error("The settings file (" + _file.string() +
                           ") is not a JSON object; it is left as it is.");
        return std::nullopt;
    }
    return dict;
}

std::optional<std::string> UserSettings::GetText(std::string_view key) {
    const std::optional<ConfigDict> dict = Read();
    if (!dict) {
        return std::nullopt;
    }
    const auto found = dict->find(key);
    if (found == dict->end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

bool UserSettings::SetText(std::string_view key, const std::string& value) {
    std::optional<ConfigDict> dict = Read();
    if (!dict) {
        return false;
    }
    (*dict)[std::string(key)] = value;
    try {
        const engine::FileRoot folder(_file.parent_path());
        engine::WriteTextFile(folder, _file.filename().string(), dict->dump(2) + "\n",
                              {.createParents = true});
    } catch (const engine::FileError& error) {
        engine::Log::Error(std::string("Can't keep the settings: ") + error.what());
        return false;
    }
    return true;
}

}  // namespace zefo
