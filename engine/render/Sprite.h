#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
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
    // that size, so it stays crisp at any scale; a bitmap sprite is resampled. Recently used
    // sizes are kept (up to MAX_KEPT_SIZES pictures and MAX_KEPT_BYTES per sprite): one sprite
    // shown at many sizes (tiles of a scaled grid land on different whole pixels) must not be
    // drawn anew every frame.
    BitmapPtr Picture(int width, int height) const;
    BitmapPtr NaturalPicture() const { return _natural; }
    std::size_t KeptCount() const { return _sizes.size(); }

    static constexpr std::size_t MAX_KEPT_SIZES = 64;
    static constexpr std::size_t MAX_KEPT_BYTES = 32u << 20;
    static constexpr int MAX_SIDE = 4096;

private:
    Sprite() = default;

    std::string _name;
    std::string _texturePath;
    bool _isVector = false;
    std::string _svg;
    Settings _settings;
    BitmapPtr _natural;
    // Most recently used first; only touched from the main thread.
    using Kept = std::list<std::pair<std::uint64_t, BitmapPtr>>;
    mutable Kept _sizes;
    mutable std::unordered_map<std::uint64_t, Kept::iterator> _byKey;
    mutable std::size_t _keptBytes = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
