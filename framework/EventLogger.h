#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldBinder.h"
#include "framework/EventCommandListener.h"

namespace zefo {

// A developer's aid for scripted runs: writes one information line to the log for every event
// command of the names it listens to, as
//   event (<name>) command (<command>) object (<node name>|null)
// It registers with the scene's event manager when created. Template field: "eventNames".
class EventLogger final : public engine::Component, public EventCommandListener {
public:
    void Awake() override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    void Bind(engine::FieldBinder& binder) override;

private:
    std::vector<std::string> _eventNames;
};

}  // namespace zefo
