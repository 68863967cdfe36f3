/*
 * Logs the event commands of the configured names. Awake registers with whichever event manager is
 * current at that moment, so the names must be bound and the scene's manager installed before it
 * runs.
 */
#include "framework/EventLogger.h"

#include "engine/core/Log.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandler.h"
#include "framework/ObjectCommand.h"

namespace zefo {

void EventLogger::Awake() {
    // A name listed twice is registered twice, and its events are then logged twice.
    for (const std::string& eventName : _eventNames) {
        GameEngine::INSTANCE().EventManager().RegisterEventCommandListener(eventName, *this);
    }
}

void EventLogger::OnCommand(const std::string& eventName, const std::string& eventCommand,
                            const std::any& objectCommand) {
    const GameObjectHandler* node = ObjectPointerAs<GameObjectHandler>(objectCommand);
    engine::Log::Info("event (" + eventName + ") command (" + eventCommand + ") object (" +
                      (node != nullptr ? node->name() : std::string("null")) + ")");
}

void EventLogger::Bind(engine::FieldBinder& binder) {
    binder.Field("eventNames", _eventNames);
}

}  // namespace zefo
