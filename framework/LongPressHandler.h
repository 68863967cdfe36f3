#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/GameObjectHandler.h"
#include "framework/InteractionDebugPrinter.h"

namespace zefo {

// Fires once (until rearmed): when a primary touch has been held on it for longPressDelay seconds
// of scaled time it calls OnPress and triggers (eventName, eventCommand) with the configured
// node as its object. After that its primary touch ends are accepted. Template fields:
// "eventName", "eventCommand", "gameObjectHandler", "longPressDelay" and the debug printer's.
class LongPressHandler : public InteractionDebugPrinter {
public:
    static constexpr float DEFAULT_LONG_PRESS_DELAY = 1.0f;

    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;

    // Counts the held time down and fires when it has run out.
    void Update() override;

    bool IsProcessed() const { return _isProcessed; }
    // Ready to fire again, for a press whose outcome has been dealt with.
    void Rearm();
    void SetLongPressDelay(float seconds) { _longPressDelay = seconds; }
    void SetEvent(std::string eventName, std::string eventCommand);
    void SetGameObjectHandler(GameObjectHandler* handler) { _gameObjectHandler = handler; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    // Called when the long press fires, before the event; nothing here.
    virtual void OnPress();

    std::string _eventName;
    std::string _eventCommand;
    engine::ObjectRef<GameObjectHandler> _gameObjectHandler;
    float _longPressDelay = DEFAULT_LONG_PRESS_DELAY;

private:
    bool _isTouchDown = false;
    bool _isProcessed = false;
    float _touchDownTimer = 0.0f;
};

}  // namespace zefo
