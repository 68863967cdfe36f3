/*
 * Runs the main screen: it freezes input, waits in a routine for the language list, then fills the
 * dropdown and lets input through again. After that Update keeps the dropdown in step with
 * LocalizationManager, while the dropdown's own changes go the other way through
 * DropdownLanguageOnValueChange. Both directions rely on positions in _languagesDict matching
 * those in the manager's dictionary, from which it is copied in order. Event commands arrive in
 * OnCommand, which hands the chosen world to the tasks menu through GlobalData.
 */
#include "scene_common/FieldHandlerMainScreen.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/platform/QuitRequest.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/GameSounds.h"
#include "framework/GlobalData.h"
#include "framework/InputController.h"
#include "framework/StringFormat.h"
#include "framework/WorldEnum.h"
#include "scene_common/LocalizationManager.h"

namespace zefo {

namespace {

constexpr const char* LEVEL_OPTION_CLICK = "Level-option-click";
constexpr const char* QUIT_GAME = "Quit-game";

// A scene without an input controller is accepted, so callers can pass the result of
// FindInputController() unchecked.
void FreezeInput(InputController* inputController, bool freeze) {
    if (inputController != nullptr) {
        inputController->SetFreeze(freeze);
    }
}

}  // namespace

void FieldHandlerMainScreen::Start() {
    FieldHandlerWF::Start();
    FreezeInput(FindInputController(), true);
    if (engine::TextRenderer* version = _versionText.Get()) {
        version->SetText(VersionText());
    }
    StartRoutine(Initialize());
}

void FieldHandlerMainScreen::Bind(engine::FieldBinder& binder) {
    FieldHandlerWF::Bind(binder);
    binder.Field("versionText", _versionText);
    binder.Field("dropdownLanguage", _dropdownLanguage);
}

std::string FieldHandlerMainScreen::VersionText() {
    return std::string("v ") + ZEFO_VERSION;
}

engine::Routine FieldHandlerMainScreen::Initialize() {
    EventManager& events = GameEngine::INSTANCE().EventManager();
    events.RegisterEventCommandListener(LEVEL_OPTION_CLICK, *this);
    events.RegisterEventCommandListener(QUIT_GAME, *this);
    // While this waits, input stays frozen and _initialized stays false, so Update leaves the
    // dropdown alone.
    co_await engine::WaitUntil{[this] { return IsLocalizationUp(); }};

    LocalizationManager& localization = LocalizationManager::INSTANCE();
    _languagesDict.clear();
    for (const auto& [code, name] : localization.GetLanguageDict().items()) {
        // A display name that is not a string is replaced by the code, so each language keeps its
        // entry and its index.
        _languagesDict.emplace_back(code, name.is_string() ? name.get<std::string>() : code);
    }
    bool offered = false;
    for (const auto& entry : _languagesDict) {
        offered = offered || entry.first == localization.LanguageCode();
    }
    // A language in use that is missing from the list could not be shown as selected, so the first
    // listed one takes over; with an empty list the language stays as it is.
    if (!offered && !_languagesDict.empty()) {
        localization.Reinitialize(_languagesDict.front().first);
    }
    InitializeDropdownLanguage();
    FreezeInput(FindInputController(), false);
    _initialized = true;
}

bool FieldHandlerMainScreen::IsLocalizationUp() const {
    // The language list is enough: the texts may come later, or be those of another language
    // when the chosen one's cannot be read.
    return LocalizationManager::INSTANCE().IsLanguagesInitialize();
}

void FieldHandlerMainScreen::Update() {
    FieldHandlerWF::Update();
    if (_initialized) {
        ShowCurrentLanguage();
    }
}

void FieldHandlerMainScreen::ShowCurrentLanguage() {
    engine::Dropdown* dropdown = _dropdownLanguage.Get();
    if (dropdown == nullptr) {
        return;
    }
    const std::string& currentCode = LocalizationManager::INSTANCE().LanguageCode();
    for (std::size_t i = 0; i < _languagesDict.size(); ++i) {
        if (_languagesDict[i].first == currentCode) {
            if (dropdown->value() != static_cast<int>(i)) {
                // Set without notifying, because a notification would run
                // DropdownLanguageOnValueChange and treat this correction as a choice by the
                // player.
                dropdown->SetValueWithoutNotify(static_cast<int>(i));
            }
            return;
        }
    }
}

void FieldHandlerMainScreen::InitializeDropdownLanguage() {
    engine::Dropdown* dropdown = _dropdownLanguage.Get();
    if (dropdown == nullptr) {
        return;
    }
    std::vector<std::string> names;
    std::string currentName;
    const std::string& currentCode = LocalizationManager::INSTANCE().LanguageCode();
    for (const auto& [code, name] : _languagesDict) {
        names.push_back(name);
        if (code == currentCode) {
            currentName = name;
        }
    }
    dropdown->SetOptions(names);
    if (const auto index = dropdown->IndexOf(currentName)) {
        dropdown->SetValueWithoutNotify(*index);
    }
    // A single language leaves nothing to choose, so the dropdown is neither activated nor given a
    // listener.
    if (names.size() < 2) {
        return;
    }
    dropdown->gameObject()->SetActive(true);
    dropdown->SetEnabled(true);
    // The listener holds an ObjectRef rather than a bare pointer, so a change reported after the
    // screen is gone finds nothing and is dropped.
    dropdown->onValueChanged.AddListener(
        [self = engine::ObjectRef<FieldHandlerMainScreen>(this)](int index) {
            if (FieldHandlerMainScreen* screen = self.Get()) {
                screen->DropdownLanguageOnValueChange(index);
            }
        });
}

void FieldHandlerMainScreen::DropdownLanguageOnValueChange(int index) {
    LocalizationManager& localization = LocalizationManager::INSTANCE();
    const ConfigDict& languages = localization.GetLanguageDict();
    if (index < 0 || static_cast<std::size_t>(index) >= languages.size()) {
        return;
    }
    auto entry = languages.items().begin();
    std::advance(entry, index);
    // For entries a, b, c, index 1 yields b. The key is copied, so it does not depend on the
    // dictionary while Reinitialize runs.
    const std::string code = entry.key();
    if (code != localization.LanguageCode()) {
        localization.Reinitialize(code);
    }
}

void FieldHandlerMainScreen::OnCommand(const std::string& eventName,
                                       const std::string& eventCommand,
                                       const std::any& objectCommand) {
    if (eventName == LEVEL_OPTION_CLICK || eventName == QUIT_GAME) {
        GameSounds::Play(SoundCue::MenuTap);
    }
    if (eventName == LEVEL_OPTION_CLICK) {
        const std::optional<WorldEnum> world = WorldEnumFromString(eventCommand);
        if (!world) {
            throw GameException(FormatMessage(
                "World name ({0}) doesn't defined in TasksMenu.WorldEnum", {eventCommand}));
        }
        // Stored as a WorldEnum before the load, since the tasks menu's Start reads "world-name"
        // back with that type.
        GlobalData::INSTANCE().SetItem("world-name", *world);
        LoadSceneOrLog(TASKS_MENU_SCENE);
    } else if (eventName == QUIT_GAME) {
        engine::QuitRequest::Request();
    } else {
        FieldHandlerWF::OnCommand(eventName, eventCommand, objectCommand);
    }
}

}  // namespace zefo
