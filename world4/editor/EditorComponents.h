#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zefo {

// The task editor's component types: its scene root, scene services and editor robot.
void RegisterEditorComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
