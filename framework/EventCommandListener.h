#pragma once

#include <any>
#include <memory>
#include <string>

namespace zefo {

// Receives the event commands it registered for with an EventManager.
//
// The manager holds listeners without owning them. Each listener carries a liveness token so
// that a listener destroyed while still registered is skipped instead of being called through a
// dangling pointer.
class EventCommandListener {
public:
    virtual ~EventCommandListener() = default;

    // Called synchronously, in registration order, for every trigger of a registered name.
    // objectCommand is empty for "null"; see framework/ObjectCommand.h for reading it.
    virtual void OnCommand(const std::string& eventName, const std::string& eventCommand,
                           const std::any& objectCommand) = 0;

    // Expires when this listener is destroyed.
    std::weak_ptr<const void> LifetimeToken() const { return _lifetime; }

protected:
    EventCommandListener() = default;
    // A copy is a different listener: it is not registered anywhere and has its own token.
    EventCommandListener(const EventCommandListener&) {}
    EventCommandListener& operator=(const EventCommandListener&) { return *this; }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>('\0');
};

}  // namespace zefo
