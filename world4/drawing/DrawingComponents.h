#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Registers the drawn objects' components that scenes and templates name by type.
void RegisterWorld4DrawingComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
