#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/ConfigDict.h"
#include "framework/EventCommandListener.h"
#include "framework/GameObjectHandler.h"
#include "framework/Handler.h"
#include "scene_common/SpeedButtonHandler.h"
#include "world4/display/InstructionW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/ProcedureNameEnum.h"
#include "world4/logic/RobotCommand.h"
#include "world4/logic/RobotHeadingEnum.h"
#include "world4/logic/SetSelectStruct.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/CommandsContainerHandlerW4.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/play/MailManager.h"
#include "world4/play/ProcedureHandlerW4.h"

namespace zefo {

class LineDrawingHandlerW4;
class TileHandlerW4;

// What the player sees of a run. This side holds the instruction queue (each robot command
// becomes a short run of instructions: animations, 24 move steps, drawing steps, waits) and
// the drawing state the instructions change: pen colour, width, fill colour and stamp, whether
// the next forward move starts a new line or a vertex, the oblique-line pin and the fill colour
// indicator. The panels, action buttons, layout and mail side builds on the hooks below.
//
// Queue: AddCommand appends; each timer tick of the play controller runs ExecuteNextInstruction
// (normal mode: one waiting instruction or move step per tick; speed mode: skippable ones are
// passed over); an undo resets, adds the history again and runs ExecuteAllInstructions, which
// leaves the final picture without animation.
class RepresentationManagerW4 : public Handler, public EventCommandListener {
public:
    static constexpr std::int32_t STEPS_AMONG_TILES = 24;
    static constexpr std::int32_t SKIP_STEPS_WHILE_SPEED_MODE = 12;
    static constexpr std::int32_t SPEED_MODE_GAME_SPEED = 12;
    static constexpr std::int32_t WAITS_AROUND_STAMP = 10;
    static constexpr std::int32_t WAITS_AFTER_TURN = 10;
    static constexpr std::int32_t WAITS_BEFORE_STICKER = 25;
    static constexpr std::int32_t WAITS_AFTER_STICKER = 10;
    // The robot stands on a tile's centre (the play controller's distance, 0).
    static constexpr float ROBOT_DIST_ON_TILE = 0.0f;
    static constexpr float FILL_COLOR_INDICATOR_SCALE = 1.33f;

    // Layout of the play area, the sub-procedure panels and the row of action buttons (world
    // units).
    static constexpr float PANELS_Y = -0.1f;
    static constexpr float PLAY_AREA_Y = -0.12f;
    static constexpr float ACTION_BUTTONS_Y = -4.8f;
    static constexpr float ACTION_BUTTONS_SCALE = 0.85f;
    static constexpr float ACTION_BUTTONS_SHIFT_X = 0.75f;
    static constexpr float ACTION_BUTTON_STEP = 1.15f;
    static constexpr float PARAM_BUTTON_FIRST_STEP = 2.1f;
    static constexpr float PARAM_BUTTON_NEXT_STEP = 2.35f;
    static constexpr const char* IS_SPEED_ITEM = "isSpeed";
    // The column of scene tools (speed, clean, mail) by the number of panels: in the gutter
    // right of the paper, or between two sub-procedure panels, so no tool lies on a panel. Four
    // panels leave a narrower gutter, so the tools are smaller there.
    static constexpr float SCENE_TOOLS_X[] = {7.05f, 6.65f, 6.9f, 7.08f};
    static constexpr float SCENE_TOOLS_SCALE[] = {0.75f, 0.75f, 0.75f, 0.56f};
    // The order of the button row; every procedure button comes last, in its holder's order.
    static constexpr ActionEnum ACTION_BUTTONS_ORDER[] = {
        ActionEnum::RotateLeft,  ActionEnum::Forward,     ActionEnum::Jump,
        ActionEnum::RotateRight, ActionEnum::Sticker,     ActionEnum::SetFill,
        ActionEnum::SetStamp,    ActionEnum::SetPenColor, ActionEnum::SetPenWidth,
        ActionEnum::Procedure};

