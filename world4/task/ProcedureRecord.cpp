/*
 * Reads, normalises and writes procedure records, and checks a task's whole list of them before it
 * is used. Read handles one record leniently, filling in defaults and closing gaps between
 * containers; WithoutGaps does the same closing on the raw configuration value. ReadTaskProcedures
 * is the strict entry: it demands the name and availability, runs Read, checks the commands, and
 * then looks at the records together for unreachable calls and cycles. The later checks
 * dereference names that the earlier ones have proved present, so their order matters.
 */
#include "world4/task/ProcedureRecord.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "framework/GameException.h"
#include "framework/StringFormat.h"
#include "world4/task/TaskFileEnums.h"

namespace zefo {

namespace tfv = TaskFileValues;

namespace {

using TaskFileValues::CheckCount;
// Sizes the tables that are indexed by the numeric value of a ProcedureNameEnum. This requires the
// enumeration's values to run from 0 without gaps, one per name; a value outside that range would
// index past the arrays.
constexpr std::size_t PROCEDURE_COUNT = EnumNames<ProcedureNameEnum>::NAMES.size();

std::string Quoted(ProcedureNameEnum name) {
    return "\"" + std::string(EnumName(name)) + "\"";
}

// Serves both a procedure's own record and a call command, since both hold the name under
// "procedure-name". Main is a valid member of the enumeration and so has to be refused separately.
ProcedureNameEnum ReadSubProcedureName(const ConfigDict& record) {
    const auto name = tfv::ReadEnum<ProcedureNameEnum>(record, "procedure-name");
    if (name == ProcedureNameEnum::Main) {
        throw GameException(
            FormatMessage("value under key (procedure-name) must name a sub-procedure, found ({0})",
                          {Quoted(name)}));
    }
    return name;
}

// Checks the commands of one procedure; Read has checked the kinds already.
void CheckTaskCommands(const ConfigDict& record, ProcedureNameEnum procedure) {
    // A record without "containers" is treated as having no commands. value_or returns the list by
    // value, so the loop keeps it alive while it runs.
    for (const ConfigDict& container :
         tfv::ReadOptionalList(record, "containers").value_or(ConfigList{})) {
        for (const ConfigDict& command : container) {
            const auto action = tfv::ReadEnum<ActionEnum>(command, "action-type");
            if (action == ActionEnum::RobotDrag) {
                throw GameException(FormatMessage(
                    "value under key (action-type) can't be used in procedure ({0}), found "
                    "(\"RobotDrag\"): a procedure's commands have no tile to drag the robot to",
                    {EnumName(procedure)}));
            }
            // The returned name is not needed here. The call is made for its exceptions, so that
            // later steps may dereference a call's procedureName without testing it.
            if (action == ActionEnum::Procedure) {
                ReadSubProcedureName(command);
            }
        }
    }
}

// The index just past the last list of lists that is not empty (0 when all are).
template <class Lists>
std::size_t EndOfOccupied(const Lists& lists) {
    // Works on parsed containers and on raw configuration lists alike, as it needs just size,
    // indexing and empty. For lists holding 0, 2, 0, 1 and 0 commands the result is 4: the last
    // occupied index is 3.
    std::size_t end = 0;
    for (std::size_t k = 0; k < lists.size(); ++k) {
        if (!lists[k].empty()) {
            end = k + 1;
        }
    }
    return end;
}

// Every call in an available procedure must reach an available one: the program has no other.
void CheckCallsReachAvailable(const std::vector<ProcedureRecord>& procedures) {
    // Availability is collected in full before any call is examined, so a procedure may call one
    // listed after it.
    std::array<bool, PROCEDURE_COUNT> available{};
    for (const ProcedureRecord& procedure : procedures) {
        if (procedure.isAvailable) {
            available[static_cast<std::size_t>(*procedure.procedureName)] = true;
        }
    }
    for (const ProcedureRecord& procedure : procedures) {
        if (!procedure.isAvailable) {
            continue;
        }
        // Unavailable procedures were skipped above, so a call inside one of them may name a
        // procedure that the task does not offer.
        for (const CommandRecord& command : procedure.Commands()) {
            if (command.actionType == ActionEnum::Procedure &&
                !available[static_cast<std::size_t>(*command.procedureName)]) {
                throw GameException(FormatMessage(
                    "procedure ({0}) calls ({1}), which the task does not offer: no available "
                    "procedure has that name",
                    {EnumName(*procedure.procedureName), EnumName(*command.procedureName)}));
            }
        }
    }
}

// Depth-first search of the calls between available procedures; throws at the first cycle.
class CycleFinder {
public:
    // Builds the call graph with available procedures as nodes. Availability is gathered in its
    // own loop first because the second loop filters callees by it, whatever their place in the
    // list. Repeated calls add repeated edges, which cost little: the callee is already Done on
    // the second visit.
    explicit CycleFinder(const std::vector<ProcedureRecord>& procedures) {
        for (const ProcedureRecord& procedure : procedures) {
            if (procedure.isAvailable) {
                _available[Index(*procedure.procedureName)] = true;
            }
        }
        for (const ProcedureRecord& procedure : procedures) {
            if (!procedure.isAvailable) {
                continue;
            }
            auto& calls = _calls[Index(*procedure.procedureName)];
            for (const CommandRecord& command : procedure.Commands()) {
                if (command.actionType == ActionEnum::Procedure &&
                    _available[Index(*command.procedureName)]) {
                    calls.push_back(*command.procedureName);
                }
            }
        }
    }

