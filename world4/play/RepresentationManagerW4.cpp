/*
 * Keeps the robot game's program panels, action buttons, scene tools and play area in step with
 * the program being edited and run. Initialize registers for events, hands the robot and drawings
 * to the instruction queue, builds the panels, lays out the scene and then applies the start
 * settings, since the layout needs the number of panels. Clicks reach OnCommand by event name,
 * while actions come in through CanAddActionToProcedure and OnAddNewAction, which work on the
 * active panel. That panel, the count of stickers and the open picker together decide which
 * buttons are enabled, and several methods first enable broadly and then switch off again, so
 * their order matters.
 */
#include "world4/play/RepresentationManagerW4.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/ObjectCommand.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/PathsW4.h"
#include "scene_common/TileHandlerW4.h"
#include "scene_common/VisualTileHandlerW4.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/DragRobotCommand.h"
#include "world4/logic/ErrorRobotCommand.h"
#include "world4/logic/HistoryUndoRobotCommand.h"
#include "world4/logic/MoveRobotCommand.h"
#include "world4/logic/RotateRobotCommand.h"
#include "world4/logic/SetFillRobotCommand.h"
#include "world4/logic/SetPenColorRobotCommand.h"
#include "world4/logic/SetPenWidthRobotCommand.h"
#include "world4/logic/SetPositionRobotCommand.h"
#include "world4/logic/SetStampRobotCommand.h"
#include "world4/logic/StickerRobotCommand.h"
#include "world4/play/ActionColorButtonHandlerW4.h"
#include "world4/play/ActionParamButtonHandlerW4.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/play/ActionSetPenWidthButtonHandlerW4.h"
#include "world4/play/ActionSetStampButtonHandlerW4.h"
#include "world4/play/ActionStickerButtonHandlerW4.h"
#include "world4/play/CommandHandlerW4.h"
#include "world4/play/CommandWithParamHandlerW4.h"
#include "world4/play/MailService.h"
#include "world4/play/MailStatusBubbleHandler.h"
#include "world4/play/ProcedureButtonHandlerW4.h"
#include "world4/play/ProcedureRecursionController.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/ProcedureRecord.h"

