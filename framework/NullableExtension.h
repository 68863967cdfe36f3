#pragma once

#include <cstdint>
#include <optional>

namespace zefo::NullableExtension {

// No value stays no value; otherwise the low 32 bits of value.
inline std::optional<std::int32_t> ConvertLongToInt(std::optional<std::int64_t> value) {
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

}  // namespace zefo::NullableExtension
