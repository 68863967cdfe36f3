#pragma once

namespace engine {

class ComponentRegistry;

// Registers the render components under their class names ("SpriteRenderer", "Camera",
// "LineRenderer", ...), for templates and scene files.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
