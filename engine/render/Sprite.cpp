/*
 * Turns SVG text or a decoded bitmap into a sprite and hands out its picture at whatever pixel
 * size a caller asks for. Both factories refuse input that yields no pixels, so a finished sprite
 * has a natural picture, which the size getters dereference unchecked. Picture looks in the
 * sprite's own list of recent sizes before it makes a new one; for SVGs, a miss goes on to the
 * shared raster cache and only then to SDL_image.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/SdlLibraries.h"
#include "engine/render/SvgRasterCache.h"

namespace engine {

namespace {

// Width and height of 0 ask for the SVG's natural size. The result is null when the text does not
// draw. SpriteStore runs this on its loader threads too, so it keeps no state of its own.
BitmapPtr RasterizeSvg(const std::string& svg, int width, int height) {
    if (BitmapPtr kept = SvgRasterCache::Get().Find(svg, width, height)) {
        return kept;
    }
    InitImageLibrary();
    // The stream reads the text in place without copying it, so svg must stay alive and unchanged
    // until the close below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (rw == nullptr) {
        return nullptr;
    }
    // SDL_image leaks a little on text that is no SVG at all; it is not asked to parse it.
    SDL_Surface* surface = IMG_isSVG(rw) != 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    // The sized SVG loader leaves the stream open, so it is closed here whether or not a surface
    // came back.
    SDL_RWclose(rw);
    if (surface == nullptr) {
        return nullptr;
    }
    auto bitmap = std::make_shared<const Bitmap>(Bitmap::FromSurface(surface));
    SDL_FreeSurface(surface);
    if (bitmap->Empty()) {
        return nullptr;
    }
    // Stored under the size asked for, not the size that came out, so that the same request finds
    // it again.
    SvgRasterCache::Get().Store(svg, width, height, *bitmap);
    return bitmap;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::FromSvg(std::string name, std::string texturePath,
                                              std::string svg, Settings settings) {
    // Must come before the text is moved into the sprite below.
    BitmapPtr natural = RasterizeSvg(svg, 0, 0);
    if (!natural) {
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = std::move(name);
    sprite->_texturePath = std::move(texturePath);
    sprite->_isVector = true;
    sprite->_svg = std::move(svg);
    sprite->_settings = settings;
    sprite->_natural = std::move(natural);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromBitmap(std::string name, std::string texturePath,
                                                 Bitmap bitmap, Settings settings) {
    if (bitmap.Empty()) {
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = std::move(name);
    sprite->_texturePath = std::move(texturePath);
    sprite->_settings = settings;
    sprite->_natural = std::make_shared<const Bitmap>(std::move(bitmap));
    return sprite;
}

// A picture 200 pixels wide at 100 pixels per unit is 2 units wide.
Vector2 Sprite::Size() const {
    return {static_cast<float>(PixelWidth()) / _settings.pixelsPerUnit,
            static_cast<float>(PixelHeight()) / _settings.pixelsPerUnit};
}

BitmapPtr Sprite::Picture(int width, int height) const {
    if (width <= 0 || height <= 0) {
        return _natural;
    }
    // Clamped before the key is built, so requests for 5000 and 4096 share one entry. A caller may
    // therefore get a smaller picture than it asked for.
    width = std::min(width, MAX_SIDE);
    height = std::min(height, MAX_SIDE);
    if (width == PixelWidth() && height == PixelHeight()) {
        return _natural;
    }
    // Width fills the upper half and height the lower, so 2 by 3 gives 0x0000000200000003 and
    // differs from 3 by 2.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(width) << 32) | static_cast<std::uint32_t>(height);
    if (const auto found = _byKey.find(key); found != _byKey.end()) {
        // Splicing moves the list node without invalidating iterators, so the one held in _byKey
        // stays good.
        _sizes.splice(_sizes.begin(), _sizes, found->second);
        return found->second->second;
    }
    // An SVG keeps its proportions when drawn, so a size a pixel off them is made by
    // resampling; the backend then copies pixels one to one instead of scaling each frame.
    BitmapPtr picture = _isVector ? RasterizeSvg(_svg, width, height) : _natural;
    if (!picture) {
        return _natural;
    }
    if (picture->Width() != width || picture->Height() != height) {
        // A pixel or two off (rounding) is padded with the edge pixels, not resampled.
        const bool close =
            std::abs(picture->Width() - width) <= 2 && std::abs(picture->Height() - height) <= 2;
        // A 200 by 100 drawing asked for at 200 by 101 is padded; a 64 by 64 bitmap asked for at
        // 128 by 128 is resampled.
        picture = std::make_shared<const Bitmap>(close ? picture->Fitted(width, height)
                                                       : picture->Resized(width, height));
    }
    _sizes.emplace_front(key, picture);
    _byKey[key] = _sizes.begin();
    _keptBytes += static_cast<std::size_t>(picture->Width()) * picture->Height() * 4;
    // The newest entry stays even when it breaks the byte limit alone: 4096 by 4096 takes 64 MiB
    // against the 32 MiB allowed.
    while (_sizes.size() > 1 && (_sizes.size() > MAX_KEPT_SIZES || _keptBytes > MAX_KEPT_BYTES)) {
        const auto& oldest = _sizes.back();
        _keptBytes -=
            static_cast<std::size_t>(oldest.second->Width()) * oldest.second->Height() * 4;
        // The key is read from the list node, so the map entry has to go before the node does.
        _byKey.erase(oldest.first);
        _sizes.pop_back();
    }
    return picture;
}

}  // namespace engine
