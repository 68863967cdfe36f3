#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"
#include "framework/Handler.h"
#include "framework/InteractionListener.h"

namespace zefo {

// Every node carries one. It offers each interaction to all listeners of its object, in
// registration order; when none accepts, it passes the interaction to the relay of the parent
// object, so bubbling stops at the first level that accepts or at a parent without a relay.
class InteractionRelayHandler : public Handler, public InteractionListener {
public:
    // Appends listener, with no duplicate check. A listener that is an engine object (a
    // handler) is skipped once destroyed; any other must outlive the relay.
    void RegisterListener(InteractionListener& listener);
    std::size_t ListenerCount() const { return _interactionListenerList.size(); }

    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    bool OnTouch(InteractionSource interactionSource,
                 const std::optional<std::string>& interactableCommand) override;
    bool OnTouchExit(InteractionSource interactionSource,
                     const std::optional<std::string>& interactableCommand) override;
    bool OnDragStart(engine::Vector2 position) override;
    bool OnDragMove(engine::Vector2 position) override;
    bool OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) override;
    bool OnDropRequest(engine::Vector2 position, Interactable* draggedInteractable) override;
    bool OnMouseWheelUp(engine::Vector2 position, InteractionSource interactionSource) override;
    bool OnMouseWheelDown(engine::Vector2 position, InteractionSource interactionSource) override;

private:
    struct Entry {
        InteractionListener* listener;
        bool tracked;                              // the listener is an engine object
        engine::ObjectRef<engine::Object> object;  // then it, to skip it once destroyed
    };

    // Calls operation on every living listener (all of them, even after one accepted); when
    // none accepted, on the parent's relay.
    template <class Operation>
    bool Relay(const Operation& operation);

    std::vector<Entry> _interactionListenerList;
};

}  // namespace zefo