    // Starts from every available procedure, since a cycle may not be reachable from the first
    // one. The marks persist between starts, so a procedure cleared once is not searched again.
    void Check(const std::vector<ProcedureRecord>& procedures) {
        for (const ProcedureRecord& procedure : procedures) {
            if (procedure.isAvailable) {
                Visit(*procedure.procedureName);
            }
        }
    }

private:
    // None has not been reached yet, OnPath is being searched and lies on the current chain of
    // calls, and Done has been searched completely without finding a cycle.
    enum class Mark { None, OnPath, Done };

    static std::size_t Index(ProcedureNameEnum name) { return static_cast<std::size_t>(name); }

    // Reaching a procedure that is still OnPath means the chain has returned to it. With Proc1
    // calling Proc2 and Proc2 calling Proc1, the third visit finds Proc1 OnPath and throws. Two
    // callers sharing one callee is no cycle, because the callee is Done by the second visit.
    // Recursion is bounded by the number of procedure names.
    void Visit(ProcedureNameEnum name) {
        Mark& mark = _marks[Index(name)];
        if (mark == Mark::Done) {
            return;
        }
        if (mark == Mark::OnPath) {
            ThrowCycle(name);
        }
        mark = Mark::OnPath;
        _path.push_back(name);
        for (const ProcedureNameEnum callee : _calls[Index(name)]) {
            Visit(callee);
        }
        _path.pop_back();
        mark = Mark::Done;
    }

    // Leaves out the part of the path that leads up to the cycle. With the path Proc1, Proc2,
    // Proc3 and a return to Proc2, the text is "Proc2 -> Proc3 -> Proc2"; a procedure calling
    // itself gives "Proc1 -> Proc1".
    [[noreturn]] void ThrowCycle(ProcedureNameEnum again) const {
        std::string text;
        bool inCycle = false;
        for (const ProcedureNameEnum name : _path) {
            inCycle = inCycle || name == again;
            if (inCycle) {
                text += std::string(EnumName(name)) + " -> ";
            }
        }
        text += EnumName(again);
        throw GameException(FormatMessage(
            "procedures call each other in a cycle ({0}); the program would never end", {text}));
    }

