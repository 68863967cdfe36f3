/*
 * Hooks a handler into the relay of its own object and declines each interaction by default. The
 * relay calls these methods through InteractionListener, and a false answer leaves the interaction
 * to the parent object unless another listener here accepts it. A subclass overrides just the
 * operations it wants to answer.
 */
#include "framework/InteractionConsumer.h"

#include "framework/InteractionRelayHandler.h"

namespace zefo {

void InteractionConsumer::CheckAndAddComponents() {
    Handler::CheckAndAddComponents();
    // RegisterListener makes no duplicate check, so running this twice on one instance would
    // deliver each interaction to it twice.
    CheckAndAddComponent<InteractionRelayHandler>()->RegisterListener(*this);
}

bool InteractionConsumer::OnTouchStart(engine::Vector2, InteractionSource,
                                       const std::optional<std::string>&) {
    return false;
}

bool InteractionConsumer::OnTouchEnd(engine::Vector2, InteractionSource,
                                     const std::optional<std::string>&) {
    return false;
}

bool InteractionConsumer::OnTouch(InteractionSource, const std::optional<std::string>&) {
    return false;
}

bool InteractionConsumer::OnTouchExit(InteractionSource, const std::optional<std::string>&) {
    return false;
}

bool InteractionConsumer::OnDragStart(engine::Vector2) {
    return false;
}

bool InteractionConsumer::OnDragMove(engine::Vector2) {
    return false;
}

bool InteractionConsumer::OnDragEnd(engine::Vector2, Interactable*) {
    return false;
}

bool InteractionConsumer::OnDropRequest(engine::Vector2, Interactable*) {
    return false;
}

bool InteractionConsumer::OnMouseWheelUp(engine::Vector2, InteractionSource) {
    return false;
}

bool InteractionConsumer::OnMouseWheelDown(engine::Vector2, InteractionSource) {
    return false;
}

}  // namespace zefo
