/*
 * Builds the mail account from a JSON file and then from environment variables, which win over the
 * file. Load runs the file reader first and stops at its first error, even if the variables could
 * have supplied everything. Only after both sources are merged does it require a host and a
 * sender, so each may come from a different source. Errors are returned as text that names the
 * file or variable and leaves out the values found there.
 */
#include "engine/platform/MailSettings.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/resources/FileDescriptor.h"
#include "engine/resources/FileFormatError.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/JsonLimits.h"

namespace engine {
namespace {

// An empty variable counts as unset, so setting ZEFO_MAIL_USER to nothing keeps the user from the
// file instead of clearing it.
const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string FormatKeyError(const std::filesystem::path& file, const char* key, const char* what) {
    return "mail settings file " + file.string() + ": \"" + key + "\" must be " + what;
}

// Leaves port unchanged on failure. Text without a number, or with one too big for an int, makes
// stoi throw, which ends as false.
bool ParsePort(const std::string& text, int& port) {
    try {
        std::size_t used = 0;
        int value = std::stoi(text, &used);
        // stoi stops at the first character that is not a digit: "587x" gives 587 with used at 3
        // while the size is 4, so it is refused.
        if (used != text.size() || value <= 0 || value > 65535) {
            return false;
        }
        port = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ReadFile(const std::filesystem::path& file, MailSettings& settings, std::string& error) {
    const std::string name = "mail settings file " + file.string();
    // O_NONBLOCK: a named pipe put in the file's place must not hang the game; the check of
    // the kind below then refuses it.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        error = name + " cannot be read: " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Checked on the open descriptor, not the path, so the kind, size and mode bits belong to the
    // very file that is read below, even if the path is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = name + " is not a regular file (a folder or a pipe is in its place)";
        return false;
    }
    const JsonLimits limits = JsonLimits::MailSettings();
    if (static_cast<std::uint64_t>(info.st_size) > limits.maxBytes) {
        error = name + " is too large: the limit is " + std::to_string(limits.maxBytes) +
                " bytes, found " + std::to_string(info.st_size);
        return false;
    }
    std::string content;
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), chunk, sizeof chunk);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            // A signal interrupted the read before any data came; nothing is lost by trying again.
            if (errno == EINTR) {
                continue;
            }
            error = name + " cannot be read: " + std::strerror(errno);
            return false;
        }
        content.append(chunk, static_cast<std::size_t>(count));
        // The file can grow after its size was taken, so the limit is checked again on what was
        // really read. Content may pass the limit by at most one chunk before this stops it.
        if (content.size() > limits.maxBytes) {
            error =
                name + " is too large: the limit is " + std::to_string(limits.maxBytes) + " bytes";
            return false;
        }
    }
    nlohmann::ordered_json json;
    try {
        json = ParseJson(content, file.string(), limits);
    } catch (const FileFormatError&) {
        // The message of a broken file may quote it, and it holds the password.
        error = name + " is not a JSON object (broken, too large or nested too deep)";
        return false;
    }
    if (!json.is_object()) {
        error = name + " is not a JSON object";
        return false;
    }
    // Any permission bit for group or others is enough to refuse: mode 0640 leaves 040 under the
    // mask, 0600 leaves 0. A file without a password, or with an empty one, may be readable by
    // all.
    if (const auto password = json.find("password");
        password != json.end() && password->is_string() &&
        !password->get_ref<const std::string&>().empty() &&
        (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // As ssh does with keys: a password others can read is not used.
        error = name + " holds a password that other users can read or change; run chmod 600 " +
                file.string();
        return false;
    }
    // A missing key is no error and keeps the field's present value; only a value of another type
    // fails.
    auto text = [&](const char* key, std::string& field) {
        auto it = json.find(key);
        if (it == json.end()) {
            return true;
        }
        if (!it->is_string()) {
            error = FormatKeyError(file, key, "a string");
            return false;
        }
        field = it->get<std::string>();
        return true;
    };
    if (!text("host", settings.host) || !text("from", settings.from) ||
        !text("user", settings.user) || !text("password", settings.password) ||
        !text("caFile", settings.caFile)) {
        return false;
    }
    if (auto it = json.find("port"); it != json.end()) {
        // Read as long long so that a number such as 4294967883 is refused rather than narrowed to
        // an int first. A fraction such as 587.0 is not an integer here and fails too.
        if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 65535) {
            error = FormatKeyError(file, "port", "a number from 1 to 65535");
            return false;
        }
        settings.port = it->get<int>();
    }
    if (auto it = json.find("grown-up-gate"); it != json.end()) {
        if (!it->is_boolean()) {
            error = FormatKeyError(file, "grown-up-gate", "true or false");
            return false;
        }
        settings.grownUpGate = it->get<bool>();
    }
    return true;
}

}  // namespace

std::filesystem::path MailSettings::DefaultFile() {
    if (const char* config = Environment("XDG_CONFIG_HOME")) {
        return std::filesystem::path(config) / "zefo" / "mail.json";
    }
    if (const char* home = Environment("HOME")) {
        return std::filesystem::path(home) / ".config" / "zefo" / "mail.json";
    }
    return {};
}

std::optional<MailSettings> MailSettings::Load(const std::filesystem::path& file,
                                               std::string& error) {
    MailSettings settings;
    std::error_code code;
    // With the error code, exists returns false instead of throwing. A missing file is no error,
    // since the variables alone can be enough.
    if (!file.empty() && std::filesystem::exists(file, code)) {
        if (!ReadFile(file, settings, error)) {
            return std::nullopt;
        }
    }
    if (const char* v = Environment("ZEFO_MAIL_HOST"))
        settings.host = v;
    if (const char* v = Environment("ZEFO_MAIL_FROM"))
        settings.from = v;
    if (const char* v = Environment("ZEFO_MAIL_USER"))
        settings.user = v;
    if (const char* v = Environment("ZEFO_MAIL_PASSWORD"))
        settings.password = v;
    if (const char* v = Environment("ZEFO_MAIL_CA_FILE"))
        settings.caFile = v;
    if (const char* v = Environment("ZEFO_MAIL_PORT")) {
        // Unlike a missing variable, a malformed port ends the load; it does not fall back to the
        // file's port or the default.
        if (!ParsePort(v, settings.port)) {
            error = "ZEFO_MAIL_PORT must be a number from 1 to 65535";
            return std::nullopt;
        }
    }
    // User and password may stay empty; only these two fields are required.
    if (settings.host.empty() || settings.from.empty()) {
        error = "no mail server or sender address is set (settings file " +
                (file.empty() ? std::string("none") : file.string()) +
                ", or ZEFO_MAIL_HOST and ZEFO_MAIL_FROM)";
        return std::nullopt;
    }
    return settings;
}

}  // namespace engine
