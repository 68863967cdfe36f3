#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The account a drawing is mailed through. Nothing here has a built-in value except the
// submission port; the password is only ever handed to the transfer, never logged.
struct MailSettings {
    std::string host;
    int port = 587;
    std::string from;
    std::string user;
    std::string password;
    // Extra certificate authority to trust (tests, private servers); empty uses the system's.
    std::string caFile;
    // Whether a grown-up's task comes before the mail form ("grown-up-gate"); a classroom
    // where the teacher sends may turn it off.
    bool grownUpGate = true;

    // The settings file's place when none is given: $XDG_CONFIG_HOME/zefo/mail.json, else
    // ~/.config/zefo/mail.json; empty when neither variable is set.
    static std::filesystem::path DefaultFile();

    // Reads the file (when it exists) and lets the ZEFO_MAIL_* variables override its fields.
    // Nothing when the result has no host or no sender; `error` then says why. A broken file is
    // an error too, reported without its content.
    static std::optional<MailSettings> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
