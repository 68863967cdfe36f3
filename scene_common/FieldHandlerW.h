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

namespace zefo {

// The root of a world (play) scene: steps to the next or previous task, reloads it, goes back
// to the tasks menu, pauses with Space, fills the header (task number, unit label, icons,
// next/previous buttons) and shows the task text.
//
// Template fields: those of FieldHandlerWF and "taskTextTextmesh", "taskFileNameTextmesh",
// "tasksSetNameTextMesh", "nextTaskButton", "prevTaskButton", "workbookIcon", "starIcon",
// "playgroundContainer", "worldName". Header pieces left unset are skipped.
class FieldHandlerW : public FieldHandlerWF {
public:
    static constexpr int MAX_CHARS_IN_TASK_TEXT = 65;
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
    // Shows the text with "#" as line breaks; a longest line above MAX_CHARS_IN_TASK_TEXT
    // shrinks the font in proportion, from the size the text had when first set.
    void SetTaskText(const std::string& text);

    // The longest "#"-separated line, in characters.
    static int LongestTaskTextLine(std::string_view text);
    // The font size for a longest line of that length.
    static float TaskTextFontSize(float fontSize, int longestLine);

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
    // The task number, the unit and the next and previous buttons, from the task structure.
    void ShowNavigation();

    std::optional<float> _taskTextFontSize;
};

}  // namespace zefo
