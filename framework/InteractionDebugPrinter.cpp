/*
 * Turns a single flag into the answer for nearly all interactions: the methods return
 * NotRelayed(), the negation of _relayMessages, and look at none of their arguments. A subclass
 * that overrides one of them can return NotRelayed() for the cases it leaves alone and so keep to
 * the same flag.
 */
#include "framework/InteractionDebugPrinter.h"

namespace zefo {

bool InteractionDebugPrinter::OnTouchStart(engine::Vector2, InteractionSource,
                                           const std::optional<std::string>&) {
    return NotRelayed();
}

bool InteractionDebugPrinter::OnTouchEnd(engine::Vector2, InteractionSource,
                                         const std::optional<std::string>&) {
    return NotRelayed();
}

bool InteractionDebugPrinter::OnTouch(InteractionSource, const std::optional<std::string>&) {
    return NotRelayed();
}

// Ignores the flag, so this listener by itself does not keep a touch exit from the parent's relay.
bool InteractionDebugPrinter::OnTouchExit(InteractionSource, const std::optional<std::string>&) {
    return false;
}

bool InteractionDebugPrinter::OnDragStart(engine::Vector2) {
    return NotRelayed();
}

bool InteractionDebugPrinter::OnDragMove(engine::Vector2) {
    return NotRelayed();
}

bool InteractionDebugPrinter::OnDragEnd(engine::Vector2, Interactable*) {
    return NotRelayed();
}

bool InteractionDebugPrinter::OnDropRequest(engine::Vector2, Interactable*) {
    return NotRelayed();
}

bool InteractionDebugPrinter::OnMouseWheelUp(engine::Vector2, InteractionSource) {
    return NotRelayed();
}

bool InteractionDebugPrinter::OnMouseWheelDown(engine::Vector2, InteractionSource) {
    return NotRelayed();
}

// An override in a subclass has to call this one, or the template's relayMessages is not read and
// the flag keeps its default, true.
void InteractionDebugPrinter::Bind(engine::FieldBinder& binder) {
    InteractionConsumer::Bind(binder);
    binder.Field("relayMessages", _relayMessages);
}

}  // namespace zefo
