#pragma once

#include <vector>

#include "world4/play/ProcedureHandlerW4.h"

namespace zefo {

// Tells whether a call added to a procedure would make procedures call each other for ever.
// With at most three sub-procedures a cycle has at most three members, so the checks below
// find every one.
class ProcedureRecursionController final {
public:
    // The panels, the main program's first.
    explicit ProcedureRecursionController(std::vector<ProcedureHandlerW4*> procedures);

    // Whether a call of newAddedProc inside proc would close a cycle.
    bool IsExistsRecursionAfterAdd(const ProcedureHandlerW4* proc,
                                   const ProcedureHandlerW4* newAddedProc) const;

private:
    std::vector<ProcedureHandlerW4*> _procedures;
};

}  // namespace zefo
