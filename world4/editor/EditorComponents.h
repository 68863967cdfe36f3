#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Registers the editor components that scenes and templates name by type.
void RegisterEditorComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
