#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/ConfigDict.h"
#include "world4/task/CommandRecord.h"
#include "world4/task/ProgramTypes.h"

namespace zefo {

// One sub-procedure of a task ("game-config" "procedures"), and the form in which the play scene
// keeps edited procedures across a reload. Read as a program panel reads it and written as a
// panel saves it.
struct ProcedureRecord {
    static constexpr std::int32_t UNLIMITED_CONTAINERS = -1;
    static constexpr std::int32_t MAX_SHOWN_CONTAINERS = 13;
    // What one panel can be made to build: each container is a scene object.
    static constexpr std::int32_t MAX_CONTAINERS = 100;
    static constexpr std::size_t MAX_COMMANDS_IN_CONTAINER = 100;

    // One container of the panel: equal consecutive commands stack in one.
    using Container = std::vector<CommandRecord>;

    // None when absent or empty: the panel keeps its preset name.
    std::optional<ProcedureNameEnum> procedureName;
    bool isAvailable = true;
    bool isShown = true;
    bool isEditable = true;
    // -1: unlimited.
    std::int32_t containersCount = UNLIMITED_CONTAINERS;
    // Not written back: the next reading takes the default again.
    std::int32_t maxShownContainers = MAX_SHOWN_CONTAINERS;
    // None: the panel starts empty and unlimited, whatever containersCount says.
    std::optional<std::vector<Container>> containers;

    // Every key optional. A "containers-count" outside -1 to MAX_CONTAINERS, a
    // "max-shown-containers" outside 1 to MAX_CONTAINERS, more than MAX_CONTAINERS containers or
    // more than MAX_COMMANDS_IN_CONTAINER commands in one throw GameException. Empty containers
    // before the last occupied one are left out (see WithoutGaps).
    static ProcedureRecord Read(const ConfigDict& record);
    // The record with the empty containers before its last occupied one left out: a panel puts
    // a new command into its first empty container while the program appends it, so a gap
    // would show the commands in another order than they run. Empty places after the last
    // command stay.
    static ConfigDict WithoutGaps(const ConfigDict& record);
    // "is-available", "is-shown", "is-editable", "procedure-name" (when set),
    // "containers-count", "containers" (when set), in this order.
    ConfigDict Write() const;

    // The commands of every container, in order.
    std::vector<CommandRecord> Commands() const;

    // A task's "procedures" list read as the program needs it, so that a bad list fails while
    // the task loads rather than when a procedure runs. Beyond Read, each record must give
    // "procedure-name" (a sub-procedure, Proc1 to Proc3) and "is-available"; and it throws
    // GameException for a RobotDrag command (it has no tile), a call without "procedure-name"
    // or of Main, two available records of one procedure, a call in an available procedure of
    // one the task does not offer (not listed, or not available), and available procedures that
    // call each other in a cycle (the program would search for ever).
    static std::vector<ProcedureRecord> ReadTaskProcedures(const ConfigList& procedures);

    bool operator==(const ProcedureRecord&) const = default;
};

}  // namespace zefo
