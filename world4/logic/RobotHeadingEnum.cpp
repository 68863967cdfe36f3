/*
 * Does the compass arithmetic of the robot: quarter turns either way and the grid offset of one
 * step. The functions keep no state, and each ends in the same exception when the number is not a
 * heading. TurnLeft undoes TurnRight, and four turns the same way return to the start.
 */
#include "world4/logic/RobotHeadingEnum.h"

#include <string>

#include "framework/NotProcessedEnumTypeException.h"

namespace zefo {

namespace {

// Marked noreturn so that the callers may end with this call instead of a return value.
[[noreturn]] void ThrowNotHeading(RobotHeadingEnum heading) {
    throw NotProcessedEnumTypeException(EnumNames<RobotHeadingEnum>::TYPE_NAME,
                                        std::to_string(static_cast<std::int32_t>(heading)));
}

}  // namespace

RobotHeadingEnum TurnRight(RobotHeadingEnum heading) {
    switch (heading) {
        case RobotHeadingEnum::North:
            return RobotHeadingEnum::East;
        case RobotHeadingEnum::East:
            return RobotHeadingEnum::South;
        case RobotHeadingEnum::South:
            return RobotHeadingEnum::West;
        case RobotHeadingEnum::West:
            return RobotHeadingEnum::North;
    }
    ThrowNotHeading(heading);
}

RobotHeadingEnum TurnLeft(RobotHeadingEnum heading) {
    switch (heading) {
        case RobotHeadingEnum::North:
            return RobotHeadingEnum::West;
        case RobotHeadingEnum::West:
            return RobotHeadingEnum::South;
        case RobotHeadingEnum::South:
            return RobotHeadingEnum::East;
        case RobotHeadingEnum::East:
            return RobotHeadingEnum::North;
    }
    ThrowNotHeading(heading);
}

GridStep StepOffset(RobotHeadingEnum heading) {
    switch (heading) {
        case RobotHeadingEnum::North:
            // Row comes first: from row 2, column 3, a step North leads to row 1, column 3.
            return {-1, 0};
        case RobotHeadingEnum::East:
            return {0, 1};
        case RobotHeadingEnum::South:
            return {1, 0};
        case RobotHeadingEnum::West:
            return {0, -1};
    }
    ThrowNotHeading(heading);
}

}  // namespace zefo
