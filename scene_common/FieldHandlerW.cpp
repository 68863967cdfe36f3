/*
 * Runs a play scene on top of FieldHandlerWF, which loads the task file. A navigation event moves
 * the current file in FileManager, then the active scene is loaded again, so the new task comes in
 * through the base class's usual load. The task text has its own path: SetTaskText stores the text
 * and the mesh's first font size, LayOutTaskText fits it and resizes the bubble, and Update
 * repeats the layout when the camera's measures differ from those last used.
 */
#include "scene_common/FieldHandlerW.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteRenderer.h"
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
    // The base update has run by now, so a camera size it changed for a new aspect is picked up in
    // the same frame. _taskTextFontSize is empty until a text is set, so there is nothing to lay
    // out before that.
    if (const engine::Camera* camera = engine::Camera::main();
        camera != nullptr && _taskTextFontSize &&
        (camera->GetView().PixelsPerUnit() != _taskTextPixelsPerUnit ||
         camera->pixelHeight() != _taskTextScreenHeight ||
         camera->orthographicSize() != _taskTextOrthographicSize)) {
        LayOutTaskText();
    }
}

void FieldHandlerW::Bind(engine::FieldBinder& binder) {
    FieldHandlerWF::Bind(binder);
    binder.Field("taskTextTextmesh", _taskTextTextmesh);
    binder.Field("taskFileNameTextmesh", _taskFileNameTextmesh);
    binder.Field("tasksSetNameTextMesh", _tasksSetNameTextMesh);
    binder.Field("taskTextBubble", _taskTextBubble);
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
        // The unit label is the last character of the folder path, so a path ending in "unit3"
        // shows "3". The empty test keeps size() - 1 from wrapping round to a huge index.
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
    // Comes before the game-config check, so a task without that entry still gets its number and
    // buttons before the exception leaves.
    ShowNavigation();
    // Read in place: the task can be large, and a copy would walk all of it.
    IDictionaryExtension::ThrowIfDoesNotExist(levelDict, "game-config");
    // Find gives a pointer that is dereferenced at once, so the check above has to stay ahead of
    // it.
    const ConfigDict& gameConfig = *IDictionaryExtension::detail::Find(levelDict, "game-config");
    ShowOrHide(_workbookIcon.Get(),
               IDictionaryExtension::GetOrDefault<bool>(gameConfig, "workbook-connection", false));
    ShowOrHide(_starIcon.Get(),
               IDictionaryExtension::GetOrDefault<std::int32_t>(gameConfig, "task-type", 0) == 2);
}

// Each navigation branch calls its hook first, while FileManager still points at the current task.
// The scene load comes last, because the reloaded scene reads its task from FileManager.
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
    // Any scale other than 1 counts as paused: at 0.5 the call goes to SetPause(false) and the
    // scale becomes 1.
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

void FieldHandlerW::SetTaskText(const std::string& text) {
    if (!_taskTextTextmesh) {
        return;
    }
    _taskText = text;
    std::replace(_taskText.begin(), _taskText.end(), '#', '\n');
    // Read once, before any layout: LayOutTaskText overwrites the mesh's font size, so reading it
    // again would start a new text from an already fitted size.
    if (!_taskTextFontSize) {
        _taskTextFontSize = _taskTextTextmesh->fontSize();
    }
    LayOutTaskText();
}

TaskTextLayout::Room FieldHandlerW::TaskTextRoom(float orthographicSize) {
    TaskTextLayout::Room room = TASK_TEXT_ROOM;
    // The orthographic size is half the visible height, so a camera 2 units above the default
    // shows 2 more units at the top and the room grows from 1.1 to 3.1.
    room.maxHeight += std::max(0.0f, orthographicSize - DEFAULT_CAMERA_ORTHOGRAPHICSIZE);
    return room;
}

void FieldHandlerW::LayOutTaskText() {
    const engine::Camera* camera = engine::Camera::main();
    if (!_taskTextTextmesh || !_taskTextFontSize || camera == nullptr) {
        return;
    }
    // Stored before the fit and the early returns below, so Update does not ask for the same
    // layout again on the next frame.
    _taskTextPixelsPerUnit = camera->GetView().PixelsPerUnit();
    _taskTextScreenHeight = camera->pixelHeight();
    _taskTextOrthographicSize = camera->orthographicSize();
    _taskTextLayout = TaskTextLayout::Fit(_taskText, TaskTextRoom(_taskTextOrthographicSize),
                                          *_taskTextFontSize,
                                          _taskTextPixelsPerUnit, _taskTextScreenHeight,
                                          engine::RenderResources::Get().Text());
    std::string shown;
    for (const std::string& line : _taskTextLayout.lines) {
        shown += (shown.empty() ? "" : "\n") + line;
    }
    _taskTextTextmesh->SetText(shown);
    if (_taskTextLayout.fontSize > 0.0f) {
        _taskTextTextmesh->SetFontSize(_taskTextLayout.fontSize);
    }

    GameObjectHandler* bubble = _taskTextBubble.Get();
    if (bubble == nullptr) {
        return;
    }
    engine::Transform* transform = bubble->gameObject()->transform();
    // Measured once, while the bubble still has the scale and place the scene gave it. Without a
    // sprite or its bounds the bubble stays as it is and the next layout tries again.
    if (!_bubbleTop) {
        const auto* sprite = bubble->gameObject()->GetComponent<engine::SpriteRenderer>();
        engine::Vector2 min{};
        engine::Vector2 max{};
        if (sprite == nullptr || !sprite->LocalBounds(min, max)) {
            return;
        }
        _bubbleScaleY = transform->localScale().y;
        _bubbleHeight = (max.y - min.y) * _bubbleScaleY;
        // With bounds from -0.5 to 0.5, scale 2 and y 3, the height is 2 and the top edge is at 4.
        _bubbleTop = transform->localPosition().y + max.y * _bubbleScaleY;
    }
    // The bubble grows up into what a tall window shows above the header first, then down
    // within the header. The text stays in its middle.
    const float height =
        std::max(_bubbleHeight, (_taskTextLayout.height + 2.0f * TASK_TEXT_BUBBLE_PADDING) /
                                    TASK_TEXT_BUBBLE_FILL);
    // Text 1.1 high needs (1.1 + 0.2) / 0.86, about 1.51, of bubble height; the result never goes
    // below the scene's own height.
    const float above = TaskTextRoom(_taskTextOrthographicSize).maxHeight - TASK_TEXT_ROOM.maxHeight;
    // If the bubble was 1.2 high, now needs 2.0, and 0.5 is free above, the top rises by 0.5 and
    // the bottom drops by the other 0.3.
    const float rise = std::min(height - _bubbleHeight, above);
    engine::Vector3 scale = transform->localScale();
    // Worked out from the stored scale and height, not the current ones, so repeated layouts do
    // not multiply up.
    scale.y = _bubbleScaleY * height / _bubbleHeight;
    transform->SetLocalScale(scale);
    engine::Vector3 position = transform->localPosition();
    position.y = *_bubbleTop + rise - height * 0.5f;
    transform->SetLocalPosition(position);
    engine::Transform* text = _taskTextTextmesh->gameObject()->transform();
    engine::Vector3 textPosition = text->localPosition();
    textPosition.y = position.y;
    text->SetLocalPosition(textPosition);
}

}  // namespace zefo
