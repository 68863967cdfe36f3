#pragma once

#include <memory>
#include <vector>

#include "framework/ConfigDict.h"
#include "world4/task/CommandRecord.h"
#include "world4/task/ProcedureRecord.h"
#include "world4/task/ProgramTypes.h"

// Procedure records of a task file and the program's planned procedures, both ways.
namespace zefo::PlannedProcedureRecords {

// The program's procedures: the main program first, then the available sub-procedures.
using PlannedProcedureList = std::vector<std::shared_ptr<ProcedurePlannedCommand>>;

// Reads a task's "procedures" list (ProcedureRecord::ReadTaskProcedures, which throws before
// anything is added) and appends one planned procedure per available record, in list order; then
// fills each from its record, so a procedure may call one listed after it. Unavailable records
// are skipped.
void AddPlannedProcedures(PlannedProcedureList& plannedProcedures, const ConfigList& procedures);

// Appends the record's commands to the first planned procedure of its name, without undo
// markers; logs "Procedure with name {0} can't be find in procedures list" and adds nothing when
// there is none.
void InitializePlannedProcedure(const PlannedProcedureList& plannedProcedures,
                                const ProcedureRecord& procedure);

// The planned command of one command record. A call is the planned procedure of that name
// itself; when there is none it logs "Procedure with name ({0}) doesn't exist in planned
// procedures." and gives null. Widths and stamps come from the parameter icon. Throws
// GameException for RobotDrag (a record has no tile) and for a call without a procedure name or
// of Main.
std::shared_ptr<PlannedCommand> ToPlannedCommand(const CommandRecord& command,
                                                 const PlannedProcedureList& plannedProcedures);

// The record a planned command would have on a panel. Planned commands carry no pictures, so the
// icons are those of the action buttons (CommandIconReferences) and the parameter colour is the
// command's colour (white for widths, stamps and random colours). Throws GameException for a
// RobotDrag command and for anything that is not an action.
CommandRecord ToCommandRecord(const PlannedCommand& command);

// A procedure's commands as a panel would hold them: available, shown, editable, unlimited,
// equal moves, turns and calls of one procedure stacked in one container, and no spare empty
// container. The header and undo markers are left out; a call becomes a Procedure command.
ProcedureRecord ToProcedureRecord(const ProcedurePlannedCommand& procedure);

}  // namespace zefo::PlannedProcedureRecords
