/*
 * Looks for a cycle that a new call would close, by asking the panels which procedures they
 * contain.
 */
#include "world4/play/ProcedureRecursionController.h"

#include <utility>

namespace zefo {

ProcedureRecursionController::ProcedureRecursionController(
    std::vector<ProcedureHandlerW4*> procedures)
    : _procedures(std::move(procedures)) {}

bool ProcedureRecursionController::IsExistsRecursionAfterAdd(
    const ProcedureHandlerW4* proc, const ProcedureHandlerW4* newAddedProc) const {
    if (proc == nullptr || newAddedProc == nullptr) {
        return false;
    }
    // Catches a self-call and a cycle of two.
    if (proc == newAddedProc || newAddedProc->ContainsProcedure(*proc)) {
        return true;
    }
    // Index 0 is the main program's panel. With Proc1 about to call Proc2, third is Proc3, and the
    // cycle exists when Proc2 calls Proc3 and Proc3 calls Proc1.
    for (std::size_t i = 1; i < _procedures.size(); ++i) {
        const ProcedureHandlerW4* third = _procedures[i];
        if (third == nullptr || third == proc || third == newAddedProc ||
            third->ProcedureName() == ProcedureNameEnum::Main) {
            continue;
        }
        // The one other sub-procedure: a cycle through it.
        return newAddedProc->ContainsProcedure(*third) && third->ContainsProcedure(*proc);
    }
    return false;
}

}  // namespace zefo
