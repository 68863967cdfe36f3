/*
 * Turns a tap into an event carrying the procedure's name, and reads that name from the template.
 */
#include "world4/play/ProcedureButtonHandlerW4.h"

namespace zefo {

void ProcedureButtonHandlerW4::OnActionButtonClick(const std::optional<std::string>&) {
    Raise(ADD_NEW_ACTION, std::string(EnumName(_procedureName)));
}

void ProcedureButtonHandlerW4::Bind(engine::FieldBinder& binder) {
    ActionButtonHandlerW4::Bind(binder);
    // Filled before binding, so writing outputs the current name and reading without the field can
    // keep it.
    std::string name(EnumName(_procedureName));
    binder.Field("procedureName", name);
    if (binder.IsReading()) {
        const auto parsed = TryParseEnum<ProcedureNameEnum>(name);
        if (!parsed || *parsed == ProcedureNameEnum::Main) {
            binder.Fail("procedureName", "not a sub-procedure \"" + name + "\"");
        }
        _procedureName = *parsed;
    }
}

}  // namespace zefo
