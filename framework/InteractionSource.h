/*
 * Names the origin of an interaction and converts it to and from text, through generic helpers
 * that the EnumText specialization supplies with the type name and the value-text pairs.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/EnumText.h"

namespace zefo {

// What started an interaction: PRIMARY is the left button or a touch, SECONDARY the right button.
enum class InteractionSource : int { PRIMARY = 0, SECONDARY = 1, WHEELUP = 2, WHEELDOWN = 3 };

template <>
struct EnumText<InteractionSource> {
    static constexpr std::string_view TYPE_NAME = "zefo::InteractionSource";
    // The size is written out: a fifth pair does not compile until the 4 is raised, while a
    // missing pair leaves a value-initialized one, PRIMARY with empty text.
    static constexpr std::array<std::pair<InteractionSource, std::string_view>, 4> ENTRIES{{
        {InteractionSource::PRIMARY, "PRIMARY"},
        {InteractionSource::SECONDARY, "SECONDARY"},
        {InteractionSource::WHEELUP, "WHEELUP"},
        {InteractionSource::WHEELDOWN, "WHEELDOWN"},
    }};
};

inline std::string ToString(InteractionSource value) {
    return EnumToString(value);
}
inline std::optional<InteractionSource> InteractionSourceFromString(std::string_view text) {
    return EnumFromString<InteractionSource>(text);
}

}  // namespace zefo
