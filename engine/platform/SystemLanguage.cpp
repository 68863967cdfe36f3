/*
 * Asks SDL for the user's locales and turns them into uniform text. MakeSystemLocale settles the
 * letter case and blanks the placeholders, PreferredLocales drops the blank ones, and
 * SystemLanguage takes the first that remains.
 */
#include "engine/platform/SystemLanguage.h"

#include <cctype>

#include <SDL.h>

namespace engine {

namespace {

std::string Cased(const char* text, bool upper) {
    std::string result;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        // std::tolower and std::toupper are undefined for negative values, which a plain char may
        // hold for bytes above 127.
        const auto byte = static_cast<unsigned char>(*c);
        result += static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
    }
    return result;
}

}  // namespace

std::string SystemLocale::Text() const {
    return country.empty() ? language : language + "-" + country;
}

SystemLocale MakeSystemLocale(const char* language, const char* country) {
    SystemLocale locale{Cased(language, false), Cased(country, true)};
    // Cased has already lowered the text, so "C" and "Posix" match too; the country is dropped
    // along with the language.
    if (locale.language == "c" || locale.language == "posix") {
        return {};
    }
    return locale;
}

std::vector<SystemLocale> PreferredLocales() {
    std::vector<SystemLocale> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    for (const SDL_Locale* entry = list; entry != nullptr && entry->language != nullptr; ++entry) {
        SystemLocale locale = MakeSystemLocale(entry->language, entry->country);
        if (!locale.language.empty()) {
            locales.push_back(std::move(locale));
        }
    }
    SDL_free(list);
    return locales;
}

std::string SystemLanguage() {
    const std::vector<SystemLocale> locales = PreferredLocales();
    return locales.empty() ? std::string() : locales.front().Text();
}

}  // namespace engine
