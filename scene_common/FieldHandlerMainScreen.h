#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Dropdown.h"
#include "scene_common/FieldHandlerWF.h"

namespace zefo {

// The root of the main screen: the program version, the language list (shown only when there
// are at least two languages), the world options and quitting. Input stays frozen until the
// language list is read (not the texts, which may be missing for a language).
//
// Template fields: those of FieldHandlerWF and "versionText", "dropdownLanguage" (a dropdown
// on an object that starts inactive).
class FieldHandlerMainScreen final : public FieldHandlerWF {
public:
    static constexpr std::string_view TASKS_MENU_SCENE = "TasksMenu";

    FieldHandlerMainScreen() : FieldHandlerWF(SceneMode::Menu) {}
    using FieldHandlerWF::Initialize;

    // The base start, input frozen, the version shown, then the Initialize routine.
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;
    // The language list follows the language in use, which changes when a language's texts
    // cannot be read and another one takes its place.
    void Update() override;

    // Fills the dropdown with the display names, selects the current language and, with two
    // or more, shows it and listens to its changes.
    void InitializeDropdownLanguage();
    // The code at index among the offered languages becomes the language, unless it is
    // already the one in use.
    void DropdownLanguageOnValueChange(int index);
    // "Level-option-click" (a world's name; GameException "World name ({0}) doesn't defined in
    // TasksMenu.WorldEnum" for another text) and "Quit-game"; others go to the base.
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // "v " and the application's version.
    static std::string VersionText();
    // Language code -> display name, in the order of the language list.
    const std::vector<std::pair<std::string, std::string>>& LanguagesDict() const {
        return _languagesDict;
    }
    // The languages are ready and input is on again.
    bool IsInitialized() const { return _initialized; }

private:
    // Waits for the languages, fills the language list and unfreezes input.
    engine::Routine Initialize();
    bool IsLocalizationUp() const;
    void ShowCurrentLanguage();

    engine::ObjectRef<engine::TextRenderer> _versionText;
    engine::ObjectRef<engine::Dropdown> _dropdownLanguage;
    std::vector<std::pair<std::string, std::string>> _languagesDict;
    bool _initialized = false;
};

}  // namespace zefo
