/*
 * Adds a second set of named animations, drag state and pen effects to the base robot. Both
 * animation sets share the base's actual and previous names, so a change made through either set
 * is remembered in the same two strings and SetPreviousAnimation can undo it. The particle and
 * pencil methods work through references named in Bind and do nothing while such a reference is
 * empty.
 */
#include "world4/display/RobotHandlerW4Play.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/IDictionaryExtension.h"

namespace zefo {

void RobotHandlerW4Play::Initialize(const ConfigDict& configurationDict) {
    RobotHandler::Initialize(configurationDict);
    _isDraggable = IDictionaryExtension::GetOrDefault<bool>(configurationDict, "draggable", false);
}

void RobotHandlerW4Play::Bind(engine::FieldBinder& binder) {
    RobotHandler::Bind(binder);
    binder.Field("stampParticleSystem", _stampParticleSystem);
    binder.Field("pencilDrawParticleSystem", _pencilDrawParticleSystem);
    binder.Field("pencilSpriteHandler", _pencilSpriteHandler);
}

void RobotHandlerW4Play::SetAnimationW4(RobotAnimationW4Enum animationName) {
    const std::string name(EnumName(animationName));
    // A repeated request ends here, so the trigger is not set again and the previous name
    // survives.
    if (name == _actualAnimation) {
        return;
    }
    // Has to run before _actualAnimation is assigned, because it copies the actual name into the
    // previous one. Going from A to B leaves previous A and actual B; assigned first, both would
    // be B.
    BeginAnimationChange();
    SetTrigger(name.c_str());
    _actualAnimation = name;
}

void RobotHandlerW4Play::SetPreviousAnimation() {
    // SetAnimationW4 shifts the names itself, so two calls in a row swap between the same two
    // animations. A name that does not parse here is left to the base's own enumeration.
    if (const auto previous = TryParseEnum<RobotAnimationW4Enum>(_previousAnimation)) {
        SetAnimationW4(*previous);
        return;
    }
    RobotHandler::SetPreviousAnimation();
}

bool RobotHandlerW4Play::CanUpdateFunnyAnimations() const {
    return RobotHandler::CanUpdateFunnyAnimations() && !_isDragged;
}

engine::Vector2 RobotHandlerW4Play::PlaygroundLocalPosition() const {
    engine::Vector2 position = transform()->localPosition().XY();
    // Adds one level only, without the tile's rotation or scale: a tile at (3, 2) with the robot
    // at (0.5, 0) gives (3.5, 2).
    if (const engine::Transform* tile = transform()->parent()) {
        position = position + tile->localPosition().XY();
    }
    return position;
}

void RobotHandlerW4Play::TurnOnParticleStampEffect() {
    if (engine::ParticleSystem* system = _stampParticleSystem.Get()) {
        system->Play();
    }
}

void RobotHandlerW4Play::TurnOnParticlePencilDrawEffect() {
    if (engine::ParticleSystem* system = _pencilDrawParticleSystem.Get()) {
        system->Play();
    }
}

void RobotHandlerW4Play::TurnOffParticlePencilDrawEffect() {
    if (engine::ParticleSystem* system = _pencilDrawParticleSystem.Get()) {
        system->Stop();
    }
}

void RobotHandlerW4Play::SetColorForStampEffect(engine::Color color) {
    if (engine::ParticleSystem* system = _stampParticleSystem.Get()) {
        system->SetStartColor(color);
    }
}

void RobotHandlerW4Play::SetColorForPencilDrawEffect(engine::Color color) {
    if (engine::ParticleSystem* system = _pencilDrawParticleSystem.Get()) {
        system->SetStartColor(color);
    }
}

void RobotHandlerW4Play::SetPencilSpriteColor(engine::Color color) {
    if (SpriteHandler* pencil = _pencilSpriteHandler.Get()) {
        pencil->AddColor(color);
    }
}

void RobotHandlerW4Play::ResetDraggedTriggerForAnimator() {
    ResetTrigger("dragged");
}

}  // namespace zefo
