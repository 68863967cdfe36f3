#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Registers the component types of every module, so scene files and templates can name them.
// The game's runtime calls it once; tests and benchmarks call it to build scenes as the game does.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
