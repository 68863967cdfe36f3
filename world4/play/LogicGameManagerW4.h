#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "framework/ConfigDict.h"
#include "framework/Handler.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/ProcedureNameEnum.h"
#include "world4/logic/ProcedurePlannedCommand.h"
#include "world4/logic/RobotCommand.h"
#include "world4/logic/RobotHeadingEnum.h"
#include "world4/play/TileGrid.h"

namespace zefo {

class RobotHandlerW4Play;
class TileHandlerW4;

// The program logic of the play scene: the player's program (the main program and the task's
// sub-procedures), the interpreter that walks it on the tile grid one robot command at a time,
// and the history of robot commands divided into undo steps. A handler on the play field's
// object; the grid tiles and the play robot are found below that object.
//
// Events (empty eventCommand): "On-add-next-command-for-execute" with a SetSelectStruct for each
// robot command produced; for a command that cannot be carried out "Error-feedback" (no object)
// and then "On-incorrect-next-command-for-execute" with a SetSelectStruct.
class LogicGameManagerW4 final : public Handler {
public:
    // The player's actions sit at odd indices of the main program, each followed by its marker.
    using Handler::Initialize;

    ~LogicGameManagerW4() override;
    void OnDestroy() override;

    // Reads the grid and the robot below this object, builds the main program and one procedure
    // per available record of the "procedures" list (all exist before any is filled, so a
    // procedure may call one listed after it), then ResetScene(true). A bad list throws before
    // anything changes (see ProcedureRecord::ReadTaskProcedures).
    void Initialize(const ConfigList& proceduresConfig);
    // The same with the active tiles (scene order) and robot below this object already found.
    void Initialize(const ConfigList& proceduresConfig, std::vector<TileHandlerW4*> tiles,
                    RobotHandlerW4Play* robot);
    // Appends the record's commands to the planned procedure of its name; a name not in the
    // list is logged and skipped.
    void InitializePlannedProcedure(const ConfigDict& procedureConfig);
    // The robot back on its home tile in the logic's view, with the task's heading; with
    // removePlannedActions also an empty main program, sub-procedures at their start, no
    // stickers and an empty history.
    void ResetScene(bool removePlannedActions);

    // Each of these appends to plannedProcedure, or to the active procedure when it is null.
    void AddActionToProcedure(ActionEnum actionEnum,
                              ProcedurePlannedCommand* plannedProcedure = nullptr);
    void AddActionSetPenWidthToProcedure(std::int32_t width,
                                         ProcedurePlannedCommand* plannedProcedure = nullptr);
    void AddActionSetPenColorToProcedure(engine::Color color, bool randomColor,
                                         ProcedurePlannedCommand* plannedProcedure = nullptr);
    void AddActionSetStampToProcedure(std::int32_t spriteRefNumber,
                                      ProcedurePlannedCommand* plannedProcedure = nullptr);
    void AddActionSetFillToProcedure(engine::Color color, bool randomColor,
                                     ProcedurePlannedCommand* plannedProcedure = nullptr);
    // A call of the planned procedure of that name; none of that name is logged and adds nothing.
    void AddActionProcedureToProcedure(ProcedureNameEnum procedureName,
                                       ProcedurePlannedCommand* plannedProcedure = nullptr);
    // Always into the main program, with its undo marker.
    void AddActionDragRobotToProcedure(TileHandlerW4* tile);
    // A marker, only while the main program is the active one.
    void AddHistoryUndoPlannedCommand();
    // False only for a fill while an oblique line is open.
    bool CanAddActionToPlan(ActionEnum inputAction) const;
    // What the interpreter checks before a fill: the last line exists, the robot stands on its
    // first point, it has no filling yet and no oblique line is open.
    bool CanFill() const;
    void SelectProgramProcedure(ProcedureNameEnum procedureName, bool setActive);
    void ClearProgramProcedure(ProcedureNameEnum procedureName);
    void RemoveLastAction();

