/*
 * Turns sprites, meshes and text placed by an affine transform into backend calls in screen
 * pixels. Sprites and text share one pattern: find the local rectangle, get a picture sized for
 * the screen, then send it as a whole-pixel image when the transform is axis aligned, or as a
 * textured quad through DrawPicture when it is not. Meshes go straight to triangles. The quad and
 * mesh paths refill the same vertex buffer on each call, so its contents last only until the next
 * one.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2; the corners must be listed in
// order around the rectangle.
const int QUAD[6] = {0, 1, 2, 0, 2, 3};

// Screen pixels are whole: far-off coordinates are clamped before they become ints.
int Round(float v) {
    return static_cast<int>(std::lround(std::clamp(v, -1.0e7f, 1.0e7f)));
}

}  // namespace

Painter::Painter(RenderBackend& backend, const View& view, TextRasterizer& text)
    : _backend(backend), _view(view), _text(text) {}

// The pivot is the local origin, so the rectangle extends to both sides of it. A sprite 2 wide
// with pivot x 0.25 spans -0.5 to 1.5; flipped, the pivot becomes 0.75 and the span -1.5 to 0.5.
void Painter::SpriteBounds(const Sprite& sprite, bool flipX, bool flipY, Vector2& min,
                           Vector2& max) {
    const Vector2 size = sprite.Size();
    Vector2 pivot = sprite.Pivot();
    // Mirroring about the pivot puts the pivot at the other fraction of the size.
    if (flipX) {
        pivot.x = 1.0f - pivot.x;
    }
    if (flipY) {
        pivot.y = 1.0f - pivot.y;
    }
    min = {-pivot.x * size.x, -pivot.y * size.y};
    max = {(1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y};
}

void Painter::DrawSprite(const Sprite& sprite, const Affine2& world, Color tint, bool flipX,
                         bool flipY) {
    Vector2 min;
    Vector2 max;
    SpriteBounds(sprite, flipX, flipY, min, max);
    // Size the picture for the screen before choosing it, so vector sprites stay crisp.
    const float ppu = _view.PixelsPerUnit();
    // The lengths of the transformed x and y axes give the scale, so rotation does not change the
    // picture size.
    const float width = std::hypot(world.a, world.b) * (max.x - min.x) * ppu;
    const float height = std::hypot(world.c, world.d) * (max.y - min.y) * ppu;
    // Written as a negated test so that NaN sizes are rejected too.
    if (!(width >= 0.5f && height >= 0.5f) || width > 1.0e5f || height > 1.0e5f) {
        return;
    }
    const Color32 color = Color32::From(tint);
    if (color.a == 0) {
        return;
    }
    if (world.IsAxisAligned()) {
        const Vector2 p0 = _view.ToScreen(world.Apply(min));
        const Vector2 p1 = _view.ToScreen(world.Apply(max));
        // Both edges are rounded, not the size, so sprites that share an edge meet without a gap.
        // Edges at 10.4 and 20.6 become 10 and 21, which makes the width 11 although 10.2 alone
        // would round to 10.
        const PixelRect rect{Round(std::min(p0.x, p1.x)), Round(std::min(p0.y, p1.y)), 0, 0};
        const int w = Round(std::max(p0.x, p1.x)) - rect.x;
        const int h = Round(std::max(p0.y, p1.y)) - rect.y;
        // Still possible after the size test above: edges at 10.6 and 11.2 both round to 11.
        if (w <= 0 || h <= 0) {
            return;
        }
        const BitmapPtr picture = sprite.Picture(w, h);
        // Screen y runs down, so a picture is upright when world y maps to going up.
        const bool mirrorX = flipX != (world.a < 0.0f);
        // A flip and a negative scale on the same axis cancel out, hence the inequality.
        const bool mirrorY = flipY != (world.d < 0.0f);
        _backend.DrawImage(picture, {rect.x, rect.y, w, h}, color, mirrorX, mirrorY);
        return;
    }
    const BitmapPtr picture = sprite.Picture(Round(width), Round(height));
    DrawPicture(picture, min, max, world, color, flipX, flipY);
}

void Painter::DrawPicture(const BitmapPtr& picture, Vector2 localMin, Vector2 localMax,
                          const Affine2& world, Color32 tint, bool flipX, bool flipY) {
    if (!picture) {
        return;
    }
    const float u0 = flipX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    // Texture rows run top to bottom; local y runs up.
    const float vTop = flipY ? 1.0f : 0.0f;
    const float vBottom = 1.0f - vTop;
    // Clockwise on an upright picture from the top left; us, vs and QUAD rely on this order.
    const Vector2 corners[4] = {{localMin.x, localMax.y},
                                {localMax.x, localMax.y},
                                {localMax.x, localMin.y},
                                {localMin.x, localMin.y}};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {vTop, vTop, vBottom, vBottom};
    _vertices.clear();
    for (int i = 0; i < 4; ++i) {
        const Vector2 s = _view.ToScreen(world.Apply(corners[i]));
        _vertices.push_back({s.x, s.y, tint, us[i], vs[i]});
    }
    _backend.DrawTriangles(picture, _vertices, QUAD);
}

void Painter::DrawGeometry(const Geometry& geometry, const Affine2& world, Color tint,
                           const BitmapPtr& texture) {
    if (geometry.indices.empty()) {
        return;
    }
    _vertices.clear();
    _vertices.reserve(geometry.vertices.size());
    // A white tint leaves vertex colours unchanged, so the multiplication is skipped for the whole
    // mesh.
    const bool white = tint == Color::White();
    for (const MeshVertex& v : geometry.vertices) {
        const Vector2 s = _view.ToScreen(world.Apply(v.position));
        _vertices.push_back(
            {s.x, s.y, Color32::From(white ? v.color : v.color * tint), v.uv.x, v.uv.y});
    }
    _backend.DrawTriangles(texture, _vertices, geometry.indices);
}

BitmapPtr Painter::TextPicture(TextRasterizer& rasterizer, std::string_view text, float fontSize,
                               float pixelsPerEm, TextAnchor anchor, TextAlignment alignment,
                               Vector2& min, Vector2& max) {
    // On a null return min and max are left untouched. Passing this test also means size is at
    // least 1, so the division below is defined.
    if (text.empty() || !(pixelsPerEm >= 1.0f)) {
        return nullptr;
    }
    // The capped size is also used to convert pixels back to units, so text over the limit keeps
    // its world size and only loses detail.
    const int size = std::min(Round(pixelsPerEm), TextRasterizer::MAX_PIXEL_SIZE);
    BitmapPtr picture = rasterizer.Render(text, size, alignment);
    if (!picture) {
        return nullptr;
    }
    // The picture's size in local units.
    const float unitsPerPixel = fontSize / static_cast<float>(size);
    const float w = static_cast<float>(picture->Width()) * unitsPerPixel;
    const float h = static_cast<float>(picture->Height()) * unitsPerPixel;
    // Relies on TextAnchor listing three columns per row, top row first. LowerCenter is 7, giving
    // column 1 and row 2: min.x is -w/2 and min.y is 0, so the box stands on the anchor point.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    min = {-w * 0.5f * static_cast<float>(column), -h * (1.0f - 0.5f * static_cast<float>(row))};
    max = {min.x + w, min.y + h};
    return picture;
}

void Painter::DrawText(std::string_view text, float fontSize, TextAnchor anchor,
                       TextAlignment alignment, Color color, const Affine2& world) {
    // The vertical scale alone decides the font's pixel size.
    const float scale = std::hypot(world.c, world.d);
    const float pixelSize = fontSize * scale * _view.PixelsPerUnit();
    Vector2 min{};
    Vector2 max{};
    const BitmapPtr picture =
        TextPicture(_text, text, fontSize, pixelSize, anchor, alignment, min, max);
    if (!picture) {
        return;
    }
    const Color32 tint = Color32::From(color);
    // Drawn one to one only when the font was drawn at the size asked for.
    const bool exact = Round(pixelSize) <= TextRasterizer::MAX_PIXEL_SIZE;
    // Mirrored text fails the sign tests and goes through the quad, where the transformed corners
    // do the mirroring.
    if (exact && world.IsAxisAligned() && world.a > 0.0f && world.d > 0.0f) {
        // Drawn one to one at whole pixels, so the glyphs stay as sharp as the font made them.
        const Vector2 topLeft = _view.ToScreen(world.Apply({min.x, max.y}));
        // Only the corner is rounded; width and height come from the picture itself, so nothing is
        // resampled.
        _backend.DrawImage(
            picture, {Round(topLeft.x), Round(topLeft.y), picture->Width(), picture->Height()},
            tint, false, false);
        return;
    }
    DrawPicture(picture, min, max, world, tint, false, false);
}

}  // namespace engine
