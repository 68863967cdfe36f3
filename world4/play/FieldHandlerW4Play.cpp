/*
 * Runs the play scene: it builds a task from its dictionary, turns events into program changes and
 * steps the program on a timer. LoadLevel checks the task, creates the play area and gives the
 * same procedures to the logic manager, which holds the commands, and to the representation
 * manager, which holds their icons and drawing instructions. The handlers behind OnCommand must
 * change both managers alike, or panel and program drift apart. _gameState separates the phases:
 * OnIdle at rest, Moving while the timer steps, Error until a failure is undone, Sleeping while a
 * sub-procedure is edited.
 */
#include "world4/play/FieldHandlerW4Play.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineException.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/Physics2D.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GameSounds.h"
#include "framework/GlobalData.h"
#include "framework/IDictionaryExtension.h"
#include "framework/ObjectCommand.h"
#include "framework/StringFormat.h"
#include "scene_common/FileManager.h"
#include "scene_common/GraphicButtonHandler.h"
#include "scene_common/PathsW4.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/DrawingPicture.h"
#include "world4/drawing/PictureComparer.h"
#include "world4/logic/EnumNames.h"
#include "world4/logic/RobotAnimationEnum.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/play/ActionSetPenWidthButtonHandlerW4.h"
#include "world4/play/ActionSetStampButtonHandlerW4.h"
#include "world4/play/ActionStickerButtonHandlerW4.h"
#include "world4/play/FinishedPicture.h"
#include "world4/play/MailFormCheck.h"
#include "world4/play/MailManager.h"
#include "world4/play/MailService.h"
#include "world4/play/MailStatusBubbleHandler.h"
#include "world4/play/PlayAreaObjects.h"
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/ProcedureRecord.h"
#include "world4/task/TaskFile.h"
#include "world4/task/TaskValidator.h"

