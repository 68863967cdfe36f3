/*
 * Hands a text and its layout settings to Painter, which either measures it through the shared
 * rasterizer or draws it with the object's world transform. LocalBounds and Draw pass the same
 * text, size, anchor and alignment, and must go on doing so for the bounds to match the picture.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/FieldBinder.h"
#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"

namespace engine {

// A NaN, infinite, zero or negative size is ignored and the old one stays; an unchanged size marks
// no new frame.
void TextRenderer::SetFontSize(float size) {
    if (std::isfinite(size) && size > 0.0f && size != _fontSize) {
        _fontSize = size;
        FrameChanges::Mark();
    }
}

bool TextRenderer::LocalBounds(float pixelsPerUnit, Vector2& min, Vector2& max) const {
    const Vector3 scale = transform()->lossyScale();
    // Size 0.5 at a y scale of 2 and 100 pixels per unit gives 100 pixels per em. The absolute
    // value keeps this positive for an object flipped vertically.
    const float pixelsPerEm = _fontSize * std::abs(scale.y) * pixelsPerUnit;
    return Painter::TextPicture(RenderResources::Get().Text(), _text, _fontSize, pixelsPerEm,
                                _anchor, _alignment, min, max) != nullptr;
}

void TextRenderer::Draw(Painter& painter) {
    painter.DrawText(_text, _fontSize, _anchor, _alignment, _color, WorldAffine(*transform()));
}

void TextRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("text", _text);
    // Bound through a local, so the member is assigned only when reading, after the check.
    float size = _fontSize;
    binder.Field("fontSize", size);
    if (binder.IsReading()) {
        if (!(std::isfinite(size) && size > 0.0f)) {
            binder.Fail("fontSize", "must be a positive number");
        }
        _fontSize = size;
    }
    binder.Enum("anchor", _anchor,
                {{"UpperLeft", TextAnchor::UpperLeft},
                 {"UpperCenter", TextAnchor::UpperCenter},
                 {"UpperRight", TextAnchor::UpperRight},
                 {"MiddleLeft", TextAnchor::MiddleLeft},
                 {"MiddleCenter", TextAnchor::MiddleCenter},
                 {"MiddleRight", TextAnchor::MiddleRight},
                 {"LowerLeft", TextAnchor::LowerLeft},
                 {"LowerCenter", TextAnchor::LowerCenter},
                 {"LowerRight", TextAnchor::LowerRight}});
    binder.Enum("alignment", _alignment,
                {{"Left", TextAlignment::Left},
                 {"Center", TextAlignment::Center},
                 {"Right", TextAlignment::Right}});
    binder.Field("color", _color);
}

}  // namespace engine
