#include "scene_common/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileRequest.h"
#include "engine/resources/FileSystem.h"
#include "framework/FrameworkException.h"
#include "framework/GameException.h"
#include "framework/PathHelper.h"
#include "framework/StringFormat.h"
#include "scene_common/DataFileNames.h"
#include "scene_common/DataFileReader.h"
#include "scene_common/DataFolders.h"
#include "scene_common/LanguagesConfig.h"

namespace zefo {

namespace {

constexpr std::string_view LOCALIZATION_DIR = "Localization";
constexpr std::string_view LANGUAGES_FILE = "languages.json";

// A stored text, or "" when the key is absent or holds something else than a text.
std::string StoredText(const ConfigDict& texts, std::string_view key) {
    const auto found = texts.find(key);
    if (found == texts.end() || !found->is_string()) {
        return {};
    }
    return found->get<std::string>();
}

// Starts a read of a file named by its full path (data folder text joined with the rest).
// Both files are far smaller than the text file limit.
engine::FileRequest Request(const engine::FileRoot& root, const std::string& path) {
    return engine::FileRequest::Start(root, root.ToRelative(PathHelper::WebRequestPath(path)),
                                      engine::JsonLimits::Texts().maxBytes);
}

}  // namespace

void LocalizationManager::SetSystemLanguageSource(std::function<std::string()> source) {
    _systemLanguageSource = std::move(source);
}

std::string LocalizationManager::SystemLanguage() {
    return _systemLanguageSource ? _systemLanguageSource() : engine::SystemLanguage();
}

engine::FileRoot LocalizationManager::DataFolder() const {
    return engine::FileRoot(runtime().settings().dataRoot);
}

void LocalizationManager::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Each start reads both files again; a read still under way would only repeat it.
    StopRoutine(_languagesLoad);
    StopRoutine(_textLoad);
    _languagesLoad = StartRoutine(LoadLanguages());
    _textLoad = StartRoutine(LoadText());
}

void LocalizationManager::Reinitialize(const std::optional<std::string>& langCodeText) {
    _isInitialized = false;
    if (!langCodeText.has_value()) {
        _langCode = GetLanguageCode();
    } else if (Offers(*langCodeText)) {
        _langCode = *langCodeText;
    }
    Initialize();
}

std::string LocalizationManager::GetLanguageCode() const {
    if (!_isLanguagesInitialized) {
        return std::string(DEFAULT_LANG);
    }
    if (!_langCode.empty()) {
        return _langCode;
    }
    const std::string_view code = LanguagesConfig::ForSystemLanguage(SystemLanguage());
    if (Offers(code)) {
        return std::string(code);
    }
    // The list read is never empty (KeepValidLanguages).
    return _languagesDict.begin().key();
}

bool LocalizationManager::Offers(std::string_view code) const {
    return _languagesDict.contains(code);
}

std::string LocalizationManager::GetInGameText(std::string_view key) const {
    std::string text = StoredText(_textDict, key);
    if (!text.empty() && text.front() != '@') {
        return text;
    }
    const std::size_t first = key.find('_');
    if (first == std::string_view::npos) {
        throw FrameworkException("Format of key is not right");
    }
    const std::size_t second = key.find('_', first + 1);
    std::string label(key.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    if (label.empty()) {
        // "world_" has no name to show; the key itself is still better than an empty control.
        return std::string(key);
    }
    for (char& c : label) {
        if (c == '-') {
            c = ' ';
        }
    }
    label.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(label.front())));
    return label;
}

std::string LocalizationManager::GetTaskText(std::string_view taskCode) const {
    return StoredText(_textDict, taskCode);
}

std::string LocalizationManager::GetTaskTextOrFallback(std::string_view taskCode) const {
    std::string text = StoredText(_textDict, taskCode);
    return text.empty() ? StoredText(_fallbackTextDict, taskCode) : text;
}

engine::Routine LocalizationManager::LoadLanguages() {
    const engine::FileRoot root = DataFolder();
    const std::string path = PathHelper::Join(root.Text(), LOCALIZATION_DIR, LANGUAGES_FILE);
    const engine::FileRequest request = Request(root, path);
    // Observed on a later frame even when the read was quick, so callers see one order.
    co_await engine::NextFrame{};
    co_await request;
    ConfigDict languages =
        DataFileReader::ReadObject(request, path, FormatMessage("Can't read file ({0}).", {path}),
                                   engine::JsonLimits::Languages());
    DataFileReader::KeepValidLanguages(languages, path);
    _languagesDict = std::move(languages);
    _isLanguagesInitialized = true;
    // A code chosen before the list was known may not be offered at all.
    if (!_langCode.empty() && !Offers(_langCode)) {
        _langCode.clear();
    }
    _langCode = GetLanguageCode();
    _isLangcodeInitialized = true;
}

