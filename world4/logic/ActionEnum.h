#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world4/logic/EnumNames.h"

namespace zefo {

// The actions a program is made of; also the kind of a procedure's header (Procedure).
enum class ActionEnum : std::int32_t {
    Forward = 0,
    Jump = 1,
    RotateLeft = 2,
    RotateRight = 3,
    Sticker = 4,
    SetPenWidth = 5,
    SetPenColor = 6,
    SetStamp = 7,
    SetFill = 8,
    Procedure = 9,
    RobotDrag = 10,
};

template <>
struct EnumNames<ActionEnum> {
    static constexpr std::string_view TYPE_NAME = "zefo::ActionEnum";
    static constexpr std::array<std::string_view, 11> NAMES = {
        "Forward",     "Jump",     "RotateLeft", "RotateRight", "Sticker",  "SetPenWidth",
        "SetPenColor", "SetStamp", "SetFill",    "Procedure",   "RobotDrag"};
};

static_assert(EnumNameIs(ActionEnum::Forward, "Forward"));
static_assert(EnumNameIs(ActionEnum::RobotDrag, "RobotDrag"));

}  // namespace zefo
