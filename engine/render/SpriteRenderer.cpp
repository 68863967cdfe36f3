/*
 * Shows a sprite that was either handed over as an object or named by a reference. A reference is
 * looked up only when bounds or drawing need the sprite, and again once the resources' generation
 * has moved on. Setters mark the frame as changed only on a real change.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/FieldBinder.h"
#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderResources.h"

namespace engine {

// A lookup that finds nothing is remembered as well, so a bad reference costs one lookup per
// generation, not one per frame.
SpritePtr SpriteRenderer::sprite() const {
    RenderResources& resources = RenderResources::Get();
    if (!_direct && !_reference.IsEmpty() && _resolvedIn != resources.Generation()) {
        _sprite = resources.Resolve(_reference);
        _resolvedIn = resources.Generation();
    }
    return _sprite;
}

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    // The same sprite reached through a reference still goes on, as it must become direct to stop
    // being looked up again.
    if (_direct && sprite == _sprite) {
        return;
    }
    FrameChanges::Mark();
    _sprite = std::move(sprite);
    // Kept as given; its name goes into copies, which look it up again.
    _reference = _sprite ? SpriteRef{_sprite->TexturePath(), _sprite->Name()} : SpriteRef{};
    _direct = true;
}

void SpriteRenderer::SetSprite(const SpriteRef& reference) {
    if (!_direct && reference == _reference) {
        return;
    }
    FrameChanges::Mark();
    _reference = reference;
    _sprite = nullptr;
    _direct = false;
    // Forces a lookup on next use, provided no real generation is 0.
    _resolvedIn = 0;
    if (!reference.IsEmpty()) {
        // Starts loading early, so that the first draw has less to wait for.
        RenderResources::Get().Sprites().Prefetch(reference.texture);
    }
}

SpriteRef SpriteRenderer::spriteRef() const {
    return _reference;
}

bool SpriteRenderer::LocalBounds(Vector2& min, Vector2& max) const {
    const SpritePtr shown = sprite();
    if (!shown) {
        min = max = {};
        return false;
    }
    Painter::SpriteBounds(*shown, _flipX, _flipY, min, max);
    return true;
}

void SpriteRenderer::Draw(Painter& painter) {
    const SpritePtr shown = sprite();
    if (shown) {
        painter.DrawSprite(*shown, WorldAffine(*transform()), _color, _flipX, _flipY);
    }
}

void SpriteRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    // Bound through a copy, so that a changed reference passes through SetSprite, while an
    // unchanged one leaves a directly set sprite in place.
    SpriteRef reference = _reference;
    binder.Field("sprite", reference);
    if (binder.IsReading() && !(reference == _reference)) {
        SetSprite(reference);
    }
    binder.Field("color", _color);
    binder.Field("flipX", _flipX);
    binder.Field("flipY", _flipY);
}

}  // namespace engine
