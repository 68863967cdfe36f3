/*
 * Converts between the four headings and the idle animations that face them. The two switches
 * mirror each other, so a heading turned into an animation and back comes out unchanged; a change
 * to one pairing has to be made in both.
 */
#include "world4/logic/RobotAnimationEnum.h"

#include <string>

#include "framework/NotProcessedEnumTypeException.h"

namespace zefo {

RobotAnimationEnum IdleAnimationOfHeading(RobotHeadingEnum heading) {
    switch (heading) {
        case RobotHeadingEnum::North:
            return RobotAnimationEnum::onIdleUp;
        case RobotHeadingEnum::East:
            return RobotAnimationEnum::onIdleRight;
        case RobotHeadingEnum::South:
            return RobotAnimationEnum::onIdleDown;
        case RobotHeadingEnum::West:
            return RobotAnimationEnum::onIdleLeft;
    }
    // Reached only by a number outside the four headings, such as 7 cast to the enum.
    throw NotProcessedEnumTypeException(EnumNames<RobotHeadingEnum>::TYPE_NAME,
                                        std::to_string(static_cast<std::int32_t>(heading)));
}

std::optional<RobotHeadingEnum> HeadingOfIdleAnimation(RobotAnimationEnum animation) {
    switch (animation) {
        case RobotAnimationEnum::onIdleUp:
            return RobotHeadingEnum::North;
        case RobotAnimationEnum::onIdleRight:
            return RobotHeadingEnum::East;
        case RobotAnimationEnum::onIdleDown:
            return RobotHeadingEnum::South;
        case RobotAnimationEnum::onIdleLeft:
            return RobotHeadingEnum::West;
        // onIdleFunny ends here too, since it is paired with no heading.
        default:
            return std::nullopt;
    }
}

}  // namespace zefo