    // Where the sub-procedure panels (world x, in panel order) and the play area's parent (x)
    // go for a number of panels, the console included. GameException for a count other than 1
    // to 4: the task can't be laid out.
    struct GameAreaPositions {
        std::vector<float> panelsX;
        float playAreaX = 0.0f;
    };
    static GameAreaPositions GetGameAreaPositions(std::size_t panelsCount);
    // The local x of each button of the row, the buttons' actions given in row order: steps of
    // 1.15, widened before the pen width, pen colour and stamp buttons (their pickers open
    // beside them).
    static std::vector<float> ActionButtonsPositionsX(std::span<const ActionEnum> rowActions);

    // The set-up for a task: the events below, the run side (drawings container of the play
    // area, the robot below this object), the layout, the robot at home with the task's pen,
    // the grid colour, the mail button and the stored speed mode.
    // Events: "On-add-next-command-for-execute", "On-incorrect-next-command-for-execute",
    // "Clean-drawings-click", "Set-enabled-or-disabled-after-button-click", "Mail-sent",
    // "Speed-button-click".
    void Initialize(GameObjectHandler* scalableAreaContainer, const ConfigList& proceduresConfig);
    // Places the sub-procedure panels, the play area's parent and the scene tools by the number
    // of panels.
    void SetGameAreaObjectsPositions(GameObjectHandler* scalableAreaContainer);
    // The robot at its home place with the task's pen, width, stamp and heading; no speed, trail
    // or sad effects.
    void SetZefoForInitSettings();
    // The heading (the task's when none is given) and its idle animation.
    void SetZefoHeading(std::optional<RobotHeadingEnum> heading = std::nullopt);
    // Before a replay or a new start: drawings and queue gone, robot home; with clearConsole
    // also the main program's panel emptied.
    void ResetScene(bool clearConsole);
    // "Clean-drawings-click": the paper is cleaned, the program stays.
    void CleanDrawings();
    // The mail form is made from its template when shown (if none is open) and destroyed when
    // hidden.
    void ShowHideMailForm(bool show);
    MailManager* MailForm() const { return _mailForm.Get(); }
    // "Mail-sent": the outcome's bubble.
    void OnMailSent(const std::string& eventCommand);
    bool IsSpeed() const { return _gameSpeed != 1; }

    // Panels. Element 0 is the main program's console, then one panel per available
    // sub-procedure in task order.
    std::vector<ProcedureHandlerW4*> Procedures() const;
    ProcedureHandlerW4* ActiveProcedure() const { return _activeProcedure.Get(); }
    ConsoleHandlerW4* Console() const;
    // The panel of that name, or null.
    ProcedureHandlerW4* FindProcedure(ProcedureNameEnum procedureName) const;
    bool IsConsoleActive() const;
    // With setActive the named panel is selected and takes the new commands; without, the
    // console. The fill button is re-checked and the buttons lie on the active panel's layer.
    void SelectProgramProcedure(ProcedureNameEnum procedureName, bool setActive);
    // Disables the call button of every sub-procedure whose call in actualProcedureName would
    // close a cycle (never re-enables).
    void UpdateProcedureButtons(ProcedureNameEnum actualProcedureName);
    void SetVisibilityForProcedureButton(ProcedureNameEnum procedureName, bool visibility);
    // Whether the active panel takes the button's command; a call of the edited procedure
    // itself returns to the console instead.
    bool CanAddActionToProcedure(ActionButtonHandlerW4* actionButton);
    // The button's command icon on the active panel, then the buttons' rules. False when no
    // container took the icon (nothing changed then).
    bool OnAddNewAction(ActionButtonHandlerW4* actionButton);
    // A robot-drag icon on the console, when it is the active panel.
    void AddRobotDragPanelCommand();
    void RemoveLastCommandFromProcedurePanel();
    // The console's last commandsCount commands go (each plays its removal).
    void RemoveCommandsFromEnd(std::int32_t commandsCount);
    CommandsContainerHandlerW4* GetLastOccupiedContainer() const;
    ProcedureHandlerW4* GetProcedureContainsCommandsContainer(
        const CommandsContainerHandlerW4* container) const;
    void CheckAndSetSelectionForNextCommand(const SetSelectStruct& selectStruct, bool incorrect);
    void ResetCounterForSelectingExecutingCommand();
    void StopSelectionCommand();
    void SetBackgroundCommandsContainersToWhite();

