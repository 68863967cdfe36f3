/*
 * Lists the animations and gives each a text name, with the names in the order of the enumerator
 * values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world4/logic/EnumNames.h"

namespace zefo {

// Animations of the World 4 robot only.
enum class RobotAnimationW4Enum : std::int32_t {
    stamp = 0,
    sticker = 1,
    dragged = 2,
};

template <>
struct EnumNames<RobotAnimationW4Enum> {
    static constexpr std::string_view TYPE_NAME = "zefo::RobotAnimationW4Enum";
    static constexpr std::array<std::string_view, 3> NAMES = {"stamp", "sticker", "dragged"};
};

// Checking the last member catches a name added or dropped before it.
static_assert(EnumNameIs(RobotAnimationW4Enum::dragged, "dragged"));

}  // namespace zefo
