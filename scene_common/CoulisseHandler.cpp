/*
 * Ties a scenery node to the separate sprite handler that draws it. Both Initialize forms set up
 * the node first and finish with SetSprite, which loads the picture and remembers its reference;
 * SaveStatus writes that reference under the key Initialize reads. The sprite handler must be
 * bound before SetSprite or GetSprite is called, and CheckAndAddComponents enforces this by
 * throwing.
 */
#include "scene_common/CoulisseHandler.h"

#include "framework/FrameworkException.h"
#include "framework/IDictionaryExtension.h"

namespace zefo {

using namespace IDictionaryExtension;

void CoulisseHandler::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    if (_coulisseSprite.Get() == nullptr) {
        throw FrameworkException("Variable (_coulisseSprite) can't be null");
    }
}

void CoulisseHandler::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName("Coulisse");
}

void CoulisseHandler::Initialize(GameObjectHandler* parent, const std::string& spriteReference,
                                 engine::Vector3 position) {
    // Parent first: SetParent keeps the local position, so attaching after placing would shift the
    // node. With an unscaled parent at x = 3, a node placed at 5 would end up at 8.
    SetParent(parent, true);
    SetPosition(position);
    SetSprite(spriteReference);
}

void CoulisseHandler::Initialize(const ConfigDict& configurationDict) {
    GameObjectHandler::Initialize(configurationDict);
    SetSprite(GetOrThrow<std::string>(configurationDict, "coulisse-sprite-reference"));
}

ConfigDict CoulisseHandler::SaveStatus() {
    ConfigDict status = GameObjectHandler::SaveStatus();
    status.erase("local-position");
    status.erase("local-scale");
    // Empty until a SetSprite call has succeeded, so a coulisse still showing its template picture
    // is saved without the key.
    if (_spriteReference) {
        status["coulisse-sprite-reference"] = *_spriteReference;
    }
    return status;
}

void CoulisseHandler::SetSprite(const std::string& spriteReference) {
    // Kept only once the picture is found, so a failed load leaves the old picture and name.
    _coulisseSprite->SetSprite(spriteReference, true);
    _spriteReference = spriteReference;
}

engine::SpritePtr CoulisseHandler::GetSprite() const {
    return _coulisseSprite->GetSprite();
}

engine::SpritePtr CoulisseHandler::GetIconSpriteRenderer() const {
    return GetSprite();
}

void CoulisseHandler::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("coulisseSprite", _coulisseSprite);
}

}  // namespace zefo
