/*
 * Keeps depth equal to height in two ways. The setters replace z before handing the position to
 * the base class, and ApplyDepthRule corrects the world position after the base has initialized or
 * updated. The second way catches moves that bypass these setters, such as a parent that moves.
 */
#include "scene_common/CoulissePseudo3dHandler.h"

#include "engine/core/Transform.h"

namespace zefo {

void CoulissePseudo3dHandler::Update() {
    CoulisseHandler::Update();
    ApplyDepthRule();
}

void CoulissePseudo3dHandler::Initialize(GameObjectHandler* parent,
                                         const std::string& spriteReference,
                                         engine::Vector3 position) {
    CoulisseHandler::Initialize(parent, spriteReference, position);
    ApplyDepthRule();
}

void CoulissePseudo3dHandler::Initialize(const ConfigDict& configurationDict) {
    CoulisseHandler::Initialize(configurationDict);
    ApplyDepthRule();
}

void CoulissePseudo3dHandler::SetPosition(engine::Vector3 position) {
    // The given z is dropped: (2, 3, 9) is stored as (2, 3, 3).
    CoulisseHandler::SetPosition({position.x, position.y, position.y});
}

void CoulissePseudo3dHandler::SetLocalPosition(engine::Vector3 localPosition) {
    // This ties local z to local y only. Under an unscaled parent at y = 4, z = 0, a local y of 3
    // gives world y = 7 but z = 3, until ApplyDepthRule sets z to 7.
    CoulisseHandler::SetLocalPosition({localPosition.x, localPosition.y, localPosition.y});
}

void CoulissePseudo3dHandler::SetPosition(engine::Vector2 position) {
    // The zero is a filler; the Vector3 overload replaces it with y.
    SetPosition(engine::Vector3{position.x, position.y, 0.0f});
}

void CoulissePseudo3dHandler::SetLocalPosition(engine::Vector2 localPosition) {
    SetLocalPosition(engine::Vector3{localPosition.x, localPosition.y, 0.0f});
}

void CoulissePseudo3dHandler::ApplyDepthRule() {
    const engine::Vector3 position = transform()->position();
    transform()->SetPosition({position.x, position.y, position.y});
}

}  // namespace zefo
