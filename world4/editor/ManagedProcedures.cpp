/*
 * Puts the procedure manager's panels behind the procedures interface and cleans up what they give
 * back. Loading hands the task's list to the manager, then takes a snapshot of the panels the list
 * did not name; saving reads the panels again and drops records still equal to that snapshot. Both
 * go through Records(), so the two sides of the comparison are trimmed in the same way.
 */
#include "world4/editor/ManagedProcedures.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "world4/task/ProcedureRecord.h"

namespace zefo {

ManagedProcedures::ManagedProcedures(ProcedureManagerW4Admin& manager) : _manager(&manager) {}

void ManagedProcedures::Initialize() {
    // With no snapshot, a new level saves a record for each panel the manager reports, touched or
    // not.
    _unlisted.clear();
    if (ProcedureManagerW4Admin* manager = _manager.Get()) {
        manager->Initialize();
    } else {
        engine::Log::Warning("Procedures: the procedure manager is gone");
    }
}

void ManagedProcedures::Initialize(const ConfigList& procedures) {
    _unlisted.clear();
    if (ProcedureManagerW4Admin* manager = _manager.Get()) {
        manager->Initialize(procedures);
        for (const ConfigDict& record : Records()) {
            const bool listed =
                std::any_of(procedures.begin(), procedures.end(), [&](const ConfigDict& given) {
                    // Matched by name alone: a listed procedure is saved even when its contents
                    // equal a reset panel's.
                    return given.value("procedure-name", "") == record.value("procedure-name", "");
                });
            if (!listed) {
                _unlisted.push_back(record);
            }
        }
    } else {
        engine::Log::Warning("Procedures: the procedure manager is gone");
    }
}

ConfigList ManagedProcedures::SaveStatus() {
    if (_manager.Get() == nullptr) {
        engine::Log::Warning("Procedures: the procedure manager is gone");
        return {};
    }
    ConfigList records;
    for (ConfigDict& record : Records()) {
        // The whole record is compared, so any changed option or command gets it written, and
        // undoing that change leaves it out again.
        if (std::find(_unlisted.begin(), _unlisted.end(), record) == _unlisted.end()) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

ConfigList ManagedProcedures::Records() const {
    ConfigList records;
    const ProcedureManagerW4Admin* manager = _manager.Get();
    if (manager == nullptr) {
        return records;
    }
    for (const ConfigDict& saved : manager->SaveStatus()) {
        ProcedureRecord record = ProcedureRecord::Read(saved);
        if (record.containers) {
            std::vector<ProcedureRecord::Container>& places = *record.containers;
            // Also true for an empty list, so back() below is reached only with at least one
            // command present.
            const bool noCommands = std::all_of(places.begin(), places.end(),
                                                [](const auto& place) { return place.empty(); });
            if (noCommands) {
                places.clear();
            } else if (record.containersCount == ProcedureRecord::UNLIMITED_CONTAINERS) {
                // Stops at the last command and keeps gaps before it: [A, empty, B, empty] becomes
                // [A, empty, B].
                while (places.back().empty()) {
                    places.pop_back();
                }
            }
        }
        records.push_back(record.Write());
    }
    return records;
}

}  // namespace zefo
