#include "world4/play/LogicGameManagerW4.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/StringFormat.h"
#include "scene_common/TileHandlerW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/logic/ActionDragRobotPlannedCommand.h"
#include "world4/logic/ActionPlannedCommand.h"
#include "world4/logic/ActionSetFillPlannedCommand.h"
#include "world4/logic/ActionSetPenColorPlannedCommand.h"
#include "world4/logic/ActionSetPenWidthPlannedCommand.h"
#include "world4/logic/ActionSetStampPlannedCommand.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/DragRobotCommand.h"
#include "world4/logic/HistoryUndoPlannedCommand.h"
#include "world4/logic/HistoryUndoRobotCommand.h"
#include "world4/logic/MoveRobotCommand.h"
#include "world4/logic/RotateRobotCommand.h"
#include "world4/logic/SetFillRobotCommand.h"
#include "world4/logic/SetPenColorRobotCommand.h"
#include "world4/logic/SetPenWidthRobotCommand.h"
#include "world4/logic/SetSelectStruct.h"
#include "world4/logic/SetStampRobotCommand.h"
#include "world4/logic/StickerRobotCommand.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/PlannedProcedureRecords.h"
#include "world4/task/ProcedureRecord.h"

namespace zefo {

namespace {

constexpr float FILL_POSITION_TOLERANCE = 0.001f;

std::int32_t CountStickers(std::vector<std::shared_ptr<RobotCommand>>::const_iterator begin,
                           std::vector<std::shared_ptr<RobotCommand>>::const_iterator end) {
    std::int32_t count = 0;
    for (auto it = begin; it != end; ++it) {
        count += Is<StickerRobotCommand>(*it) ? 1 : 0;
    }
    return count;
}

}  // namespace

LogicGameManagerW4::~LogicGameManagerW4() {
    ClearAllProcedures();
}

void LogicGameManagerW4::OnDestroy() {
    ClearAllProcedures();
}

void LogicGameManagerW4::ClearAllProcedures() {
    // A call is the callee itself, so procedures calling each other keep each other alive until
    // their lists are emptied.
    for (const auto& procedure : _plannedProcedures) {
        procedure->Clear();
    }
    _plannedProcedures.clear();
    _activePlannedProcedure.reset();
}

void LogicGameManagerW4::Initialize(const ConfigList& proceduresConfig) {
    Initialize(proceduresConfig, gameObject()->GetComponentsInChildren<TileHandlerW4>(),
               gameObject()->GetComponentInChildren<RobotHandlerW4Play>());
}

void LogicGameManagerW4::Initialize(const ConfigList& proceduresConfig,
                                    std::vector<TileHandlerW4*> tiles, RobotHandlerW4Play* robot) {
    // Checked whole first: a bad task leaves the logic as it was.
    (void)ProcedureRecord::ReadTaskProcedures(proceduresConfig);

    _tiles = std::move(tiles);
    _grid.Build(_tiles);
    _robot = robot;
    if (_robot == nullptr) {
        throw GameException("LogicGameManagerW4: there is no play robot below the play field");
    }
    _startTile = TileAboveRobot();
    _visitedTiles = {_startTile};
    _allStickerCount = 0;

    ClearAllProcedures();
    _plannedProcedures.push_back(
        std::make_shared<ProcedurePlannedCommand>(ProcedureNameEnum::Main));
    _activePlannedProcedure = _plannedProcedures.front();
    PlannedProcedureRecords::AddPlannedProcedures(_plannedProcedures, proceduresConfig);

    _robotCommandsHistory.clear();
    ResetScene(true);
}

void LogicGameManagerW4::InitializePlannedProcedure(const ConfigDict& procedureConfig) {
    PlannedProcedureRecords::InitializePlannedProcedure(_plannedProcedures,
                                                        ProcedureRecord::Read(procedureConfig));
}

TileHandlerW4* LogicGameManagerW4::TileAboveRobot() const {
    for (engine::GameObject* object = _robot->gameObject()->parent(); object != nullptr;
         object = object->parent()) {
        if (auto* tile = object->GetComponent<TileHandlerW4>()) {
            return tile;
        }
    }
    throw GameException("LogicGameManagerW4: the play robot doesn't stand on a tile");
}

void LogicGameManagerW4::ResetScene(bool removePlannedActions) {
    _startTile = TileAboveRobot();
    _visitedTiles = {_startTile};
    if (removePlannedActions) {
        MainProcedure().Clear();
        for (std::size_t k = 1; k < _plannedProcedures.size(); ++k) {
            _plannedProcedures[k]->ResetAtStart();
        }
        _allStickerCount = 0;
        _robotCommandsHistory.clear();
    }
    _robot->SetHeading(GameConfigW4::INSTANCE().RobotHeading());
}

ProcedurePlannedCommand& LogicGameManagerW4::Target(
    ProcedurePlannedCommand* plannedProcedure) const {
    return plannedProcedure != nullptr ? *plannedProcedure : *_activePlannedProcedure;
}

std::shared_ptr<ProcedurePlannedCommand> LogicGameManagerW4::SharedOf(
    const ProcedurePlannedCommand* procedure) const {
    for (const auto& planned : _plannedProcedures) {
        if (planned.get() == procedure) {
            return planned;
        }
    }
    return nullptr;
}

ProcedurePlannedCommand* LogicGameManagerW4::FindPlannedProcedure(
    ProcedureNameEnum procedureName) const {
    for (const auto& planned : _plannedProcedures) {
        if (planned->ProcedureName() == procedureName) {
            return planned.get();
        }
    }
    return nullptr;
}

void LogicGameManagerW4::AddActionToProcedure(ActionEnum actionEnum,
                                              ProcedurePlannedCommand* plannedProcedure) {
    Target(plannedProcedure).AddNext(std::make_shared<ActionPlannedCommand>(actionEnum));
}

void LogicGameManagerW4::AddActionSetPenWidthToProcedure(
    std::int32_t width, ProcedurePlannedCommand* plannedProcedure) {
    Target(plannedProcedure)
        .AddNext(std::make_shared<ActionSetPenWidthPlannedCommand>(ActionEnum::SetPenWidth, width));
}

void LogicGameManagerW4::AddActionSetPenColorToProcedure(
    engine::Color color, bool randomColor, ProcedurePlannedCommand* plannedProcedure) {
    Target(plannedProcedure)
        .AddNext(std::make_shared<ActionSetPenColorPlannedCommand>(ActionEnum::SetPenColor, color,
                                                                   randomColor));
}

void LogicGameManagerW4::AddActionSetStampToProcedure(std::int32_t spriteRefNumber,
                                                      ProcedurePlannedCommand* plannedProcedure) {
    Target(plannedProcedure)
        .AddNext(
            std::make_shared<ActionSetStampPlannedCommand>(ActionEnum::SetStamp, spriteRefNumber));
}

void LogicGameManagerW4::AddActionSetFillToProcedure(engine::Color color, bool randomColor,
                                                     ProcedurePlannedCommand* plannedProcedure) {
    Target(plannedProcedure)
        .AddNext(
            std::make_shared<ActionSetFillPlannedCommand>(ActionEnum::SetFill, color, randomColor));
}

void LogicGameManagerW4::AddActionProcedureToProcedure(ProcedureNameEnum procedureName,
                                                       ProcedurePlannedCommand* plannedProcedure) {
    std::shared_ptr<ProcedurePlannedCommand> called = SharedOf(FindPlannedProcedure(procedureName));
    if (called == nullptr) {
        engine::Log::Info(
            FormatMessage("Procedure with name ({0}) doesn't exist in planned procedures.",
                          {std::string(EnumName(procedureName))}));
        return;
    }
    Target(plannedProcedure).AddNext(std::move(called));
}

void LogicGameManagerW4::AddActionDragRobotToProcedure(TileHandlerW4* tile) {
    MainProcedure().AddNext(
        std::make_shared<ActionDragRobotPlannedCommand>(ActionEnum::RobotDrag, tile));
    AddHistoryUndoPlannedCommand();
}

void LogicGameManagerW4::AddHistoryUndoPlannedCommand() {
    if (_activePlannedProcedure == _plannedProcedures.front()) {
        _activePlannedProcedure->AddHistoryUndoPlanndCommand();
    }
}

bool LogicGameManagerW4::CanAddActionToPlan(ActionEnum inputAction) const {
    return !(inputAction == ActionEnum::SetFill && IsStillDrawingObliqueLine());
}

void LogicGameManagerW4::SelectProgramProcedure(ProcedureNameEnum procedureName, bool setActive) {
    std::shared_ptr<ProcedurePlannedCommand> named = SharedOf(FindPlannedProcedure(procedureName));
    _activePlannedProcedure = setActive && named != nullptr ? named : _plannedProcedures.front();
}

void LogicGameManagerW4::SetActivePlannedProcedure(ProcedurePlannedCommand* procedure) {
    std::shared_ptr<ProcedurePlannedCommand> shared = SharedOf(procedure);
    if (shared == nullptr) {
        throw GameException("LogicGameManagerW4: the active procedure must be a planned procedure");
    }
    _activePlannedProcedure = std::move(shared);
}

void LogicGameManagerW4::ClearProgramProcedure(ProcedureNameEnum procedureName) {
    if (ProcedurePlannedCommand* procedure = FindPlannedProcedure(procedureName)) {
        procedure->Clear();
    }
}

void LogicGameManagerW4::RemoveLastAction() {
    _activePlannedProcedure->RemoveLastCommand();
}

bool LogicGameManagerW4::IsExistsNextCommand() const {
    return _activePlannedProcedure->IfExistsNextReturnCommand() != nullptr;
}

TileHandlerW4* LogicGameManagerW4::LastVisitedTile() const {
    return _visitedTiles.back();
}

void LogicGameManagerW4::AddToVisitedTiles(TileHandlerW4* visitedTile) {
    _visitedTiles.push_back(visitedTile);
}

TileHandlerW4* LogicGameManagerW4::GetTileAt(int row, int column) const {
    return _grid.At(row, column);
}

std::shared_ptr<RobotCommand> LogicGameManagerW4::GetMoveCommandOrNull(
    RobotHeadingEnum robotHeading, ActionEnum actionType) {
    TileHandlerW4* from = LastVisitedTile();
    const GridStep step = StepOffset(robotHeading);
    TileHandlerW4* to = GetTileAt(from->Row() + step.row, from->Column() + step.column);
    if (to == nullptr) {
        return nullptr;
    }
    _visitedTiles.push_back(to);
    return std::make_shared<MoveRobotCommand>(actionType, from, to, _robot->Heading());
}

std::shared_ptr<RobotCommand> LogicGameManagerW4::GetRotateCommand(bool rotateRight) const {
    const RobotHeadingEnum heading = _robot->Heading();
    return std::make_shared<RotateRobotCommand>(rotateRight ? TurnRight(heading)
                                                            : TurnLeft(heading));
}

bool LogicGameManagerW4::CanFill() const {
    const LineDrawingHandlerW4* line = DrawingManagerW4Play::INSTANCE().GetLastLineDrawing();
    if (line == nullptr || line->HasFilling() || IsStillDrawingObliqueLine()) {
        return false;
    }
    const engine::Vector3 first = line->GetFirstRoundLineLocalPosition();
    const engine::Vector2 robot = _robot->PlaygroundLocalPosition();
    return std::hypot(first.x - robot.x, first.y - robot.y) < FILL_POSITION_TOLERANCE;
}

void LogicGameManagerW4::RaiseIncorrect(ActionEnum action) {
    EventManager& events = GameEngine::INSTANCE().EventManager();
    // Order matters: the first stops the run and clears the highlight, the second marks the
    // failing command.
    events.TriggerEventCommand("Error-feedback", "");
    const ProcedurePlannedCommand& active = *_activePlannedProcedure;
    events.TriggerEventCommand("On-incorrect-next-command-for-execute", "",
                               SetSelectStruct(active.ParentProcedureName(),
                                               active.ActualProcedure().ProcedureName(), action));
}

std::shared_ptr<RobotCommand> LogicGameManagerW4::GetNextCommandOrNull() {
    ProcedurePlannedCommand& active = *_activePlannedProcedure;
    while (true) {
        if (active.IfExistsNextReturnCommand() == nullptr) {
            return nullptr;
        }
        const std::shared_ptr<PlannedCommand> planned = active.GetAndSetNextOrNull();
        if (Is<HistoryUndoPlannedCommand>(planned)) {
            _robotCommandsHistory.push_back(std::make_shared<HistoryUndoRobotCommand>());
            continue;
        }
        const auto action = As<ActionPlannedCommand>(planned);
        if (action == nullptr) {
            // Not reachable from a well-formed program; reported like a command that fails.
            RaiseIncorrect(ActionEnum::Procedure);
            return nullptr;
        }
        std::shared_ptr<RobotCommand> command;
        switch (action->Action()) {
            case ActionEnum::Procedure:
                continue;
            case ActionEnum::RotateLeft:
            case ActionEnum::RotateRight:
                command = GetRotateCommand(action->Action() == ActionEnum::RotateRight);
                break;
            case ActionEnum::Sticker:
                _allStickerCount += 1;
                command = std::make_shared<StickerRobotCommand>();
                break;
            case ActionEnum::SetPenWidth:
                if (const auto width = As<ActionSetPenWidthPlannedCommand>(action)) {
                    command = std::make_shared<SetPenWidthRobotCommand>(width->Width());
                }
                break;
            case ActionEnum::SetPenColor:
                if (const auto color = As<ActionSetPenColorPlannedCommand>(action)) {
                    command = std::make_shared<SetPenColorRobotCommand>(color->Color(),
                                                                        color->RandomColor());
                }
                break;
            case ActionEnum::SetStamp:
                if (const auto stamp = As<ActionSetStampPlannedCommand>(action)) {
                    command = std::make_shared<SetStampRobotCommand>(stamp->SpriteRefNumber());
                }
                break;
            case ActionEnum::SetFill:
                if (const auto fill = As<ActionSetFillPlannedCommand>(action); fill && CanFill()) {
                    command =
                        std::make_shared<SetFillRobotCommand>(fill->Color(), fill->RandomColor());
                }
                break;
            case ActionEnum::RobotDrag:
                if (const auto drag = As<ActionDragRobotPlannedCommand>(action);
                    drag && drag->Tile() != nullptr) {
                    command = std::make_shared<DragRobotCommand>(drag->Tile());
                    _visitedTiles.push_back(drag->Tile());
                }
                break;
            case ActionEnum::Forward:
            case ActionEnum::Jump:
                command = GetMoveCommandOrNull(_robot->Heading(), action->Action());
                break;
        }
        if (command == nullptr) {
            RaiseIncorrect(action->Action());
            return nullptr;
        }
        _robotCommandsHistory.push_back(command);
        GameEngine::INSTANCE().EventManager().TriggerEventCommand(
            "On-add-next-command-for-execute", "",
            SetSelectStruct(active.FirstParentProcedureNameAfterMain(),
                            active.ActualProcedure().ProcedureName(), action->Action()));
        return command;
    }
}

void LogicGameManagerW4::RemoveLastFromHistory() {
    ProcedurePlannedCommand& main = MainProcedure();
    if (main.CommandsCount() < 3) {
        throw GameException("LogicGameManagerW4: there is no action in the main program to undo");
    }
    const auto n = static_cast<std::ptrdiff_t>(_robotCommandsHistory.size());
    if (n >= 2) {
        std::ptrdiff_t m = 0;
        for (std::ptrdiff_t k = n - 2; k >= 0; --k) {
            if (Is<HistoryUndoRobotCommand>(_robotCommandsHistory[k])) {
                m = k;
                break;
            }
        }
        const auto first = _robotCommandsHistory.begin() + m;
        const auto last = _robotCommandsHistory.begin() + (n - 1);
        _allStickerCount -= CountStickers(first, last);
        _robotCommandsHistory.erase(first, last);
    }
    main.RemoveLastCommand();
    main.RemoveLastCommand();
}

const std::vector<std::shared_ptr<RobotCommand>>& LogicGameManagerW4::GetRobotCommandsHisotry(
    bool clearAfterFirstUndoCommand) {
    if (clearAfterFirstUndoCommand) {
        auto keepEnd = _robotCommandsHistory.begin();
        for (auto it = _robotCommandsHistory.end(); it != _robotCommandsHistory.begin();) {
            --it;
            if (Is<HistoryUndoRobotCommand>(*it)) {
                keepEnd = it + 1;
                break;
            }
        }
        _allStickerCount -= CountStickers(keepEnd, _robotCommandsHistory.end());
        _robotCommandsHistory.erase(keepEnd, _robotCommandsHistory.end());
    }
    return _robotCommandsHistory;
}

std::int32_t LogicGameManagerW4::GetCountOfUnexecutedCommands() const {
    const std::int32_t c = MainProcedure().CommandsCount();
    const std::int32_t i = MainProcedure().ActualIndexInMainProcedure();
    return (c - 1) / 2 - (i + 1) / 2 + 1;
}

void LogicGameManagerW4::RemoveCommandsFromEnd(std::int32_t visualCommandsCount) {
    MainProcedure().RemoveCommandsAfterError(visualCommandsCount);
}

void LogicGameManagerW4::AddRobotCommandToHistory(std::shared_ptr<RobotCommand> robotCommand) {
    _robotCommandsHistory.push_back(std::move(robotCommand));
}

void LogicGameManagerW4::DebugLogProcedures() const {
    std::ostringstream text;
    text << "Actual index in main proc: " << MainProcedure().ActualIndexInMainProcedure() << '\n';
    for (const auto& procedure : _plannedProcedures) {
        procedure->DebugLog(text);
    }
    engine::Log::Info(text.str());
}

void LogicGameManagerW4::DebugLogHistoryCommands() const {
    std::ostringstream text;
    text << "List of history commands: ";
    for (const auto& command : _robotCommandsHistory) {
        text << '\n' << command->ToString();
    }
    engine::Log::Info(text.str());
}

}  // namespace zefo
