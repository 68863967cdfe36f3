#pragma once

#include <string>
#include <vector>

namespace engine {

// One of the user's preferred locales, as the system reports it.
struct SystemLocale {
    std::string language;  // lower case, "sk"
    std::string country;   // upper case, "SK"; empty when the system gives none

    // "sk-SK", or "sk" without a country.
    std::string Text() const;
};

// The user's preferred locales, most preferred first, from SDL_GetPreferredLocales (needs no
// SDL_Init). Entries without a language, and the "C" and "POSIX" placeholders, are left out.
std::vector<SystemLocale> PreferredLocales();

// The most preferred locale as "sk-SK" or "en"; "" when the system names none (no LANG set,
// or "C"). Callers map "" like any language they do not offer.
std::string SystemLanguage();

// A locale from the parts SDL gives (either may be null): the language in lower case, the
// country in upper case, and an empty language for "C", "POSIX" or nothing at all.
SystemLocale MakeSystemLocale(const char* language, const char* country);

}  // namespace engine
