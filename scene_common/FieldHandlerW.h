#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/TextRenderer.h"
#include "framework/GameObjectHandler.h"
#include "framework/WorldEnum.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/GraphicButtonHandler.h"
#include "scene_common/TaskTextLayout.h"

namespace zefo {

// The root of a world (play) scene: steps to the next or previous task, reloads it, goes back
// to the tasks menu, pauses with Space, fills the header (task number, unit label, icons,
// next/previous buttons) and shows the task text.
//
// Template fields: those of FieldHandlerWF and "taskTextTextmesh", "taskFileNameTextmesh",
// "tasksSetNameTextMesh", "taskTextBubble", "nextTaskButton", "prevTaskButton", "workbookIcon", "starIcon",
// "playgroundContainer", "worldName". Header pieces left unset are skipped.
class FieldHandlerW : public FieldHandlerWF {
public:
    static constexpr std::string_view TASKS_MENU_SCENE = "TasksMenu";

    explicit FieldHandlerW(zefo::SceneMode sceneMode = zefo::SceneMode::Play)
        : FieldHandlerWF(sceneMode) {}

    // The base creation step; a world scene must name its world.
    void Awake() override;
    // The base start step, then the navigation events.
    void Start() override;
    // The base per-frame step; Space pauses or resumes.
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;

    // The header from the task and the task structure.
    void LoadLevel(const ConfigDict& levelDict) override;
    // Logged; the header and the next and previous buttons are set as for a task that opens,
    // so the child can go on to another task.
    void RefuseLevel(const std::string& message) override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // Pauses at normal speed, resumes otherwise.
    void SwitchOnOffPause();
    // Time scale 0 or 1 and the input controller frozen to match; FrameworkException "Input
    // controller doesn't exist." without one.
    void SetPause(bool pause);
    // Shows the text with "#" as line breaks, wrapped between words to the bubble's room at
    // the largest readable size that fits (TaskTextLayout); the bubble grows downward to hold
    // the lines, and up into the room a tall window shows above the header when the header
    // cannot hold them. Laid out again when the window's size changes.
    void SetTaskText(const std::string& text);
    // The last layout of the task text (no lines before a text was set).
    const TaskTextLayout::Result& TaskTextLayoutResult() const { return _taskTextLayout; }

    // The room of the task text inside its bubble (world units): its width, and the most
    // height the lines may take (the bubble grows down within the header to hold them).
    static constexpr TaskTextLayout::Room TASK_TEXT_ROOM{8.15f, 1.1f};
    // TASK_TEXT_ROOM with the height a camera of that size shows above the wide screen's top.
    static TaskTextLayout::Room TaskTextRoom(float orthographicSize);
    // The space kept between the lines and the bubble's top and bottom edges (world units).
    static constexpr float TASK_TEXT_BUBBLE_PADDING = 0.1f;
    // The share of the bubble picture's height that the drawn bubble takes (the rest is its
    // shadow and margin).
    static constexpr float TASK_TEXT_BUBBLE_FILL = 0.86f;

    WorldEnum WorldName() const { return _worldName; }
    void SetWorldName(WorldEnum worldName) { _worldName = worldName; }
    void SetTaskTextTextmesh(engine::TextRenderer* textMesh) { _taskTextTextmesh = textMesh; }

protected:
    // Whether Space may pause or resume now.
    virtual bool CanSwitchPauseByKey() const { return true; }
    virtual void SetDataBeforeBackToMenu() {}
    virtual void SetDataBeforeNextTask() {}
    virtual void SetDataBeforePreviousTask() {}
    virtual void SetDataBeforeReloadTask() {}

    engine::ObjectRef<engine::TextRenderer> _taskTextTextmesh;
    engine::ObjectRef<engine::TextRenderer> _taskFileNameTextmesh;
    engine::ObjectRef<engine::TextRenderer> _tasksSetNameTextMesh;
    engine::ObjectRef<GraphicButtonHandler> _nextTaskButton;
    engine::ObjectRef<GraphicButtonHandler> _prevTaskButton;
    engine::ObjectRef<GameObjectHandler> _workbookIcon;
    engine::ObjectRef<GameObjectHandler> _starIcon;
    engine::ObjectRef<GameObjectHandler> _playgroundContainer;
    WorldEnum _worldName = WorldEnum::NoneDefinied;

private:
    void ReloadActiveScene();
    void LayOutTaskText();
    // The task number, the unit and the next and previous buttons, from the task structure.
    void ShowNavigation();

    std::optional<float> _taskTextFontSize;
    std::string _taskText;
    TaskTextLayout::Result _taskTextLayout;
    float _taskTextPixelsPerUnit = 0.0f;
    int _taskTextScreenHeight = 0;
    float _taskTextOrthographicSize = 0.0f;
    // The bubble behind the text as the scene placed it: its centre y, height and scale y.
    engine::ObjectRef<GameObjectHandler> _taskTextBubble;
    std::optional<float> _bubbleTop;
    float _bubbleHeight = 0.0f;
    float _bubbleScaleY = 1.0f;
};

}  // namespace zefo
