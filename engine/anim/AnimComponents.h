#pragma once

namespace engine {

class ComponentRegistry;

// Registers the components of this module under their type names ("Animator").
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
