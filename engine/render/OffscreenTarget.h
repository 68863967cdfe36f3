#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TintCache.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// A picture in memory drawn by SDL's software renderer: no display, no GPU. Used headless,
// in tests, for screenshots and for the mail picture.
//
// Draw calls are recorded and run at Present or ReadPixels. The surface is cut into
// horizontal bands, each drawn by its own software renderer on its own thread; a band sees
// every call with its y shifted, so the result is the same as one renderer would give.
class OffscreenTarget final : public RenderBackend {
public:
    // bands 0 picks a count from the processor; 1 draws everything on the calling thread.
    OffscreenTarget(int width, int height, int bands = 0);
    ~OffscreenTarget() override;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when SDL could not make the surface or the renderer; drawing is then ignored.
    bool Valid() const { return _surface != nullptr && !_bands.empty(); }
    int BandCount() const { return static_cast<int>(_bands.size()); }

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void Clear(Color32 color) override;
    void DrawTriangles(const BitmapPtr& texture, std::span<const ScreenVertex> vertices,
                       std::span<const int> indices) override;
    void DrawImage(const BitmapPtr& image, PixelRect destination, Color32 tint, bool flipX,
                   bool flipY) override;
    Bitmap ReadPixels() override;
    void Present() override;
    std::uint64_t KeepPicture() override;
    bool StartFromKept(std::uint64_t kept) override;

    // Runs what is recorded so far.
    void Flush();
    // Pictures kept encoded for one-to-one drawing.
    std::size_t KeptPictureCount() const { return _pictures.size(); }

private:
    // A picture drawn one to one, run-length encoded: SDL then copies opaque runs and skips
    // clear ones instead of blending pixel by pixel (its renderer encodes only pictures
    // without alpha). It is encoded once for all bands, as soon as it is first recorded, on
    // a worker thread while the main thread records the rest of the frame.
    struct Picture {
        BitmapPtr source;
        // A view of source's pixels, encoded for `sink`; null until encoded or when SDL
        // could not encode it.
        SDL_Surface* surface = nullptr;
        SDL_Surface* sink = nullptr;
        std::uint64_t lastUsed = 0;
    };
    struct Command {
        BitmapPtr bitmap;
        Picture* picture = nullptr;
        bool image = false;
        PixelRect destination;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        float minY = 0.0f;
        float maxY = 0.0f;
    };
    struct Band {
        int y0 = 0;
        int height = 0;
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::unique_ptr<SdlRenderBackend> backend;
        // The whole target as one surface, for the pictures this band's thread encodes: SDL
        // encodes a picture for one destination surface, and every band then blits it there.
        SDL_Surface* sink = nullptr;
        std::vector<ScreenVertex> shifted;
        std::vector<int> indices;
    };

    Picture* PictureFor(const BitmapPtr& bitmap);
    static void Encode(Picture& picture, const Band& band);
    // Encodes what is still queued on this thread too, then waits for the workers' share.
    void FinishEncoding();
    void DropUnusedPictures();
    void DrawBand(Band& band);
    void WorkerLoop(std::size_t bandIndex);

    struct FreePixels {
        void operator()(std::uint32_t* pixels) const { std::free(pixels); }
    };

    int _width;
    int _height;
    std::unique_ptr<std::uint32_t, FreePixels> _pixels;
    SDL_Surface* _surface = nullptr;
    std::vector<Band> _bands;

    std::optional<Color32> _clear;
    // The kept picture; each band copies its rows back when a frame starts from it.
    SDL_Surface* _kept = nullptr;
    std::uint64_t _keptName = 0;
    bool _restoreKept = false;
    std::vector<Command> _commands;
    std::vector<ScreenVertex> _vertices;
    std::vector<int> _indices;
    // Top and bottom row of each recorded triangle, in the order of _indices.
    std::vector<std::pair<float, float>> _triangleRows;
    TintCache _tints;
    std::unordered_map<std::uint64_t, std::unique_ptr<Picture>> _pictures;
    std::uint64_t _frame = 0;

    std::vector<std::thread> _workers;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::uint64_t _generation = 0;
    int _pending = 0;
    std::deque<Picture*> _toEncode;
    int _encoding = 0;
    bool _stopping = false;
};

}  // namespace engine
