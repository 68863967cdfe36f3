#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"
#include "world4/task/ProgramTypes.h"

namespace zefo {

class GraphicButtonWithParamHandler;

// One action button of the play scene. A tap raises "Add-new-action" with the button as its
// object (boxed as GameObjectHandler*); parameter buttons open a picker first. Template fields:
// "iconAction", "backgroundHandler", "actionType" (an ActionEnum member name).
class ActionButtonHandlerW4 : public GameObjectHandler {
public:
    static constexpr const char* ADD_NEW_ACTION = "Add-new-action";
    static constexpr const char* SET_ENABLED_OR_DISABLED =
        "Set-enabled-or-disabled-after-button-click";
    static constexpr float DISABLED_ALPHA = 0.33f;

    // The node's components, then the pressed look of a parameter button (if any).
    void CheckAndAddComponents() override;
    // Names the object "ActionButton"; the turns take the picture of the language.
    void Start() override;

    virtual SpriteHandler* GetIconParamSpriteHandler() const { return nullptr; }
    // Every sprite below the button.
    virtual void SetSortingLayer(const std::string& sortingLayer);
    // Enabled: every sprite below is opaque and touchable; disabled: alpha 0.33 and inert.
    virtual void SetEnabled(bool isEnabled);
    // A tap on one of the button's parts; interactableCommand tells which.
    virtual void OnActionButtonClick(const std::optional<std::string>& interactableCommand);
    virtual void OnActionButtonTouchStart(const std::optional<std::string>& interactableCommand);
    virtual void OnActionButtonTouchEnd(const std::optional<std::string>& interactableCommand);
    virtual void OnActionButtonTouchExitOutside(
        const std::optional<std::string>& interactableCommand);
    virtual void ClosePicker() {}

    ActionEnum ActionType() const { return _actionType; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsPressed() const { return _isPressed; }
    engine::SpritePtr GetIconActionSprite() const;
    SpriteHandler* GetIconActionSpriteHandler() const { return _iconAction.Get(); }
    SpriteHandler* GetBackgroundHandler() const { return _backgroundHandler.Get(); }
    GraphicButtonWithParamHandler* GetGraphicsButtonHandler() const {
        return _graphicsButtonHandler.Get();
    }

    void Bind(engine::FieldBinder& binder) override;

protected:
    // Raises an event with this button as its object.
    void Raise(const std::string& eventName, const std::string& eventCommand = "");
    // The pressed look of a parameter button, when there is one.
    void SetGraphicPressed(bool isPressed);
    // Tints a picture, keeping the alpha that enabling gave it.
    void Tint(SpriteHandler* sprite, engine::Color color) const;
    static void SetActive(GameObjectHandler* handler, bool active);
    static bool IsActive(const GameObjectHandler* handler);
    // The last digit of an option ("width-3" gives 3), or none.
    static std::optional<int> OptionNumber(const std::string& command, const std::string& prefix);

    engine::ObjectRef<SpriteHandler> _iconAction;
    engine::ObjectRef<SpriteHandler> _backgroundHandler;
    engine::ObjectRef<GraphicButtonWithParamHandler> _graphicsButtonHandler;
    ActionEnum _actionType = ActionEnum::Forward;
    bool _isPressed = false;
    // Enabled until told otherwise (a button disabled while set up stays disabled).
    bool _isEnabled = true;
};

}  // namespace zefo
