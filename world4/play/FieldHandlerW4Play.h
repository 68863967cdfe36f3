#pragma once

#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ConfigDict.h"
#include "framework/GameObjectHandler.h"
#include "framework/LongPressHandler.h"
#include "scene_common/FieldHandlerW.h"
#include "scene_common/ProgressStore.h"
#include "scene_common/TextHandlerWF.h"
#include "scene_common/TileHandlerW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/display/Timer.h"
#include "world4/drawing/Picture.h"
#include "world4/drawing/Point.h"
#include "world4/logic/GameState.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/CommandsContainerHandlerW4.h"
#include "world4/play/GrownUpGate.h"
#include "world4/play/LogicGameManagerW4.h"
#include "world4/play/PlayAreaObjects.h"
#include "world4/play/ProcedureHandlerW4.h"
#include "world4/play/RepresentationManagerW4.h"
#include "world4/play/TileGrid.h"
#include "world4/task/ActionButtonRecord.h"

namespace zefo {

// The root of the World 4 play scene: builds the play field from the task file (the play area
// with its tiles, scenery, templates and robot, the paper and the action buttons), keeps the
// game state and turns the player's events into changes of the program.
//
// When the child's drawing comes to match the task's templates (checked after each command and
// each undo) the task is done: the robot is happy, stars burst over the drawing, a chime plays,
// the done mark shows, the next button pulses, the progress is kept and the picture saved. An
// undo that breaks the match stops the pulse; the mark stays.
//
// Template fields: those of FieldHandlerW, "dragIcon" (shown when the robot may be dragged),
// "pausedSign" (optional; shown while the game is paused, except for the mail form),
// "pauseButton" (optional; while paused, touches are ignored except a tap on the paused sign or
// the pause button, which resumes), "doneMark" (optional; shown for a task done now or before),
// "celebrationStars" (optional; the burst), "refusalCard" and "refusalReason" (optional; the card
// shown in the playground instead of a task that can't be opened, and the label on it that gives
// the reason) and "taskBadge" (optional; a long press on it opens the grown-up gate and then the
// editor on the task).
class FieldHandlerW4Play final : public FieldHandlerW {
public:
    static constexpr int CLICKS_PER_SECOND = 30;
    // How far below a tile's centre the robot and the scenery stand.
    static constexpr float ROBOT_DIST_ON_TILE = 0.0f;
    static constexpr float COULISSE_DIST_ON_TILE = 0.0f;
    static constexpr float SAD_DELAY_SECONDS = 0.1f;
    static constexpr float UNPAUSE_DELAY_SECONDS = 0.1f;
    // The shared-data key of the player's sub-procedures kept across a reload.
    static constexpr const char* PROCEDURES_ITEM = "procedures";
    // Raise it (no command, no object) when the task's picture is finished: the chime plays.
    static constexpr const char* TASK_DONE = "Task-done";
    // Raised by the task badge's long press with the command "editor".
    static constexpr const char* GROWN_UP_GATE_OPEN = "Grown-up-gate-open";
    static constexpr const char* GATE_FOR_EDITOR = "editor";
    static constexpr const char* GATE_FOR_MAIL = "mail";

    FieldHandlerW4Play() : FieldHandlerW(SceneMode::Play) {}

    // The program logic and the representation live on the root's object (the scene may place
    // them there with the representation's scene fields); they are added when missing.
    void CheckAndAddComponents() override;
    // The base start step, the play events and the idle state.
    void Start() override;
    // The base per-frame step; a tap on the paused sign or the pause button ends a pause (not
    // the mail form's), and the paused sign follows the pause; then, when the timer ticks, one
    // step of the run.
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;

    // Validates the whole task before anything is built (ValidateTask, with the scene's
    // templates and sprites), so a broken task is refused (RefuseLevel) instead of half built;
    // then the header, the configuration, the task text, the
    // play area and the paper under the playground container, the action buttons and the
    // robot with its drag icon (GameException when the area holds no robot); the panels and
    // the button row, the program logic, the player's procedures after a reload, and the
    // task's active procedure on start opened for editing.
    void LoadLevel(const ConfigDict& levelDict) override;
    // The base refusal (logged, navigation set), then the refusal card with the reason; the
    // play events are ignored from then on, the navigation still works.
    void RefuseLevel(const std::string& message) override;
    // The reason shown on the refusal card; no value while the task is open.
    const std::optional<std::string>& Refusal() const { return _refusal; }
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    GameState GetGameState() const { return _gameState; }
    void SetGameState(GameState gameState);
    // The one rule for dragging the robot, asked by its drag handle at a drag's start and end
    // and by the drag's end here: the task allows it, the robot is idle, no procedure is being
    // written, no oblique line is open and the fill picker is closed.
    bool CanRobotBeDragged() const;
    // A tap released on the pause controls ends the pause at the start of the next frame.
    bool IsResumePending() const { return _resumeRequested; }

