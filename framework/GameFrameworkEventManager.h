#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/EventCommandListener.h"
#include "framework/EventManager.h"

namespace zefo {

// The event manager of one scene: a map from event name to its listeners in registration order.
class GameFrameworkEventManager final : public EventManager {
public:
    GameFrameworkEventManager() = default;
    GameFrameworkEventManager(const GameFrameworkEventManager&) = delete;
    GameFrameworkEventManager& operator=(const GameFrameworkEventManager&) = delete;

    void TriggerEventCommand(const std::string& eventName,
                             const std::string& eventCommand) override;
    void TriggerEventCommand(const std::string& eventName, const std::string& eventCommand,
                             const std::any& objectCommand) override;
    void RegisterEventCommandListener(const std::string& eventName,
                                      EventCommandListener& eventCommandListener) override;

private:
    struct ListenerEntry {
        EventCommandListener* listener;
        std::weak_ptr<const void> lifetime;
    };

    struct DispatchScope {
        explicit DispatchScope(int& depth) : _depth(depth) { ++_depth; }
        ~DispatchScope() { --_depth; }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
        int& _depth;
    };

    // Node-based map: a list keeps its address while other names are added during a dispatch.
    std::unordered_map<std::string, std::vector<ListenerEntry>>
        _eventNameToEventCommandListenerListDict;
    int _dispatchDepth = 0;
};

}  // namespace zefo
