/*
 * Reduces a device's language name to its lower-case language part and looks that up in a small
 * table of the game's codes.
 */
#include "scene_common/LanguagesConfig.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace zefo {

std::string_view LanguagesConfig::ForSystemLanguage(std::string_view systemLanguage) {
    std::string language;
    for (const char c : systemLanguage) {
        // Cuts region and encoding: "de_AT.UTF-8" becomes "de" and gives de_DE.
        if (c == '-' || c == '_' || c == '.' || c == '@') {
            break;
        }
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values.
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Norwegian comes as Bokmål ("nb"), Nynorsk ("nn") or plain "no"; the game has one.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> CODES{{
        {"cs", cs_CZ},
        {"fr", fr_CH},
        {"de", de_DE},
        {"hu", hu_SK},
        {"nb", nn_NO},
        {"nn", nn_NO},
        {"no", nn_NO},
        {"pl", pl_PL},
        {"ru", ru_RU},
        {"sk", sk_SK},
    }};
    for (const auto& [name, code] : CODES) {
        if (name == language) {
            return code;
        }
    }
    return en_GB;
}

}  // namespace zefo
