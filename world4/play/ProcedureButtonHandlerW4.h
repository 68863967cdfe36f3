#pragma once

#include "world4/play/ActionButtonHandlerW4.h"

namespace zefo {

// A call button: adds a call of its procedure (the event command is the procedure's name).
// Template field "procedureName" (Proc1 to Proc3) and the button's.
class ProcedureButtonHandlerW4 : public ActionButtonHandlerW4 {
public:
    void OnActionButtonClick(const std::optional<std::string>& interactableCommand) override;
    ProcedureNameEnum ProcedureName() const { return _procedureName; }

    void Bind(engine::FieldBinder& binder) override;

private:
    ProcedureNameEnum _procedureName = ProcedureNameEnum::Proc1;
};

}  // namespace zefo
