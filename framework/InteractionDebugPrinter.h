#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "framework/InteractionConsumer.h"

namespace zefo {

// The base of most listeners. With relayMessages (the default) it accepts nothing, so
// interactions bubble on; without, it swallows every one but the touch exit.
// Template field: "relayMessages".
class InteractionDebugPrinter : public InteractionConsumer {
public:
    bool RelayMessages() const { return _relayMessages; }
    void SetRelayMessages(bool relayMessages) { _relayMessages = relayMessages; }

    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    bool OnTouch(InteractionSource interactionSource,
                 const std::optional<std::string>& interactableCommand) override;
    // Always false.
    bool OnTouchExit(InteractionSource interactionSource,
                     const std::optional<std::string>& interactableCommand) override;
    bool OnDragStart(engine::Vector2 position) override;
    bool OnDragMove(engine::Vector2 position) override;
    bool OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) override;
    bool OnDropRequest(engine::Vector2 position, Interactable* draggedInteractable) override;
    bool OnMouseWheelUp(engine::Vector2 position, InteractionSource interactionSource) override;
    bool OnMouseWheelDown(engine::Vector2 position, InteractionSource interactionSource) override;

    void Bind(engine::FieldBinder& binder) override;

protected:
    // The answer to what this listener does not handle itself: accepted only when it does not
    // relay.
    bool NotRelayed() const { return !_relayMessages; }

private:
    bool _relayMessages = true;
};

}  // namespace zefo
