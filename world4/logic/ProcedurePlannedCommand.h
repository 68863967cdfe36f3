#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "world4/logic/ActionEnum.h"
#include "world4/logic/PlannedCommand.h"
#include "world4/logic/ProcedureNameEnum.h"

namespace zefo {

// A procedure: the main program or a sub-procedure, an ordered list of planned commands whose
// element 0 is the header (an ActionPlannedCommand with action Procedure). A call of procedure P
// is P's own object placed in the caller's list.
//
// On the procedure being executed, a cursor steps through the list, enters called procedures and
// returns from them; a procedure reached through a call is walked by the caller's cursor and its
// own cursor is left alone.
//
// Ownership: the list owns its commands (shared, since a call is the callee itself). The cursor
// (the current procedure and the saved return points) shares ownership of the other procedures it
// is walking, so a call removed from a list while the cursor is inside it cannot dangle, but it
// never owns its own procedure: that reference is held as null, so a procedure is never kept
// alive by its own cursor. A cycle of calls in the lists themselves (a broken task file) is an
// ownership cycle; whoever owns the procedure set must Clear() them when done to break it.
class ProcedurePlannedCommand final : public PlannedCommand {
public:
    // Deepest nesting of calls the cursor follows; only a cycle of calls gets this deep.
    static constexpr std::int32_t MAX_CALL_DEPTH = 64;

    // An empty procedure with its header; without a name it is named after procedureName ("Main").
    explicit ProcedurePlannedCommand(ProcedureNameEnum procedureName,
                                     std::optional<std::string> name = std::nullopt);

    // Empties the list and puts the cursor at the start, then adds a fresh unnamed header.
    void Clear();
    // Keeps the list, puts the cursor at the start and recounts the stickers.
    void ResetAtStart();
    // Appends a command (a call when it is a procedure). Throws GameException for null.
    void AddNext(std::shared_ptr<PlannedCommand> command);
    // Appends an undo marker.
    void AddHistoryUndoPlanndCommand();
    // Removes the last command and moves the cursor index back by one. Throws GameException when
    // the list is empty.
    void RemoveLastCommand();
    // Removes the last visualCommandsCount player actions with their markers, then moves the cursor
    // back so that the next step re-reads the position after the last fully executed action of
    // the main program (leaving any call it was inside). Throws GameException, changing nothing,
    // when the list holds fewer actions than that.
    void RemoveCommandsAfterError(std::int32_t visualCommandsCount);

    // The number of actions (of any ActionPlannedCommand class) with this action in the own list.
    std::int32_t GetCountOfSelectedAction(ActionEnum actionEnum) const;
    // The command at index of the own list, or null outside the list.
    std::shared_ptr<PlannedCommand> GetCommandOrNull(std::int32_t index) const;
    // Looks ahead without moving: the command after the cursor in the current procedure, else the
    // one after the call of each saved return point from the top down; null when there is none.
    std::shared_ptr<PlannedCommand> IfExistsNextReturnCommand() const;
    // Moves the cursor one step, entering calls (each entry returns the callee's header) and
    // returning from procedures that end, and returns the command under it. A call itself is never
    // returned. When the program is exhausted returns null and leaves the cursor where it was, so
    // commands appended later are found. Throws GameException, leaving the cursor where it was,
    // when calls nest deeper than MAX_CALL_DEPTH.
    std::shared_ptr<PlannedCommand> GetAndSetNextOrNull();

    ProcedureNameEnum ProcedureName() const { return _procedureName; }
    const std::string& Name() const { return _name; }
    // The count of the own list, header and markers included.
    std::int32_t CommandsCount() const {
        return static_cast<std::int32_t>(_plannedCommands.size());
    }
    std::int32_t SavedStatesCount() const { return static_cast<std::int32_t>(_savedStates.size()); }
    std::int32_t StickersCount() const { return _stickersCount; }
    // The procedure whose list the cursor is in.
    const ProcedurePlannedCommand& ActualProcedure() const { return Resolve(_actualProcedure); }
    // The command under the cursor, or null (before the first step).
    std::shared_ptr<PlannedCommand> ActualCommand() const;
    // The index in ActualProcedure() of the command last returned; -1 before the first step.
    std::int32_t ActualCommandIndex() const { return _actualIndex; }
    // In the main program the cursor index; inside a call the index in the executed procedure of
    // the call being executed.
    std::int32_t ActualIndexInMainProcedure() const;
    // Inside a call, the immediate caller; none in the main program.
    std::optional<ProcedureNameEnum> ParentProcedureName() const;
    // Inside a call, the procedure called directly from the main program within which execution
    // is; none in the main program.
    std::optional<ProcedureNameEnum> FirstParentProcedureNameAfterMain() const;

    // "[ProcedurePlannedCommand]: " and the name.
    std::string ToString() const override;
    // Writes the name and then the text of each command, one per line.
    void DebugLog(std::ostream& log = std::clog) const;

private:
    // A return point: the call at index of procedureCommand (null: this procedure).
    struct StateStruct {
        std::shared_ptr<ProcedurePlannedCommand> procedureCommand;
        std::int32_t index = -1;
    };

    const ProcedurePlannedCommand& Resolve(
        const std::shared_ptr<ProcedurePlannedCommand>& procedure) const {
        return procedure ? *procedure : *this;
    }
    // The form a procedure reference is stored in by the cursor: null for this procedure.
    std::shared_ptr<ProcedurePlannedCommand> CursorReference(
        std::shared_ptr<ProcedurePlannedCommand> procedure) const;
    void AddHeader(std::optional<std::string> name);
    // Removes the last command, keeping the sticker count; the list is not empty.
    void PopLastCommand();

    std::vector<std::shared_ptr<PlannedCommand>> _plannedCommands;
    std::shared_ptr<ProcedurePlannedCommand> _actualProcedure;  // null: this procedure
    std::int32_t _actualIndex = -1;
    std::vector<StateStruct> _savedStates;  // bottom first
    ProcedureNameEnum _procedureName;
    std::int32_t _stickersCount = 0;
    std::string _name;
};

}  // namespace zefo