namespace zefo {

namespace {

// These names tie the scene together: RegisterEvents subscribes to them and OnCommand tells them
// apart by comparing text. A new event has to be added in both places, or it is either not
// delivered here or delivered and ignored.
constexpr const char* ON_ADD_NEXT_COMMAND = "On-add-next-command-for-execute";
constexpr const char* ON_INCORRECT_NEXT_COMMAND = "On-incorrect-next-command-for-execute";
constexpr const char* CLEAN_DRAWINGS_CLICK = "Clean-drawings-click";
constexpr const char* SET_ENABLED_OR_DISABLED = "Set-enabled-or-disabled-after-button-click";
constexpr float MAIL_NOT_SET_UP_ALPHA = 0.4f;
constexpr const char* PICKER_BACKGROUND_CLICK = "Picker-background-consumer-click";
// The layer an open picker's button goes to, above everything the catcher covers.
constexpr const char* OPEN_PICKER_LAYER = "Default";
constexpr const char* MAIL_SENT = "Mail-sent";
constexpr const char* SPEED_BUTTON_CLICK = "Speed-button-click";
// The main camera sees more or less height: the window's aspect changed.
constexpr const char* CAMERA_UPDATE_SIZE = "Main-camera-update-size";
constexpr const char* DRAWINGS_CONTAINER = "DrawingsContainer";

// Largest gap, in play area units, between the robot and the start of the last line at which the
// shape still counts as closed. Positions are sums of floats, so an exact comparison could miss a
// robot that did come back.
constexpr float FILL_POSITION_TOLERANCE = 0.001f;

// SetFill is left out although its command carries a parameter picture: this test chooses the
// wider spacing in ActionButtonsPositionsX, while HasParamIcon chooses the prefab and the picker
// handling.
bool IsParamAction(ActionEnum action) {
    return action == ActionEnum::SetPenWidth || action == ActionEnum::SetPenColor ||
           action == ActionEnum::SetStamp;
}

// The actions whose commands carry a parameter picture.
bool HasParamIcon(ActionEnum action) {
    return IsParamAction(action) || action == ActionEnum::SetFill;
}

// Equal ones of these stack in one container, so a full panel still takes them.
bool Stacks(ActionEnum action) {
    return action == ActionEnum::Forward || action == ActionEnum::Jump ||
           action == ActionEnum::RotateLeft || action == ActionEnum::RotateRight ||
           action == ActionEnum::RobotDrag;
}

// What an open oblique line does not allow: it must end in a straight segment between pins.
bool BlockedDuringObliqueLine(ActionEnum action) {
    // The comparison relies on the order in which ActionEnum is declared: whatever stands after
    // Sticker is blocked. Sticker itself stays allowed, or the line could not be closed. Moving an
    // enumerator across Sticker changes this rule without touching this code.
    return action == ActionEnum::Jump ||
           static_cast<int>(action) > static_cast<int>(ActionEnum::Sticker);
}

bool IsFillButton(const ActionButtonHandlerW4* button) {
    return dynamic_cast<const ActionSetFillButtonHandlerW4*>(button) != nullptr;
}

// Gives nothing for a button that calls no procedure, and for null too, since dynamic_cast of a
// null pointer yields null.
std::optional<ProcedureNameEnum> CalledProcedure(const ActionButtonHandlerW4* button) {
    if (const auto* call = dynamic_cast<const ProcedureButtonHandlerW4*>(button)) {
        return call->ProcedureName();
    }
    return std::nullopt;
}

}  // namespace

// Gives the x of the panels beside the main one, from the first sub-procedure on, and the x of the
// play area. The count includes the main panel, so 3 panels give two positions, 6.0 and 7.8, and
// the play area moves left to -0.93. Zero or more than four panels throw.
RepresentationManagerW4::GameAreaPositions RepresentationManagerW4::GetGameAreaPositions(
    std::size_t panelsCount) {
    switch (panelsCount) {
        case 1:
            return {{}, 0.4f};
        case 2:
            return {{7.8f}, 0.0f};
        case 3:
            return {{6.0f, 7.8f}, -0.93f};
        case 4:
            return {{4.92f, 6.3f, 8.1f}, -1.46f};
        default:
            throw GameException("Positions for procedures and scalableArea can not be set up");
    }
}

// Gives one x per action, in the order of the row. With S the normal step, F the first parameter
// step and N the next one, the row Forward, SetPenWidth, SetPenColor, Procedure, Procedure lands
// at 0, F, F+N, F+2N and F+2N+S.
std::vector<float> RepresentationManagerW4::ActionButtonsPositionsX(
    std::span<const ActionEnum> rowActions) {
    std::vector<float> positions;
    positions.reserve(rowActions.size());
    // One step to the left of zero, so that a row opening with an ordinary button starts at
    // exactly 0.
    float x = -ACTION_BUTTON_STEP;
    float step = ACTION_BUTTON_STEP;
    for (const ActionEnum action : rowActions) {
        if (IsParamAction(action)) {
            // The current step doubles as the memory of whether a parameter button has already
            // been placed: while it is still the normal one, this is the first of its group.
            step = step == ACTION_BUTTON_STEP ? PARAM_BUTTON_FIRST_STEP : PARAM_BUTTON_NEXT_STEP;
        }
        x += step;
        positions.push_back(x);
        if (action == ActionEnum::Procedure) {
            // The parameter spacing lasts up to and including the first Procedure button; the
            // buttons after it go back to the normal step.
            step = ACTION_BUTTON_STEP;
        }
    }
    return positions;
}

void RepresentationManagerW4::Bind(engine::FieldBinder& binder) {
    Handler::Bind(binder);
    binder.Field("progamPanelsContainer", _progamPanelsContainer);
    binder.Field("emailButton", _emailButton);
    binder.Field("speedButton", _speedButton);
    binder.Field("cleanButton", _cleanButton);
}

void RepresentationManagerW4::RegisterEvents() {
    // Initialize may run again on the same object; without this guard the listener would be
    // registered a second time for the same events.
    if (_eventsRegistered) {
        return;
    }
    _eventsRegistered = true;
    EventManager& events = GameEngine::INSTANCE().EventManager();
    for (const char* name : {ON_ADD_NEXT_COMMAND, ON_INCORRECT_NEXT_COMMAND, CLEAN_DRAWINGS_CLICK,
                             SET_ENABLED_OR_DISABLED, MAIL_SENT, SPEED_BUTTON_CLICK,
                             PICKER_BACKGROUND_CLICK, CAMERA_UPDATE_SIZE}) {
        events.RegisterEventCommandListener(name, *this);
    }
}

// Sets the scene up for a task. The steps depend on each other: the robot has to be known before
// the grid is dropped and the start settings are applied, and the panels have to exist before
// anything is placed, because their number selects the layout. A missing scalable area is
// tolerated and skips the steps that need it.
void RepresentationManagerW4::Initialize(GameObjectHandler* scalableAreaContainer,
                                         const ConfigList& proceduresConfig,
                                         const PlayAreaObjects& area) {
    RegisterEvents();
    _scalableAreaContainer = scalableAreaContainer;
    engine::GameObject* drawings = nullptr;
    if (scalableAreaContainer != nullptr) {
        if (engine::Transform* found =
                scalableAreaContainer->transform()->Find(DRAWINGS_CONTAINER)) {
            drawings = found->gameObject();
        }
    }
    // A robot given by the caller wins; otherwise the one among this object's children is used.
    // The drawings object stays null when the area has no child of the expected name.
    InitializeExecution(drawings,
                        area.robot != nullptr
                            ? area.robot
                            : gameObject()->GetComponentInChildren<RobotHandlerW4Play>(true));
    CreatePanels(proceduresConfig);
    SetGameAreaObjectsPositions(scalableAreaContainer, area.tiles);
    SetZefoForInitSettings();

    const GameConfigW4& config = GameConfigW4::INSTANCE();
    if (config.GridColor() && scalableAreaContainer != nullptr) {
        for (VisualTileHandlerW4* tile : area.visualTiles) {
            tile->SetGridColor(*config.GridColor());
        }
    }
    if (GameObjectHandler* mail = _emailButton.Get()) {
        mail->gameObject()->SetActive(config.EmailButton());
        if (config.EmailButton() && !MailService::INSTANCE().IsAccountSetUp()) {
            // Faded: a tap tells the grown-up that mail is not set up.
            for (engine::SpriteRenderer* sprite :
                 mail->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                engine::Color color = sprite->color();
                color.a = MAIL_NOT_SET_UP_ALPHA;
                sprite->SetColor(color);
            }
        }
    }
    // The speed choice is read from the global data where OnSpeedButtonClick stores it, so it
    // carries over to the next Initialize. Without a stored value the game starts at normal speed.
    const bool isSpeed = GlobalData::INSTANCE().GetItemOrDefault(IS_SPEED_ITEM, false);
    if (SpeedButtonHandler* speed = _speedButton.Get()) {
        if (isSpeed) {
            speed->ActivateButton();
        } else {
            speed->DeactivateButton();
        }
    }
    SetGameSpeed(isSpeed);
    // Last on purpose: the panels, the robot and the speed are in their start state by now.
    // ResetScene ends with the same call.
    NoteRestingMoment();
}

// Replaces the panels with a new main panel and one panel for each available record. The main
// panel goes in first, and Console and the loops starting at index 1 rely on that place.
void RepresentationManagerW4::CreatePanels(const ConfigList& proceduresConfig) {
    // Read whole first: a bad list builds no panel.
    std::vector<ProcedureRecord> records;
    for (const ConfigDict& record : proceduresConfig) {
        records.push_back(ProcedureRecord::Read(record));
    }
    for (const auto& panel : _procedures) {
        if (panel.Get() != nullptr) {
            engine::Destroy(panel->gameObject());
        }
    }
    _procedures.clear();
    GameObjectHandler* container = _progamPanelsContainer.Get();
    auto* console = GameObjectHandlerHelper::CreateAndGetFromPrefab<ConsoleHandlerW4>(
        PathsW4::Paths::CONSOLE, std::nullopt);
    console->Initialize(ConfigDict{{"procedure-name", "Main"}});
    if (container != nullptr) {
        console->SetParent(container, false);
    }
    console->SetIsSelected(true);
    _procedures.emplace_back(console);
    _activeProcedure = console;
    for (std::size_t k = 0; k < records.size(); ++k) {
        // A record that is not available gets no panel and takes no place. With records A, B and C
        // and B unavailable, the list becomes main, A, C, and the layout for three panels is used.
        // The index still runs over the config, so A and C are initialized from their own entries.
        if (!records[k].isAvailable) {
            continue;
        }
        auto* panel = GameObjectHandlerHelper::CreateAndGetFromPrefab<ProcedureHandlerW4>(
            PathsW4::Paths::PROCEDURE, std::nullopt);
        panel->Initialize(proceduresConfig[k]);
        if (container != nullptr) {
            panel->SetParent(container, true);
        }
        _procedures.emplace_back(panel);
    }
}

// Places the tools, the sub-procedure panels and the play area for the present number of panels.
// The horizontal move goes to the parent of the scalable area, while the drop that makes room for
// the robot is applied to the area itself, so the two do not overwrite each other.
void RepresentationManagerW4::SetGameAreaObjectsPositions(
    GameObjectHandler* scalableAreaContainer, const std::vector<TileHandlerW4*>& tiles) {
    const std::size_t panelsCount = std::max<std::size_t>(_procedures.size(), 1);
    const GameAreaPositions positions = GetGameAreaPositions(panelsCount);
    SetSceneToolsPositions();
    for (std::size_t k = 1; k < _procedures.size(); ++k) {
        // Panel k takes entry k - 1, because the main panel at index 0 has no entry in the list
        // and is not moved here.
        if (ProcedureHandlerW4* panel = _procedures[k].Get()) {
            panel->SetPosition({positions.panelsX[k - 1], PANELS_Y, panel->Position().z});
        }
    }
    if (scalableAreaContainer == nullptr) {
        return;
    }
    if (engine::Transform* parent = scalableAreaContainer->transform()->parent()) {
        const float z = parent->position().z;
        parent->SetPosition({positions.playAreaX, PLAY_AREA_Y, z});
    }
    DropGridForTheRobot(*scalableAreaContainer, tiles);
}

// Chooses between a column of tools beside the panels and a row beneath the usual view. The row is
// taken when the column would make the tools smaller than the row does and the camera shows enough
// extra height for it. An unset y in the result means that the tools keep their own column
// heights.
RepresentationManagerW4::SceneToolsPlaces RepresentationManagerW4::SceneToolsLayout(
    std::size_t panelsCount, float orthographicSize) {
    const std::size_t k = std::clamp<std::size_t>(panelsCount, 1, 4) - 1;
    SceneToolsPlaces places;
    // The extra height seen below the usual view, which is also the room the row has. It must hold
    // the tools at row scale with a margin above and below.
    const float band = orthographicSize - FieldHandlerWF::DEFAULT_CAMERA_ORTHOGRAPHICSIZE;
    if (SCENE_TOOLS_SCALE[k] < SCENE_TOOLS_ROW_SCALE &&
        band >= SCENE_TOOLS_ROW_SCALE + 2.0f * SCENE_TOOLS_ROW_MARGIN) {
        std::copy(std::begin(SCENE_TOOLS_ROW_X), std::end(SCENE_TOOLS_ROW_X), places.x);
        // The middle of the extra strip: halfway between the lower edge of the usual view and that
        // of the present one. If the usual half-height were 5 and the present one 7, the row would
        // lie at -6.
        places.y = -(FieldHandlerWF::DEFAULT_CAMERA_ORTHOGRAPHICSIZE + orthographicSize) / 2.0f;
        places.scale = SCENE_TOOLS_ROW_SCALE;
        return places;
    }
    std::fill(std::begin(places.x), std::end(places.x), SCENE_TOOLS_X[k]);
    places.scale = SCENE_TOOLS_SCALE[k];
    return places;
}

// Also runs whenever the camera size changes, so the tools can go from column to row and back
// while the scene is open. Without a main camera the usual size is assumed, which leaves no extra
// strip.
void RepresentationManagerW4::SetSceneToolsPositions() {
    const engine::Camera* camera = engine::Camera::main();
    const SceneToolsPlaces places =
        SceneToolsLayout(std::max<std::size_t>(_procedures.size(), 1),
                         camera != nullptr ? camera->orthographicSize()
                                           : FieldHandlerWF::DEFAULT_CAMERA_ORTHOGRAPHICSIZE);
    // The order matters: the index selects both the x in the layout and the remembered column
    // height.
    GameObjectHandler* tools[] = {_speedButton.Get(), _cleanButton.Get(), _emailButton.Get()};
    for (std::size_t k = 0; k < std::size(tools); ++k) {
        if (tools[k] == nullptr) {
            continue;
        }
        const engine::Vector3 at = tools[k]->Position();
        // The height is remembered before the tool is first moved. Read later, it could already be
        // the row's height, and the tool could not return to its place in the column.
        if (!_toolsColumnY[k]) {
            _toolsColumnY[k] = at.y;
        }
        tools[k]->SetPosition({places.x[k], places.y.value_or(*_toolsColumnY[k]), at.z});
        tools[k]->SetScale({places.scale, places.scale, 1.0f});
    }
}

// Tells how far down to move the grid so that a robot on the highest tile stays below the header.
// The drop is limited by the room between the lowest tile and the bottom of the paper, and it is
// not negative. If 0.5 is wanted and there is room for 0.3, the result is 0.3; if the robot
// already fits, it is 0.
float RepresentationManagerW4::GridDrop(float highestY, float lowestY, float headRoom,
                                        float scale) {
    const float wanted = highestY + headRoom - HEADER_LOWEST_Y;
    const float room = lowestY - GRID_ROOM_BELOW * scale - (PLAY_AREA_Y - PAPER_HALF_HEIGHT);
    return std::max(0.0f, std::min(wanted, room));
}

// Lowers the area by the amount GridDrop gives, and can be repeated without the drops adding up.
// With no robot picture, no bounds or no tiles, the area stays at its undropped height.
void RepresentationManagerW4::DropGridForTheRobot(GameObjectHandler& area,
                                                  const std::vector<TileHandlerW4*>& tiles) {
    engine::Transform* transform = area.transform();
    engine::Vector3 local = transform->localPosition();
    // The earlier drop is taken back before the tiles are measured. Otherwise a second call would
    // measure tiles that are already lowered, find too little to do and move the grid back up. For
    // another area there is nothing to undo.
    if (_droppedArea.Get() == &area) {
        local.y += _gridDrop;
        transform->SetLocalPosition(local);
    }
    _droppedArea = &area;
    _gridDrop = 0.0f;
    const RobotHandlerW4Play* robot = _robot.Get();
    const auto* picture =
        robot != nullptr ? robot->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    engine::Vector2 min{};
    engine::Vector2 max{};
    if (picture == nullptr || !picture->LocalBounds(min, max) || tiles.empty()) {
        return;
    }
    float highest = tiles.front()->Position().y;
    float lowest = highest;
    for (const TileHandlerW4* tile : tiles) {
        highest = std::max(highest, tile->Position().y);
        lowest = std::min(lowest, tile->Position().y);
    }
    // How far the picture reaches above the robot's own origin, brought to scene size by the
    // robot's scale.
    const float headRoom = max.y * robot->transform()->lossyScale().y;
    _gridDrop = GridDrop(highest, lowest, headRoom, transform->lossyScale().y);
    local.y -= _gridDrop;
    transform->SetLocalPosition(local);
}

// Takes the pen, the stamp and the robot's place and heading from the config. The pen and stamp
// values are set even without a robot, and ResetActionButtonsSettings later copies the pen values
// to the buttons.
void RepresentationManagerW4::SetZefoForInitSettings() {
    _actInstruction = -1;
    const GameConfigW4& config = GameConfigW4::INSTANCE();
    SetActLineColor(config.PenColor());
    _actLineWidth = config.PenWidth();
    _stampRefNumber = config.InitialStamp();
    RobotHandlerW4Play* robot = _robot.Get();
    if (robot == nullptr) {
        return;
    }
    robot->SetIsSpeedParticle(false);
    robot->SetIsTrailRenderer(false);
    robot->TurnParticleSpeedEffect(false);
    robot->TurnTrailSpeedEffect(false);
    robot->TurnOffParticleSadEffect();
    const engine::Vector2 home = config.ZefosHomePosition();
    // The robot's depth follows its height on the paper.
    robot->SetLocalPosition({home.x, home.y, home.y});
    SetZefoHeading();
}

// Sets the heading and the matching idle picture together, so that the two agree. Without an
// argument the start heading from the config is used; RedrawHistory passes the robot's present
// heading just to refresh the picture.
void RepresentationManagerW4::SetZefoHeading(std::optional<RobotHeadingEnum> heading) {
    RobotHandlerW4Play* robot = _robot.Get();
    if (robot == nullptr) {
        return;
    }
    const RobotHeadingEnum chosen = heading.value_or(GameConfigW4::INSTANCE().RobotHeading());
    robot->SetHeading(chosen);
    robot->SetAnimation(IdleAnimationOfHeading(chosen));
}

// Brings drawing, robot and buttons back to the start. The settings come before the buttons, which
// show the pen width and colour just set. The fill button comes after them, because
// ResetActionButtonsSettings enables it along with the rest. With clearConsole false the commands
// in the main panel stay, as RedrawHistory needs when it replays them.
void RepresentationManagerW4::ResetScene(bool clearConsole) {
    ResetDrawingState();
    if (clearConsole) {
        if (ConsoleHandlerW4* console = Console()) {
            console->Clear();
        }
    }
    SetZefoForInitSettings();
    ResetActionButtonsSettings();
    CheckAndSetVisibilityForFillButton(true);
    NoteRestingMoment();
}

// Leaves out panels that have been destroyed, so an index into this list matches one in
// _procedures as long as the earlier panels are alive.
std::vector<ProcedureHandlerW4*> RepresentationManagerW4::Procedures() const {
    std::vector<ProcedureHandlerW4*> panels;
    for (const auto& panel : _procedures) {
        if (ProcedureHandlerW4* alive = panel.Get()) {
            panels.push_back(alive);
        }
    }
    return panels;
}

ConsoleHandlerW4* RepresentationManagerW4::Console() const {
    return _procedures.empty() ? nullptr : dynamic_cast<ConsoleHandlerW4*>(_procedures[0].Get());
}

ProcedureHandlerW4* RepresentationManagerW4::FindProcedure(ProcedureNameEnum procedureName) const {
    for (ProcedureHandlerW4* panel : Procedures()) {
        if (panel->ProcedureName() == procedureName) {
            return panel;
        }
    }
    return nullptr;
}

// No active panel counts as the main program. So when this returns false the active panel is not
// null, and callers use it without a further check.
bool RepresentationManagerW4::IsConsoleActive() const {
    const ProcedureHandlerW4* active = _activeProcedure.Get();
    return active == nullptr || active == Console();
}

// Makes a panel the one that receives new actions. With setActive false, or a name without a
// panel, the choice falls back to the main panel. The other panels are deselected first, so a
// single one ends up selected.
void RepresentationManagerW4::SelectProgramProcedure(ProcedureNameEnum procedureName,
                                                     bool setActive) {
    for (ProcedureHandlerW4* panel : Procedures()) {
        panel->SetIsSelected(false);
    }
    auto* stamp = GetActionButtonHandler<ActionSetStampButtonHandlerW4>();
    if (stamp != nullptr) {
        stamp->SetEditMemoryMode(setActive);
    }
    ProcedureHandlerW4* chosen = setActive ? FindProcedure(procedureName) : nullptr;
    if (chosen == nullptr) {
        if (stamp != nullptr) {
            stamp->SetStampColor(_actLineColor);
        }
        chosen = Console();
    }
    if (chosen != nullptr) {
        chosen->SetIsSelected(true);
    }
    // Must be stored before the calls below: the fill button and the sorting layer are both
    // decided by which panel is active.
    _activeProcedure = chosen;
    CheckAndSetVisibilityForFillButton(false);
    // The buttons lie on the edited panel's layer, above the click catcher behind it.
    SetSortingLayerForActionButtons(IsConsoleActive() ? ProcedureHandlerW4::LAYER_PANELS
                                                      : ProcedureHandlerW4::LAYER_DRAG);
}

// Switches off the call buttons that would make procedures call each other in a circle. If B
// already calls A, the button for B goes off while A is edited. It does not switch buttons on
// again, so callers enable them first and run this afterwards.
void RepresentationManagerW4::UpdateProcedureButtons(ProcedureNameEnum actualProcedureName) {
    const ProcedureHandlerW4* actual = FindProcedure(actualProcedureName);
    if (actual == nullptr) {
        return;
    }
    const std::vector<ProcedureHandlerW4*> panels = Procedures();
    const ProcedureRecursionController recursion(panels);
    // Starts after the main panel, which stands first in the list and is not offered as a call
    // here.
    for (std::size_t k = 1; k < panels.size(); ++k) {
        if (panels[k]->ProcedureName() && recursion.IsExistsRecursionAfterAdd(actual, panels[k])) {
            SetVisibilityForProcedureButton(*panels[k]->ProcedureName(), false);
        }
    }
}

// Changes whether the button is enabled, not whether it is shown, and stops at the first button
// with that name. A name without a button changes nothing.
void RepresentationManagerW4::SetVisibilityForProcedureButton(ProcedureNameEnum procedureName,
                                                              bool visibility) {
    for (auto* button : gameObject()->GetComponentsInChildren<ProcedureButtonHandlerW4>(true)) {
        if (button->ProcedureName() == procedureName) {
            button->SetEnabled(visibility);
            return;
        }
    }
}

// Decides whether the active panel may take the action. It is more than a question: a click on the
// button of the procedure being edited ends the editing and returns to the main panel, and the
// result is then false, as there is nothing to add.
bool RepresentationManagerW4::CanAddActionToProcedure(ActionButtonHandlerW4* actionButton) {
    ProcedureHandlerW4* active = _activeProcedure.Get();
    if (actionButton == nullptr || active == nullptr) {
        return false;
    }
    const ActionEnum action = actionButton->ActionType();
    // An odd number of stickers means that an oblique line is still open, and such a line cannot
    // be filled yet.
    if (action == ActionEnum::SetFill && _stickersCount % 2 != 0) {
        return false;
    }
    const std::optional<ProcedureNameEnum> called = CalledProcedure(actionButton);
    if (action == ActionEnum::Procedure && called && called == active->ProcedureName()) {
        SelectProgramProcedure(*called, false);
        return false;
    }
    const std::int32_t limit = active->MaxContainersCount();
    if (limit == ProcedureHandlerW4::UNLIMITED) {
        return true;
    }
    const CommandRecord* last = active->LastCommandRecord();
    // An action equal to the last one joins its container and needs no new place, so it is
    // accepted even on a full panel. A procedure call joins only a call of the same procedure.
    const bool joinsLast = last != nullptr && ((Stacks(action) && last->actionType == action) ||
                                               (action == ActionEnum::Procedure &&
                                                last->actionType == ActionEnum::Procedure &&
                                                called && last->procedureName == called));
    if (joinsLast) {
        return true;
    }
    // An oblique line begun in a procedure is closed in it (leaving adds the closing sticker),
    // so while one is open, or with the sticker that opens one, a place stays free for it.
    const bool lineOpen = StickersOnPanel(*active) % 2 != 0;
    std::int32_t needed = 1;
    if (action == ActionEnum::Sticker ? !lineOpen : lineOpen) {
        needed = 2;
    }
    // With a limit of 8 and 7 places taken, Forward fits while no line is open, but a sticker that
    // opens one needs 2 places and is refused. With a line open it is the other way round: the
    // closing sticker fits, and an action that needs a place of its own does not.
    return limit - active->OccupiedContainersCount() >= needed;
}

std::int32_t RepresentationManagerW4::StickersOnPanel(const ProcedureHandlerW4& panel) {
    return panel.CountOf(ActionEnum::Sticker);
}

// Builds the command icon for the button and offers it to the active panel. Returns false when
// there is no button, no active panel or no container for it; the buttons are then left as they
// were.
bool RepresentationManagerW4::OnAddNewAction(ActionButtonHandlerW4* actionButton) {
    ProcedureHandlerW4* active = _activeProcedure.Get();
    if (actionButton == nullptr || active == nullptr) {
        return false;
    }
    const ActionEnum action = actionButton->ActionType();
    CommandHandlerW4* command = nullptr;
    if (!HasParamIcon(action)) {
        command = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandHandlerW4>(
            PathsW4::Paths::COMMAND, std::nullopt);
        command->Initialize(action, actionButton->GetIconActionSpriteHandler(),
                            CalledProcedure(actionButton));
    } else {
        const auto* colour = dynamic_cast<const ActionColorButtonHandlerW4*>(actionButton);
        const bool random = colour != nullptr && colour->RandomColor();
        auto* withParam =
            GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandWithParamHandlerW4>(
                PathsW4::Paths::COMMAND_WITH_PARAM, std::nullopt);
        withParam->Initialize(action, actionButton->GetIconActionSpriteHandler(),
                              actionButton->GetIconParamSpriteHandler(), random);
        command = withParam;
    }
    if (!active->AddCommand(command)) {
        // No container took it: no stray icon is left on the scene.
        engine::Destroy(command->gameObject());
        return false;
    }
    if (action == ActionEnum::Sticker) {
        // Run after the command has been accepted, so a refused sticker does not lock or unlock
        // the other buttons.
        SetEnalbedOrDisabledAfterButtonClick(actionButton);
    }
    if (action == ActionEnum::Forward || action == ActionEnum::Jump ||
        action == ActionEnum::SetStamp) {
        // A move or a stamp leaves the shape's start: no fill until the robot is back.
        CheckAndSetVisibilityForFillButton(true);
    }
    return true;
}

// Records a drag of the robot as a command of the main program. While a sub-procedure is being
// edited it adds nothing, so the drag does not end up in that procedure. There is no button to
// copy the icon from, so a texture path is given.
void RepresentationManagerW4::AddRobotDragPanelCommand() {
    if (!IsConsoleActive() || Console() == nullptr) {
        return;
    }
    auto* command = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandHandlerW4>(
        PathsW4::Paths::COMMAND, std::nullopt);
    command->Initialize(ActionEnum::RobotDrag, PathsW4::Paths::ICON_TEXTURE_ROBOT_DRAG,
                        ProcedureNameEnum::Main);
    if (!Console()->AddCommand(command)) {
        engine::Destroy(command->gameObject());
    }
}

void RepresentationManagerW4::RemoveLastCommandFromProcedurePanel() {
    ProcedureHandlerW4* active = _activeProcedure.Get();
    if (active == nullptr) {
        return;
    }
    active->RemoveLastCommand();
    if (active == Console()) {
        active->SetFirstCheckAfterUndo(true);
    }
}

// Works on the main panel even when another one is active. A count of zero or less takes nothing
// away.
void RepresentationManagerW4::RemoveCommandsFromEnd(std::int32_t commandsCount) {
    ConsoleHandlerW4* console = Console();
    if (console == nullptr) {
        return;
    }
    // At once rather than one by one later: an action added meanwhile must not be the one
    // taken away.
    for (std::int32_t k = 0; k < commandsCount; ++k) {
        console->RemoveLastCommand();
    }
    if (ProcedureHandlerW4* active = _activeProcedure.Get()) {
        active->SetFirstCheckAfterUndo(true);
    }
}

CommandsContainerHandlerW4* RepresentationManagerW4::GetLastOccupiedContainer() const {
    const ProcedureHandlerW4* active = _activeProcedure.Get();
    return active != nullptr ? active->GetLastOccupiedContainer() : nullptr;
}

ProcedureHandlerW4* RepresentationManagerW4::GetProcedureContainsCommandsContainer(
    const CommandsContainerHandlerW4* container) const {
    for (ProcedureHandlerW4* panel : Procedures()) {
        if (panel->ContainCommandsContainer(container)) {
            return panel;
        }
    }
    return nullptr;
}

void RepresentationManagerW4::CheckAndSetSelectionForNextCommand(
    const SetSelectStruct& selectStruct, bool incorrect) {
    if (ConsoleHandlerW4* console = Console()) {
        console->CheckAndSelectNextCommand(selectStruct, incorrect);
    }
}

void RepresentationManagerW4::ResetCounterForSelectingExecutingCommand() {
    if (ConsoleHandlerW4* console = Console()) {
        console->ResetCounterForSelectingExecutingCommand();
    }
}

void RepresentationManagerW4::StopSelectionCommand() {
    if (ConsoleHandlerW4* console = Console()) {
        console->StopSelection();
    }
}

void RepresentationManagerW4::SetBackgroundCommandsContainersToWhite() {
    for (ProcedureHandlerW4* panel : Procedures()) {
        panel->SetBackgroundCommandsContainersToWhite();
    }
}

// Empty until ReorganizationActionButtons has been given a holder, and empty again once that
// holder is gone. The loops over the buttons then simply do nothing.
std::vector<ActionButtonHandlerW4*> RepresentationManagerW4::ActionButtons() const {
    const GameObjectHandler* holder = _actionButtonsHolder.Get();
    if (holder == nullptr) {
        return {};
    }
    return holder->gameObject()->GetComponentsInChildren<ActionButtonHandlerW4>(true);
}

// Remembers the holder and lines its buttons up in the fixed order. Buttons whose action is not in
// that order are left where they are.
void RepresentationManagerW4::ReorganizationActionButtons(GameObjectHandler* actionButtonsHolder) {
    _actionButtonsHolder = actionButtonsHolder;
    if (actionButtonsHolder == nullptr) {
        return;
    }
    actionButtonsHolder->SetScale(ACTION_BUTTONS_SCALE);
    const std::vector<ActionButtonHandlerW4*> buttons = ActionButtons();
    std::vector<ActionButtonHandlerW4*> row;
    for (const ActionEnum action : ACTION_BUTTONS_ORDER) {
        for (ActionButtonHandlerW4* button : buttons) {
            if (button->ActionType() == action) {
                row.push_back(button);
                // One button is taken per action, but the calls of the different procedures share
                // one action, so for Procedure the search goes on through the remaining buttons.
                if (action != ActionEnum::Procedure) {
                    break;
                }
            }
        }
    }
    std::vector<ActionEnum> actions;
    for (const ActionButtonHandlerW4* button : row) {
        actions.push_back(button->ActionType());
    }
    const std::vector<float> xs = ActionButtonsPositionsX(actions);
    for (std::size_t k = 0; k < row.size(); ++k) {
        row[k]->SetLocalPosition({xs[k], 0.0f, row[k]->LocalPosition().z});
    }
    const float z = actionButtonsHolder->Position().z;
    actionButtonsHolder->SetPosition({0.0f, ACTION_BUTTONS_Y, z});
    if (row.empty()) {
        // Nothing to centre: the empty row stays where a row would start.
        return;
    }
    // Measured from scene positions, so the scale set above is already included. A row 10 wide
    // puts the holder 5 to the left of the shift, and a row whose first button sits at 0 is then
    // centred on it.
    const float width = std::abs(row.back()->Position().x - row.front()->Position().x);
    actionButtonsHolder->MoveIn({ACTION_BUTTONS_SHIFT_X - width / 2.0f, 0.0f, 0.0f});
}

// Fill buttons are passed over, as their state depends on the drawing and is decided in
// CheckAndSetVisibilityForFillButton. With no line open the remaining buttons are enabled, even
// call buttons that would cause recursion, so UpdateProcedureButtons has to follow while a
// procedure is edited.
void RepresentationManagerW4::EnableButtonsForStickers(bool obliqueLineOpen) {
    for (ActionButtonHandlerW4* button : ActionButtons()) {
        if (IsFillButton(button)) {
            continue;
        }
        button->SetEnabled(!(obliqueLineOpen && BlockedDuringObliqueLine(button->ActionType())));
    }
}

// Adapts the other buttons to the one just clicked. A sticker opens or closes an oblique line; a
// button with a picker disables its neighbours while the picker is open and frees them when it
// closes.
void RepresentationManagerW4::SetEnalbedOrDisabledAfterButtonClick(
    ActionButtonHandlerW4* actionButtonClicked) {
    if (actionButtonClicked == nullptr) {
        return;
    }
    const ActionEnum action = actionButtonClicked->ActionType();
    if (action == ActionEnum::Sticker) {
        // Pressed before this click: the second pin of a pair closes the line.
        EnableButtonsForStickers(!actionButtonClicked->IsPressed());
    } else if (HasParamIcon(action)) {
        const bool pressed = actionButtonClicked->IsPressed();
        for (ActionButtonHandlerW4* button : ActionButtons()) {
            if (button != actionButtonClicked && !IsFillButton(button)) {
                button->SetEnabled(!pressed);
            }
        }
        if (pressed) {
            ShowPickerCatcher(*actionButtonClicked);
        } else {
            HidePickerCatcher();
        }
    }
    // The steps above may have enabled call buttons that would close a circle, so these are
    // switched off again while a procedure is being edited.
    const ProcedureHandlerW4* active = _activeProcedure.Get();
    if (!IsConsoleActive() && active->ProcedureName()) {
        UpdateProcedureButtons(*active->ProcedureName());
    }
}

// Works from the number of stickers left rather than from a button's state: 3 stickers leave a
// line open and keep the blocking on, while 2 or 0 enable the buttons again.
void RepresentationManagerW4::SetEnalbedOrDisabledAfterUndoClick(
    std::int32_t stickersCountInActiveProcedure) {
    EnableButtonsForStickers(stickersCountInActiveProcedure % 2 != 0);
    const ProcedureHandlerW4* active = _activeProcedure.Get();
    if (!IsConsoleActive() && active->ProcedureName()) {
        UpdateProcedureButtons(*active->ProcedureName());
    }
}

// Closes what is open and enables the buttons, apart from the fill button, whose state is kept.
// The catcher goes first, which also puts the buttons back on the layer of the active panel.
void RepresentationManagerW4::SetActionButtonsToInitSettings() {
    if (_pickerCatcher) {
        HidePickerCatcher();
    }
    for (ActionButtonHandlerW4* button : ActionButtons()) {
        if (auto* withPicker = dynamic_cast<ActionParamButtonHandlerW4*>(button)) {
            withPicker->SetToInitSettings();
        }
        if (!IsFillButton(button)) {
            button->SetEnabled(true);
        }
    }
}

// Shows the current pen width and colour on the buttons and sets the sticker button to the first
// pin of a pair. It enables the fill button as well, so ResetScene and RedrawHistory check that
// button again right afterwards.
void RepresentationManagerW4::ResetActionButtonsSettings() {
    if (auto* width = GetActionButtonHandler<ActionSetPenWidthButtonHandlerW4>()) {
        width->SetIconWidthParam(_actLineWidth);
    }
    if (auto* pen = GetActionButtonHandler<ActionSetPenColorButtonHandlerW4>()) {
        pen->SetPenColor(_actLineColor);
    }
    if (auto* stamp = GetActionButtonHandler<ActionSetStampButtonHandlerW4>()) {
        stamp->SetStampColor(_actLineColor);
    }
    if (auto* sticker = GetActionButtonHandler<ActionStickerButtonHandlerW4>()) {
        sticker->SetSpriteIconAction(true);
    }
    for (ActionButtonHandlerW4* button : ActionButtons()) {
        button->SetEnabled(true);
    }
}

// Passing true forces the button off in the main program; passing false does not enable it but
// asks for the conditions to be checked. While a sub-procedure is edited the button is enabled in
// both cases.
void RepresentationManagerW4::CheckAndSetVisibilityForFillButton(bool disable) {
    auto* fill = GetActionButtonHandler<ActionSetFillButtonHandlerW4>();
    if (fill == nullptr) {
        return;
    }
    if (!IsConsoleActive()) {
        fill->SetEnabled(true);
        return;
    }
    if (disable) {
        fill->SetEnabled(false);
        return;
    }
    const LineDrawingHandlerW4* line = LastLine();
    const RobotHandlerW4Play* robot = _robot.Get();
    // Filling needs a last line that is not filled yet, no open oblique line and a visible colour
    // indicator. The robot must also stand where the line began, which is checked next.
    bool enabled = line != nullptr && robot != nullptr && _stickersCount % 2 == 0 &&
                   !line->HasFilling() && IsFillColorIndicatorShown();
    if (enabled) {
        const engine::Vector3 first = line->GetFirstRoundLineLocalPosition();
        const engine::Vector2 at = robot->PlaygroundLocalPosition();
        // Strictly closer than the tolerance: a robot 0.0005 from the start of the line may fill,
        // one at 0.002 may not.
        enabled = std::hypot(first.x - at.x, first.y - at.y) < FILL_POSITION_TOLERANCE;
    }
    fill->SetEnabled(enabled);
}

void RepresentationManagerW4::SetSortingLayerForActionButtons(const std::string& sortingLayer) {
    for (ActionButtonHandlerW4* button : ActionButtons()) {
        button->SetSortingLayer(sortingLayer);
    }
}

bool RepresentationManagerW4::IsFillColorPickerOpen() const {
    const auto* fill = GetActionButtonHandler<ActionSetFillButtonHandlerW4>();
    return fill != nullptr && fill->IsPickerShown();
}

bool RepresentationManagerW4::HasFillButton() const {
    return InstructionQueueW4::HasFillButton() ||
           GetActionButtonHandler<ActionSetFillButtonHandlerW4>() != nullptr;
}

void RepresentationManagerW4::DisableFillButton() {
    CheckAndSetVisibilityForFillButton(true);
}

// An even number of stickers shows the icon for a first pin, an odd one that for the closing pin.
// The buttons are then blocked or freed by the same count.
void RepresentationManagerW4::OnAllInstructionsExecuted() {
    if (auto* sticker = GetActionButtonHandler<ActionStickerButtonHandlerW4>()) {
        sticker->SetSpriteIconAction(_stickersCount % 2 == 0);
    }
    SetEnalbedOrDisabledAfterUndoClick(_stickersCount);
}

// Shows the drawing as it is after the given commands. If RestoreAfter succeeds, the effects and
// buttons are merely tidied up and nothing is run; otherwise the scene is reset and the whole
// history is queued and executed again.
void RepresentationManagerW4::RedrawHistory(
    const std::vector<std::shared_ptr<RobotCommand>>& history) {
    if (RestoreAfter(history)) {
        // What a reset and a replay leave besides the picture.
        if (RobotHandlerW4Play* robot = _robot.Get()) {
            robot->SetIsSpeedParticle(false);
            robot->SetIsTrailRenderer(false);
            robot->TurnParticleSpeedEffect(false);
            robot->TurnTrailSpeedEffect(false);
            robot->TurnOffParticleSadEffect();
            SetZefoHeading(robot->Heading());
        }
        ResetActionButtonsSettings();
        CheckAndSetVisibilityForFillButton(true);
        // After the reset of the buttons, which set the sticker icon to a first pin and enabled
        // everything. This brings both back in line with the number of stickers.
        OnAllInstructionsExecuted();
        return;
    }
    ResetScene(false);
    for (const auto& command : history) {
        AddCommand(command);
    }
    ExecuteAllInstructions();
}

// Removes the drawings but leaves the robot where it is and the commands in their panels. The next
// stroke has to begin a new line, as there is none left to continue.
void RepresentationManagerW4::CleanDrawings() {
    DrawingManagerW4Play::INSTANCE().RemoveDrawings();
    ForgetMoments();
    _createNewLine = true;
    _replicateLastPoint = false;
    // No line is left to fill.
    HideFillColorIndicator();
    // After the indicator has been hidden, because the check reads it along with the last line.
    CheckAndSetVisibilityForFillButton(false);
}

// Keeps at most one form: showing it while it is open changes nothing, and hiding it when there is
// none is harmless.
void RepresentationManagerW4::ShowHideMailForm(bool show) {
    if (show) {
        if (_mailForm.Get() == nullptr) {
            _mailForm = GameObjectHandlerHelper::CreateAndGetFromPrefab<MailManager>(
                PathsW4::Paths::MAIL_CANVAS_FORM, std::nullopt);
        }
        return;
    }
    if (MailManager* form = _mailForm.Get()) {
        engine::Destroy(form->gameObject());
    }
    _mailForm = nullptr;
}

void RepresentationManagerW4::OnMailSent(const std::string& eventCommand) {
    MailStatusBubbleHandler::Show(eventCommand);
}

// Prefers the button on the node sent with the event and falls back to the bound one. The new
// state is applied at once and stored, so Initialize finds it next time.
void RepresentationManagerW4::OnSpeedButtonClick(const std::any& objectCommand) {
    SpeedButtonHandler* button = _speedButton.Get();
    if (const GameObjectHandler* node = ObjectAs<GameObjectHandler>(objectCommand)) {
        if (auto* clicked = node->gameObject()->GetComponent<SpeedButtonHandler>()) {
            button = clicked;
        }
    }
    if (button == nullptr) {
        return;
    }
    SetGameSpeed(button->Activated());
    GlobalData::INSTANCE().SetItem(IS_SPEED_ITEM, button->Activated());
}

// Sends each event to its handler. A selection event with an object of another type is dropped,
// and for the button event a null result is passed on, since the handler checks for it.
void RepresentationManagerW4::OnCommand(const std::string& eventName,
                                        const std::string& eventCommand,
                                        const std::any& objectCommand) {
    if (eventName == ON_ADD_NEXT_COMMAND || eventName == ON_INCORRECT_NEXT_COMMAND) {
        if (const SetSelectStruct* select = ObjectAs<SetSelectStruct>(objectCommand)) {
            CheckAndSetSelectionForNextCommand(*select, eventName == ON_INCORRECT_NEXT_COMMAND);
        }
    } else if (eventName == SET_ENABLED_OR_DISABLED) {
        SetEnalbedOrDisabledAfterButtonClick(
            ObjectDynamicAs<ActionButtonHandlerW4, GameObjectHandler>(objectCommand));
    } else if (eventName == CLEAN_DRAWINGS_CLICK) {
        CleanDrawings();
    } else if (eventName == MAIL_SENT) {
        OnMailSent(eventCommand);
    } else if (eventName == SPEED_BUTTON_CLICK) {
        OnSpeedButtonClick(objectCommand);
    } else if (eventName == PICKER_BACKGROUND_CLICK) {
        // A click beside the open picker asks the buttons to close theirs. The catcher is not
        // removed here; that happens in HidePickerCatcher, once the button reports itself as no
        // longer pressed or the buttons are reset.
        for (ActionButtonHandlerW4* button : ActionButtons()) {
            button->ClosePicker();
        }
    } else if (eventName == CAMERA_UPDATE_SIZE) {
        SetSceneToolsPositions();
    }
}

// Creates the catcher once and reuses it while it exists, so opening another picker does not stack
// a second one on the scene.
void RepresentationManagerW4::ShowPickerCatcher(ActionButtonHandlerW4& button) {
    if (!_pickerCatcher) {
        _pickerCatcher = GameObjectHandlerHelper::CreateAndGetFromPrefab<GameObjectHandler>(
            PathsW4::Paths::PICKER_BACKGROUND_CONSUMER, std::nullopt);
    }
    // The open button and its picker lie above the catcher; every other control below it.
    button.SetSortingLayer(OPEN_PICKER_LAYER);
}

// Removes the catcher and returns the buttons to the layer of the active panel, which also undoes
// the raised layer of the button whose picker was open. Works without a catcher too.
void RepresentationManagerW4::HidePickerCatcher() {
    if (GameObjectHandler* catcher = _pickerCatcher.Get()) {
        catcher->gameObject()->SetActive(false);
        engine::Destroy(catcher->gameObject());
    }
    _pickerCatcher = nullptr;
    SetSortingLayerForActionButtons(IsConsoleActive() ? ProcedureHandlerW4::LAYER_PANELS
                                                      : ProcedureHandlerW4::LAYER_DRAG);
}

}  // namespace zefo
