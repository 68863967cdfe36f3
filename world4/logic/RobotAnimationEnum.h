#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "world4/logic/EnumNames.h"
#include "world4/logic/RobotHeadingEnum.h"

namespace zefo {

// Animation names shared by every scene; the robot plays them by name.
enum class RobotAnimationEnum : std::int32_t {
    onIdleDown = 0,
    onIdleLeft = 1,
    onIdleRight = 2,
    onIdleUp = 3,
    onIdleFunny = 4,
    move = 5,
    showingOnTask = 6,
    happy = 7,
    sad = 8,
    sleep = 9,
    createCoulisse = 10,
    waitOnSubprogram = 11,
    rotateCoulisse = 12,
    setCoulisse = 13,
};

template <>
struct EnumNames<RobotAnimationEnum> {
    static constexpr std::string_view TYPE_NAME = "zefo::RobotAnimationEnum";
    static constexpr std::array<std::string_view, 14> NAMES = {
        "onIdleDown",     "onIdleLeft",       "onIdleRight",    "onIdleUp",   "onIdleFunny",
        "move",           "showingOnTask",    "happy",          "sad",        "sleep",
        "createCoulisse", "waitOnSubprogram", "rotateCoulisse", "setCoulisse"};
};

static_assert(EnumNameIs(RobotAnimationEnum::onIdleUp, "onIdleUp"));
static_assert(EnumNameIs(RobotAnimationEnum::setCoulisse, "setCoulisse"));

// The idle animation that faces the heading (onIdleUp for North, onIdleRight for East, ...).
RobotAnimationEnum IdleAnimationOfHeading(RobotHeadingEnum heading);
// The heading an idle animation faces; no value for the animations that are not the four idles.
std::optional<RobotHeadingEnum> HeadingOfIdleAnimation(RobotAnimationEnum animation);

}  // namespace zefo
