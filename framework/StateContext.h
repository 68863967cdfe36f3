#pragma once

#include <string>

namespace zefo {

// Context names of StateHandler: each context keeps its own stack of states.
struct StateContext final {
    static inline const std::string RADIO_BUTTON = "radio_button";
};

}  // namespace zefo
