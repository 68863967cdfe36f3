#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// The task editor's component types, for templates and scenes.
void RegisterEditorComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
