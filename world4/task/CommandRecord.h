#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "framework/ConfigDict.h"
#include "world4/task/ProgramTypes.h"

namespace zefo {

// One command of a procedure in a task file (consecutive equal commands share a container).
// Read as a command icon reads it and written as it saves itself.
struct CommandRecord {
    ActionEnum actionType = ActionEnum::Forward;
    // The called procedure of a Procedure command; other commands may carry the procedure they
    // were added to.
    std::optional<ProcedureNameEnum> procedureName;
    // Not used for rotations: their icon is the localised one, and they save the folder.
    std::string iconReference;
    // Tint of the icon; written only when not white.
    engine::Color iconColor = engine::Color::White();

    // Parameter commands only (see HasParameter). The parameter icon also gives the width or
    // the stamp number.
    std::string iconParamReference;
    // Always written; white when the record has none.
    engine::Color iconParamColor = engine::Color::White();
    // Written only when true.
    bool iconParamRandomColor = false;

    // SetPenWidth, SetPenColor, SetStamp and SetFill carry a parameter icon.
    static bool HasParameter(ActionEnum action);
    bool HasParameter() const { return HasParameter(actionType); }
    bool IsRotation() const {
        return actionType == ActionEnum::RotateLeft || actionType == ActionEnum::RotateRight;
    }

    // "action-type" is required, "icon-reference" except for rotations, and
    // "icon-param-reference" for parameter commands; the rest is optional.
    static CommandRecord Read(const ConfigDict& record);
    ConfigDict Write() const;

    // The width the parameter icon stands for (1 for an icon not in the table).
    std::int32_t PenWidth() const;
    // The stamp number the parameter icon stands for (1 for an icon not in the table).
    std::int32_t StampNumber() const;

    bool operator==(const CommandRecord&) const = default;
};

}  // namespace zefo
