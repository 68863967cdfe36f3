#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Names the framework's components for scene files and object templates ("GameObjectHandler",
// "FieldHandler", "FieldEngineHandlerWF", "GlobalData"...). Called once per runtime by the
// app and by tests; the handler factory's class keys need no call.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
