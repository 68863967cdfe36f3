/*
 * Gives a sprite object its hit area at start and puts its own command on the touches that pass
 * through. Start chooses the collider from _type, so the type has to be set or bound before it
 * runs. The four touch methods drop the command they receive and hand _textCommand to the base
 * class, with the other arguments unchanged.
 */
#include "framework/SpriteInteractableHandler.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PolygonCollider2D.h"

namespace zefo {

void SpriteInteractableHandler::Start() {
    InteractableHandler::Start();
    // Any collider counts: one that came with the template is the hit area the author meant.
    const bool hasCollider = gameObject()->GetComponent<engine::Collider2D>() != nullptr;
    switch (_type) {
        case SpriteInteractableType::BOX:
            if (!hasCollider) {
                gameObject()->AddComponent<engine::BoxCollider2D>();
            }
            return;
        case SpriteInteractableType::POLYGON:
            if (!hasCollider) {
                gameObject()->AddComponent<engine::PolygonCollider2D>()->SetShape(
                    engine::PolygonCollider2D::Shape::Outline);
            }
            return;
    }
    // Both named types return above, so only a value outside the enum, such as one cast from a
    // number, gets here.
    throw NotProcessedEnum(_type);
}

void SpriteInteractableHandler::InitStart() {
    // If Start runs again later, it finds the collider added here and adds no second one.
    Start();
}

bool SpriteInteractableHandler::OnTouchStart(engine::Vector2 position,
                                             InteractionSource interactionSource,
                                             const std::optional<std::string>&) {
    // The string converts to an optional that holds a value even if no command was set, so the
    // base class never gets nullopt from here.
    return InteractableHandler::OnTouchStart(position, interactionSource, _textCommand);
}

bool SpriteInteractableHandler::OnTouchEnd(engine::Vector2 position,
                                           InteractionSource interactionSource,
                                           const std::optional<std::string>&) {
    return InteractableHandler::OnTouchEnd(position, interactionSource, _textCommand);
}

bool SpriteInteractableHandler::OnTouch(InteractionSource interactionSource,
                                        const std::optional<std::string>&) {
    return InteractableHandler::OnTouch(interactionSource, _textCommand);
}

bool SpriteInteractableHandler::OnTouchExit(InteractionSource interactionSource,
                                            const std::optional<std::string>&) {
    return InteractableHandler::OnTouchExit(interactionSource, _textCommand);
}

void SpriteInteractableHandler::Bind(engine::FieldBinder& binder) {
    InteractableHandler::Bind(binder);
    binder.Enum(
        "interactableType", _type,
        {{"BOX", SpriteInteractableType::BOX}, {"POLYGON", SpriteInteractableType::POLYGON}});
    binder.Field("textCommand", _textCommand);
}

}  // namespace zefo
