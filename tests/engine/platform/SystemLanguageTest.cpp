/*
 * Checks how raw locale names become language tags, first from separate language and country parts
 * given to MakeSystemLocale, then from LANG and LANGUAGE as SystemLanguage and PreferredLocales
 * read them. The environment belongs to the whole process, so the second test changes it through
 * ScopedVariable, which restores the old values before the next table row runs.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/SystemLanguage.h"

namespace engine {
namespace {

TEST(SystemLanguageTest, NormalisesWhatTheSystemGives) {
    struct Case {
        const char* language;
        const char* country;
        const char* expected;
    };
    for (const Case& c :
         {Case{"sk", "SK", "sk-SK"}, Case{"EN", "gb", "en-GB"}, Case{"en", nullptr, "en"},
          Case{"C", nullptr, ""}, Case{"POSIX", nullptr, ""}, Case{nullptr, nullptr, ""}}) {
        SCOPED_TRACE(c.expected);
        const SystemLocale locale = MakeSystemLocale(c.language, c.country);
        // An empty language is compared as an empty string without calling Text(); that is how C,
        // POSIX and null count as no language.
        EXPECT_EQ(locale.language.empty() ? std::string() : locale.Text(), c.expected);
    }
}

// Sets an environment variable for one scope and puts back what was there.
class ScopedVariable final {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* previous = std::getenv(name)) {
            // Copied, because the pointer from getenv may stop being valid once setenv or unsetenv
            // runs.
            _previous = previous;
        }
        value == nullptr ? ::unsetenv(name) : ::setenv(name, value, 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { _previous ? ::setenv(_name, _previous->c_str(), 1) : ::unsetenv(_name); }

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _previous;
};

TEST(SystemLanguageTest, ReadsTheUsersLocale) {
    struct Case {
        const char* lang;
        const char* language;
        const char* expected;
    };
    for (const Case& c : {Case{"sk_SK.UTF-8", nullptr, "sk-SK"}, Case{"de_DE", nullptr, "de-DE"},
                          Case{"en", "cs_CZ:fr", "en"}, Case{"C.UTF-8", nullptr, ""},
                          Case{"POSIX", nullptr, ""}, Case{nullptr, nullptr, ""}}) {
        SCOPED_TRACE(c.lang == nullptr ? "unset" : c.lang);
        const ScopedVariable lang("LANG", c.lang);
        const ScopedVariable language("LANGUAGE", c.language);
        EXPECT_EQ(SystemLanguage(), c.expected);
    }
    const ScopedVariable lang("LANG", "en_GB.UTF-8");
    const ScopedVariable language("LANGUAGE", "cs_CZ:fr");
    ASSERT_EQ(PreferredLocales().size(), 3u);
    // LANG gives one locale and LANGUAGE two, which makes three; index 1 holds the first from
    // LANGUAGE.
    EXPECT_EQ(PreferredLocales()[1].Text(), "cs-CZ");
}

}  // namespace
}  // namespace engine
