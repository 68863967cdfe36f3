/*
 * Turns a touch end into a node event built from two bound strings and a node reference; the
 * touch's position, source and command play no part.
 */
#include "scene_common/ClickHandlerWF.h"

#include "framework/EventTrigger.h"

namespace zefo {

bool ClickHandlerWF::OnTouchEnd(engine::Vector2, InteractionSource,
                                const std::optional<std::string>&) {
    if (!_eventName.empty()) {
        TriggerNodeEvent(_eventName, _eventCommand, gameObjectHandler.Get());
    }
    // Also reached with an empty event name, so a relay without an event still consumes the touch.
    return true;
}

void ClickHandlerWF::Bind(engine::FieldBinder& binder) {
    InteractionConsumer::Bind(binder);
    binder.Field("eventName", _eventName);
    binder.Field("eventCommand", _eventCommand);
    binder.Field("gameObjectHandler", gameObjectHandler);
}

}  // namespace zefo
