#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world4/logic/EnumNames.h"

namespace zefo {

// Its member name is the text of the "Error-feedback" event raised by an error step.
enum class ErrorTypeEnum : std::int32_t {
    IncorrectNextCommand = 0,
};

template <>
struct EnumNames<ErrorTypeEnum> {
    static constexpr std::string_view TYPE_NAME = "zefo::ErrorTypeEnum";
    static constexpr std::array<std::string_view, 1> NAMES = {"IncorrectNextCommand"};
};

static_assert(EnumNameIs(ErrorTypeEnum::IncorrectNextCommand, "IncorrectNextCommand"));

}  // namespace zefo
