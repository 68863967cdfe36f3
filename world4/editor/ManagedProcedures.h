#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/ConfigDict.h"
#include "world4/editor/EditorProcedures.h"
#include "world4/editor/ProcedureManagerW4Admin.h"

namespace zefo {

// The task's procedures built on the scene's procedure manager: the author edits them on the
// play panels, and saving lists what the panels hold. Without a living manager the calls are
// logged no-ops and nothing is saved.
class ManagedProcedures final : public EditorProcedures {
public:
    explicit ManagedProcedures(ProcedureManagerW4Admin& manager);

    void Initialize() override;
    void Initialize(const ConfigList& procedures) override;
    // The panels show empty places (every place of a limited panel, a spare one at the end of an
    // unlimited one). A panel without commands writes no places, an unlimited one none after
    // its last command, a limited one all of them: a task read and saved stays the same. A
    // procedure the task did not list is written only once the author changed it.
    ConfigList SaveStatus() override;

private:
    ConfigList Records() const;

    engine::ObjectRef<ProcedureManagerW4Admin> _manager;
    // The records of the procedures the loaded task did not list, as they were reset.
    ConfigList _unlisted;
};

}  // namespace zefo
