#include "engine/platform/MailSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string FormatKeyError(const std::filesystem::path& file, const char* key, const char* what) {
    return "mail settings file " + file.string() + ": \"" + key + "\" must be " + what;
}

bool ParsePort(const std::string& text, int& port) {
    try {
        std::size_t used = 0;
        int value = std::stoi(text, &used);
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
    std::ifstream in(file);
    if (!in) {
        error = "mail settings file " + file.string() + " cannot be read";
        return false;
    }
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "mail settings file " + file.string() + " is not a JSON object";
        return false;
    }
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
        if (!ParsePort(v, settings.port)) {
            error = "ZEFO_MAIL_PORT must be a number from 1 to 65535";
            return std::nullopt;
        }
    }
    if (settings.host.empty() || settings.from.empty()) {
        error = "no mail server or sender address is set (settings file " +
                (file.empty() ? std::string("none") : file.string()) +
                ", or ZEFO_MAIL_HOST and ZEFO_MAIL_FROM)";
        return std::nullopt;
    }
    return settings;
}

}  // namespace engine