    // The robot starts (or goes on) running the main program on the timer.
    void GameStartMoving();
    // The timer stops and the robot waits.
    void GameStopMoving();
    // One tick of the run: when the queue is used up, the next robot command (or the stop when
    // the program is exhausted); then the instructions of the tick.
    void RunStep();
    // Undoes the player's last action of the main program and redraws at once; a main program
    // without actions is left alone.
    void UndoHistory();
    // In Error: removes the failed action and every one added after it, redraws what stays.
    void UndoBadCommands();
    // "Add-new-action": the command joins the active panel and the active procedure; while idle
    // the robot starts. Refused in Error, on a full panel and for a fill during an oblique line.
    void OnAddNewAction(ActionButtonHandlerW4* actionButton, const std::string& eventCommand);
    // A tap on a command container: on the console it undoes (the last action, or the failed
    // ones in Error; nothing while moving); on an edited sub-procedure's last container it
    // removes that command.
    void OnProgramCommandsContainerClick(CommandsContainerHandlerW4* commandsContainer);
    // A tap on a panel's face: as one on its newest command.
    void OnProcedurePanelClick(ProcedureHandlerW4* panel);
    // Opens a sub-procedure for editing: the robot sleeps and the actions go to it.
    void OnProcedureEditButtonClick(ProcedureHandlerW4* procedure);
    // Ends the editing (an odd sticker is paired first, so the oblique line ends inside).
    void OnProcedureBackgroundConsumerClick();
    // The sub-procedure goes back to the task's version.
    void OnProcedureRefresh(ProcedureHandlerW4* procedure);
    // The player's sub-procedures kept for the reloaded task (when any panel may be edited).
    void SaveProceduresBeforeReloadTask();
    void ScreenShotToFile() override;
    void ScreenShotToFileV2() override;

    // Nothing is running or waiting to run: the task is loaded and a frame of play has run
    // since (the procedure the task opens on start is open), the robot is not Moving (it
    // waits, failed, or sleeps while a procedure is written) and the queue is used up (what a
    // script waits for).
    bool IsIdle() const;

    // Of the grid tiles below the play area, the one nearest to the robot (plane distance);
    // the first of equally near tiles wins. Null when there is no robot or no tile.
    TileHandlerW4* GetNearestTile() const;

    // Compares the child's drawing with the templates; a fresh match is celebrated.
    void CheckDone();
    // The child's drawing matches the templates now.
    bool IsDone() const { return _done; }
    // The task is done on this device, now or before.
    bool IsDoneBefore() const { return _doneBefore; }
    const std::filesystem::path& ProgressFile() const { return _progress.File(); }
    // The picture kept at the last completion; empty when none was.
    const std::filesystem::path& SavedPicture() const { return _savedPicture; }
    // The next button is pulsing.
    bool IsNextPulsing() const { return _done && _nextTaskButton; }
    const Picture& TemplatePicture() const { return _templatePicture; }

    // The robot looks sad.
    void TMPFixSad();
    // Time runs and input is taken again.
    void UnPause();

    LogicGameManagerW4* LogicManager() const { return _logicManager.Get(); }
    RepresentationManagerW4* RepreManager() const { return _repreManager.Get(); }
    const Timer& GameTimer() const { return _gameTimer; }
    GameObjectHandler* ScalableAreaContainer() const { return _scalableAreaContainer.Get(); }
    GameObjectHandler* ActionButtonsHolder() const { return _actionButtonsHolder.Get(); }
    RobotHandlerW4Play* Robot() const { return _robot.Get(); }
    GameObjectHandler* DragIcon() const { return _dragIcon.Get(); }
    GameObjectHandler* PausedSign() const { return _pausedSign.Get(); }
    GameObjectHandler* RefusalCard() const { return _refusalCard.Get(); }
    // The grown-up gate while it is shown, and what it opens ("mail" or "editor").
    GrownUpGate* Gate() const { return _gate.Get(); }
    const std::string& GateFor() const { return _gateFor; }
    LongPressHandler* TaskBadge() const { return _taskBadge.Get(); }
    // The offered buttons as the task lists them, for laying them out.
    const std::vector<ActionButtonRecord>& ActionButtonRecords() const {
        return _actionButtonRecords;
    }

protected:
    bool CanSwitchPauseByKey() const override;
    void SetDataBeforeBackToMenu() override;
    void SetDataBeforeNextTask() override;
    void SetDataBeforePreviousTask() override;
    void SetDataBeforeReloadTask() override;

private:
    // Builds the holder, then each button on its own: a button whose template is missing or
    // broken is reported and left out, so the rest of the task can still be played.
    void BuildActionButtons(const ConfigDict& actionButtonsNode);
    void FindRobotAndPlaceDragIcon(const PlayAreaObjects& area);
    // The drawings on the play area before the child draws are the templates: their picture is
    // kept with the grid it lies on, and they show in the template shade.
    void TakeTemplates(const PlayAreaObjects& area);
    void Celebrate();
    void PulseNextButton();
    void RemoveGlobalDataProceduresItem();