    bool IsExistsNextCommand() const;
    // The next robot command of the active procedure, or null when the program is exhausted or
    // the command under the cursor cannot be carried out (then the error events are raised, and
    // the cursor, the history and the visited tiles stay as they were).
    std::shared_ptr<RobotCommand> GetNextCommandOrNull();
    TileHandlerW4* GetTileAt(int row, int column) const;
    // The move to the neighbour of the last visited tile, which becomes the last visited; null
    // when there is no tile there.
    std::shared_ptr<RobotCommand> GetMoveCommandOrNull(RobotHeadingEnum robotHeading,
                                                       ActionEnum actionType);
    // The turn carries the new heading; the robot itself turns when the display plays it.
    std::shared_ptr<RobotCommand> GetRotateCommand(bool rotateRight) const;
    void AddToVisitedTiles(TileHandlerW4* visitedTile);

    // Undoes the last player action of the main program: its robot commands leave the history
    // (its marker stays and now ends the previous step) and it leaves the main program with its
    // marker. Throws GameException, changing nothing, when the main program holds no action.
    void RemoveLastFromHistory();
    // The whole history; with clearAfterFirstUndoCommand first drops what follows the last
    // marker (the commands of an action that failed part-way).
    const std::vector<std::shared_ptr<RobotCommand>>& GetRobotCommandsHisotry(
        bool clearAfterFirstUndoCommand);
    // The player actions of the main program from the one under the cursor to the end.
    std::int32_t GetCountOfUnexecutedCommands() const;
    void RemoveCommandsFromEnd(std::int32_t visualCommandsCount);
    void AddRobotCommandToHistory(std::shared_ptr<RobotCommand> robotCommand);
    void DebugLogProcedures() const;
    void DebugLogHistoryCommands() const;

    TileHandlerW4* LastVisitedTile() const;
    TileHandlerW4* StartTile() const { return _startTile; }
    ProcedurePlannedCommand* ActivePlannedProcedure() const {
        return _activePlannedProcedure.get();
    }
    void SetActivePlannedProcedure(ProcedurePlannedCommand* procedure);
    ProcedurePlannedCommand& MainProcedure() const { return *_plannedProcedures.front(); }
    const std::vector<std::shared_ptr<ProcedurePlannedCommand>>& PlannedProcedures() const {
        return _plannedProcedures;
    }
    // The planned procedure of that name, or null.
    ProcedurePlannedCommand* FindPlannedProcedure(ProcedureNameEnum procedureName) const;
    bool IsStillDrawingObliqueLine() const { return _allStickerCount % 2 != 0; }
    std::int32_t AllStickerCount() const { return _allStickerCount; }
    RobotHandlerW4Play* Robot() const { return _robot; }
    const std::vector<TileHandlerW4*>& Tiles() const { return _tiles; }

private:
    ProcedurePlannedCommand& Target(ProcedurePlannedCommand* plannedProcedure) const;
    std::shared_ptr<ProcedurePlannedCommand> SharedOf(
        const ProcedurePlannedCommand* procedure) const;
    void RaiseIncorrect(ActionEnum action);
    TileHandlerW4* TileAboveRobot() const;
    void ClearAllProcedures();

    // Tiles and the robot are scene objects owned by the scene; the tree outlives this handler's
    // use of them (they are children of this handler's object).
    std::vector<TileHandlerW4*> _tiles;
    TileGrid _grid;
    TileHandlerW4* _startTile = nullptr;
    std::vector<TileHandlerW4*> _visitedTiles;
    RobotHandlerW4Play* _robot = nullptr;
    std::vector<std::shared_ptr<ProcedurePlannedCommand>> _plannedProcedures;
    std::shared_ptr<ProcedurePlannedCommand> _activePlannedProcedure;
    std::vector<std::shared_ptr<RobotCommand>> _robotCommandsHistory;
    std::int32_t _allStickerCount = 0;
};

}  // namespace zefo
