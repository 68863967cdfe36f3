#pragma once

#include <optional>
#include <string>

#include "framework/InteractionConsumer.h"

namespace zefo {

// What the robot and the coulisses share in the editor: with Control held a click resets the
// object's uniform scale to 1 and the wheel grows it by 10% (up) or shrinks it by 10% (down).
// Every touch end and wheel step is reported as handled.
class ScaleClickHandlerW4Admin : public InteractionConsumer {
public:
    static constexpr float WHEEL_UP_FACTOR = 1.1f;
    static constexpr float WHEEL_DOWN_FACTOR = 0.9f;

    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    bool OnMouseWheelUp(engine::Vector2 position, InteractionSource interactionSource) override;
    bool OnMouseWheelDown(engine::Vector2 position, InteractionSource interactionSource) override;

protected:
    // The object whose scale the keys change.
    virtual engine::GameObject* ScaledObject() const = 0;

private:
    void MultiplyScale(float factor) const;
};

}  // namespace zefo
