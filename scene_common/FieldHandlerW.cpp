#include "scene_common/FieldHandlerW.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/GlobalData.h"
#include "framework/IDictionaryExtension.h"
#include "framework/InputController.h"
#include "scene_common/FileManager.h"

namespace zefo {

namespace {

constexpr const char* NEXT_TASK = "Next-task";
constexpr const char* PREVIOUS_TASK = "Previous-task";
constexpr const char* RELOAD_TASK = "Reload-task";
constexpr const char* BACK_TO_MENU = "Back-to-menu";

// Characters of UTF-8 text: the bytes that do not continue a sequence.
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

void ShowOrHide(GameObjectHandler* node, bool show) {
    if (node == nullptr) {
        return;
    }
    if (show) {
        node->Show();
    } else {
        node->Hide();
    }
}

}  // namespace

void FieldHandlerW::Awake() {
    FieldHandlerWF::Awake();
    if (_worldName == WorldEnum::NoneDefinied) {
        throw GameException("Attribute _worldName can't be None definied.");
    }
}

void FieldHandlerW::Start() {
    FieldHandlerWF::Start();
    EventManager& events = GameEngine::INSTANCE().EventManager();
    for (const char* name : {NEXT_TASK, PREVIOUS_TASK, RELOAD_TASK, BACK_TO_MENU}) {
        events.RegisterEventCommandListener(name, *this);
    }
}

void FieldHandlerW::Update() {
    FieldHandlerWF::Update();
    const engine::Input* input = engine::Input::Current();
    if (input != nullptr && input->GetKeyDown(engine::Key::Space) && CanSwitchPauseByKey()) {
        SwitchOnOffPause();
    }
}

void FieldHandlerW::Bind(engine::FieldBinder& binder) {
    FieldHandlerWF::Bind(binder);
    binder.Field("taskTextTextmesh", _taskTextTextmesh);
    binder.Field("taskFileNameTextmesh", _taskFileNameTextmesh);
    binder.Field("tasksSetNameTextMesh", _tasksSetNameTextMesh);
    binder.Field("nextTaskButton", _nextTaskButton);
    binder.Field("prevTaskButton", _prevTaskButton);
    binder.Field("workbookIcon", _workbookIcon);
    binder.Field("starIcon", _starIcon);
    binder.Field("playgroundContainer", _playgroundContainer);
    binder.Enum("worldName", _worldName,
                {{"NoneDefinied", WorldEnum::NoneDefinied}, {"World4", WorldEnum::World4}});
}

void FieldHandlerW::ShowNavigation() {
    const FileManager& files = FileManager::INSTANCE();
    if (_prevTaskButton) {
        _prevTaskButton->gameObject()->SetActive(files.GetNameForPrevFile().has_value());
    }
    if (_nextTaskButton) {
        _nextTaskButton->gameObject()->SetActive(files.GetNameForNextFile().has_value());
    }
    if (_taskFileNameTextmesh) {
        _taskFileNameTextmesh->SetText(files.GetTrimFileName(true));
    }
    if (_tasksSetNameTextMesh) {
        const std::string& dirPath = files.GetDirPath();
        _tasksSetNameTextMesh->SetText(dirPath.empty() ? std::string()
                                                       : dirPath.substr(dirPath.size() - 1));
    }
}

void FieldHandlerW::RefuseLevel(const std::string& message) {
    FieldHandlerWF::RefuseLevel(message);
    ShowNavigation();
}

void FieldHandlerW::LoadLevel(const ConfigDict& levelDict) {
    FieldHandlerWF::LoadLevel(levelDict);
    ShowNavigation();
    // Read in place: the task can be large, and a copy would walk all of it.
    IDictionaryExtension::ThrowIfDoesNotExist(levelDict, "game-config");
    const ConfigDict& gameConfig = *IDictionaryExtension::detail::Find(levelDict, "game-config");
    ShowOrHide(_workbookIcon.Get(),
               IDictionaryExtension::GetOrDefault<bool>(gameConfig, "workbook-connection", false));
    ShowOrHide(_starIcon.Get(),
               IDictionaryExtension::GetOrDefault<std::int32_t>(gameConfig, "task-type", 0) == 2);
}

void FieldHandlerW::OnCommand(const std::string& eventName, const std::string& eventCommand,
                              const std::any& objectCommand) {
    if (eventName == NEXT_TASK) {
        SetDataBeforeNextTask();
        FileManager::INSTANCE().GetAndSetNextFile();
        ReloadActiveScene();
    } else if (eventName == PREVIOUS_TASK) {
        SetDataBeforePreviousTask();
        FileManager::INSTANCE().GetAndSetPrevFile();
        ReloadActiveScene();
    } else if (eventName == RELOAD_TASK) {
        SetDataBeforeReloadTask();
        ReloadActiveScene();
    } else if (eventName == BACK_TO_MENU) {
        SetDataBeforeBackToMenu();
        GlobalData::INSTANCE().SetItem("world-name", _worldName);
        LoadSceneOrLog(TASKS_MENU_SCENE);
    } else {
        FieldHandlerWF::OnCommand(eventName, eventCommand, objectCommand);
    }
}

void FieldHandlerW::ReloadActiveScene() {
    LoadSceneOrLog(runtime().activeScene().name());
}

void FieldHandlerW::SwitchOnOffPause() {
    SetPause(engine::Time::timeScale() == 1.0f);
}

void FieldHandlerW::SetPause(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    InputController* inputController = FindInputController();
    if (inputController == nullptr) {
        throw FrameworkException("Input controller doesn't exist.");
    }
    inputController->SetFreeze(pause);
}

int FieldHandlerW::LongestTaskTextLine(std::string_view text) {
    int longest = 0;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('#', begin);
        const std::string_view line = text.substr(
            begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        longest = std::max(longest, CharacterCount(line));
        if (end == std::string_view::npos) {
            return longest;
        }
        begin = end + 1;
    }
}

float FieldHandlerW::TaskTextFontSize(float fontSize, int longestLine) {
    if (longestLine <= MAX_CHARS_IN_TASK_TEXT) {
        return fontSize;
    }
    return static_cast<float>(MAX_CHARS_IN_TASK_TEXT) / static_cast<float>(longestLine) * fontSize;
}

void FieldHandlerW::SetTaskText(const std::string& text) {
    if (!_taskTextTextmesh) {
        return;
    }
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '#', '\n');
    _taskTextTextmesh->SetText(shown);
    if (!_taskTextFontSize) {
        _taskTextFontSize = _taskTextTextmesh->fontSize();
    }
    _taskTextTextmesh->SetFontSize(TaskTextFontSize(*_taskTextFontSize, LongestTaskTextLine(text)));
}

}  // namespace zefo
