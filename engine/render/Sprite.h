#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Bitmap.h"

namespace engine {

// One picture of a texture: an SVG or PNG file in the texture's folder.
//
// Its size in world units is its size in pixels over its pixels-per-unit; the pivot is the
// point the object's position stands for, as a fraction of the size from the lower-left corner.
class Sprite final {
public:
    struct Settings {
        float pixelsPerUnit = 100.0f;
        Vector2 pivot{0.5f, 0.5f};
    };

    // A vector sprite from the SVG text; null when the text does not draw.
    static std::shared_ptr<const Sprite> FromSvg(std::string name, std::string texturePath,
                                                 std::string svg, Settings settings);
    // A bitmap sprite (PNG or anything already decoded).
    static std::shared_ptr<const Sprite> FromBitmap(std::string name, std::string texturePath,
                                                    Bitmap bitmap, Settings settings);

    const std::string& Name() const { return _name; }
    const std::string& TexturePath() const { return _texturePath; }
    // "<texture path>/<name>".
    std::string Reference() const { return _texturePath + "/" + _name; }
    bool IsVector() const { return _isVector; }

    int PixelWidth() const { return _natural->Width(); }
    int PixelHeight() const { return _natural->Height(); }
    float PixelsPerUnit() const { return _settings.pixelsPerUnit; }
    Vector2 Pivot() const { return _settings.pivot; }
    // Width and height in world units.
    Vector2 Size() const;

    // The picture for drawing exactly `width` × `height` pixels. A vector sprite is drawn at
    // that size, so it stays crisp at any scale; a bitmap sprite is resampled. The last few
    // sizes are kept.
    BitmapPtr Picture(int width, int height) const;
    BitmapPtr NaturalPicture() const { return _natural; }

private:
    Sprite() = default;

    static constexpr std::size_t KEPT_SIZES = 4;
    static constexpr int MAX_SIDE = 4096;

    std::string _name;
    std::string _texturePath;
    bool _isVector = false;
    std::string _svg;
    Settings _settings;
    BitmapPtr _natural;
    // Most recently used first; only touched from the main thread.
    mutable std::list<std::pair<std::uint64_t, BitmapPtr>> _sizes;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
