#pragma once

#include "engine/core/Color.h"
#include "engine/core/FrameChanges.h"
#include "engine/core/SpriteRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows one sprite at its object, tinted and optionally mirrored about its pivot.
//
// The sprite is set by reference (looked up in the resources when first needed) or
// directly. Template fields: "sprite", "color", "flipX", "flipY" and the renderer's.
class SpriteRenderer final : public Renderer {
public:
    // The sprite shown, or null (none set, or its reference names no sprite).
    SpritePtr sprite() const;
    void SetSprite(SpritePtr sprite);
    void SetSprite(const SpriteRef& reference);
    // The reference of the shown sprite (empty when none).
    SpriteRef spriteRef() const;

    Color color() const { return _color; }
    void SetColor(Color color) {
        if (!(color == _color)) {
            _color = color;
            FrameChanges::Mark();
        }
    }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) {
        if (flip != _flipX) {
            _flipX = flip;
            FrameChanges::Mark();
        }
    }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) {
        if (flip != _flipY) {
            _flipY = flip;
            FrameChanges::Mark();
        }
    }

    // The sprite's rectangle in local units (min, max), flips applied; empty without a sprite.
    bool LocalBounds(Vector2& min, Vector2& max) const;

    void Draw(Painter& painter) override;
    void Bind(FieldBinder& binder) override;

private:
    mutable SpriteRef _reference;
    mutable SpritePtr _sprite;
    mutable unsigned _resolvedIn = 0;  // resources generation the sprite was looked up in
    bool _direct = false;              // set as an object, not looked up
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
