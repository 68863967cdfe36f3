#pragma once

#include <optional>

#include "world4/logic/ActionEnum.h"
#include "world4/logic/ProcedureNameEnum.h"

namespace zefo {

// Which command is being executed, passed by value with the execution-progress events so the
// program panel can highlight it.
struct SetSelectStruct {
    // The procedure below the main program the command is reached through (or the immediate caller
    // for an incorrect command); none in the main program itself.
    std::optional<ProcedureNameEnum> parentFirstProcedure;
    // The procedure whose command is executed.
    ProcedureNameEnum actualProcedure;
    // The action of that command.
    ActionEnum actualAction;

    SetSelectStruct(std::optional<ProcedureNameEnum> parentFirstProcedure_,
                    ProcedureNameEnum actualProcedure_, ActionEnum actualAction_)
        : parentFirstProcedure(parentFirstProcedure_),
          actualProcedure(actualProcedure_),
          actualAction(actualAction_) {}

    bool operator==(const SetSelectStruct&) const = default;
};

}  // namespace zefo
