#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/GameObjectHandler.h"
#include "framework/InteractionDebugPrinter.h"

namespace zefo {

// A button: a primary tap calls OnPress and then triggers (eventName, eventCommand) with the
// configured node as its object. It takes primary touches for itself; other sources are
// answered as the debug printer does. Template fields: "eventName", "eventCommand",
// "gameObjectHandler" and the debug printer's.
class EventButtonHandler : public InteractionDebugPrinter {
public:
    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    bool OnTouch(InteractionSource interactionSource,
                 const std::optional<std::string>& interactableCommand) override;
    // True for the primary source, false otherwise.
    bool OnTouchExit(InteractionSource interactionSource,
                     const std::optional<std::string>& interactableCommand) override;

    const std::string& EventName() const { return _eventName; }
    void SetEventName(std::string eventName) { _eventName = std::move(eventName); }
    const std::string& EventCommand() const { return _eventCommand; }
    void SetEventCommand(std::string eventCommand) { _eventCommand = std::move(eventCommand); }
    GameObjectHandler* GetGameObjectHandler() const { return gameObjectHandler.Get(); }
    void SetGameObjectHandler(GameObjectHandler* handler) { gameObjectHandler = handler; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    // Called on a primary tap, before the event is triggered; nothing here.
    virtual void OnPress(const std::optional<std::string>& interactableCommand);

    std::string _eventName;
    std::string _eventCommand;
    engine::ObjectRef<GameObjectHandler> gameObjectHandler;
};

}  // namespace zefo
