#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/GameObjectHandler.h"
#include "framework/InteractionConsumer.h"
#include "scene_common/SpeedButtonHandler.h"

namespace zefo {

// Turns the speed button of its object on or off at a primary touch start and raises
// (eventName, eventCommand) with the configured node; nothing at all without an event name.
// Template fields: "eventName", "eventCommand", "gameObjectHandler".
class SpeedButtonClickHandler : public InteractionConsumer {
public:
    // Registers with the relay and finds or adds the object's SpeedButtonHandler.
    void CheckAndAddComponents() override;

    // True when it toggled.
    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;

    SpeedButtonHandler* SpeedButton() const { return _speedButton.Get(); }
    void SetEvent(std::string eventName, std::string eventCommand) {
        _eventName = std::move(eventName);
        _eventCommand = std::move(eventCommand);
    }

    void Bind(engine::FieldBinder& binder) override;

private:
    std::string _eventName;
    std::string _eventCommand;
    engine::ObjectRef<GameObjectHandler> gameObjectHandler;
    engine::ObjectRef<SpeedButtonHandler> _speedButton;
};

}  // namespace zefo