    std::array<bool, PROCEDURE_COUNT> _available{};
    std::array<std::vector<ProcedureNameEnum>, PROCEDURE_COUNT> _calls;
    std::array<Mark, PROCEDURE_COUNT> _marks{};
    // Holds the procedures marked OnPath, in call order. Visit pushes and pops in step with the
    // mark, and ThrowCycle depends on that to find the repeated name.
    std::vector<ProcedureNameEnum> _path;
};

}  // namespace

ProcedureRecord ProcedureRecord::Read(const ConfigDict& record) {
    ProcedureRecord procedure;
    // An absent or empty name leaves procedureName unset, while any other text must name a member.
    // Main is accepted here; ReadTaskProcedures is what refuses it.
    if (const auto name = tfv::ReadOptionalText(record, "procedure-name"); name && !name->empty()) {
        procedure.procedureName =
            tfv::ToEnum<ProcedureNameEnum>("procedure-name", *tfv::Find(record, "procedure-name"));
    }
    procedure.isAvailable = tfv::ReadBool(record, "is-available", true);
    procedure.isShown = tfv::ReadBool(record, "is-shown", true);
    procedure.isEditable = tfv::ReadBool(record, "is-editable", true);
    procedure.containersCount = tfv::ReadIntInRange(
        record, "containers-count", {UNLIMITED_CONTAINERS, MAX_CONTAINERS}, UNLIMITED_CONTAINERS);
    procedure.maxShownContainers = tfv::ReadIntInRange(record, "max-shown-containers",
                                                       {1, MAX_CONTAINERS}, MAX_SHOWN_CONTAINERS);
    // An absent key leaves containers unset, whereas an empty list sets it to an empty vector. The
    // limit is applied to the list as given, so empty containers that are removed below still
    // count towards it.
    if (const auto containers = tfv::ReadOptionalList(record, "containers")) {
        CheckCount("containers", "containers", containers->size(),
                   static_cast<std::size_t>(MAX_CONTAINERS));
        procedure.containers.emplace();
        procedure.containers->reserve(containers->size());
        for (const ConfigDict& container : *containers) {
            if (!container.is_array()) {
                tfv::ThrowWrongKind("containers", "list of command lists", container);
            }
            CheckCount("containers", "commands in one container", container.size(),
                       MAX_COMMANDS_IN_CONTAINER);
            Container& commands = procedure.containers->emplace_back();
            commands.reserve(container.size());
            for (const ConfigDict& command : container) {
                commands.push_back(CommandRecord::Read(command));
            }
        }
        std::vector<Container>& read = *procedure.containers;
        // Removal stops at the last occupied container, so the empty places behind it survive.
        // Containers holding 0, 2, 0, 1 and 0 commands become 2, 1 and 0. remove_if keeps the
        // order of what remains, which is the order the commands run in.
        const auto end = read.begin() + static_cast<std::ptrdiff_t>(EndOfOccupied(read));
        read.erase(std::remove_if(read.begin(), end,
                                  [](const Container& container) { return container.empty(); }),
                   end);
    }
    return procedure;
}

ConfigDict ProcedureRecord::WithoutGaps(const ConfigDict& record) {
    // Works on a copy, so the caller's record is unchanged. When "containers" is missing or is not
    // a list, the copy is returned as it is.
    ConfigDict closed = record;
    const auto found = closed.find("containers");
    if (found == closed.end() || !found->is_array()) {
        return closed;
    }
    const std::size_t end = EndOfOccupied(*found);
    ConfigDict lists = ConfigDict::array();
    for (std::size_t k = 0; k < found->size(); ++k) {
        const ConfigDict& list = (*found)[k];
        // Entries that are not lists are kept in place rather than dropped; Read is the one that
        // reports them as the wrong kind.
        if (k >= end || !list.is_array() || !list.empty()) {
            lists.push_back(list);
        }
    }
    *found = std::move(lists);
    return closed;
}

ConfigDict ProcedureRecord::Write() const {
    ConfigDict record = ConfigDict::object();
    record["is-available"] = isAvailable;
    record["is-shown"] = isShown;
    record["is-editable"] = isEditable;
    if (procedureName) {
        record["procedure-name"] = tfv::WriteEnum(*procedureName);
    }
    record["containers-count"] = containersCount;
    // An empty vector is still written, as an empty list, so that reading it back gives a present
    // but empty value and not an unset one.
    if (containers) {
        ConfigDict list = ConfigDict::array();
        for (const Container& container : *containers) {
            ConfigDict commands = ConfigDict::array();
            for (const CommandRecord& command : container) {
                commands.push_back(command.Write());
            }
            list.push_back(std::move(commands));
        }
        record["containers"] = std::move(list);
    }
    return record;
}

// Flattens the containers into copies, so stacking has no effect on the running order: containers
// of Forward, Forward and then a call of Proc1 give three commands. Unset and empty containers
// both give an empty result.
std::vector<CommandRecord> ProcedureRecord::Commands() const {
    std::vector<CommandRecord> commands;
    if (containers) {
        for (const Container& container : *containers) {
            commands.insert(commands.end(), container.begin(), container.end());
        }
    }
    return commands;
}

std::vector<ProcedureRecord> ProcedureRecord::ReadTaskProcedures(const ConfigList& procedures) {
    std::vector<ProcedureRecord> records;
    records.reserve(procedures.size());
    std::array<bool, PROCEDURE_COUNT> seen{};
    for (const ConfigDict& dict : procedures) {
        const ProcedureNameEnum name = ReadSubProcedureName(dict);
        // Read without a default, unlike in Read, so a task record that omits the key fails here
        // instead of silently counting as available.
        const bool available = tfv::ReadBool(dict, "is-available");
        records.push_back(Read(dict));
        CheckTaskCommands(dict, name);
        // The checks above apply to unavailable records too. The duplicate test does not, so one
        // name may appear in several records as long as at most one of them is available.
        if (!available) {
            continue;
        }
        bool& alreadySeen = seen[static_cast<std::size_t>(name)];
        if (alreadySeen) {
            throw GameException(FormatMessage(
                "value under key (procedure-name) is given to two available procedures, found "
                "({0})",
                {Quoted(name)}));
        }
        alreadySeen = true;
    }
    // These checks need the complete list, as calls may point forwards. Unreachable calls are
    // reported first, so the cycle search that follows works on a graph in which every call of an
    // available procedure has its target.
    CheckCallsReachAvailable(records);
    CycleFinder(records).Check(records);
    return records;
}

}  // namespace zefo
