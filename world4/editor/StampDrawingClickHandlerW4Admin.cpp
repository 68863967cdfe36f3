/*
 * Turns a click with S held on a template stamp into an event that carries the stamp;
 * CheckAndAddComponents must have filled _stamp before a click can hand it over.
 */
#include "world4/editor/StampDrawingClickHandlerW4Admin.h"

#include "framework/EventTrigger.h"
#include "world4/editor/EditorKeys.h"

namespace zefo {

void StampDrawingClickHandlerW4Admin::CheckAndAddComponents() {
    InteractionConsumer::CheckAndAddComponents();
    _stamp = CheckAndAddComponent<StampDrawingHandlerW4Admin>();
}

bool StampDrawingClickHandlerW4Admin::OnTouchEnd(
    engine::Vector2 position, InteractionSource interactionSource,
    const std::optional<std::string>& interactableCommand) {
    InteractionConsumer::OnTouchEnd(position, interactionSource, interactableCommand);
    if (EditorKeys::IsHeld(engine::Key::S)) {
        TriggerNodeEvent(SELECT_EVENT, "", _stamp.Get());
    }
    return true;
}

}  // namespace zefo
