/*
 * Draws frames through SDL. Clear or StartFromKept opens a frame, the draw calls get their
 * textures from TextureFor, and Present shows the result. Uploads are cached by bitmap Id and aged
 * by the frame counter that Clear advances, so eviction depends on frames being started.
 * KeepPicture reads the output back into a single spare texture and names it; StartFromKept
 * accepts just that name, at the same output size.
 */
#include "engine/render/SdlRenderBackend.h"

#include <atomic>
#include <cstddef>
#include <string>

#include <SDL.h>

#include "engine/render/RenderLog.h"

namespace engine {

// DrawTriangles hands our vertices to SDL by reinterpret_cast, without copying. These checks stop
// the build if the two layouts drift apart.
static_assert(sizeof(ScreenVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(ScreenVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(ScreenVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// An upload unused this long is freed; anything on screen is used every frame.
constexpr std::uint64_t UPLOAD_MAX_AGE = 300;

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, Options options)
    : _renderer(renderer), _options(options) {
    SDL_RendererInfo info{};
    // Uploads are converted to the first format the renderer lists, or to ARGB8888 when it reports
    // none.
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && info.num_texture_formats > 0) {
        _textureFormat = info.texture_formats[0];
    } else {
        _textureFormat = SDL_PIXELFORMAT_ARGB8888;
    }
}

SdlRenderBackend::~SdlRenderBackend() {
    // SDL frees a renderer's textures along with the renderer, so these calls are valid only while
    // it still exists.
    for (auto& [id, upload] : _textures) {
        SDL_DestroyTexture(upload.texture);
    }
    if (_kept != nullptr) {
        SDL_DestroyTexture(_kept);
    }
}

int SdlRenderBackend::Width() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderBackend::Height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderBackend::Clear(Color32 color) {
    ++_frame;
    // Sweeping is spread out: an upload last used in frame 1 is too old from frame 302 and goes at
    // the sweep in frame 360.
    if (_frame % 60 == 0) {
        DropUnused();
    }
    _tints.EndFrame();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderBackend::DropUnused() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // The cache holds its bitmaps weakly, so an upload does not keep its bitmap alive, and one
        // whose bitmap has gone is dropped whatever its age.
        if (it->second.source.expired() || _frame - it->second.lastUsed > UPLOAD_MAX_AGE) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlRenderBackend::TextureFor(const BitmapPtr& bitmap) {
    // Null comes back for no bitmap, an empty one or a failed texture creation; callers that care
    // must tell these apart themselves.
    if (!bitmap || bitmap->Empty()) {
        return nullptr;
    }
    auto it = _textures.find(bitmap->Id());
    if (it == _textures.end()) {
        SDL_Texture* texture = SDL_CreateTexture(
            _renderer, _textureFormat, SDL_TEXTUREACCESS_STATIC, bitmap->Width(), bitmap->Height());
        if (texture == nullptr) {
            return nullptr;
        }
        // Rows are packed tightly in the scratch buffer, whatever the bitmap's own pitch: 100
        // pixels across take 400 bytes.
        const int pitch = bitmap->Width() * 4;
        _scratch.resize(static_cast<std::size_t>(pitch) * bitmap->Height());
        SDL_ConvertPixels(bitmap->Width(), bitmap->Height(), SDL_PIXELFORMAT_RGBA32, bitmap->Data(),
                          bitmap->Pitch(), _textureFormat, _scratch.data(), pitch);
        SDL_UpdateTexture(texture, nullptr, _scratch.data(), pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        it = _textures.emplace(bitmap->Id(), Upload{bitmap, texture, _frame}).first;
    }
    // Renewed on a cache hit too, which is what keeps a picture in use from ageing out.
    it->second.lastUsed = _frame;
    return it->second.texture;
}

void SdlRenderBackend::DrawTriangles(const BitmapPtr& texture,
                                     std::span<const ScreenVertex> vertices,
                                     std::span<const int> indices) {
    if (vertices.empty()) {
        return;
    }
    SDL_Texture* sdlTexture = TextureFor(texture);
    // A picture was asked for but has no upload: draw nothing, since a null texture would give
    // plain coloured triangles instead.
    if (texture && sdlTexture == nullptr) {
        return;
    }
    if (sdlTexture == nullptr) {
        // Opaque colour needs no blending, and the software renderer is far quicker without.
        bool opaque = true;
        for (const ScreenVertex& v : vertices) {
            // One translucent corner is enough to turn blending on for the whole call.
            opaque = opaque && v.color.a == 255;
        }
        // SDL uses the draw blend mode only for untextured geometry; textured triangles follow the
        // mode set on the texture in TextureFor.
        SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    // With null indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(_renderer, sdlTexture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderBackend::DrawImage(const BitmapPtr& image, PixelRect destination, Color32 tint,
                                 bool flipX, bool flipY) {
    if (!image || destination.w <= 0 || destination.h <= 0 || tint.a == 0) {
        return;
    }
    BitmapPtr source = image;
    // The prepared copy already carries the tint and the mirroring, so both are reset here;
    // otherwise they would be applied twice.
    if (_options.prepareTints) {
        source = _tints.Get(image, tint, flipX, flipY);
        tint = Color32::White();
        flipX = false;
        flipY = false;
    }
    SDL_Texture* texture = TextureFor(source);
    if (texture == nullptr) {
        return;
    }
    // Modulation stays on the texture between draws, so it is set even for plain white, or the
    // previous tint would show.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect dst{destination.x, destination.y, destination.w, destination.h};
    if (flipX || flipY) {
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(_renderer, texture, nullptr, &dst, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopy(_renderer, texture, nullptr, &dst);
    }
}

Bitmap SdlRenderBackend::ReadPixels() {
    Bitmap out(Width(), Height());
    if (!out.Empty()) {
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Pitch());
    }
    return out;
}

std::uint64_t SdlRenderBackend::KeepPicture() {
    const Bitmap picture = ReadPixels();
    if (picture.Empty()) {
        return 0;
    }
    // The texture is reused while the output size stays the same and made anew when it differs.
    if (_kept == nullptr || _keptWidth != picture.Width() || _keptHeight != picture.Height()) {
        if (_kept != nullptr) {
            SDL_DestroyTexture(_kept);
        }
        // Cleared before the new texture is made, so if that fails the old name no longer matches
        // anything.
        _keptName = 0;
        _kept = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  picture.Width(), picture.Height());
        if (_kept == nullptr) {
            return 0;
        }
        // Copied pixel for pixel over what is there.
        SDL_SetTextureBlendMode(_kept, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_kept, SDL_ScaleModeNearest);
        _keptWidth = picture.Width();
        _keptHeight = picture.Height();
    }
    // After a failed update the texture cannot be relied on to hold the named picture, so the name
    // is withdrawn.
    if (SDL_UpdateTexture(_kept, nullptr, picture.Data(), picture.Pitch()) != 0) {
        _keptName = 0;
        return 0;
    }
    // A new name each time, so a caller still holding an earlier one is refused by StartFromKept.
    _keptName = NextKeptName();
    return _keptName;
}

bool SdlRenderBackend::StartFromKept(std::uint64_t kept) {
    // Zero is checked on its own because _keptName is also 0 while no picture is kept.
    if (kept == 0 || kept != _keptName || _kept == nullptr || Width() != _keptWidth ||
        Height() != _keptHeight) {
        return false;
    }
    // What Clear does for the frame's bookkeeping; then the kept pixels instead of a colour.
    Clear(Color32{0, 0, 0, 0});
    const SDL_Rect whole{0, 0, _keptWidth, _keptHeight};
    SDL_RenderCopy(_renderer, _kept, nullptr, &whole);
    return true;
}

void SdlRenderBackend::Present() {
    SDL_RenderPresent(_renderer);
}

}  // namespace engine
