#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameObjectHandler.h"
#include "framework/Hideable.h"

namespace zefo {

// The node that shows one sprite (class key "sprite"). Its record adds to the node envelope
// "sprite-reference" (required, "<texture path>/<sprite name>"), "sorting-layer-name" and
// "sorting-order" (both optional); none of them is written back by SaveStatus.
class SpriteHandler : public GameObjectHandler, public Hideable {
public:
    // The node's step, then the sprite renderer is fetched or added and given the layer of
    // OnGetSortingLayerName.
    void CheckAndAddComponents() override;
    // The envelope, then the sprite by reference (the object keeps the envelope's name), then
    // the sorting layer and order when given.
    void Initialize(const ConfigDict& configurationDict) override;
    // Untouchable (Interactable false) and invisible: this renderer and every sprite renderer
    // on the object and its active descendants are disabled.
    void Hide() override;
    // The reverse of Hide: Interactable true, the same renderers enabled.
    void Show() override;

    // Shows sprite (null shows nothing); with setName the object is named after the sprite.
    void SetSprite(engine::SpritePtr sprite, bool setName);
    // Shows the sprite the reference names (SpriteManager) and keeps the reference; with
    // setName the object is named after the part after the last "/". Nothing changes when the
    // sprite can't be found.
    void SetSprite(const std::string& spriteReference, bool setName);
    engine::SpritePtr GetSprite() const;
    // The reference last set by reference; no value before that.
    const std::optional<std::string>& SpriteReference() const { return _spriteReference; }

    // No value leaves the layer unchanged.
    void SetSortingLayer(const std::optional<std::string>& sortingLayerName);
    std::string GetSortingLayer() const;
    // No value leaves the order unchanged.
    void SetSortingOrder(std::optional<int> sortingOrder);
    int GetSortingOrder() const;
    // Replaces the tint (the name is kept from the node's interface: nothing is added).
    void AddColor(engine::Color color);
    engine::Color GetColor() const;
    // The shown sprite's size in its own units (the object's scale is not applied); 0 without
    // a sprite.
    float GetWidth() const;
    float GetHeight() const;

    // Whether the first 2D collider on the object or its active descendants is enabled; false
    // when there is none.
    bool Interactable() const;
    // Enables or disables that collider, if any.
    void SetInteractable(bool interactable);

    engine::SpriteRenderer& GetSpriteRenderer() const;

    // "spriteReference", so copies keep it; the picture itself travels with the renderer.
    void Bind(engine::FieldBinder& binder) override;

protected:
    // The sorting layer applied at creation; no value (here) leaves the renderer's.
    virtual std::optional<std::string> OnGetSortingLayerName();

private:
    void SetRenderersEnabled(bool enabled);

    engine::ObjectRef<engine::SpriteRenderer> _spriteRenderer;
    std::optional<std::string> _spriteReference;
};

}  // namespace zefo
