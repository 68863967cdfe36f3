#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "framework/ConfigDict.h"

namespace engine {
class Runtime;
}

namespace zefo {

class FieldHandlerW4Play;

// The game's scenes by what they mean rather than by their objects, for the state dump, the
// script steps by meaning and the random-input checker. Kept apart from the script runner:
// the play scene's headers and the widget headers must not meet in one file.
class SceneByMeaning final {
public:
    // The play controller of the active scene, or null.
    static FieldHandlerW4Play* PlayField(engine::Runtime& runtime);
    // Adds "play" or "editor" beside the object tree when such a scene is active.
    static void AddTo(engine::Runtime& runtime, ConfigDict& dump);
    // The point of a step by meaning ({"button": ...}, {"option": ..., "of": ...},
    // {"tile": [row, column]}, ...), or none and what is missing.
    static std::optional<engine::Vector2> Locate(engine::Runtime& runtime, const ConfigDict& query,
                                                 std::string& missing);
    // The taps a grown-up makes on the shown gate to pass or to fail it; none and why not
    // when no gate is shown.
    static std::vector<engine::Vector2> GateTaps(engine::Runtime& runtime, bool pass,
                                                 std::string& missing);
};

}  // namespace zefo