namespace zefo {

namespace {

constexpr const char* ADD_NEW_ACTION = "Add-new-action";
constexpr const char* COMMANDS_CONTAINER_CLICK = "Program-commands-container-click";
constexpr const char* PROCEDURE_PANEL_CLICK = "Procedure-panel-click";
constexpr const char* ROBOT_DRAG_END = "Robot-drag-end";
constexpr const char* PROCEDURE_EDIT_BUTTON_CLICK = "Procedure-edit-button-click";
constexpr const char* PROCEDURE_BACKGROUND_CONSUMER_CLICK = "Procedure-background-consumer-click";
constexpr const char* PROCEDURE_REFRESH = "Procedure-refresh";
constexpr const char* ERROR_FEEDBACK = "Error-feedback";
constexpr const char* ROBOT_CLICK = "Robot-click";
constexpr const char* MAIL_OPEN = "Mail-open";
constexpr const char* MAIL_CLOSE = "Mail-close";
constexpr const char* PAUSE_CLICK = "Pause-click";
// The representation wipes the child's drawings on it.
constexpr const char* CLEAN_DRAWINGS_CLICK = "Clean-drawings-click";

// Starts the search above any real distance, so a grid far from the robot still has a tile.
constexpr float FIRST_BEST_DISTANCE = 1000.0f;

// The next button grows and shrinks by this much, this many times a second.
constexpr float PULSE_AMOUNT = 0.12f;
// Together the two values let the scale swing between 0.88 and 1.12 of the button's own size, one
// swing taking about 0.67 seconds.
constexpr float PULSE_PER_SECOND = 1.5f;

void ReportLeftOutButton(const ActionButtonRecord& button, const char* reason) {
    engine::Log::Error(FormatMessage("Action button ({0}) can't be built and is left out: {1}",
                                     {button.prefabReference.value_or(""), reason}));
}

}  // namespace

void FieldHandlerW4Play::CheckAndAddComponents() {
    FieldHandlerW::CheckAndAddComponents();
    // LoadLevel uses both managers without a null test, so they have to be in place before a level
    // is loaded.
    _logicManager = CheckAndAddComponent<LogicGameManagerW4>();
    _repreManager = CheckAndAddComponent<RepresentationManagerW4>();
}

void FieldHandlerW4Play::Start() {
    FieldHandlerW::Start();
    EventManager& events = GameEngine::INSTANCE().EventManager();
    for (const char* name :
         {ADD_NEW_ACTION, COMMANDS_CONTAINER_CLICK, ROBOT_DRAG_END, PROCEDURE_EDIT_BUTTON_CLICK,
          PROCEDURE_BACKGROUND_CONSUMER_CLICK, PROCEDURE_REFRESH, ERROR_FEEDBACK, ROBOT_CLICK,
          MAIL_OPEN, MAIL_CLOSE, PAUSE_CLICK, TASK_DONE, CLEAN_DRAWINGS_CLICK, GROWN_UP_GATE_OPEN,
          PROCEDURE_PANEL_CLICK}) {
        // An event needs its name in this list and a branch in OnCommand; a name without a branch
        // goes on to the base class.
        events.RegisterEventCommandListener(name, *this);
    }
    SetGameState(GameState::OnIdle);
}

void FieldHandlerW4Play::Update() {
    FieldHandlerW::Update();
    // The mail form and the gate stop the game themselves, so while one is open a tap must not
    // resume it and the paused sign stays hidden.
    const bool covered = _mailOpen || _gate.Get() != nullptr;
    if (engine::Time::timeScale() != 0.0f || covered) {
        _resumeRequested = false;
    } else if (_resumeRequested) {
        // A frame after the releasing tap, so the input taken again does not see that tap.
        _resumeRequested = false;
        SetPause(false);
    } else {
        const engine::Input* input = engine::Input::Current();
        // Only a release over the paused sign or the pause button counts. This frame notes the
        // request and the next one carries it out.
        _resumeRequested = input != nullptr && input->GetMouseButtonUp(engine::MouseButton::Left) &&
                           IsPointerOnPauseControls();
    }
    ShowPausedSign(engine::Time::timeScale() == 0.0f && !covered);
    if (engine::Time::timeScale() != 0.0f && !covered && IsPressOnDisabledButton()) {
        // A faded button takes no tap, but the child hears that the tap was not taken.
        GameSounds::Play(SoundCue::Refused);
    }
    if (_openOnStart && IsLevelLoadEnded() && _repreManager) {
        const ProcedureNameEnum name = *_openOnStart;
        // Emptied before the call, so the procedure is opened at most once even when the handler
        // turns the request down, for instance because no panel was found.
        _openOnStart.reset();
        OnProcedureEditButtonClick(_repreManager->FindProcedure(name));
    }
    PulseNextButton();
    // The timer is fed scaled time, so a time scale of zero adds nothing to it and no command
    // advances during a pause.
    if (_gameTimer.Tick(engine::Time::deltaTime())) {
        RunStep();
    }
    // Latches on the first frame that ends with the level loaded and no procedure left to open.
    // Until then IsIdle reports false, so nobody takes a half-started task for one at rest.
    _playFrameRun = _playFrameRun || (IsLevelLoadEnded() && !_openOnStart);
}

void FieldHandlerW4Play::RunStep() {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    if (logic == nullptr || representation == nullptr) {
        return;
    }
    // One tick carries out one instruction. A command split into three takes three ticks; the
    // fourth finds none left, checks the picture, fetches the next command and already runs its
    // first instruction. That is why the test below is repeated and not written as an else.
    if (!representation->IsExistsNextInstruction()) {
        // The command before has finished drawing.
        CheckDone();
        if (logic->IsExistsNextCommand()) {
            // A command that can't be carried out comes back null and raises the error events.
            representation->AddCommand(logic->GetNextCommandOrNull());
        } else {
            GameStopMoving();
        }
    }
    if (representation->IsExistsNextInstruction()) {
        representation->ExecuteNextInstruction();
    }
}

void FieldHandlerW4Play::GameStartMoving() {
    SetGameState(GameState::Moving);
    // Cleared before the start, so time counted in an earlier run does not bring the first step
    // forward.
    _gameTimer.ClearCounter();
    _gameTimer.Start();
}

void FieldHandlerW4Play::GameStopMoving() {
    _gameTimer.Stop();
    SetGameState(GameState::OnIdle);
    if (RepresentationManagerW4* representation = _repreManager.Get()) {
        representation->StopSelectionCommand();
        representation->CheckAndSetVisibilityForFillButton(false);
    }
}

// Tells whether nothing is being carried out, which is wider than the OnIdle state: Error and
// Sleeping count as idle too once no instruction is waiting. A missing robot or representation
// makes it false.
bool FieldHandlerW4Play::IsIdle() const {
    const RepresentationManagerW4* representation = _repreManager.Get();
    return IsLevelLoadEnded() && _playFrameRun && _robot && representation != nullptr &&
           _gameState != GameState::Moving && !representation->IsExistsNextInstruction();
}

void FieldHandlerW4Play::UndoHistory() {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    // The header is the main program's only command before the first action: nothing to undo.
    if (logic == nullptr || representation == nullptr || !_robot ||
        logic->MainProcedure().CommandsCount() <= 1) {
        return;
    }
    GameSounds::Play(SoundCue::Undo);
    // An undo does not reverse a single drawing. Program and panel both lose their last command,
    // the scene is reset and the shorter history is drawn again from its start.
    logic->RemoveLastFromHistory();
    representation->RemoveLastCommandFromProcedurePanel();
    logic->ResetScene(false);
    representation->RedrawHistory(logic->GetRobotCommandsHisotry(false));
    // Wherever the redraw left the robot becomes the newest visited tile, which OnRobotDragEnd
    // compares with and puts the robot back on.
    logic->AddToVisitedTiles(GetNearestTile());
    representation->SetActionButtonsToInitSettings();
    representation->CheckAndSetVisibilityForFillButton(false);
    representation->ResetCounterForSelectingExecutingCommand();
    // Taking a line away can finish the picture as well as spoil it, for example when the line was
    // one too many.
    CheckDone();
}

void FieldHandlerW4Play::UndoBadCommands() {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    if (logic == nullptr || representation == nullptr || !_robot) {
        return;
    }
    GameSounds::Play(SoundCue::Undo);
    // Read once, before anything is removed, so that both managers lose the same number from the
    // end. With a count of 2 the last two commands leave the program and the last two icons leave
    // the panel.
    const std::int32_t failed = logic->GetCountOfUnexecutedCommands();
    logic->RemoveCommandsFromEnd(failed);
    representation->RemoveCommandsFromEnd(failed);
    representation->RedrawHistory(logic->GetRobotCommandsHisotry(true));
    logic->AddToVisitedTiles(GetNearestTile());
    // Leaving Error lets AddNewAction take actions again; the removed commands have to be gone by
    // then, or the timer would run into them once more.
    SetGameState(GameState::OnIdle);
    CheckDone();
}

void FieldHandlerW4Play::ShowPausedSign(bool shown) {
    // Update calls this on each frame, so the object is touched only when the wanted state differs
    // from the last one.
    if (!_pausedSign || _pausedSignShown == shown) {
        return;
    }
    _pausedSignShown = shown;
    _pausedSign->gameObject()->SetActive(shown);
}

void FieldHandlerW4Play::Bind(engine::FieldBinder& binder) {
    FieldHandlerW::Bind(binder);
    binder.Field("dragIcon", _dragIcon);
    binder.Field("pausedSign", _pausedSign);
    binder.Field("doneMark", _doneMark);
    binder.Field("celebrationStars", _celebrationStars);
    binder.Field("pauseButton", _pauseButton);
    binder.Field("refusalCard", _refusalCard);
    binder.Field("refusalReason", _refusalReason);
    binder.Field("taskBadge", _taskBadge);
}

void FieldHandlerW4Play::LoadLevel(const ConfigDict& levelDict) {
    // Checked before anything is built, so a refused task leaves no buttons, panels or robot
    // behind, and OnCommand then answers through the base class only.
    if (const std::optional<TaskRefusal> refusal =
            ValidateTask(levelDict, FileManager::INSTANCE().GetActualOrDefaultRelativePath())) {
        RefuseLevel(refusal->Message());
        return;
    }
    FieldHandlerW::LoadLevel(levelDict);
    // Comes before the building steps, because they ask GameConfigW4 for the workbook setting, the
    // procedures and the procedure to open at the start.
    GameConfigW4::INSTANCE().Initialize(levelDict[TaskFile::GAME_CONFIG]);
    SetTaskText(FileManager::INSTANCE().GetFileTaskText(true));

    GameObjectHandler* playground = _playgroundContainer.Get();
    _scalableAreaContainer = ProcessChild(levelDict[TaskFile::SCALABLE_AREA]);
    _backgroundPaper = ProcessChild(levelDict[TaskFile::BACKGROUND_PAPER]);
    // Without a playground container both objects stay where ProcessChild put them, and a missing
    // robot is then looked for below the scalable area.
    if (playground != nullptr) {
        _scalableAreaContainer->SetParent(playground, true);
        _backgroundPaper->SetParent(playground, true);
    }
    BuildActionButtons(levelDict[TaskFile::ACTION_BUTTONS]);
    // Gathered after the children exist and handed to each later step, so managers, templates and
    // robot search work from the same lists.
    const PlayAreaObjects area = PlayAreaObjects::Gather(*_scalableAreaContainer->gameObject());
    // The robot first: a task without one is refused with its own message.
    FindRobotAndPlaceDragIcon(area);

    const GameConfigW4& config = GameConfigW4::INSTANCE();
    const ConfigList procedures = config.Procedures();
    _repreManager->Initialize(_scalableAreaContainer.Get(), procedures, area);
    _repreManager->ReorganizationActionButtons(_actionButtonsHolder.Get());
    TakeTemplates(area);
    // A robot that is not active in the scene reaches the logic as null, although _robot still
    // refers to it.
    RobotHandlerW4Play* activeRobot =
        area.robot != nullptr && area.robot->gameObject()->activeInHierarchy() ? area.robot
                                                                               : nullptr;
    _logicManager->Initialize(procedures, area.ActiveTiles(), activeRobot);
    // Needs both managers initialised, since it replaces procedures they already hold with the
    // ones kept over a reload.
    RestoreProceduresAfterReload();
    SetGameState(_gameState);
    // The task starts with that procedure open for editing, as its edit button opens it:
    // selecting only its panel would show the child's commands in it while the main program
    // took them. On the next frame, once the new buttons have started (their start would undo
    // the layer that lifts them above the click catcher).
    _openOnStart = config.ActiveProcedureOnStart();
}

void FieldHandlerW4Play::TakeTemplates(const PlayAreaObjects& area) {
    const std::vector<DrawningHandlerW4*>& templates = area.drawings;
    // Built once per load; CheckDone matches the child's drawing against it after each command.
    _templatePicture = DrawingPicture::Of(templates);
    for (DrawningHandlerW4* drawing : templates) {
        drawing->ShowAsTemplate();
    }
    // The grid: any tile, and the nearest other one along a row or a column.
    const std::vector<TileHandlerW4*>& tiles = area.tiles;
    _tileGrid.Build(tiles);
    // This value stays when there are no tiles or no two differ in place, so the comparer is not
    // given a step of zero.
    _gridStep = 1.0;
    if (!tiles.empty()) {
        const engine::Vector3 first = tiles.front()->Position();
        _gridOrigin = {first.x, first.y};
        float step = FIRST_BEST_DISTANCE;
        for (const TileHandlerW4* tile : tiles) {
            const engine::Vector3 p = tile->Position();
            // Both distances to the first tile are candidates and the smallest above 0.001 wins.
            // Tiles in one row at x 0, 1.5 and 3 give 1.5; their y distance of 0 is skipped, as is
            // the first tile's distance to itself.
            for (const float d : {std::abs(p.x - first.x), std::abs(p.y - first.y)}) {
                if (d > 1e-3f && d < step) {
                    step = d;
                }
            }
        }
        if (step < FIRST_BEST_DISTANCE) {
            _gridStep = step;
        }
    }
    const FileManager& files = FileManager::INSTANCE();
    _taskKey = ProgressStore::KeyOf(files.GetDirPath(), files.GetTrimFileName(false));
    _progress = ProgressStore(ProgressStore::DefaultFile());
    std::string error;
    // A progress file that can't be loaded is only logged, and the task goes on.
    if (!_progress.Load(error)) {
        engine::Log::Error(error);
    }
    // _done speaks of the drawing on the field now, _doneBefore of the stored progress. A task
    // solved on an earlier visit shows its mark at once and still celebrates when it is solved
    // again.
    _done = false;
    _doneBefore = _progress.IsDone(_taskKey);
    if (_doneMark) {
        _doneMark->gameObject()->SetActive(_doneBefore);
    }
    // Taken only once, while the button has its own size. Reading it again in the middle of a
    // pulse would store a swollen or shrunken size as the new normal.
    if (_nextTaskButton && !_nextButtonScale) {
        _nextButtonScale = _nextTaskButton->transform()->localScale();
    }
}

void FieldHandlerW4Play::CheckDone() {
    // A task with nothing to copy can't be recognised.
    if (_templatePicture.lines.empty() && _templatePicture.stamps.empty()) {
        return;
    }
    // An oblique line still open follows the robot: it is not drawn until its second pin.
    const LogicGameManagerW4* logic = _logicManager.Get();
    const bool obliqueOpen = logic != nullptr && logic->IsStillDrawingObliqueLine();
    const Picture drawn = DrawingPicture::Of(DrawingManagerW4Play::INSTANCE().Drawings());
    const bool done =
        !obliqueOpen && PictureComparer(_gridOrigin, _gridStep).Matches(drawn, _templatePicture);
    // Only a change counts: further steps that leave a finished picture matching do not celebrate
    // again, while spoiling it and finishing it once more does.
    if (done == _done) {
        return;
    }
    _done = done;
    if (done) {
        Celebrate();
    }
}

void FieldHandlerW4Play::Celebrate() {
    // The picture first, before the stars cover it.
    std::string error;
    const engine::Bitmap picture = MailManager::CreateScreenshotTexture();
    // An empty path means the picture could not be kept; that is logged and the celebration goes
    // on without it.
    _savedPicture = FinishedPicture::Save(picture, _taskKey, error);
    if (_savedPicture.empty()) {
        engine::Log::Error("The finished picture is not kept: " + error);
    }
    // The second test runs only for a task not yet marked, so a repeated success neither writes
    // the progress again nor logs an error.
    if (!_progress.IsDone(_taskKey) && !_progress.MarkDone(_taskKey, error)) {
        engine::Log::Error(error);
    }
    // Set even when the mark could not be stored, so the running scene shows the task as done
    // either way.
    _doneBefore = true;
    if (_doneMark) {
        _doneMark->gameObject()->SetActive(true);
    }
    if (_robot) {
        _robot->SetAnimation(RobotAnimationEnum::happy);
    }
    if (engine::ParticleSystem* stars = _celebrationStars.Get()) {
        stars->Play();
    }
    GameEngine::INSTANCE().EventManager().TriggerEventCommand(TASK_DONE, "");
    // The sine is zero at time zero, so the pulse starts from the button's own size without a
    // jump.
    _pulseTime = 0.0f;
}

void FieldHandlerW4Play::PulseNextButton() {
    if (!_nextTaskButton || !_nextButtonScale) {
        return;
    }
    // Each frame starts from the stored scale and not from the current one, so the swings do not
    // add up, and the button returns to its own size as soon as _done turns false.
    engine::Vector3 scale = *_nextButtonScale;
    if (_done) {
        // Unscaled time keeps the button pulsing while the game is paused.
        _pulseTime += engine::Time::unscaledDeltaTime();
        // 6.2832 is a full turn in radians. A sixth of a second after the start the angle is about
        // 1.571, the sine is 1 and the button has 1.12 times its size.
        const float grow = 1.0f + PULSE_AMOUNT * std::sin(_pulseTime * PULSE_PER_SECOND * 6.2832f);
        scale = {scale.x * grow, scale.y * grow, scale.z};
    }
    _nextTaskButton->transform()->SetLocalScale(scale);
}

void FieldHandlerW4Play::RefuseLevel(const std::string& message) {
    FieldHandlerW::RefuseLevel(message);
    // Having a value here is what makes OnCommand pass events straight to the base class.
    _refusal = message;
    for (GameObjectHandler* icon : {_dragIcon.Get(), _workbookIcon.Get(), _starIcon.Get()}) {
        if (icon != nullptr) {
            icon->gameObject()->SetActive(false);
        }
    }
    // Shown first: the label takes its renderer when its object wakes.
    if (_refusalCard) {
        _refusalCard->gameObject()->SetActive(true);
    }
    if (_refusalReason) {
        _refusalReason->SetText(message);
    }
}

void FieldHandlerW4Play::BuildActionButtons(const ConfigDict& actionButtonsNode) {
    ConfigDict holderRecord = actionButtonsNode;
    // Taken out of the copy so that ProcessChild builds the holder alone. The buttons are then
    // built one at a time, and one that fails does not take the others with it.
    holderRecord.erase("children");
    _actionButtonsHolder = ProcessChild(holderRecord);
    _actionButtonRecords.clear();
    const ConfigList buttons =
        IDictionaryExtension::GetOrNull<ConfigList>(actionButtonsNode, "children");
    for (const ConfigDict& button : buttons) {
        // Stored before the button is built, so the catch blocks can name it through back(); a
        // button that is left out therefore still has its record here.
        _actionButtonRecords.push_back(ActionButtonRecord::Read(button));
        try {
            _actionButtonsHolder->ProcessChild(button);
        } catch (const FrameworkException& e) {
            ReportLeftOutButton(_actionButtonRecords.back(), e.what());
        } catch (const engine::EngineException& e) {
            ReportLeftOutButton(_actionButtonRecords.back(), e.what());
        }
    }
}

void FieldHandlerW4Play::FindRobotAndPlaceDragIcon(const PlayAreaObjects& area) {
    engine::GameObject* below = _playgroundContainer ? _playgroundContainer->gameObject()
                                                     : _scalableAreaContainer->gameObject();
    // The gathered robot comes first; the search after it looks through everything below the
    // playground, inactive objects included.
    _robot = area.robot != nullptr ? area.robot
                                   : below->GetComponentInChildren<RobotHandlerW4Play>(true);
    if (!_robot) {
        // Leaves LoadLevel before the managers are initialised, so neither of them starts on a
        // task without a robot.
        throw GameException("The task has no robot: one tile of its play area must carry it.");
    }
    // The robot asks this rule later, perhaps when the field is gone. The reference then yields
    // null and the drag is refused, where a captured this would dangle.
    engine::ObjectRef<FieldHandlerW4Play> self = this;
    _robot->SetDragRule([self] {
        const FieldHandlerW4Play* field = self.Get();
        return field != nullptr && field->CanRobotBeDragged();
    });
    if (!_dragIcon) {
        return;
    }
    if (_robot->TaskAllowsDrag()) {
        // With the workbook switched off its place is free, and the drag icon moves there.
        if (!GameConfigW4::INSTANCE().WorkbookConnection() && _workbookIcon) {
            _dragIcon->SetPosition(_workbookIcon->Position());
        }
        _dragIcon->Show();
    } else {
        _dragIcon->Hide();
    }
}

void FieldHandlerW4Play::OnCommand(const std::string& eventName, const std::string& eventCommand,
                                   const std::any& objectCommand) {
    if (_refusal) {
        // Nothing of the task was built: only the navigation is left to answer.
        FieldHandlerW::OnCommand(eventName, eventCommand, objectCommand);
        return;
    }
    if (eventName == ADD_NEW_ACTION) {
        // The sender arrives as a base handler and is cast to the type the event needs; the
        // handlers test it for null and leave the program alone in that case.
        OnAddNewAction(ObjectDynamicAs<ActionButtonHandlerW4, GameObjectHandler>(objectCommand),
                       eventCommand);
    } else if (eventName == COMMANDS_CONTAINER_CLICK) {
        OnProgramCommandsContainerClick(
            ObjectDynamicAs<CommandsContainerHandlerW4, GameObjectHandler>(objectCommand));
    } else if (eventName == PROCEDURE_PANEL_CLICK) {
        OnProcedurePanelClick(
            ObjectDynamicAs<ProcedureHandlerW4, GameObjectHandler>(objectCommand));
    } else if (eventName == PROCEDURE_EDIT_BUTTON_CLICK) {
        OnProcedureEditButtonClick(
            ObjectDynamicAs<ProcedureHandlerW4, GameObjectHandler>(objectCommand));
    } else if (eventName == PROCEDURE_BACKGROUND_CONSUMER_CLICK) {
        OnProcedureBackgroundConsumerClick();
    } else if (eventName == PROCEDURE_REFRESH) {
        OnProcedureRefresh(ObjectDynamicAs<ProcedureHandlerW4, GameObjectHandler>(objectCommand));
    } else if (eventName == ROBOT_DRAG_END) {
        OnRobotDragEnd();
    } else if (eventName == ROBOT_CLICK) {
        OnRobotClick();
    } else if (eventName == ERROR_FEEDBACK) {
        OnErrorFeedback(eventCommand);
    } else if (eventName == MAIL_OPEN) {
        OnMailOpen();
    } else if (eventName == MAIL_CLOSE) {
        OnMailClose();
    } else if (eventName == PAUSE_CLICK) {
        OnPauseClick();
    } else if (eventName == GROWN_UP_GATE_OPEN) {
        // Only the request for the editor is answered here; the gate for the mail form is opened
        // from OnMailOpen.
        if (eventCommand == GATE_FOR_EDITOR) {
            OpenGate(GATE_FOR_EDITOR);
        }
    } else if (eventName == CLEAN_DRAWINGS_CLICK) {
        // Once the representation has wiped them, whatever the order of the listeners.
        Invoke([this] { CheckDone(); }, 0.0f);
    } else if (eventName == TASK_DONE) {
        GameSounds::Play(SoundCue::Done);
    } else {
        FieldHandlerW::OnCommand(eventName, eventCommand, objectCommand);
    }
}

void FieldHandlerW4Play::SetGameState(GameState gameState) {
    _gameState = gameState;
}

bool FieldHandlerW4Play::CanRobotBeDragged() const {
    const LogicGameManagerW4* logic = _logicManager.Get();
    const RepresentationManagerW4* representation = _repreManager.Get();
    if (!_robot || !_robot->TaskAllowsDrag() || logic == nullptr || representation == nullptr) {
        return false;
    }
    // A drag is an action of the main program: not while it runs or waits for its undo, not
    // while a procedure is written, not while an open oblique line would be torn from its pin,
    // and not while the fill picker waits for a colour for the shape the robot stands on.
    return _gameState == GameState::OnIdle && representation->IsConsoleActive() &&
           logic->ActivePlannedProcedure() == &logic->MainProcedure() &&
           !logic->IsStillDrawingObliqueLine() && representation->StickersCount() % 2 == 0 &&
           !representation->IsFillColorPickerOpen();
}

TileHandlerW4* FieldHandlerW4Play::GetNearestTile() const {
    if (!_robot || !_scalableAreaContainer) {
        return nullptr;
    }
    const auto gather = [this] {
        _tileGrid.Build(
            _scalableAreaContainer->gameObject()->GetComponentsInChildren<TileHandlerW4>(true));
    };
    // Until the level has loaded the grid is built anew on each call; afterwards the built one is
    // used again.
    if (_tileGrid.IsEmpty() || !IsLevelLoadEnded()) {
        gather();
    }
    std::optional<TileHandlerW4*> nearest = _tileGrid.Nearest(_robot->Position());
    // Without an answer the tiles are gathered once more and asked again; only a second miss
    // returns null.
    if (!nearest) {
        gather();
        nearest = _tileGrid.Nearest(_robot->Position());
    }
    return nearest.value_or(nullptr);
}

void FieldHandlerW4Play::OnRobotDragEnd() {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    if (logic == nullptr || representation == nullptr || !_robot) {
        return;
    }
    if (!CanRobotBeDragged()) {
        // Not a drag the program can take: the robot stays where the program has it.
        if (_gameState != GameState::Moving) {
            if (const TileHandlerW4* at = logic->LastVisitedTile()) {
                const engine::Vector3 place = at->Position();
                _robot->SetPosition(
                    engine::Vector3{place.x, place.y - ROBOT_DIST_ON_TILE, place.z});
            }
        }
        return;
    }
    TileHandlerW4* tile = GetNearestTile();
    if (tile == nullptr) {
        return;
    }
    const engine::Vector3 place = tile->Position();
    // The robot stands ROBOT_DIST_ON_TILE below the tile's own position, here as in the put-back
    // above, so that both leave it at the same height.
    _robot->SetPosition(engine::Vector3{place.x, place.y - ROBOT_DIST_ON_TILE, place.z});
    // Dropped on the tile it came from, the robot is only set straight and no command is added.
    if (tile != logic->LastVisitedTile()) {
        representation->RobotWasDragged();
        // Panel and program each receive one command for the drag; UndoHistory takes the last one
        // from both, so they have to stay equal in number.
        representation->AddRobotDragPanelCommand();
        logic->AddActionDragRobotToProcedure(tile);
    }
    // Runs even when the tile has not changed: with no command waiting, the first tick finds
    // nothing to do and returns the state to OnIdle.
    if (_gameState == GameState::OnIdle) {
        GameStartMoving();
    }
}

void FieldHandlerW4Play::OnAddNewAction(ActionButtonHandlerW4* actionButton,
                                        const std::string& eventCommand) {
    GameSounds::Play(AddNewAction(actionButton, eventCommand) ? SoundCue::Tap : SoundCue::Refused);
    // Taken or refused, the sticker button shows the line state of the program.
    if (actionButton != nullptr && actionButton->ActionType() == ActionEnum::Sticker) {
        SetIconActionButtonStickerForActualPlannedProcedure();
    }
}

bool FieldHandlerW4Play::AddNewAction(ActionButtonHandlerW4* actionButton,
                                      const std::string& eventCommand) {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    // In Error a new action is refused until the failed commands are undone; Moving and Sleeping
    // do not stop it here.
    if (actionButton == nullptr || logic == nullptr || representation == nullptr || !_robot ||
        _gameState == GameState::Error) {
        return false;
    }
    if (!representation->CanAddActionToProcedure(actionButton)) {
        return false;
    }
    const ActionEnum action = actionButton->ActionType();
    // Checked before the icon is shown, so the panel never shows what the program lacks.
    if (!logic->CanAddActionToPlan(action)) {
        return false;
    }
    std::optional<ProcedureNameEnum> called;
    if (action == ActionEnum::Procedure) {
        // Text that names no procedure, Main, or a procedure the program lacks ends here before
        // any icon is shown. The Procedure case further down can therefore read *called without a
        // test.
        called = TryParseEnum<ProcedureNameEnum>(eventCommand);
        if (!called || *called == ProcedureNameEnum::Main ||
            logic->FindPlannedProcedure(*called) == nullptr) {
            engine::Log::Info(FormatMessage("A call of ({0}) can't be planned", {eventCommand}));
            return false;
        }
    }
    // The panel and the program hold the same commands: no place for the icon, no command.
    if (!representation->OnAddNewAction(actionButton)) {
        return false;
    }
    // The icon is already in the panel, so each case has to add its command and none may refuse
    // any more. A button of an unexpected type falls back to the current width or colour, or to
    // stamp 1.
    switch (action) {
        case ActionEnum::SetPenWidth: {
            const auto* width = dynamic_cast<ActionSetPenWidthButtonHandlerW4*>(actionButton);
            logic->AddActionSetPenWidthToProcedure(
                width != nullptr ? width->Width() : representation->ActLineWidth());
            break;
        }
        case ActionEnum::SetPenColor: {
            const auto* pen = dynamic_cast<ActionSetPenColorButtonHandlerW4*>(actionButton);
            logic->AddActionSetPenColorToProcedure(
                pen != nullptr ? pen->Color() : representation->ActLineColor(),
                pen != nullptr && pen->RandomColor());
            break;
        }
        case ActionEnum::SetFill: {
            const auto* fill = dynamic_cast<ActionSetFillButtonHandlerW4*>(actionButton);
            logic->AddActionSetFillToProcedure(
                fill != nullptr ? fill->Color() : representation->ActFillColor(),
                fill != nullptr && fill->RandomColor());
            break;
        }
        case ActionEnum::SetStamp: {
            const auto* stamp = dynamic_cast<ActionSetStampButtonHandlerW4*>(actionButton);
            std::int32_t number = stamp != nullptr ? stamp->StampNumber() : 1;
            try {
                // std::stoi reads the leading digits, so "3" and "3a" both give 3, while empty
                // text, letters first or a number out of range throw and leave number as it was.
                number = std::stoi(eventCommand);
            } catch (const std::exception&) {
                // An empty or odd command keeps the button's shape.
            }
            logic->AddActionSetStampToProcedure(number);
            break;
        }
        case ActionEnum::Procedure:
            logic->AddActionProcedureToProcedure(*called);
            break;
        default:
            logic->AddActionToProcedure(action);
            break;
    }
    logic->AddHistoryUndoPlannedCommand();
    // Only from OnIdle: while Moving the timer runs already and will reach the new command, and
    // while Sleeping the command is just written into the procedure.
    if (_gameState == GameState::OnIdle) {
        GameStartMoving();
    }
    return true;
}

void FieldHandlerW4Play::OnProgramCommandsContainerClick(
    CommandsContainerHandlerW4* commandsContainer) {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    if (commandsContainer == nullptr || logic == nullptr || representation == nullptr) {
        return;
    }
    ProcedureHandlerW4* panel =
        representation->GetProcedureContainsCommandsContainer(commandsContainer);
    if (panel == nullptr || !panel->IsEditable()) {
        return;
    }
    // On the console any container undoes the newest command, whichever was tapped. In a
    // sub-procedure only the last occupied container reacts, and a tap on an earlier one removes
    // nothing.
    if (panel == representation->Console()) {
        if (_gameState == GameState::Moving) {
            return;
        }
        if (_gameState == GameState::Error) {
            UndoBadCommands();
        } else if (_gameState == GameState::OnIdle && !representation->IsFillColorPickerOpen()) {
            // While a sub-procedure is edited the console's commands are not the active
            // panel's, so an undo there would take the wrong icon away.
            UndoHistory();
        }
    } else if (commandsContainer == representation->GetLastOccupiedContainer()) {
        GameSounds::Play(SoundCue::Undo);
        // Editing a procedure takes away one icon and one command and redraws nothing, unlike an
        // undo on the console.
        representation->RemoveLastCommandFromProcedurePanel();
        logic->RemoveLastAction();
    }
    // Reached even when nothing was removed, so the sticker picture and the enabled buttons are
    // matched to the active procedure in both cases.
    SetIconActionButtonStickerForActualPlannedProcedure();
    if (const ProcedurePlannedCommand* active = logic->ActivePlannedProcedure()) {
        representation->SetEnalbedOrDisabledAfterUndoClick(
            active->GetCountOfSelectedAction(ActionEnum::Sticker));
    }
}

void FieldHandlerW4Play::OnProcedurePanelClick(ProcedureHandlerW4* panel) {
    if (panel == nullptr) {
        return;
    }
    // The panel's whole face takes the taps on its program, wider than one place: a tap
    // anywhere on it is one on its newest command.
    CommandsContainerHandlerW4* newest = panel->GetLastOccupiedContainer();
    // An empty panel passes on its first shown container, so the tap still belongs to this panel;
    // with none shown, null goes on and is ignored.
    if (newest == nullptr) {
        const std::vector<CommandsContainerHandlerW4*> shown = panel->ShownContainers();
        newest = shown.empty() ? nullptr : shown.front();
    }
    OnProgramCommandsContainerClick(newest);
}

void FieldHandlerW4Play::SetIconActionButtonStickerForActualPlannedProcedure() {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    if (logic == nullptr || representation == nullptr ||
        logic->ActivePlannedProcedure() == nullptr) {
        return;
    }
    if (auto* sticker = representation->GetActionButtonHandler<ActionStickerButtonHandlerW4>()) {
        const std::int32_t count =
            logic->ActivePlannedProcedure()->GetCountOfSelectedAction(ActionEnum::Sticker);
        // An even count means no line is open: 0 or 2 stickers show the first picture, 1 or 3 the
        // second. The call also marks the picture as set, so the button's own click handler does
        // not flip it again.
        sticker->SetSpriteIconAction(count % 2 == 0);
    }
}

void FieldHandlerW4Play::OnProcedureEditButtonClick(ProcedureHandlerW4* procedure) {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    // A panel that is already selected, has no name or can't be edited is left alone, and so is
    // any panel while commands run or a failure waits for its undo.
    if (procedure == nullptr || logic == nullptr || representation == nullptr || !_robot ||
        _gameState == GameState::Moving || _gameState == GameState::Error ||
        !procedure->IsEditable() || procedure->IsSelected() || !procedure->ProcedureName()) {
        return;
    }
    // Another procedure open: it is closed first, its oblique line paired and its catcher gone.
    if (_gameState == GameState::Sleeping) {
        // Ends in OnIdle with Main selected, so the steps below start from the same state whether
        // or not another procedure was open.
        OnProcedureBackgroundConsumerClick();
    }
    const ProcedureNameEnum name = *procedure->ProcedureName();
    representation->SetActionButtonsToInitSettings();
    representation->SelectProgramProcedure(name, true);
    representation->UpdateProcedureButtons(name);
    // Both managers have to select the same procedure: a new action puts its icon into the panel
    // active in the one and its command into the procedure active in the other.
    logic->SelectProgramProcedure(name, true);
    ShowButtonsForActiveProcedure();
    // The main program needs no click catcher and no sleeping robot, as its commands run when they
    // are added.
    if (name == ProcedureNameEnum::Main) {
        return;
    }
    auto* consumer =
        GameObjectHandlerHelper::CreateAndGetFromPrefab<ProcedureBackgroundConsumerHandlerW4>(
            PathsW4::Paths::PROCEDURE_BACKGROUND_CONSUMER, std::nullopt);
    consumer->SetProcedureName(name);
    _procedureBackgroundConsumer = consumer;
    // Lifts the panel above the click catcher: its own taps still arrive, while a tap beside it
    // reaches the catcher and closes the procedure.
    procedure->SetSortingLayer(ProcedureHandlerW4::LAYER_DRAG);
    // In this state AddNewAction does not start the timer, which is what lets commands be written
    // without being run.
    SetGameState(GameState::Sleeping);
    if (_robot->IsFunAnimation()) {
        _robot->SetPreviousAnimation();
    }
    _robot->SetAnimation(RobotAnimationEnum::sleep);
    _robot->TurnParticleSleepEffect(true);
}

void FieldHandlerW4Play::ShowButtonsForActiveProcedure() {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    const ProcedurePlannedCommand* active =
        logic != nullptr ? logic->ActivePlannedProcedure() : nullptr;
    if (representation == nullptr || active == nullptr) {
        return;
    }
    SetIconActionButtonStickerForActualPlannedProcedure();
    // The procedure's own stickers decide the oblique-line rule, and its calls the recursion.
    representation->SetEnalbedOrDisabledAfterUndoClick(
        active->GetCountOfSelectedAction(ActionEnum::Sticker));
}

void FieldHandlerW4Play::CheckOddStickersAndAddStickerToEvenCount() {
    // Both managers are used without a null test, so the caller has to have checked them, as
    // OnProcedureBackgroundConsumerClick does.
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    const ProcedurePlannedCommand* active = logic->ActivePlannedProcedure();
    if (active == nullptr || active->GetCountOfSelectedAction(ActionEnum::Sticker) % 2 == 0) {
        return;
    }
    if (auto* sticker = representation->GetActionButtonHandler<ActionStickerButtonHandlerW4>()) {
        // Takes the same way as a tap, so panel, program and sticker picture receive the closing
        // sticker together; three stickers become four.
        OnAddNewAction(sticker, "");
    }
}

void FieldHandlerW4Play::OnProcedureBackgroundConsumerClick() {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    if (logic == nullptr || representation == nullptr || !_robot ||
        _gameState != GameState::Sleeping) {
        return;
    }
    representation->SetActionButtonsToInitSettings();
    // Has to run before Main is selected again, because the sticker goes into the procedure active
    // at this moment, and while the state is still Sleeping, so that adding it does not start the
    // timer.
    CheckOddStickersAndAddStickerToEvenCount();
    SetIconActionButtonStickerForActualPlannedProcedure();
    ProcedureHandlerW4* active = representation->ActiveProcedure();
    if (active != nullptr && active != representation->Console()) {
        // Takes back the lift to LAYER_DRAG that opening the procedure gave its panel.
        active->SetSortingLayer(ProcedureHandlerW4::LAYER_PANELS);
    }
    SetGameState(GameState::OnIdle);
    representation->SelectProgramProcedure(ProcedureNameEnum::Main, false);
    logic->SelectProgramProcedure(ProcedureNameEnum::Main, false);
    _robot->SetPreviousAnimation();
    _robot->TurnParticleSleepEffect(false);
    if (GameObjectHandler* consumer = _procedureBackgroundConsumer.Get()) {
        engine::Destroy(consumer->gameObject());
    }
    _procedureBackgroundConsumer = nullptr;
    // The closing sticker was checked against the procedure's calls: the main program's
    // buttons follow its own program again.
    ShowButtonsForActiveProcedure();
}

void FieldHandlerW4Play::OnProcedureRefresh(ProcedureHandlerW4* procedure) {
    LogicGameManagerW4* logic = _logicManager.Get();
    const RepresentationManagerW4* representation = _repreManager.Get();
    // Only the procedure being written shows its restore button.
    if (procedure == nullptr || logic == nullptr || representation == nullptr ||
        !procedure->ProcedureName() || _gameState != GameState::Sleeping ||
        procedure != representation->ActiveProcedure()) {
        return;
    }
    const ProcedureNameEnum name = *procedure->ProcedureName();
    const std::optional<ConfigDict> record = GameConfigW4::INSTANCE().FindProcedureRecord(name);
    // Program and panel are emptied together and filled from the same task record, so they agree
    // again. If the task has no record for this name, both stay empty.
    logic->ClearProgramProcedure(name);
    procedure->DestroyAllCommandsContainers();
    if (record) {
        logic->InitializePlannedProcedure(*record);
        procedure->Initialize(*record);
    }
    // The procedure is still being written, so its panel is selected again and put back above the
    // click catcher.
    procedure->SetIsSelected(true);
    procedure->SetSortingLayer(ProcedureHandlerW4::LAYER_DRAG);
    // The restored version may open or close an oblique line the child's version had not.
    ShowButtonsForActiveProcedure();
}

void FieldHandlerW4Play::SaveProceduresBeforeReloadTask() {
    const RepresentationManagerW4* representation = _repreManager.Get();
    if (representation == nullptr) {
        return;
    }
    // A procedure being written is kept as leaving it would keep it: its oblique line closed.
    if (_gameState == GameState::Sleeping) {
        OnProcedureBackgroundConsumerClick();
    }
    const std::vector<ProcedureHandlerW4*> panels = representation->Procedures();
    bool anyEditable = false;
    // The panel at index 0 is left out, both of this test and of the saved list.
    for (std::size_t k = 1; k < panels.size(); ++k) {
        anyEditable = anyEditable || panels[k]->IsEditable();
    }
    // With no editable panel there are no changes of the child to keep, so nothing is stored.
    if (!anyEditable) {
        return;
    }
    ConfigList records;
    // One editable panel is enough to save all of them from index 1 on: of panels 0 to 3, the
    // records of 1, 2 and 3 are kept.
    for (std::size_t k = 1; k < panels.size(); ++k) {
        records.push_back(panels[k]->SaveStatus());
    }
    // RestoreProceduresAfterReload reads this item when the task is loaded again.
    GlobalData::INSTANCE().SetItem(PROCEDURES_ITEM, std::move(records));
}

void FieldHandlerW4Play::RestoreProceduresAfterReload() {
    LogicGameManagerW4* logic = _logicManager.Get();
    RepresentationManagerW4* representation = _repreManager.Get();
    // Absent and empty are alike: nothing replaces the task's procedures.
    ConfigList records = GlobalData::INSTANCE().GetItemOrDefault(PROCEDURES_ITEM, ConfigList{});
    GameConfigW4::ChangeTypesForProceduresIList(records);
    for (const ConfigDict& record : records) {
        const ProcedureRecord read = ProcedureRecord::Read(record);
        // Records that are unavailable, have no name or belong to Main are passed over, as are
        // those without a panel below; the task's own version stays for them.
        if (!read.isAvailable || !read.procedureName ||
            *read.procedureName == ProcedureNameEnum::Main) {
            continue;
        }
        ProcedureHandlerW4* panel = representation->FindProcedure(*read.procedureName);
        if (panel == nullptr) {
            continue;
        }
        // LoadLevel has already given both sides the task's own commands, so these are cleared
        // before the saved ones go in.
        logic->ClearProgramProcedure(*read.procedureName);
        panel->DestroyAllCommandsContainers();
        logic->InitializePlannedProcedure(record);
        panel->Initialize(record);
    }
}

void FieldHandlerW4Play::ScreenShotToFile() {
    if (RepresentationManagerW4* representation = _repreManager.Get()) {
        representation->SetBackgroundCommandsContainersToWhite();
    }
    FieldHandlerW::ScreenShotToFile();
}

void FieldHandlerW4Play::ScreenShotToFileV2() {
    if (RepresentationManagerW4* representation = _repreManager.Get()) {
        representation->SetBackgroundCommandsContainersToWhite();
    }
    FieldHandlerW::ScreenShotToFileV2();
}

void FieldHandlerW4Play::OnRobotClick() {
    if (_gameState == GameState::Error) {
        UndoBadCommands();
    }
}

void FieldHandlerW4Play::OnErrorFeedback(const std::string& /*errorType*/) {
    GameSounds::Play(SoundCue::Error);
    // Has to come before the next line, because it sets OnIdle. In the other order Error would be
    // overwritten, and a tap on the robot would no longer undo the failed commands.
    GameStopMoving();
    SetGameState(GameState::Error);
    Invoke([this] { TMPFixSad(); }, SAD_DELAY_SECONDS);
}

void FieldHandlerW4Play::TMPFixSad() {
    // A tap that undid the failure within the delay leaves the robot cheerful.
    if (!_robot || _gameState != GameState::Error) {
        return;
    }
    _robot->SetAnimation(RobotAnimationEnum::sad);
    _robot->TurnOnParticleSadEffect();
}

bool FieldHandlerW4Play::IsPointerOnPauseControls() const {
    const std::optional<engine::Vector2> at = engine::PointerWorldPosition();
    if (!at) {
        return false;
    }
    const engine::Transform* sign = _pausedSign ? _pausedSign->transform() : nullptr;
    const engine::Transform* button = _pauseButton ? _pauseButton->transform() : nullptr;
    for (const engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(runtime(), *at)) {
        // The collider hit may belong to a child of the sign or the button, so its parents are
        // followed up to the root. A missing sign or button is null here and matches nothing, as
        // the loop ends at null.
        for (const engine::Transform* part = collider->transform(); part != nullptr;
             part = part->parent()) {
            if (part == sign || part == button) {
                return true;
            }
        }
    }
    return false;
}

bool FieldHandlerW4Play::IsPressOnDisabledButton() const {
    const engine::Input* input = engine::Input::Current();
    const RepresentationManagerW4* representation = _repreManager.Get();
    // Only the frame in which the button goes down counts, so holding it over a faded button plays
    // the sound once.
    if (input == nullptr || representation == nullptr ||
        !input->GetMouseButtonDown(engine::MouseButton::Left)) {
        return false;
    }
    const std::optional<engine::Vector2> at = engine::PointerWorldPosition();
    if (!at) {
        return false;
    }
    for (const ActionButtonHandlerW4* button : representation->ActionButtons()) {
        if (button->IsEnabled() || !button->gameObject()->activeInHierarchy()) {
            continue;
        }
        // Its colliders are switched off while it is disabled; their shapes still say where it is.
        for (const engine::Collider2D* collider :
             button->gameObject()->GetComponentsInChildren<engine::Collider2D>(false)) {
            if (collider->OverlapPoint(*at)) {
                return true;
            }
        }
    }
    return false;
}

bool FieldHandlerW4Play::CanSwitchPauseByKey() const {
    // Space is typed into the mail form; its pause ends when the form closes, as the gate's does.
    return !_mailOpen && _gate.Get() == nullptr;
}

void FieldHandlerW4Play::OnMailOpen() {
    if (!MailService::INSTANCE().IsAccountSetUp()) {
        // Nothing could leave: the grown-up is told how instead of a form that can't work.
        MailStatusBubbleHandler::Show(MailFormCheck::NOT_SET_UP);
        return;
    }
    // With a gate or form already open the request is dropped, so a second one is not laid over
    // the first.
    if (_mailOpen || _gate.Get() != nullptr) {
        return;
    }
    MailService& mail = MailService::INSTANCE();
    if (mail.IsGrownUpGateOn()) {
        OpenGate(GATE_FOR_MAIL);
    } else {
        ShowMailForm();
    }
}

void FieldHandlerW4Play::OpenGate(const std::string& gateFor) {
    if (_mailOpen || _gate.Get() != nullptr) {
        return;
    }
    _gateFor = gateFor;
    SetPause(true);
    // The purpose is captured by value, so OnGateDone still has it after clearing _gateFor.
    _gate = GrownUpGate::Open([this, gateFor](bool passed) { OnGateDone(gateFor, passed); });
}

void FieldHandlerW4Play::OnGateDone(const std::string& gateFor, bool passed) {
    // Cleared first, because Update, OpenGate and CanSwitchPauseByKey take a set gate as one that
    // still covers the field.
    _gate = nullptr;
    _gateFor.clear();
    if (LongPressHandler* badge = _taskBadge.Get()) {
        badge->Rearm();
    }
    if (passed && gateFor == GATE_FOR_MAIL) {
        // The pause set by OpenGate carries over to the form without a gap and ends in
        // OnMailClose.
        ShowMailForm();
        return;
    }
    if (passed && gateFor == GATE_FOR_EDITOR) {
        // The editor starts unpaused; it opens the current task, as the keyboard switch does.
        UnPause();
        SwitchPlayAndAdminScene();
        return;
    }
    // As after the mail form: the closing tap ends before the game takes input again.
    engine::Time::SetTimeScale(1.0f);
    Invoke([this] { UnPause(); }, UNPAUSE_DELAY_SECONDS);
}

void FieldHandlerW4Play::ShowMailForm() {
    // Marks the pause as the form's own: Update shows no paused sign and ignores taps on the pause
    // controls, and the pause key is refused.
    _mailOpen = true;
    SetPause(true);
    if (RepresentationManagerW4* representation = _repreManager.Get()) {
        representation->ShowHideMailForm(true);
    }
}

void FieldHandlerW4Play::OnPauseClick() {
    SetPause(true);
}

void FieldHandlerW4Play::OnMailClose() {
    _mailOpen = false;
    if (RepresentationManagerW4* representation = _repreManager.Get()) {
        representation->ShowHideMailForm(false);
    }
    // Time runs again at once, while SetPause(false) waits for UNPAUSE_DELAY_SECONDS, in the same
    // two steps as after a gate that was not passed.
    engine::Time::SetTimeScale(1.0f);
    Invoke([this] { UnPause(); }, UNPAUSE_DELAY_SECONDS);
}

void FieldHandlerW4Play::UnPause() {
    engine::Time::SetTimeScale(1.0f);
    SetPause(false);
}

void FieldHandlerW4Play::SetDataBeforeBackToMenu() {
    // Leaving the task drops the saved procedures; the next task loaded would otherwise fill its
    // own procedures of the same names with them.
    RemoveGlobalDataProceduresItem();
}

void FieldHandlerW4Play::SetDataBeforeNextTask() {
    RemoveGlobalDataProceduresItem();
}

void FieldHandlerW4Play::SetDataBeforeReloadTask() {
    // Of the four ways to leave the scene handled here, a reload is the one that keeps the child's
    // procedures.
    SaveProceduresBeforeReloadTask();
}

void FieldHandlerW4Play::SetDataBeforePreviousTask() {
    RemoveGlobalDataProceduresItem();
}

void FieldHandlerW4Play::RemoveGlobalDataProceduresItem() {
    GlobalData::INSTANCE().RemoveItem(PROCEDURES_ITEM);
}

}  // namespace zefo