    // Whether the action was taken.
    bool AddNewAction(ActionButtonHandlerW4* actionButton, const std::string& eventCommand);
    void OnRobotDragEnd();
    void OnRobotClick();
    // After a reload: the player's sub-procedures replace the task's.
    void RestoreProceduresAfterReload();
    // The sticker button's picture follows the stickers of the procedure actions go to.
    void SetIconActionButtonStickerForActualPlannedProcedure();
    // The sticker picture and the enabled buttons follow the procedure actions go to.
    void ShowButtonsForActiveProcedure();
    void CheckOddStickersAndAddStickerToEvenCount();
    void OnErrorFeedback(const std::string& errorType);
    // The mail button: with an account and the gate on, the gate first; else the form.
    void OnMailOpen();
    void ShowMailForm();
    void OnMailClose();
    // Pauses the game under the card; what it opens comes when it is passed.
    void OpenGate(const std::string& gateFor);
    void OnGateDone(const std::string& gateFor, bool passed);
    void OnPauseClick();
    // Whether the pointer is over the paused sign or the pause button.
    bool IsPointerOnPauseControls() const;
    // The left button went down on a faded action button.
    bool IsPressOnDisabledButton() const;
    void ShowPausedSign(bool shown);

    GameState _gameState = GameState::OnIdle;
    Timer _gameTimer{CLICKS_PER_SECOND};
    engine::ObjectRef<LogicGameManagerW4> _logicManager;
    engine::ObjectRef<RepresentationManagerW4> _repreManager;
    engine::ObjectRef<GameObjectHandler> _procedureBackgroundConsumer;
    std::optional<ProcedureNameEnum> _openOnStart;
    // A tap on the pause controls was released while paused: the pause ends on the next frame.
    bool _resumeRequested = false;
    bool _playFrameRun = false;
    bool _mailOpen = false;
    engine::ObjectRef<GrownUpGate> _gate;
    std::string _gateFor;
    engine::ObjectRef<LongPressHandler> _taskBadge;
    std::optional<bool> _pausedSignShown;
    engine::ObjectRef<GameObjectHandler> _scalableAreaContainer;
    engine::ObjectRef<GameObjectHandler> _backgroundPaper;
    engine::ObjectRef<GameObjectHandler> _actionButtonsHolder;
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    // The play grid's tiles, gathered once the task is built (a search of the area would
    // visit every drawing too); gathered again when one of them is gone or moved.
    mutable TileGrid _tileGrid;
    engine::ObjectRef<GameObjectHandler> _dragIcon;
    engine::ObjectRef<GameObjectHandler> _pausedSign;
    engine::ObjectRef<GameObjectHandler> _refusalCard;
    engine::ObjectRef<TextHandlerWF> _refusalReason;
    std::optional<std::string> _refusal;
    engine::ObjectRef<GameObjectHandler> _pauseButton;
    std::vector<ActionButtonRecord> _actionButtonRecords;

    engine::ObjectRef<GameObjectHandler> _doneMark;
    engine::ObjectRef<engine::ParticleSystem> _celebrationStars;
    Picture _templatePicture;
    Point _gridOrigin;
    double _gridStep = 1.0;
    bool _done = false;
    bool _doneBefore = false;
    std::string _taskKey;
    ProgressStore _progress{std::filesystem::path{}};
    std::filesystem::path _savedPicture;
    std::optional<engine::Vector3> _nextButtonScale;
    float _pulseTime = 0.0f;
};

}  // namespace zefo
