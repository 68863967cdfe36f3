#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/TintCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws through an SDL_Renderer (window or software), uploading bitmaps on first use and
// dropping the uploads of bitmaps that are gone.
class SdlRenderBackend final : public RenderBackend {
public:
    struct Options {
        // Tint and mirror by drawing prepared copies instead of modulating: much faster on
        // the software renderer, pointless on a GPU.
        bool prepareTints = false;
    };

    // The renderer stays owned by the caller and must outlive this backend.
    SdlRenderBackend(SDL_Renderer* renderer, Options options);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    int Width() const override;
    int Height() const override;
    void Clear(Color32 color) override;
    void DrawTriangles(const BitmapPtr& texture, std::span<const ScreenVertex> vertices,
                       std::span<const int> indices) override;
    void DrawImage(const BitmapPtr& image, PixelRect destination, Color32 tint, bool flipX,
                   bool flipY) override;
    Bitmap ReadPixels() override;
    void Present() override;
    std::uint64_t KeepPicture() override;
    bool StartFromKept(std::uint64_t kept) override;

    SDL_Renderer* Renderer() const { return _renderer; }
    std::size_t TextureCount() const { return _textures.size(); }

private:
    struct Upload {
        std::weak_ptr<const Bitmap> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* TextureFor(const BitmapPtr& bitmap);
    void DropUnused();

    SDL_Renderer* _renderer;
    Options _options;
    std::uint32_t _textureFormat = 0;
    std::unordered_map<std::uint64_t, Upload> _textures;
    std::vector<std::uint8_t> _scratch;
    TintCache _tints;
    std::uint64_t _frame = 0;
    // The kept picture, copied over whole when a frame starts from it.
    SDL_Texture* _kept = nullptr;
    int _keptWidth = 0;
    int _keptHeight = 0;
    std::uint64_t _keptName = 0;
};

}  // namespace engine
