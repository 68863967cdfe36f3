/*
 * Defines the scene kinds and their text forms. One table of value and name pairs serves both
 * directions, through the generic enum helpers.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/EnumText.h"

namespace zefo {

// The kind of the loaded scene; Admin is the task editor.
enum class SceneMode : int { NoneDefinied = 0, Admin = 1, Play = 2, Menu = 3 };

// A new enumerator needs a row here and a larger array size. This specialization must stay above
// the functions below, which use it.
template <>
struct EnumText<SceneMode> {
    static constexpr std::string_view TYPE_NAME = "zefo::SceneMode";
    static constexpr std::array<std::pair<SceneMode, std::string_view>, 4> ENTRIES{{
        {SceneMode::NoneDefinied, "NoneDefinied"},
        {SceneMode::Admin, "Admin"},
        {SceneMode::Play, "Play"},
        {SceneMode::Menu, "Menu"},
    }};
};

inline std::string ToString(SceneMode value) {
    return EnumToString(value);
}
inline std::optional<SceneMode> SceneModeFromString(std::string_view text) {
    return EnumFromString<SceneMode>(text);
}

}  // namespace zefo