    // Action buttons.
    // Orders the buttons below the holder in ACTION_BUTTONS_ORDER, spaces them and centres the
    // row (shifted right by 0.75) at y -4.8, scaled 0.85. No buttons give an empty row.
    void ReorganizationActionButtons(GameObjectHandler* actionButtonsHolder);
    GameObjectHandler* ActionButtonsHolder() const { return _actionButtonsHolder.Get(); }
    // The buttons below the holder, in their order there.
    std::vector<ActionButtonHandlerW4*> ActionButtons() const;
    // The first button of kind T below the holder, or null.
    template <class T>
    T* GetActionButtonHandler() const {
        for (ActionButtonHandlerW4* button : ActionButtons()) {
            if (auto* found = dynamic_cast<T*>(button)) {
                return found;
            }
        }
        return nullptr;
    }
    // A sticker opens or closes an oblique line (Jump, the pen, stamp and call buttons are off
    // while one is open); a picker opened disables the other buttons until it closes.
    void SetEnalbedOrDisabledAfterButtonClick(ActionButtonHandlerW4* actionButtonClicked);
    void SetEnalbedOrDisabledAfterUndoClick(std::int32_t stickersCountInActiveProcedure);
    // Pickers closed; every button but the fill button enabled.
    void SetActionButtonsToInitSettings();
    // The buttons show the current pen; every button enabled.
    void ResetActionButtonsSettings();
    // Fill button: enabled while a sub-procedure is edited; on the console only when the robot
    // stands where the last, unfilled line began, no oblique line is open and the indicator
    // shows (never when disable).
    void CheckAndSetVisibilityForFillButton(bool disable);
    void SetSortingLayerForActionButtons(const std::string& sortingLayer);
    bool IsFillColorPickerOpen() const;
    // Whether the task offers a fill button: the fill colour indicator is shown only then.
    bool HasFillButton() const;
    // The sticker button's picture and the buttons' state follow the executed stickers.
    void OnAllInstructionsExecuted();

    // The set-up of the run side, called by the scene's representation set-up: the scene object
    // "DrawingsContainer" (parent of every drawing) and the play robot, then pen colour, width,
    // stamp and fill colour from the task configuration and an empty queue (see ResetDrawingState).
    void InitializeExecution(engine::GameObject* drawingsContainer, RobotHandlerW4Play* robot);
    // The run side of a scene reset: drawings removed, queue emptied, no stickers, the next move
    // starts a new line, pen, width, stamp and fill colour back to the task's, push pin and fill
    // colour indicator hidden. The robot's placement is the caller's.
    void ResetDrawingState();

    RobotHandlerW4Play* Robot() const { return _robot.Get(); }
    void SetRobot(RobotHandlerW4Play* robot) { _robot = robot; }
    engine::GameObject* DrawingsContainer() const { return _drawingsContainer.Get(); }
    void SetDrawingsContainer(engine::GameObject* container) { _drawingsContainer = container; }

    // Queue.
    // Appends the command's instructions; null and undo markers add nothing.
    void AddCommand(const std::shared_ptr<RobotCommand>& robotCommand);
    bool IsExistsNextInstruction() const;
    // The instructions of one tick.
    void ExecuteNextInstruction();
    // The whole queue at once from its start, skippable instructions left out; then the button
    // hook (OnAllInstructionsExecuted).
    void ExecuteAllInstructions();
    void SetGameSpeed(bool isSpeed);
    void DebugLogInstructions() const;
    // Empties the queue (the drawing stays).
    void ClearInstructions();

    // Drawing state.
    void AddLineOrPointOrNothing();
    void DrawLineMove(engine::Vector2 position);
    void CreateSticker();
    void CreateStamp();
    void CreateFill();
    void SetPenColor(engine::Color color);
    void SetPenWidth(std::int32_t width);
    void SetFillColor(engine::Color color) { _actFillColor = color; }
    void SetStamp(std::int32_t spriteRefNumber) { _stampRefNumber = spriteRefNumber; }
    void RobotWasDragged();
    void HideFillColorIndicator();
    void ActivateFillColorIndicator(GameObjectHandler* parent);
    // Places the robot at a world position; its depth follows its height.
    static void PlaceRobot(RobotHandlerW4Play& robot, engine::Vector2 position);
    static engine::Vector2 GetRobotPositionOnTile(const TileHandlerW4& tile);

