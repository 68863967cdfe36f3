#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zefo {

// Registers the scene components of this module under their class names, for scene files and
// templates.
void RegisterSceneCommonComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
