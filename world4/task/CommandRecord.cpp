/*
 * Reads and writes one command of a procedure, with the action type deciding which keys take part.
 * Rotations need no icon of their own, and parameter commands carry a second icon whose picture
 * also encodes the width or stamp number. That number is not stored apart: it is worked out from
 * the icon text when asked for.
 */
#include "world4/task/CommandRecord.h"

#include "world4/task/CommandIconReferences.h"
#include "world4/task/TaskFileEnums.h"

namespace zefo {

namespace tfv = TaskFileValues;

// Gates the parameter keys in both Read and Write. Adding an action here makes
// "icon-param-reference" required when such a command is read.
bool CommandRecord::HasParameter(ActionEnum action) {
    return action == ActionEnum::SetPenWidth || action == ActionEnum::SetPenColor ||
           action == ActionEnum::SetStamp || action == ActionEnum::SetFill;
}

CommandRecord CommandRecord::Read(const ConfigDict& record) {
    CommandRecord command;
    // Has to be set first, because IsRotation() and HasParameter() below decide by it.
    command.actionType = tfv::ReadEnum<ActionEnum>(record, "action-type");
    command.procedureName = tfv::ReadOptionalEnum<ProcedureNameEnum>(record, "procedure-name");
    // A rotation shows the localised icon, so its reference is not needed.
    command.iconReference = command.IsRotation() ? tfv::ReadText(record, "icon-reference", "")
                                                 : tfv::ReadText(record, "icon-reference");
    command.iconColor =
        tfv::ReadOptionalColor(record, "icon-color").value_or(engine::Color::White());
    if (command.HasParameter()) {
        command.iconParamReference = tfv::ReadText(record, "icon-param-reference");
        command.iconParamColor =
            tfv::ReadOptionalColor(record, "icon-param-color").value_or(engine::Color::White());
        command.iconParamRandomColor = tfv::ReadBool(record, "icon-param-random-color", false);
    }
    return command;
}

ConfigDict CommandRecord::Write() const {
    ConfigDict record = ConfigDict::object();
    record["action-type"] = tfv::WriteEnum(actionType);
    if (procedureName) {
        record["procedure-name"] = tfv::WriteEnum(*procedureName);
    }
    // A rotation that is written and read back holds the folder in iconReference, whatever it held
    // before.
    record["icon-reference"] =
        IsRotation() ? std::string(CommandIconReferences::LOCALIZED_ACTIONS_ICONS_ROTATE)
                     : iconReference;
    // Leaving white out loses nothing, since Read fills in white for a missing key.
    if (iconColor != engine::Color::White()) {
        record["icon-color"] = tfv::WriteColor(iconColor);
    }
    if (HasParameter()) {
        record["icon-param-reference"] = iconParamReference;
        record["icon-param-color"] = tfv::WriteColor(iconParamColor);
        if (iconParamRandomColor) {
            record["icon-param-random-color"] = true;
        }
    }
    return record;
}

// Does not look at actionType: on a stamp command showing picture 22 this gives 1, while
// StampNumber() gives 3.
std::int32_t CommandRecord::PenWidth() const {
    return CommandIconReferences::PenWidthFromIconReference(iconParamReference);
}

std::int32_t CommandRecord::StampNumber() const {
    return CommandIconReferences::StampFromIconReference(iconParamReference);
}

}  // namespace zefo
