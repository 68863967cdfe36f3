#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/GameObjectHandler.h"
#include "framework/InteractionConsumer.h"

namespace zefo {

// A click relay: every touch end on its object is taken and raises (eventName, eventCommand)
// with the configured node, unless the event name is empty. Template fields: "eventName",
// "eventCommand", "gameObjectHandler".
class ClickHandlerWF : public InteractionConsumer {
public:
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;

    void SetEvent(std::string eventName, std::string eventCommand) {
        _eventName = std::move(eventName);
        _eventCommand = std::move(eventCommand);
    }
    void SetGameObjectHandler(GameObjectHandler* handler) { gameObjectHandler = handler; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    std::string _eventName;
    std::string _eventCommand;
    engine::ObjectRef<GameObjectHandler> gameObjectHandler;
};

}  // namespace zefo
