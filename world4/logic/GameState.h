/*
 * Lists the play scene's states and their names; each value is an index into NAMES, so both must
 * keep the same order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world4/logic/EnumNames.h"

namespace zefo {

// State of the play scene.
enum class GameState : std::int32_t {
    OnIdle = 0,
    Moving = 1,
    Error = 2,
    Sleeping = 3,
};

template <>
struct EnumNames<GameState> {
    static constexpr std::string_view TYPE_NAME = "zefo::GameState";
    static constexpr std::array<std::string_view, 4> NAMES = {"OnIdle", "Moving", "Error",
                                                              "Sleeping"};
};

// Dropping an earlier name would move this one off index 3 and stop the build.
static_assert(EnumNameIs(GameState::Sleeping, "Sleeping"));

}  // namespace zefo
