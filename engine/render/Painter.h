#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Affine2.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/View.h"

namespace engine {

// Which point of a text's box stands at the text's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Draws world-space things through a backend for one view: the renderers call it.
//
// Upright sprites and texts go to the backend as whole-pixel pictures drawn at exactly their
// size (crisp, and the quickest path of the software renderer); turned or sheared ones as
// textured triangles.
class Painter final {
public:
    Painter(RenderBackend& backend, const View& view, TextRasterizer& text);

    const View& GetView() const { return _view; }
    RenderBackend& Backend() { return _backend; }
    TextRasterizer& Text() { return _text; }

    // The sprite placed by `world` (local units are world units of the sprite's own size),
    // mirrored about its pivot when flipped.
    void DrawSprite(const Sprite& sprite, const Affine2& world, Color tint, bool flipX, bool flipY);
    // Local-space triangles placed by `world`, vertex colours multiplied by `tint`.
    void DrawGeometry(const Geometry& geometry, const Affine2& world, Color tint,
                      const BitmapPtr& texture = nullptr);
    // A text `fontSize` world units high per em, placed by `world` at the anchor.
    void DrawText(std::string_view text, float fontSize, TextAnchor anchor, TextAlignment alignment,
                  Color color, const Affine2& world);

    // The picture of a text drawn `pixelsPerEm` pixels per em (the font's em in world units
    // times the object's scale and the view's pixels per unit) and its rectangle in local
    // space at the anchor. Null for an empty text, one under a pixel or a font that cannot
    // open.
    static BitmapPtr TextPicture(TextRasterizer& rasterizer, std::string_view text,
                                 float fontSize, float pixelsPerEm, TextAnchor anchor,
                                 TextAlignment alignment, Vector2& min, Vector2& max);
    // The sprite's rectangle in its local space: min and max corner.
    static void SpriteBounds(const Sprite& sprite, bool flipX, bool flipY, Vector2& min,
                             Vector2& max);

private:
    void DrawPicture(const BitmapPtr& picture, Vector2 localMin, Vector2 localMax,
                     const Affine2& world, Color32 tint, bool flipX, bool flipY);

    RenderBackend& _backend;
    View _view;
    TextRasterizer& _text;
    std::vector<ScreenVertex> _vertices;
};

}  // namespace engine
