#include "framework/GameFrameworkEventManager.h"

namespace zefo {

void GameFrameworkEventManager::TriggerEventCommand(const std::string& eventName,
                                                    const std::string& eventCommand) {
    TriggerEventCommand(eventName, eventCommand, std::any());
}

void GameFrameworkEventManager::TriggerEventCommand(const std::string& eventName,
                                                    const std::string& eventCommand,
                                                    const std::any& objectCommand) {
    const auto found = _eventNameToEventCommandListenerListDict.find(eventName);
    if (found == _eventNameToEventCommandListenerListDict.end()) {
        return;
    }
    const std::vector<ListenerEntry>& listeners = found->second;
    const DispatchScope scope(_dispatchDepth);
    // By index over the length at dispatch start: a listener added meanwhile (even for this
    // name) may grow the list, and is called from the next trigger on.
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ListenerEntry& entry = listeners[i];
        if (entry.lifetime.expired()) {
            continue;
        }
        entry.listener->OnCommand(eventName, eventCommand, objectCommand);
    }
}

void GameFrameworkEventManager::RegisterEventCommandListener(
    const std::string& eventName, EventCommandListener& eventCommandListener) {
    std::vector<ListenerEntry>& listeners = _eventNameToEventCommandListenerListDict[eventName];
    // Forget destroyed listeners, but never while a dispatch walks a list by index.
    if (_dispatchDepth == 0) {
        std::erase_if(listeners,
                      [](const ListenerEntry& entry) { return entry.lifetime.expired(); });
    }
    listeners.push_back({&eventCommandListener, eventCommandListener.LifetimeToken()});
}

}  // namespace zefo
