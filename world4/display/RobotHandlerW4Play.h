#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "framework/SpriteHandler.h"
#include "world4/display/RobotHandler.h"
#include "world4/logic/RobotAnimationW4Enum.h"
#include "world4/logic/RobotHeadingEnum.h"

namespace zefo {

// The play scene's robot: the heading the program walks by, the stamp, sticker and dragged
// animations, the pen effects in the pen colour and whether the player may drag it. Node record:
// the envelope and "draggable" (default false). Template fields: the base's and
// "stampParticleSystem", "pencilDrawParticleSystem", "pencilSpriteHandler".
class RobotHandlerW4Play : public RobotHandler {
public:
    void Initialize(const ConfigDict& configurationDict) override;
    void Bind(engine::FieldBinder& binder) override;

    void SetAnimationW4(RobotAnimationW4Enum animationName);
    // Back to the animation before the latest change, of either enumeration.
    void SetPreviousAnimation() override;
    // Never while dragged.
    bool CanUpdateFunnyAnimations() const override;

    // Whether a drag may start or end now: the task lets the robot be dragged and the scene's
    // rule (when one is set) agrees.
    bool IsDraggable() const { return _isDraggable && (!_dragRule || _dragRule()); }
    // What the task says, whatever the moment.
    bool TaskAllowsDrag() const { return _isDraggable; }
    void SetIsDraggable(bool draggable) { _isDraggable = draggable; }
    // The scene's one rule for the moment; asked at every drag start and end.
    void SetDragRule(std::function<bool()> rule) { _dragRule = std::move(rule); }
    bool IsDragged() const { return _isDragged; }
    void SetIsDragged(bool dragged) { _isDragged = dragged; }
    RobotHeadingEnum Heading() const { return _heading; }
    void SetHeading(RobotHeadingEnum heading) { _heading = heading; }

    // The robot's place in the grid's coordinates: its local position plus its tile's.
    engine::Vector2 PlaygroundLocalPosition() const;

    void TurnOnParticleStampEffect();
    void TurnOnParticlePencilDrawEffect();
    void TurnOffParticlePencilDrawEffect();
    void SetColorForStampEffect(engine::Color color);
    void SetColorForPencilDrawEffect(engine::Color color);
    void SetPencilSpriteColor(engine::Color color);
    SpriteHandler* PencilSpriteHandler() const { return _pencilSpriteHandler.Get(); }

    void ResetDraggedTriggerForAnimator();

private:
    using GameObjectHandler::SetHeading;

    RobotHeadingEnum _heading = RobotHeadingEnum::North;
    bool _isDraggable = false;
    std::function<bool()> _dragRule;
    bool _isDragged = false;
    engine::ObjectRef<engine::ParticleSystem> _stampParticleSystem;
    engine::ObjectRef<engine::ParticleSystem> _pencilDrawParticleSystem;
    engine::ObjectRef<SpriteHandler> _pencilSpriteHandler;
};

}  // namespace zefo
