#pragma once

#include <string_view>

namespace zefo {

// The language codes the game knows, and the code that stands for a device's language.
class LanguagesConfig final {
public:
    LanguagesConfig() = delete;

    static constexpr std::string_view sk_SK = "sk-sk";
    static constexpr std::string_view cs_CZ = "cs-cz";
    static constexpr std::string_view en_GB = "en-gb";
    static constexpr std::string_view fr_CH = "fr-ch";
    static constexpr std::string_view ru_RU = "ru-ru";
    static constexpr std::string_view pl_PL = "pl-pl";
    static constexpr std::string_view hu_SK = "hu-sk";
    static constexpr std::string_view de_DE = "de-de";
    static constexpr std::string_view nn_NO = "nn-no";

    // The code for a system language given as "sk-SK", "sk_SK" or "sk" (only the language
    // part counts, in any case); English, "" and every language without a code of its own
    // give en_GB. Each of the codes above gives itself back.
    static std::string_view ForSystemLanguage(std::string_view systemLanguage);
};

}  // namespace zefo
