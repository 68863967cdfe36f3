#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Names the framework's components for scene files and object templates ("GameObjectHandler",
// "FieldHandler", "FieldEngineHandlerWF", "GlobalData", "SpriteHandler", "InputController",
// "EventButtonHandler", "SoundManager"...) and registers the framework's class keys beyond the
// built-in ones (node "sprite", the interaction handlers' keys). Called once per runtime by the
// app and by tests.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry);

// The handler factory's class keys of the framework's interaction handlers:
// "interactable-handler", "sprite-interactable-handler", "drag-handler", "drop-handler".
// Process-wide; calling it again changes nothing.
void RegisterFrameworkHandlerClasses();

}  // namespace zefo
