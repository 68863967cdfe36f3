#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/EnumText.h"

namespace zefo {

// The worlds of the game; a world scene is loaded by its member name.
enum class WorldEnum : int { NoneDefinied = 0, World4 = 1 };

template <>
struct EnumText<WorldEnum> {
    static constexpr std::string_view TYPE_NAME = "zefo::WorldEnum";
    static constexpr std::array<std::pair<WorldEnum, std::string_view>, 2> ENTRIES{{
        {WorldEnum::NoneDefinied, "NoneDefinied"},
        {WorldEnum::World4, "World4"},
    }};
};

inline std::string ToString(WorldEnum value) {
    return EnumToString(value);
}
inline std::optional<WorldEnum> WorldEnumFromString(std::string_view text) {
    return EnumFromString<WorldEnum>(text);
}

}  // namespace zefo
