#pragma once

#include <string>

namespace zefo {

// State names of a StateHandler context. An empty context is in DEFAULT.
struct State final {
    static inline const std::string DEFAULT = "default";
    static inline const std::string CHECKED = "checked";
};

}  // namespace zefo
