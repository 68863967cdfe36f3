#pragma once

#include <any>
#include <string>

#include "framework/EventCommandListener.h"

namespace zefo {

// A publish/subscribe channel of named event commands. Names compare exactly (case-sensitive).
class EventManager {
public:
    virtual ~EventManager() = default;

    // Same as the three-argument form with a null (empty) objectCommand.
    virtual void TriggerEventCommand(const std::string& eventName,
                                     const std::string& eventCommand) = 0;
    // Calls every listener of eventName in registration order before returning; an exception
    // thrown by a listener stops the dispatch and reaches the caller.
    virtual void TriggerEventCommand(const std::string& eventName, const std::string& eventCommand,
                                     const std::any& objectCommand) = 0;
    // Appends listener to eventName's list; the manager does not own it. No duplicate check.
    virtual void RegisterEventCommandListener(const std::string& eventName,
                                              EventCommandListener& eventCommandListener) = 0;

protected:
    EventManager() = default;
    EventManager(const EventManager&) = default;
    EventManager& operator=(const EventManager&) = default;
};

}  // namespace zefo
