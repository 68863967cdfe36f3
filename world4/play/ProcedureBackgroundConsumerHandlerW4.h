#pragma once

#include "engine/core/FieldBinder.h"
#include "framework/GameObjectHandler.h"
#include "world4/task/ProgramTypes.h"

namespace zefo {

// The invisible catcher behind a sub-procedure panel being edited: a tap on it ends the editing
// (its template raises "Procedure-background-consumer-click" with it).
class ProcedureBackgroundConsumerHandlerW4 : public GameObjectHandler {
public:
    static constexpr float DEPTH = -1.0f;

    // Lies between the lifted panel (-2) and the scene (0).
    void Start() override;

    ProcedureNameEnum ProcedureName() const { return procedureName; }
    void SetProcedureName(ProcedureNameEnum name) { procedureName = name; }

private:
    ProcedureNameEnum procedureName = ProcedureNameEnum::Main;
};

}  // namespace zefo
