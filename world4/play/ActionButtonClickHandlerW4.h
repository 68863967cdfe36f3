#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/EventButtonHandler.h"
#include "world4/play/ActionButtonHandlerW4.h"

namespace zefo {

// The tap target of an action button: taps go to the button with the command of the part hit
// ("action-button", "action-param", "close" or a picker option). Optional template fields
// "touchStartEventName" and "touchExitEventName" are raised with the button when a finger
// goes down on it and when it leaves (the plain buttons' pressed look); empty raises nothing.
class ActionButtonClickHandlerW4 : public EventButtonHandler {
public:
    static constexpr const char* ACTION_BUTTON = "action-button";
    static constexpr const char* ACTION_PARAM = "action-param";

    // Finds the button on the same object.
    void CheckAndAddComponents() override;

    bool OnTouch(InteractionSource interactionSource,
                 const std::optional<std::string>& interactableCommand) override;
    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    bool OnTouchExit(InteractionSource interactionSource,
                     const std::optional<std::string>& interactableCommand) override;

    ActionButtonHandlerW4* GetActionButton() const { return _actionButton.Get(); }

    void Bind(engine::FieldBinder& binder) override;

private:
    static bool IsButtonPart(const std::optional<std::string>& interactableCommand);

    engine::ObjectRef<ActionButtonHandlerW4> _actionButton;
    bool _wasTouchEnd = false;
    std::string _touchStartEventName;
    std::string _touchExitEventName;
};

}  // namespace zefo
