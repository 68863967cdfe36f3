#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/EventButtonHandler.h"
#include "world4/play/ProcedureHandlerW4.h"

namespace zefo {

// The tap target of a panel: a plain event button that knows its panel.
class ProcedureHandlerClickW4 : public EventButtonHandler {
public:
    // Finds the panel on the same object.
    void CheckAndAddComponents() override;
    ProcedureHandlerW4* GetProcedureHandler() const { return _procedureHandler.Get(); }

private:
    engine::ObjectRef<ProcedureHandlerW4> _procedureHandler;
};

}  // namespace zefo
