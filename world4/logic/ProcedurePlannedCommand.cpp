/*
 * Stores a procedure as a flat list of planned commands and walks it with a cursor made of the
 * current procedure, an index into its list and a stack of return points. AddNext and
 * PopLastCommand add and remove single commands and keep the sticker count in step with the list.
 * GetAndSetNextOrNull drives execution: it pushes a return point at a call and pops it when the
 * callee ends. The queries about callers read that same stack, bottom entry first made.
 */
#include "world4/logic/ProcedurePlannedCommand.h"

#include <utility>

#include "framework/GameException.h"
#include "framework/StringFormat.h"
#include "world4/logic/ActionPlannedCommand.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/HistoryUndoPlannedCommand.h"

namespace zefo {

namespace {

// The cast gives null for a call, so stickers inside a called procedure do not count for the
// caller.
bool IsSticker(const PlannedCommand* command) {
    const auto* action = dynamic_cast<const ActionPlannedCommand*>(command);
    return action != nullptr && action->Action() == ActionEnum::Sticker;
}

}  // namespace

ProcedurePlannedCommand::ProcedurePlannedCommand(ProcedureNameEnum procedureName,
                                                 std::optional<std::string> name)
    : _procedureName(procedureName),
      _name(name ? std::move(*name) : std::string(EnumName(procedureName))) {
    AddHeader(_name);
}

void ProcedurePlannedCommand::Clear() {
    // Also releases this list's share of the procedures it calls, which breaks ownership cycles
    // between procedures.
    _plannedCommands.clear();
    _savedStates.clear();
    _actualIndex = -1;
    _stickersCount = 0;
    _actualProcedure = nullptr;
    AddHeader(std::nullopt);
}

void ProcedurePlannedCommand::ResetAtStart() {
    _actualIndex = -1;
    _stickersCount = GetCountOfSelectedAction(ActionEnum::Sticker);
    _actualProcedure = nullptr;
    _savedStates.clear();
}

void ProcedurePlannedCommand::AddNext(std::shared_ptr<PlannedCommand> command) {
    if (!command) {
        throw GameException(
            FormatMessage("a null command cannot be added to procedure ({0})", {_name}));
    }
    if (IsSticker(command.get())) {
        ++_stickersCount;
    }
    _plannedCommands.push_back(std::move(command));
}

void ProcedurePlannedCommand::AddHistoryUndoPlanndCommand() {
    AddNext(std::make_shared<HistoryUndoPlannedCommand>());
}

void ProcedurePlannedCommand::RemoveLastCommand() {
    if (_plannedCommands.empty()) {
        throw GameException(
            FormatMessage("no command to remove in the empty procedure ({0})", {_name}));
    }
    PopLastCommand();
    // With the cursor on the last of five commands (index 4), it ends on the new last one, index
    // 3.
    --_actualIndex;
}

void ProcedurePlannedCommand::RemoveCommandsAfterError(std::int32_t visualCommandsCount) {
    // An action takes two entries, itself and its marker, and the header must stay. With 5
    // commands, 2 actions pass (4 > 4 is false) and 3 throw (6 > 4). The 64-bit product cannot
    // overflow.
    if (visualCommandsCount > 0 &&
        static_cast<std::int64_t>(visualCommandsCount) * 2 > CommandsCount() - 1) {
        throw GameException(FormatMessage(
            "cannot remove {0} actions from procedure ({1}) holding {2} commands",
            {std::to_string(visualCommandsCount), _name, std::to_string(CommandsCount())}));
    }
    for (std::int32_t i = 0; i < visualCommandsCount; ++i) {
        PopLastCommand();
        PopLastCommand();
    }
    // An action that failed at index 3 leaves the cursor at 2, so the next step reads index 3
    // again. This happens for a count of zero too.
    --_actualIndex;
    if (!_savedStates.empty()) {
        // Inside a call the index belongs to the callee, so the decrement above is overwritten.
        // The bottom return point is the outermost call: if that sits at index 3, the cursor goes
        // to 2.
        const StateStruct bottom = _savedStates.front();
        _actualProcedure = bottom.procedureCommand;
        _actualIndex = bottom.index - 1;
        _savedStates.clear();
    }
}

std::int32_t ProcedurePlannedCommand::GetCountOfSelectedAction(ActionEnum actionEnum) const {
    std::int32_t count = 0;
    for (const auto& command : _plannedCommands) {
        const auto* action = dynamic_cast<const ActionPlannedCommand*>(command.get());
        if (action != nullptr && action->Action() == actionEnum) {
            ++count;
        }
    }
    return count;
}

std::shared_ptr<PlannedCommand> ProcedurePlannedCommand::GetCommandOrNull(
    std::int32_t index) const {
    if (index < 0 || index >= CommandsCount()) {
        return nullptr;
    }
    return _plannedCommands[static_cast<std::size_t>(index)];
}

std::shared_ptr<PlannedCommand> ProcedurePlannedCommand::IfExistsNextReturnCommand() const {
    // Calls are not entered here, so the result may be a call itself.
    if (auto next = ActualProcedure().GetCommandOrNull(_actualIndex + 1)) {
        return next;
    }
    for (auto state = _savedStates.rbegin(); state != _savedStates.rend(); ++state) {
        if (auto next = Resolve(state->procedureCommand).GetCommandOrNull(state->index + 1)) {
            return next;
        }
    }
    return nullptr;
}

std::shared_ptr<PlannedCommand> ProcedurePlannedCommand::GetAndSetNextOrNull() {
    // Stepping past the end would otherwise move the index beyond the list, and a command the
    // player adds afterwards would be skipped; so an exhausted step (and a refused one) leaves the
    // cursor as it was.
    const auto startProcedure = _actualProcedure;
    const auto startIndex = _actualIndex;
    const auto startStates = _savedStates;
    // The loop may pop or push several return points before it gives up, so the three cursor parts
    // are put back together.
    const auto restore = [&] {
        _actualProcedure = startProcedure;
        _actualIndex = startIndex;
        _savedStates = startStates;
    };

    for (;;) {
        ++_actualIndex;
        // The callee has ended, so resume after its call: a call at index 3 continues at 4.
        if (_actualIndex >= ActualProcedure().CommandsCount() && !_savedStates.empty()) {
            const StateStruct top = _savedStates.back();
            _savedStates.pop_back();
            _actualProcedure = top.procedureCommand;
            _actualIndex = top.index + 1;
        }
        auto command = ActualProcedure().GetCommandOrNull(_actualIndex);
        if (!command) {
            // The call was the caller's last entry, so that level has ended too; the next pass
            // pops the next return point.
            if (!_savedStates.empty()) {
                continue;
            }
            restore();
            return nullptr;
        }
        if (auto called = As<ProcedurePlannedCommand>(command)) {
            // Checked before the push, so the stack never exceeds the limit.
            if (SavedStatesCount() >= MAX_CALL_DEPTH) {
                restore();
                throw GameException(FormatMessage(
                    "procedure calls nest deeper than {0} levels at the call of ({1}) in ({2}); "
                    "the procedures call each other in a cycle",
                    {std::to_string(MAX_CALL_DEPTH), called->Name(), ActualProcedure().Name()}));
            }
            // The index saved is that of the call; the return adds one. Starting at -1 lets the
            // loop's increment land on the callee's header at 0.
            _savedStates.push_back({_actualProcedure, _actualIndex});
            _actualProcedure = CursorReference(std::move(called));
            _actualIndex = -1;
            continue;
        }
        return command;
    }
}

std::shared_ptr<PlannedCommand> ProcedurePlannedCommand::ActualCommand() const {
    return ActualProcedure().GetCommandOrNull(_actualIndex);
}

std::int32_t ProcedurePlannedCommand::ActualIndexInMainProcedure() const {
    if (ActualProcedure().ProcedureName() == ProcedureNameEnum::Main || _savedStates.empty()) {
        return _actualIndex;
    }
    return _savedStates.front().index;
}

std::optional<ProcedureNameEnum> ProcedurePlannedCommand::ParentProcedureName() const {
    if (ActualProcedure().ProcedureName() == ProcedureNameEnum::Main || _savedStates.empty()) {
        return std::nullopt;
    }
    // The top entry is the latest call: if Main calls Proc1 and that calls Proc2, the answer
    // inside Proc2 is Proc1.
    return Resolve(_savedStates.back().procedureCommand).ProcedureName();
}

std::optional<ProcedureNameEnum> ProcedurePlannedCommand::FirstParentProcedureNameAfterMain()
    const {
    if (ActualProcedure().ProcedureName() == ProcedureNameEnum::Main) {
        return std::nullopt;
    }
    // Searched from the bottom, so a stack of Main, Proc1, Proc3 gives Proc1. With only Main on
    // it, the current procedure is the one Main called.
    for (const auto& state : _savedStates) {
        const ProcedureNameEnum name = Resolve(state.procedureCommand).ProcedureName();
        if (name != ProcedureNameEnum::Main) {
            return name;
        }
    }
    return ActualProcedure().ProcedureName();
}

std::string ProcedurePlannedCommand::ToString() const {
    return FormatMessage("[ProcedurePlannedCommand]: {0}", {_name});
}

void ProcedurePlannedCommand::DebugLog(std::ostream& log) const {
    log << "********************* PROCEDURE: " << _name << '\n';
    for (const auto& command : _plannedCommands) {
        log << command->ToString() << '\n';
    }
}

std::shared_ptr<ProcedurePlannedCommand> ProcedurePlannedCommand::CursorReference(
    std::shared_ptr<ProcedurePlannedCommand> procedure) const {
    // Storing a shared pointer to itself would keep the procedure alive forever; Resolve turns the
    // null back into this procedure.
    if (procedure.get() == this) {
        return nullptr;
    }
    return procedure;
}

void ProcedurePlannedCommand::AddHeader(std::optional<std::string> name) {
    AddNext(std::make_shared<ActionPlannedCommand>(ActionEnum::Procedure, std::move(name)));
}

void ProcedurePlannedCommand::PopLastCommand() {
    // Checked before the pop, which may destroy the command. Callers make sure the list is not
    // empty, since back() needs an element.
    if (IsSticker(_plannedCommands.back().get())) {
        --_stickersCount;
    }
    _plannedCommands.pop_back();
}

}  // namespace zefo
