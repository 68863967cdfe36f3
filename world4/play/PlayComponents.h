#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Registers the play components that scenes and templates name by type.
void RegisterPlayComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
