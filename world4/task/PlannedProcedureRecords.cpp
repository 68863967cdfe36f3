/*
 * Turns checked procedure records into planned procedures and turns planned commands back into
 * records. On the way in, AddPlannedProcedures first creates empty procedures and then fills them
 * through InitializePlannedProcedure and ToPlannedCommand, which resolve names against that same
 * list. A call is a shared pointer to the called procedure itself, so the list and the callers
 * share one object. On the way out, ToProcedureRecord walks a procedure, converts its commands
 * with ToCommandRecord and groups equal neighbours into containers.
 */
#include "world4/task/PlannedProcedureRecords.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/GameException.h"
#include "framework/StringFormat.h"
#include "world4/task/CommandIconReferences.h"

namespace zefo::PlannedProcedureRecords {

namespace {

// A linear search that skips null entries and returns the first match, so a second procedure of
// the same name further down the list is never found. The result shares ownership with the list;
// null means there is no such procedure.
std::shared_ptr<ProcedurePlannedCommand> FindPlannedProcedure(
    const PlannedProcedureList& plannedProcedures, ProcedureNameEnum name) {
    for (const auto& procedure : plannedProcedures) {
        if (procedure && procedure->ProcedureName() == name) {
            return procedure;
        }
    }
    return nullptr;
}

// Moves, turns and drags stack when the action is the same; calls when they call the same
// procedure; parameter commands and stickers never.
bool Stacks(const CommandRecord& last, const CommandRecord& next) {
    // The choice hangs on the next command, and the last one only has to match it. Forward after
    // Forward stacks, Forward after Jump does not, and a call of Proc2 after a call of Proc1 opens
    // a new container although both actions are Procedure.
    switch (next.actionType) {
        case ActionEnum::Forward:
        case ActionEnum::Jump:
        case ActionEnum::RotateLeft:
        case ActionEnum::RotateRight:
        case ActionEnum::RobotDrag:
            return last.actionType == next.actionType;
        case ActionEnum::Procedure:
            return last.actionType == ActionEnum::Procedure &&
                   last.procedureName == next.procedureName;
        default:
            return false;
    }
}

}  // namespace

void AddPlannedProcedures(PlannedProcedureList& plannedProcedures, const ConfigList& procedures) {
    // Reading comes before the first push_back, so a bad list leaves plannedProcedures untouched.
    // It also guarantees that the records have a name, which the dereference below relies on.
    const std::vector<ProcedureRecord> records = ProcedureRecord::ReadTaskProcedures(procedures);
    for (const ProcedureRecord& record : records) {
        if (record.isAvailable) {
            plannedProcedures.push_back(
                std::make_shared<ProcedurePlannedCommand>(*record.procedureName));
        }
    }
    // A second pass is needed because calls are resolved while filling. If Proc1 calls Proc2 and
    // is listed before it, a single pass would not find Proc2 yet, and the call would be logged
    // and dropped.
    for (const ProcedureRecord& record : records) {
        if (record.isAvailable) {
            InitializePlannedProcedure(plannedProcedures, record);
        }
    }
}

void InitializePlannedProcedure(const PlannedProcedureList& plannedProcedures,
                                const ProcedureRecord& procedure) {
    // A record without a name takes the same path as an unknown one: nothing is searched, and the
    // message shows an empty name.
    const std::shared_ptr<ProcedurePlannedCommand> planned =
        procedure.procedureName ? FindPlannedProcedure(plannedProcedures, *procedure.procedureName)
                                : nullptr;
    if (!planned) {
        engine::Log::Info(FormatMessage(
            "Procedure with name {0} can't be find in procedures list",
            {procedure.procedureName ? EnumName(*procedure.procedureName) : std::string_view()}));
        return;
    }
    for (const CommandRecord& command : procedure.Commands()) {
        // Null comes back for a call whose procedure is not in the list. That command is left out
        // and the ones after it are still added, so the order of the rest is kept.
        if (auto plannedCommand = ToPlannedCommand(command, plannedProcedures)) {
            planned->AddNext(std::move(plannedCommand));
        }
    }
}

std::shared_ptr<PlannedCommand> ToPlannedCommand(const CommandRecord& command,
                                                 const PlannedProcedureList& plannedProcedures) {
    switch (command.actionType) {
        case ActionEnum::SetPenWidth:
            return std::make_shared<ActionSetPenWidthPlannedCommand>(command.actionType,
                                                                     command.PenWidth());
        case ActionEnum::SetPenColor:
            return std::make_shared<ActionSetPenColorPlannedCommand>(
                command.actionType, command.iconParamColor, command.iconParamRandomColor);
        case ActionEnum::SetStamp:
            return std::make_shared<ActionSetStampPlannedCommand>(command.actionType,
                                                                  command.StampNumber());
        case ActionEnum::SetFill:
            return std::make_shared<ActionSetFillPlannedCommand>(
                command.actionType, command.iconParamColor, command.iconParamRandomColor);
        // These checks repeat what ReadTaskProcedures has already refused, because this function
        // can also be reached with records that did not pass through it.
        case ActionEnum::Procedure: {
            if (!command.procedureName) {
                throw GameException("a call of a procedure needs (procedure-name)");
            }
            if (*command.procedureName == ProcedureNameEnum::Main) {
                // The main program calls the sub-procedures, so this would be a cycle.
                throw GameException("a procedure can't call the main program (Main)");
            }
            auto called = FindPlannedProcedure(plannedProcedures, *command.procedureName);
            if (!called) {
                engine::Log::Info(
                    FormatMessage("Procedure with name ({0}) doesn't exist in planned procedures.",
                                  {EnumName(*command.procedureName)}));
            }
            // Hands out the listed object, not a copy: commands added to that procedure later are
            // seen by its callers too, which is what lets AddPlannedProcedures link procedures
            // that are still empty.
            return called;
        }
        case ActionEnum::RobotDrag:
            throw GameException(
                "a RobotDrag command record has no tile, so it can't become a planned command");
        // Actions that reach this point are carried by the action value alone; any icon parameter
        // in the record is ignored.
        default:
            return std::make_shared<ActionPlannedCommand>(command.actionType);
    }
}

CommandRecord ToCommandRecord(const PlannedCommand& command) {
    CommandRecord record;
    // Calls are tested first because a procedure is recorded by its name, not by its contents: its
    // own commands are not descended into here.
    if (const auto* procedure = dynamic_cast<const ProcedurePlannedCommand*>(&command)) {
        record.actionType = ActionEnum::Procedure;
        record.procedureName = procedure->ProcedureName();
        record.iconReference =
            CommandIconReferences::ActionIconReference(ActionEnum::Procedure, record.procedureName);
        return record;
    }
    const auto* action = dynamic_cast<const ActionPlannedCommand*>(&command);
    if (action == nullptr) {
        throw GameException(FormatMessage("command ({0}) has no record", {command.ToString()}));
    }
    record.actionType = action->Action();
    if (record.actionType == ActionEnum::RobotDrag) {
        throw GameException("a RobotDrag command has no record: a record can't hold its tile");
    }
    // The plain action icon is set for every action that gets this far; the chain below adds the
    // parameter fields for the commands that have one.
    record.iconReference =
        CommandIconReferences::ActionIconReference(record.actionType, std::nullopt);
    if (const auto* width = dynamic_cast<const ActionSetPenWidthPlannedCommand*>(action)) {
        record.iconParamReference = CommandIconReferences::PenWidthIconReference(width->Width());
    } else if (const auto* stamp = dynamic_cast<const ActionSetStampPlannedCommand*>(action)) {
        record.iconParamReference =
            CommandIconReferences::StampIconReference(stamp->SpriteRefNumber());
    } else if (const auto* pen = dynamic_cast<const ActionSetPenColorPlannedCommand*>(action)) {
        record.iconParamReference =
            CommandIconReferences::ColorIconReference(record.actionType, pen->RandomColor());
        // A random colour is stored as white plus the flag, so the command's own colour is not
        // kept. A random pen command holding red is recorded as white with iconParamRandomColor
        // true.
        record.iconParamColor = pen->RandomColor() ? engine::Color::White() : pen->Color();
        record.iconParamRandomColor = pen->RandomColor();
    } else if (const auto* fill = dynamic_cast<const ActionSetFillPlannedCommand*>(action)) {
        record.iconParamReference =
            CommandIconReferences::ColorIconReference(record.actionType, fill->RandomColor());
        record.iconParamColor = fill->RandomColor() ? engine::Color::White() : fill->Color();
        // Reached when the object is none of the parameter classes. A plain ActionPlannedCommand
        // whose action is SetPenWidth, for example, has no width to record and is refused, while
        // Forward passes through.
        record.iconParamRandomColor = fill->RandomColor();
    } else if (record.HasParameter()) {
        throw GameException(
            FormatMessage("command ({0}) lacks its parameter", {command.ToString()}));
    }
    return record;
}

ProcedureRecord ToProcedureRecord(const ProcedurePlannedCommand& procedure) {
    ProcedureRecord record;
    record.procedureName = procedure.ProcedureName();
    // Creates the list even when no command follows. A procedure with just its header therefore
    // gives an empty list rather than none, two states that ProcedureRecord keeps apart.
    record.containers.emplace();
    // Element 0 is the header.
    for (std::int32_t i = 1; i < procedure.CommandsCount(); ++i) {
        const std::shared_ptr<PlannedCommand> command = procedure.GetCommandOrNull(i);
        // Skipping a marker leaves the containers as they are, so two equal moves on either side
        // of it still stack together.
        if (Is<HistoryUndoPlannedCommand>(command)) {
            continue;
        }
        CommandRecord next = ToCommandRecord(*command);
        auto& containers = *record.containers;
        // Taking back() twice is valid because a container is created with its first command and
        // so is never empty here. Only the latest container is compared, which keeps the running
        // order: Forward, Forward, RotateLeft, Forward becomes three containers of 2, 1 and 1
        // commands, not two.
        if (!containers.empty() && Stacks(containers.back().back(), next)) {
            containers.back().push_back(std::move(next));
        } else {
            containers.push_back({std::move(next)});
        }
    }
    return record;
}

}  // namespace zefo::PlannedProcedureRecords
