/*
 * Sends an event with an optional node to the current event manager.
 */
#include "framework/EventTrigger.h"

#include <any>

#include "framework/GameEngine.h"

namespace zefo {

void TriggerNodeEvent(const std::string& eventName, const std::string& eventCommand,
                      GameObjectHandler* objectCommand) {
    std::any object;
    // Boxing a null pointer would give an any that still holds a value, not the empty one that
    // stands for null.
    if (objectCommand != nullptr) {
        object = objectCommand;
    }
    GameEngine::INSTANCE().EventManager().TriggerEventCommand(eventName, eventCommand, object);
}

}  // namespace zefo
