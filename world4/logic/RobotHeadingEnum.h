#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world4/logic/EnumNames.h"

namespace zefo {

enum class RobotHeadingEnum : std::int32_t {
    North = 0,
    East = 1,
    South = 2,
    West = 3,
};

template <>
struct EnumNames<RobotHeadingEnum> {
    static constexpr std::string_view TYPE_NAME = "zefo::RobotHeadingEnum";
    static constexpr std::array<std::string_view, 4> NAMES = {"North", "East", "South", "West"};
};

static_assert(EnumNameIs(RobotHeadingEnum::West, "West"));

// One step on the tile grid; rows grow downward, columns to the right.
struct GridStep {
    int row = 0;
    int column = 0;

    constexpr bool operator==(const GridStep&) const = default;
};

// The heading after a quarter turn clockwise. Throws NotProcessedEnumTypeException for a number
// that is not a heading.
RobotHeadingEnum TurnRight(RobotHeadingEnum heading);
// The heading after a quarter turn counter-clockwise.
RobotHeadingEnum TurnLeft(RobotHeadingEnum heading);
// The row and column offsets of one step in the heading (North is row - 1).
GridStep StepOffset(RobotHeadingEnum heading);

}  // namespace zefo
