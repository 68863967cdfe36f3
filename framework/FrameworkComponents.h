#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Names the framework's components for scene files and object templates ("GameObjectHandler",
// "FieldHandler", "FieldEngineHandlerWF", "GlobalData", "SpriteHandler"...) and registers the
// framework's node class keys beyond the built-in ones ("sprite"). Called once per runtime by
// the app and by tests.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
