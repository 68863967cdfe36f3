/*
 * Ties a handle to its line and turns S + click into a select event, which DrawingManagerW4Admin
 * listens to.
 */
#include "world4/editor/DragPointClickHandlerW4Admin.h"

#include "framework/EventTrigger.h"
#include "world4/editor/EditorKeys.h"

namespace zefo {

void DragPointClickHandlerW4Admin::CheckAndAddComponents() {
    InteractionConsumer::CheckAndAddComponents();
    // The search upwards comes first: a line added here would not be the one the handle belongs
    // to.
    LineHandlerW4Admin* line = gameObject()->GetComponentInParent<LineHandlerW4Admin>();
    _line = line != nullptr ? line : CheckAndAddComponent<LineHandlerW4Admin>();
}

bool DragPointClickHandlerW4Admin::OnTouchEnd(
    engine::Vector2 position, InteractionSource interactionSource,
    const std::optional<std::string>& interactableCommand) {
    InteractionConsumer::OnTouchEnd(position, interactionSource, interactableCommand);
    if (EditorKeys::IsHeld(engine::Key::S)) {
        TriggerNodeEvent(SELECT_EVENT, "", _line.Get());
    }
    return true;
}

}  // namespace zefo
