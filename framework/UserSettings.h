#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zefo {

// What the game remembers for the child between runs (the mute button, the language...), one
// JSON object in the user's configuration folder. Keys this version does not know are kept as
// they were, so an older or newer game can share the file.
class UserSettings final {
public:
    static constexpr const char* MUTE_KEY = "mute";

    // $XDG_CONFIG_HOME/zefo/settings.json, else ~/.config/zefo/settings.json; empty when
    // neither variable is set (nothing is then kept).
    static std::filesystem::path DefaultFile();

    // The file's values; none when it is missing. A file that is not a JSON object is left
    // alone: error says why, the values are the defaults and Save refuses to overwrite it.
    static UserSettings Load(const std::filesystem::path& file, std::string& error);

    // The settings of this run, loaded by the executable at start (empty until then).
    static UserSettings& Current();

    const std::filesystem::path& File() const { return _file; }

    bool Mute() const;
    void SetMute(bool mute);
    // A text value, or none when it is missing or not a text.
    std::optional<std::string> Text(std::string_view key) const;
    void SetText(std::string_view key, std::string_view value);

    // Replaces the file at once (a temporary file renamed over it), creating its folder. False,
    // with the reason, when there is no file, the file was unreadable at load, or writing failed;
    // the earlier file then stays as it was.
    bool Save(std::string& error) const;

private:
    std::filesystem::path _file;
    nlohmann::ordered_json _values = nlohmann::ordered_json::object();
    bool _keepFile = false;  // the file was there but broken: never write over it
};

}  // namespace zefo
