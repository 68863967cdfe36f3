/*
 * Caches the panel found on its own object, after the base class's check.
 */
#include "world4/play/ProcedureHandlerClickW4.h"

namespace zefo {

void ProcedureHandlerClickW4::CheckAndAddComponents() {
    EventButtonHandler::CheckAndAddComponents();
    _procedureHandler = gameObject()->GetComponent<ProcedureHandlerW4>();
}

}  // namespace zefo
