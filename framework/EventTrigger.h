#pragma once

#include <string>

namespace zefo {

class GameObjectHandler;

// Triggers an event through the current scene's event manager with a node as its object: the
// node boxed as GameObjectHandler*, or no object when it is null.
void TriggerNodeEvent(const std::string& eventName, const std::string& eventCommand,
                      GameObjectHandler* objectCommand);

}  // namespace zefo
