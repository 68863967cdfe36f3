/*
 * Adds a delete gesture to the scale click handling: the base class runs first on a touch end,
 * then a held D key hands the coulisse found by CheckAndAddComponents to the destroy event.
 */
#include "world4/editor/CoulisseClickHandlerW4Admin.h"

#include "framework/EventTrigger.h"
#include "world4/editor/EditorKeys.h"

namespace zefo {

void CoulisseClickHandlerW4Admin::CheckAndAddComponents() {
    ScaleClickHandlerW4Admin::CheckAndAddComponents();
    _coulisse = CheckAndAddComponent<CoulisseHandlerW4>();
}

bool CoulisseClickHandlerW4Admin::OnTouchEnd(
    engine::Vector2 position, InteractionSource interactionSource,
    const std::optional<std::string>& interactableCommand) {
    // The scale first: the receiver of the event may destroy the coulisse.
    ScaleClickHandlerW4Admin::OnTouchEnd(position, interactionSource, interactableCommand);
    if (EditorKeys::IsHeld(engine::Key::D)) {
        TriggerNodeEvent(DESTROY_EVENT, "", _coulisse.Get());
    }
    return true;
}

// Tells the base class which object to scale; null while no living coulisse is held.
engine::GameObject* CoulisseClickHandlerW4Admin::ScaledObject() const {
    CoulisseHandlerW4* coulisse = _coulisse.Get();
    return coulisse != nullptr ? coulisse->gameObject() : nullptr;
}

}  // namespace zefo
