/*
 * Fans one interaction out to the listeners of an object and climbs the parent chain while nobody
 * accepts. The interaction methods wrap their arguments in a lambda and hand it to Relay, which
 * runs it on the registered listeners and, failing those, on the parent's relay. A relay is itself
 * an InteractionListener, so the same lambda fits both, and the parent's method starts its own
 * Relay: the climb is a recursion up the object tree.
 */
#include "framework/InteractionRelayHandler.h"

namespace zefo {

void InteractionRelayHandler::RegisterListener(InteractionListener& listener) {
    // The cast gives null for a listener that is no engine object. The flag stored beside the
    // reference keeps that case apart from an engine object that has since been destroyed.
    auto* object = dynamic_cast<engine::Object*>(&listener);
    _interactionListenerList.push_back({&listener, object != nullptr, object});
}

template <class Operation>
bool InteractionRelayHandler::Relay(const Operation& operation) {
    // A snapshot: a listener may register others while it handles the interaction.
    const std::vector<Entry> listeners = _interactionListenerList;
    bool accepted = false;
    for (const Entry& entry : listeners) {
        // Tested right before the call and not once up front, because an earlier listener in this
        // loop may destroy a later one.
        if (entry.tracked && !entry.object.IsAlive()) {
            continue;
        }
        // The call stands left of ||, so it runs even when accepted is already true; swapped,
        // short-circuiting would skip the listeners after the first that accepts. With the answers
        // false, true, false, accepted goes false, true, true: all three are called and the parent
        // is not asked.
        accepted = operation(*entry.listener) || accepted;
    }
    if (accepted) {
        return true;
    }
    const engine::GameObject* parent = gameObject()->parent();
    InteractionRelayHandler* parentRelay =
        parent != nullptr ? parent->GetComponent<InteractionRelayHandler>() : nullptr;
    // The climb ends here even when an ancestor further up has a relay.
    if (parentRelay == nullptr) {
        return false;
    }
    return operation(*parentRelay);
}

bool InteractionRelayHandler::OnTouchStart(engine::Vector2 position,
                                           InteractionSource interactionSource,
                                           const std::optional<std::string>& interactableCommand) {
    // Capturing by reference works because Relay runs the lambda before it returns and does not
    // store it; the methods below rely on this too.
    return Relay([&](InteractionListener& listener) {
        return listener.OnTouchStart(position, interactionSource, interactableCommand);
    });
}

bool InteractionRelayHandler::OnTouchEnd(engine::Vector2 position,
                                         InteractionSource interactionSource,
                                         const std::optional<std::string>& interactableCommand) {
    return Relay([&](InteractionListener& listener) {
        return listener.OnTouchEnd(position, interactionSource, interactableCommand);
    });
}

bool InteractionRelayHandler::OnTouch(InteractionSource interactionSource,
                                      const std::optional<std::string>& interactableCommand) {
    return Relay([&](InteractionListener& listener) {
        return listener.OnTouch(interactionSource, interactableCommand);
    });
}

bool InteractionRelayHandler::OnTouchExit(InteractionSource interactionSource,
                                          const std::optional<std::string>& interactableCommand) {
    return Relay([&](InteractionListener& listener) {
        return listener.OnTouchExit(interactionSource, interactableCommand);
    });
}

bool InteractionRelayHandler::OnDragStart(engine::Vector2 position) {
    return Relay([&](InteractionListener& listener) { return listener.OnDragStart(position); });
}

bool InteractionRelayHandler::OnDragMove(engine::Vector2 position) {
    return Relay([&](InteractionListener& listener) { return listener.OnDragMove(position); });
}

bool InteractionRelayHandler::OnDragEnd(engine::Vector2 position, Interactable* dropInteractable) {
    return Relay([&](InteractionListener& listener) {
        return listener.OnDragEnd(position, dropInteractable);
    });
}

// The listener that accepts may sit on an ancestor, so true does not mean that this object's own
// listeners took the drop.
bool InteractionRelayHandler::OnDropRequest(engine::Vector2 position,
                                            Interactable* draggedInteractable) {
    return Relay([&](InteractionListener& listener) {
        return listener.OnDropRequest(position, draggedInteractable);
    });
}

bool InteractionRelayHandler::OnMouseWheelUp(engine::Vector2 position,
                                             InteractionSource interactionSource) {
    return Relay([&](InteractionListener& listener) {
        return listener.OnMouseWheelUp(position, interactionSource);
    });
}

bool InteractionRelayHandler::OnMouseWheelDown(engine::Vector2 position,
                                               InteractionSource interactionSource) {
    return Relay([&](InteractionListener& listener) {
        return listener.OnMouseWheelDown(position, interactionSource);
    });
}

}  // namespace zefo
