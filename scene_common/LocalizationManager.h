#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/resources/FileRoot.h"
#include "framework/ConfigDict.h"
#include "framework/SingletonComponent.h"

namespace zefo {

// The language of the game and its texts, kept across scene loads.
//
// Reads "Localization/languages.json" (language code -> display name; the first entry is the
// fallback) and "Localization/text_<code>.json" (text key -> text) from the data folder through
// file requests, in two routines that resume on later frames. The language is chosen once from
// the device's language and changed by Reinitialize; it is not stored between runs. When a
// language's text file cannot be read, the language shown before (else the first offered whose
// file can be read) is used instead.
class LocalizationManager final : public SingletonComponent<LocalizationManager> {
public:
    static constexpr std::string_view DEFAULT_LANG = "en-gb";

    // Starts reading the language list and the texts; nothing when the texts are loaded. A
    // load under way (or one that failed) is started afresh.
    void Initialize();
    // The texts of the current language have been read.
    bool IsInitialize() const { return _isInitialized; }
    // The language list has been read and a language chosen; its texts may still be coming,
    // and when they cannot be read another language takes its place.
    bool IsLanguagesInitialize() const { return _isLangcodeInitialized; }
    // The current code; "" until one has been chosen.
    const std::string& LanguageCode() const { return _langCode; }
    // DEFAULT_LANG before the language list was read; else the current code once chosen; else
    // the device's language when offered; else the first language offered.
    std::string GetLanguageCode() const;
    // Switches to langCodeText (no value: the current language) and reloads. A code that the
    // language list does not offer keeps the current language. Until the new texts are read,
    // IsInitialize is false and lookups answer from the previous texts.
    void Reinitialize(const std::optional<std::string>& langCodeText);
    // Language code -> display name, in file order.
    const ConfigDict& GetLanguageDict() const { return _languagesDict; }
    // The text for an in-game key ("world_email-to"); never empty. A missing text, an empty one
    // or one that begins with "@" gives the key's label ("Email to"); a key without "_" then
    // fails with FrameworkException "Format of key is not right".
    std::string GetInGameText(std::string_view key) const;
    // The text stored under a task code as it is, or "" when there is none.
    std::string GetTaskText(std::string_view taskCode) const;
    // As GetTaskText; when the current language has none, the first language's text.
    std::string GetTaskTextOrFallback(std::string_view taskCode) const;

    // Where the device's language comes from ("sk-SK", "sk" or ""); engine::SystemLanguage()
    // unless set. A command line that names a language code sets it to that code: every code
    // the game knows maps back to itself. An empty function restores the default.
    static void SetSystemLanguageSource(std::function<std::string()> source);

private:
    engine::Routine LoadLanguages();
    engine::Routine LoadText();
    // The first language's texts, shown where the current language has none.
    engine::Routine LoadFallbackText(engine::FileRoot root);
    engine::FileRoot DataFolder() const;
    bool Offers(std::string_view code) const;

    static std::string SystemLanguage();

    ConfigDict _languagesDict = ConfigDict::object();
    ConfigDict _textDict = ConfigDict::object();
    // The first language's texts when another language is current.
    ConfigDict _fallbackTextDict = ConfigDict::object();
    std::string _langCode;
    std::string _textCode;  // the language _textDict belongs to; "" before any was read
    bool _isLanguagesInitialized = false;
    bool _isLangcodeInitialized = false;
    bool _isInitialized = false;
    engine::RoutineHandle _languagesLoad;
    engine::RoutineHandle _textLoad;

    static inline std::function<std::string()> _systemLanguageSource;
};

}  // namespace zefo
