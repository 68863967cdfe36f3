/*
 * Reads a JSON object of settings into memory and writes it back on request. Load fills the
 * object, the getters and setters touch only memory, and changes reach the disk when Save is
 * called. A failed read sets a flag that Save checks before writing.
 */
#include "framework/UserSettings.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "engine/resources/FileRoot.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/JsonFile.h"

namespace zefo {
namespace {

// A variable that is set but empty counts as unset; otherwise it would give a relative path such
// as "zefo/settings.json".
const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path UserSettings::DefaultFile() {
    if (const char* config = Environment("XDG_CONFIG_HOME")) {
        return std::filesystem::path(config) / "zefo" / "settings.json";
    }
    if (const char* home = Environment("HOME")) {
        return std::filesystem::path(home) / ".config" / "zefo" / "settings.json";
    }
    return {};
}

UserSettings UserSettings::Load(const std::filesystem::path& file, std::string& error) {
    UserSettings settings;
    settings._file = file;
    std::error_code code;
    // A missing file is no error: error stays untouched, and the path is already stored, so a
    // later Save can create the file.
    if (file.empty() || !std::filesystem::exists(file, code)) {
        return settings;
    }
    try {
        const engine::FileRoot folder(file.parent_path());
        const std::string name = file.filename().string();
        auto values = engine::ParseJson(engine::ReadTextFile(folder, name), file.string());
        if (!values.is_object()) {
            throw std::runtime_error(file.string() + ": the settings are not a JSON object");
        }
        // Assigned only after parsing and the object check, so a failure on the way leaves the
        // empty object in place.
        settings._values = std::move(values);
    } catch (const std::exception& e) {
        error = std::string("Can't read the settings, they are left as they are: ") + e.what();
        settings._keepFile = true;
    }
    return settings;
}

UserSettings& UserSettings::Current() {
    static UserSettings current;
    return current;
}

bool UserSettings::Mute() const {
    const auto it = _values.find(MUTE_KEY);
    // The type is tested before get, which would throw on a text or a list; a missing or odd value
    // reads as not muted.
    return it != _values.end() && it->is_boolean() && it->get<bool>();
}

void UserSettings::SetMute(bool mute) {
    _values[MUTE_KEY] = mute;
}

std::optional<std::string> UserSettings::Text(std::string_view key) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

void UserSettings::SetText(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
}

bool UserSettings::Save(std::string& error) const {
    if (_file.empty()) {
        error = "No configuration folder (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    if (_keepFile) {
        error = _file.string() + " could not be read at start and is not overwritten";
        return false;
    }
    try {
        // A bare file name has an empty parent path, so there is no folder to create.
        if (!_file.parent_path().empty()) {
            std::filesystem::create_directories(_file.parent_path());
        }
        engine::WriteJsonFile(engine::FileRoot(_file.parent_path()), _file.filename().string(),
                              _values);
    } catch (const std::exception& e) {
        error = std::string("Can't save the settings: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace zefo