engine::Routine LocalizationManager::LoadText() {
    co_await engine::WaitUntil{[this] { return _isLangcodeInitialized; }};
    const engine::FileRoot root = DataFolder();
    // A language whose texts cannot be read must not leave the game without texts: the
    // language shown before comes next, then every other one offered, in the list's order.
    std::vector<std::string> candidates{_langCode};
    if (!_textCode.empty()) {
        candidates.push_back(_textCode);
    }
    for (const auto& entry : _languagesDict.items()) {
        candidates.push_back(entry.key());
    }
    std::vector<std::string> tried;
    for (const std::string& code : candidates) {
        if (std::find(tried.begin(), tried.end(), code) != tried.end() || !Offers(code)) {
            continue;
        }
        tried.push_back(code);
        const std::string path =
            PathHelper::Join(root.Text(), LOCALIZATION_DIR, FormatMessage("text_{0}.json", {code}));
        const engine::FileRequest request = Request(root, path);
        co_await engine::NextFrame{};
        co_await request;
        ConfigDict texts;
        try {
            texts = DataFileReader::ReadObject(request, path,
                                               FormatMessage("Can't read file ({0}).", {path}),
                                               engine::JsonLimits::Texts());
        } catch (const GameException& e) {
            engine::Log::Error(e.what());
            continue;
        }
        DataFileReader::KeepTexts(texts, path);
        // The user's file holds only the keys its author wrote, so the shipped texts it leaves
        // out, later ones too, still show.
        const std::optional<engine::FileRoot> user = DataFolders::User();
        const std::string relative = root.ToRelative(path);
        bool userHasTexts = false;
        try {
            userHasTexts = user && engine::IsFile(*user, relative);
        } catch (const engine::FileError& e) {
            engine::Log::Error(e.what());
        }
        if (userHasTexts) {
            const std::string userPath = PathHelper::Join(user->Text(), relative);
            const engine::FileRequest userRequest = Request(*user, userPath);
            co_await userRequest;
            try {
                ConfigDict own = DataFileReader::ReadObject(
                    userRequest, userPath, FormatMessage("Can't read file ({0}).", {userPath}),
                    engine::JsonLimits::Texts());
                DataFileReader::KeepTexts(own, userPath);
                for (const auto& [key, text] : own.items()) {
                    texts[key] = text;
                }
            } catch (const GameException& e) {
                // A broken file of the user's own leaves the shipped texts.
                engine::Log::Error(e.what());
            }
        }
        if (code != tried.front()) {
            engine::Log::Warning(FormatMessage(
                "The texts of language ({0}) can't be read; language ({1}) is used instead.",
                {tried.front(), code}));
        }
        _textDict = std::move(texts);
        _textCode = code;
        _langCode = code;
        co_await LoadFallbackText(root);
        _isInitialized = true;
        co_return;
    }
    engine::Log::Error("No language offered has texts that can be read.");
}

engine::Routine LocalizationManager::LoadFallbackText(engine::FileRoot root) {
    _fallbackTextDict = ConfigDict::object();
    const std::string first = _languagesDict.empty() ? std::string() : _languagesDict.begin().key();
    if (first.empty() || first == _langCode) {
        co_return;
    }
    const std::string path =
        PathHelper::Join(root.Text(), LOCALIZATION_DIR, FormatMessage("text_{0}.json", {first}));
    const engine::FileRequest fallback = Request(root, path);
    co_await fallback;
    try {
        ConfigDict texts = DataFileReader::ReadObject(
            fallback, path, FormatMessage("Can't read file ({0}).", {path}), engine::JsonLimits::Texts());
        DataFileReader::KeepTexts(texts, path);
        _fallbackTextDict = std::move(texts);
    } catch (const std::exception& e) {
        // Without the fallback a missing text stays empty, as before.
        engine::Log::Warning(e.what());
    }
}

}  // namespace zefo
