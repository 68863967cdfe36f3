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
#include "world4/display/InstructionQueueW4.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/ProcedureNameEnum.h"
#include "world4/logic/RobotCommand.h"
#include "world4/logic/RobotHeadingEnum.h"
#include "world4/logic/SetSelectStruct.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/CommandsContainerHandlerW4.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/play/MailManager.h"
#include "world4/play/PlayAreaObjects.h"
#include "world4/play/ProcedureHandlerW4.h"

namespace zefo {

// What the player sees of a task beside the run itself (the queue and drawing state of the
// base): the program panels, the action buttons and their enabling rules, the layout of the
// play area, the scene tools and the mail form.
class RepresentationManagerW4 : public InstructionQueueW4, public EventCommandListener {
public:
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
    // Room for the robot on the top row: the grid moves down on the paper until the top of his
    // picture on its highest point stays under the lowest edge the header reaches (the task
    // bubble grown to its most lines in a wide window; a taller one lets it grow up first),
    // keeping GRID_ROOM_BELOW (times the grid's scale) between its lowest point and the paper's
    // bottom edge.
    static constexpr float HEADER_LOWEST_Y = 3.83f;
    static constexpr float PAPER_HALF_HEIGHT = 4.2f;
    static constexpr float GRID_ROOM_BELOW = 0.35f;
    // The column of scene tools (speed, clean, mail) by the number of panels: in the gutter
    // right of the paper, or between two sub-procedure panels, so no tool lies on a panel. Four
    // panels leave a narrower gutter, so the tools are smaller there: still a finger across
    // from 1280 x 800 up.
    static constexpr float SCENE_TOOLS_X[] = {7.05f, 6.65f, 6.9f, 7.2f};
    static constexpr float SCENE_TOOLS_SCALE[] = {0.82f, 0.82f, 0.82f, 0.66f};
    // A window narrower than the wide aspect sees a band below the button row; when it is high
    // enough (1024 x 768 is) the tools of four panels stand there in a row (speed, clean, mail)
    // at full size.
    static constexpr float SCENE_TOOLS_ROW_X[] = {5.8f, 6.8f, 7.8f};
    static constexpr float SCENE_TOOLS_ROW_SCALE = 0.82f;
    static constexpr float SCENE_TOOLS_ROW_MARGIN = 0.1f;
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
    // How far the grid moves down (world units, never up) for its highest and lowest points'
    // world y with the play area in place, the robot's picture reaching headRoom above the
    // point he stands on, at the grid's scale.
    static float GridDrop(float highestY, float lowestY, float headRoom, float scale);
    // Where the scene tools (speed, clean, mail) go for a number of panels (1 to 4) and the
    // camera's orthographic size: x of each, y (none: each keeps its place in the column) and
    // scale.
    struct SceneToolsPlaces {
        float x[3] = {};
        std::optional<float> y;
        float scale = 1.0f;
    };
    static SceneToolsPlaces SceneToolsLayout(std::size_t panelsCount, float orthographicSize);
    // The scene tools placed again for the main camera as it is now (its size follows the
    // window's aspect).
    void SetSceneToolsPositions();

    // The set-up for a task: the events below, the run side (drawings container of the play
    // area, the robot below this object), the layout, the robot at home with the task's pen,
    // the grid colour, the mail button and the stored speed mode.
    // Events: "On-add-next-command-for-execute", "On-incorrect-next-command-for-execute",
    // "Clean-drawings-click", "Set-enabled-or-disabled-after-button-click", "Mail-sent",
    // "Speed-button-click", "Main-camera-update-size" (the scene tools placed again).
    using InstructionQueueW4::Initialize;
    // `area` is what the scalable area holds, gathered once by the caller.
    void Initialize(GameObjectHandler* scalableAreaContainer, const ConfigList& proceduresConfig,
                    const PlayAreaObjects& area);
    // Places the sub-procedure panels, the play area's parent and the scene tools by the number
    // of panels, and moves the grid down where the robot on its top row needs the room.
    void SetGameAreaObjectsPositions(GameObjectHandler* scalableAreaContainer,
                                     const std::vector<TileHandlerW4*>& tiles);
    // The robot at its home place with the task's pen, width, stamp and heading; no speed, trail
    // or sad effects.
    void SetZefoForInitSettings();
    // The heading (the task's when none is given) and its idle animation.
    void SetZefoHeading(std::optional<RobotHeadingEnum> heading = std::nullopt);
    // Before a replay or a new start: drawings and queue gone, robot home; with clearConsole
    // also the main program's panel emptied.
    void ResetScene(bool clearConsole);
    // The picture, the drawing state and the robot as the history (what ran, cut at its end)
    // leaves them, with the buttons to match: what came after it taken back when the moment is
    // known, else a reset and the whole history replayed at once.
    void RedrawHistory(const std::vector<std::shared_ptr<RobotCommand>>& history);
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
    // itself returns to the console instead. A full panel takes only a command that joins its
    // last one, and a limited panel keeps a place for the sticker that closes an open line.
    bool CanAddActionToProcedure(ActionButtonHandlerW4* actionButton);
    static std::int32_t StickersOnPanel(const ProcedureHandlerW4& panel);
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
    bool HasFillButton() const override;
    // The sticker button's picture and the buttons' state follow the executed stickers.
    void OnAllInstructionsExecuted() override;
    // After a fill or a drag no fill is possible until a new line is drawn.
    void DisableFillButton() override;

    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;
    // Scene data: "progamPanelsContainer", "emailButton", "speedButton", "cleanButton" (each
    // optional).
    void Bind(engine::FieldBinder& binder) override;

private:
    void ShowPickerCatcher(ActionButtonHandlerW4& button);
    void HidePickerCatcher();
    void RegisterEvents();
    void CreatePanels(const ConfigList& proceduresConfig);
    void DropGridForTheRobot(GameObjectHandler& area, const std::vector<TileHandlerW4*>& tiles);
    // The rule of an open oblique line: Jump and the actions after Sticker off, the rest on.
    void EnableButtonsForStickers(bool obliqueLineOpen);
    void OnSpeedButtonClick(const std::any& objectCommand);

    engine::ObjectRef<GameObjectHandler> _scalableAreaContainer;
    engine::ObjectRef<GameObjectHandler> _progamPanelsContainer;
    engine::ObjectRef<GameObjectHandler> _emailButton;
    engine::ObjectRef<SpeedButtonHandler> _speedButton;
    engine::ObjectRef<GameObjectHandler> _cleanButton;
    engine::ObjectRef<MailManager> _mailForm;
    // While a picker is open: the invisible catcher over the scene whose tap closes it.
    engine::ObjectRef<GameObjectHandler> _pickerCatcher;
    std::vector<engine::ObjectRef<ProcedureHandlerW4>> _procedures;
    engine::ObjectRef<ProcedureHandlerW4> _activeProcedure;
    engine::ObjectRef<GameObjectHandler> _actionButtonsHolder;
    // The grid laid out last and how far it was moved down, so a second layout starts over.
    engine::ObjectRef<GameObjectHandler> _droppedArea;
    float _gridDrop = 0.0f;
    // The tools' heights in the column, as the scene has them, for when they leave the row.
    std::optional<float> _toolsColumnY[3];
    bool _eventsRegistered = false;
};

}  // namespace zefo