    engine::Color ActLineColor() const { return _actLineColor; }
    // Also tints the robot's pencil and its stamp and pencil particles (a little lighter).
    void SetActLineColor(engine::Color color);
    std::int32_t ActLineWidth() const { return _actLineWidth; }
    void SetActLineWidth(std::int32_t width) { _actLineWidth = width; }
    void SetCreateNewLine(bool createNewLine) { _createNewLine = createNewLine; }
    bool CreateNewLine() const { return _createNewLine; }
    bool ReplicateLastPoint() const { return _replicateLastPoint; }
    engine::Color ActFillColor() const { return _actFillColor; }
    std::int32_t StampRefNumber() const { return _stampRefNumber; }
    std::int32_t StickersCount() const { return _stickersCount; }
    std::int32_t GameSpeed() const { return _gameSpeed; }
    std::int32_t ActInstruction() const { return _actInstruction; }
    const std::vector<std::unique_ptr<InstructionW4>>& Instructions() const {
        return _instructions;
    }
    GameObjectHandler* PushPin() const { return _pushPin.Get(); }
    GameObjectHandler* FillColorIndicator() const { return _fillColorIndicator.Get(); }
    // The push pin exists and has a scale above zero.
    bool IsPushPinShown() const;
    // The indicator exists and its horizontal scale is not zero (what the fill button tests).
    bool IsFillColorIndicatorShown() const;

    // A run without action buttons (tests, tools) may still ask for the fill colour indicator.
    void SetHasFillButton(bool hasFillButton) { _hasFillButton = hasFillButton; }

    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;
    // Scene data: "progamPanelsContainer", "emailButton", "speedButton", "cleanButton" (each
    // optional).
    void Bind(engine::FieldBinder& binder) override;

private:
    void RegisterEvents();
    void CreatePanels(const ConfigList& proceduresConfig);
    // The rule of an open oblique line: Jump and the actions after Sticker off, the rest on.
    void EnableButtonsForStickers(bool obliqueLineOpen);
    void OnSpeedButtonClick(const std::any& objectCommand);
    void AddInstruction(const RobotCommand& command);
    // The remembered animation played again after a stamp or a sticker.
    void AddBackToAnimation(const std::string& animationName);
    template <class T, class... Args>
    void Add(Args&&... args) {
        _instructions.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    }
    LineDrawingHandlerW4* LastLine() const;
    engine::Vector2 RobotPosition() const;
    std::int32_t NextDrawingOrder() const;

    std::vector<std::unique_ptr<InstructionW4>> _instructions;
    std::int32_t _actInstruction = -1;
    std::int32_t _gameSpeed = 1;
    engine::ObjectRef<RobotHandlerW4Play> _robot;
    engine::Color _actLineColor = engine::Color::White();
    std::int32_t _actLineWidth = 1;
    engine::Color _actFillColor = engine::Color::White();
    std::int32_t _stampRefNumber = 1;
    bool _createNewLine = true;
    bool _replicateLastPoint = false;
    std::int32_t _stickersCount = 0;
    bool _hasFillButton = false;
    engine::ObjectRef<GameObjectHandler> _pushPin;
    engine::ObjectRef<GameObjectHandler> _fillColorIndicator;
    engine::ObjectRef<engine::GameObject> _drawingsContainer;
    engine::ObjectRef<GameObjectHandler> _scalableAreaContainer;
    engine::ObjectRef<GameObjectHandler> _progamPanelsContainer;
    engine::ObjectRef<GameObjectHandler> _emailButton;
    engine::ObjectRef<SpeedButtonHandler> _speedButton;
    engine::ObjectRef<GameObjectHandler> _cleanButton;
    engine::ObjectRef<MailManager> _mailForm;
    std::vector<engine::ObjectRef<ProcedureHandlerW4>> _procedures;
    engine::ObjectRef<ProcedureHandlerW4> _activeProcedure;
    engine::ObjectRef<GameObjectHandler> _actionButtonsHolder;
    bool _eventsRegistered = false;
};

}  // namespace zefo
