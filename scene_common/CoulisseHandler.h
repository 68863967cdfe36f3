#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"

namespace zefo {

// A piece of scenery standing on a tile (it is the tile's child). Its picture is the template
// field "coulisseSprite"; its record adds "coulisse-sprite-reference" (required) and is saved
// without position or scale, so it stands where its template puts it on its tile.
class CoulisseHandler : public GameObjectHandler {
public:
    // Fails without the picture: every coulisse template must carry one.
    void CheckAndAddComponents() override;
    void Start() override;

    // Under parent (keeping the local position), then at the world position with the picture.
    virtual void Initialize(GameObjectHandler* parent, const std::string& spriteReference,
                            engine::Vector3 position);
    void Initialize(const ConfigDict& configurationDict) override;
    ConfigDict SaveStatus() override;

    // Loads the picture by reference and names the picture object after its last part.
    void SetSprite(const std::string& spriteReference);
    const std::optional<std::string>& GetSpriteReference() const { return _spriteReference; }
    engine::SpritePtr GetSprite() const;
    engine::SpritePtr GetIconSpriteRenderer() const;
    SpriteHandler* CoulisseSprite() const { return _coulisseSprite.Get(); }

    void Bind(engine::FieldBinder& binder) override;

protected:
    engine::ObjectRef<SpriteHandler> _coulisseSprite;

private:
    std::optional<std::string> _spriteReference;
};

}  // namespace zefo
