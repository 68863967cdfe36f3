#include "engine/render/OffscreenTarget.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/render/SpanFiller.h"

namespace engine {

namespace {

// Below this many rows a band costs more in set-up than it saves.
constexpr int MIN_BAND_ROWS = 48;
constexpr int MAX_BANDS = 8;

int ChooseBands(int height, int asked) {
    if (asked > 0) {
        return std::clamp(asked, 1, std::max(1, height));
    }
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(std::min(cores, height / MIN_BAND_ROWS), 1, MAX_BANDS);
}

}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height, int bands)
    : _width(std::max(width, 1)), _height(std::max(height, 1)) {
    // ARGB8888 is the software renderer's own layout: its blits are quickest into it.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface == nullptr) {
        return;
    }
    // The blitters pick their code from the processor's features; learn them before any
    // worker thread asks.
    SDL_HasSSE2();
    const int count = ChooseBands(_height, bands);
    // The calling thread records the whole frame before it draws the first band, so that
    // band is half as tall as the others: every thread then finishes at about the same time.
    const bool halfFirst = count > 1 && _height >= 4 * count;
    const auto bandStart = [this, count, halfFirst](int i) {
        if (!halfFirst) {
            return _height * i / count;
        }
        return i == 0 ? 0 : _height * (2 * i - 1) / (2 * count - 1);
    };
    for (int i = 0; i < count; ++i) {
        Band band;
        band.y0 = bandStart(i);
        band.height = bandStart(i + 1) - band.y0;
        band.surface = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<std::uint8_t*>(_surface->pixels) +
                static_cast<std::size_t>(band.y0) * _surface->pitch,
            _width, band.height, 32, _surface->pitch, SDL_PIXELFORMAT_ARGB8888);
        band.renderer = band.surface ? SDL_CreateSoftwareRenderer(band.surface) : nullptr;
        if (band.renderer == nullptr) {
            SDL_FreeSurface(band.surface);
            break;
        }
        band.backend =
            std::make_unique<SdlRenderBackend>(band.renderer, SdlRenderBackend::Options{});
        _bands.push_back(std::move(band));
    }
    if (static_cast<int>(_bands.size()) != count) {
        // Fall back to one band over the whole surface.
        for (Band& band : _bands) {
            band.backend.reset();
            SDL_DestroyRenderer(band.renderer);
            SDL_FreeSurface(band.surface);
        }
        _bands.clear();
        Band band;
        band.height = _height;
        band.surface = SDL_CreateRGBSurfaceWithFormatFrom(
            _surface->pixels, _width, _height, 32, _surface->pitch, SDL_PIXELFORMAT_ARGB8888);
        band.renderer = band.surface ? SDL_CreateSoftwareRenderer(band.surface) : nullptr;
        if (band.renderer == nullptr) {
            SDL_FreeSurface(band.surface);
            return;
        }
        band.backend =
            std::make_unique<SdlRenderBackend>(band.renderer, SdlRenderBackend::Options{});
        _bands.push_back(std::move(band));
    }
    for (std::size_t i = 1; i < _bands.size(); ++i) {
        _workers.emplace_back([this, i] { WorkerLoop(i); });
    }
}

OffscreenTarget::~OffscreenTarget() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) {
        worker.join();
    }
    for (Band& band : _bands) {
        band.sprites.reset();
        band.backend.reset();
        SDL_DestroyRenderer(band.renderer);
        SDL_FreeSurface(band.surface);
    }
    SDL_FreeSurface(_kept);
    SDL_FreeSurface(_surface);
}

void OffscreenTarget::Clear(Color32 color) {
    // Whatever was recorded is about to be covered.
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _triangleRows.clear();
    _clear = color;
    _restoreKept = false;
    _tints.EndFrame();
}

std::uint64_t OffscreenTarget::KeepPicture() {
    if (!Valid()) {
        return 0;
    }
    Flush();
    if (_kept == nullptr) {
        _kept = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (_kept == nullptr) {
            return 0;
        }
    }
    for (int y = 0; y < _height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(_kept->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(_kept->pitch),
                    static_cast<const std::uint8_t*>(_surface->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(_surface->pitch),
                    static_cast<std::size_t>(_width) * 4);
    }
    _keptName = NextKeptName();
    return _keptName;
}

bool OffscreenTarget::StartFromKept(std::uint64_t kept) {
    if (kept == 0 || kept != _keptName || _kept == nullptr || !Valid()) {
        return false;
    }
    Clear(Color32{});
    _clear.reset();
    _restoreKept = true;
    return true;
}

void OffscreenTarget::DrawTriangles(const BitmapPtr& texture,
                                    std::span<const ScreenVertex> vertices,
                                    std::span<const int> indices) {
    if (vertices.empty() || !Valid()) {
        return;
    }
    float minY = vertices.front().y;
    float maxY = minY;
    for (const ScreenVertex& v : vertices) {
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    if (maxY < 0.0f || minY > static_cast<float>(_height)) {
        return;
    }
    // Consecutive triangles with one texture go to the renderer as one call.
    const bool merge =
        !_commands.empty() && !_commands.back().image && _commands.back().bitmap == texture;
    if (!merge) {
        Command command;
        command.bitmap = texture;
        command.firstVertex = static_cast<int>(_vertices.size());
        command.firstIndex = static_cast<int>(_indices.size());
        command.minY = minY;
        command.maxY = maxY;
        _commands.push_back(command);
    }
    Command& command = _commands.back();
    const int base = static_cast<int>(_vertices.size()) - command.firstVertex;
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    const auto addTriangle = [&](int a, int b, int c) {
        const int count = static_cast<int>(vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            return;
        }
        _indices.push_back(a + base);
        _indices.push_back(b + base);
        _indices.push_back(c + base);
        // Each band takes only the triangles that reach into it.
        const float y0 = std::min({vertices[a].y, vertices[b].y, vertices[c].y});
        const float y1 = std::max({vertices[a].y, vertices[b].y, vertices[c].y});
        _triangleRows.push_back({y0, y1});
        command.indexCount += 3;
    };
    if (indices.empty()) {
        for (int i = 0; i + 2 < static_cast<int>(vertices.size()); i += 3) {
            addTriangle(i, i + 1, i + 2);
        }
    } else {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            addTriangle(indices[i], indices[i + 1], indices[i + 2]);
        }
    }
    command.vertexCount += static_cast<int>(vertices.size());
    command.minY = std::min(command.minY, minY);
    command.maxY = std::max(command.maxY, maxY);
}

void OffscreenTarget::DrawImage(const BitmapPtr& image, PixelRect destination, Color32 tint,
                                bool flipX, bool flipY) {
    if (!image || destination.w <= 0 || destination.h <= 0 || tint.a == 0 || !Valid()) {
        return;
    }
    if (destination.x >= _width || destination.y >= _height || destination.x + destination.w <= 0 ||
        destination.y + destination.h <= 0) {
        return;
    }
    Command command;
    command.image = true;
    // Prepared here once rather than in every band.
    command.bitmap = _tints.Get(image, tint, flipX, flipY);
    command.destination = destination;
    command.minY = static_cast<float>(destination.y);
    command.maxY = static_cast<float>(destination.y + destination.h);
    _commands.push_back(std::move(command));
}

OffscreenTarget::Sprites::~Sprites() {
    for (auto& [id, entry] : entries) {
        SDL_FreeSurface(entry.surface);
    }
}

SDL_Surface* OffscreenTarget::Sprites::Get(const BitmapPtr& bitmap) {
    auto it = entries.find(bitmap->Id());
    if (it == entries.end()) {
        SDL_Surface* view = bitmap->WrapAsSurface();
        SDL_Surface* surface =
            view != nullptr ? SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(view);
        if (surface == nullptr) {
            return nullptr;
        }
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(surface, 1);
        it = entries.emplace(bitmap->Id(), Entry{bitmap, surface, frame}).first;
    }
    it->second.lastUsed = frame;
    return it->second.surface;
}

void OffscreenTarget::Sprites::EndFrame() {
    ++frame;
    if (frame % 60 != 0) {
        return;
    }
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.source.expired() || frame - it->second.lastUsed > 300) {
            SDL_FreeSurface(it->second.surface);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void OffscreenTarget::DrawBand(Band& band) {
    const float y0 = static_cast<float>(band.y0);
    const float y1 = static_cast<float>(band.y0 + band.height);
    if (_clear) {
        band.backend->Clear(*_clear);
        band.sprites->EndFrame();
    } else if (_restoreKept) {
        for (int y = 0; y < band.height; ++y) {
            std::memcpy(static_cast<std::uint8_t*>(band.surface->pixels) +
                            static_cast<std::size_t>(y) * static_cast<std::size_t>(band.surface->pitch),
                        static_cast<const std::uint8_t*>(_kept->pixels) +
                            static_cast<std::size_t>(band.y0 + y) *
                                static_cast<std::size_t>(_kept->pitch),
                        static_cast<std::size_t>(_width) * 4);
        }
        band.sprites->EndFrame();
    }
    for (const Command& command : _commands) {
        if (command.maxY < y0 || command.minY > y1) {
            continue;
        }
        if (command.image) {
            PixelRect dst = command.destination;
            dst.y -= band.y0;
            if (dst.w == command.bitmap->Width() && dst.h == command.bitmap->Height()) {
                if (SDL_Surface* sprite = band.sprites->Get(command.bitmap)) {
                    // After what SDL has queued so far.
                    SDL_RenderFlush(band.renderer);
                    SDL_Rect rect{dst.x, dst.y, dst.w, dst.h};
                    SDL_BlitSurface(sprite, nullptr, band.surface, &rect);
                    continue;
                }
            }
            band.backend->DrawImage(command.bitmap, dst, Color32::White(), false, false);
            continue;
        }
        band.indices.clear();
        for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3) {
            const auto [top, bottom] = _triangleRows[static_cast<std::size_t>(i / 3)];
            if (bottom >= y0 && top <= y1) {
                // Recorded relative to the command's first vertex already.
                for (int k = 0; k < 3; ++k) {
                    band.indices.push_back(_indices[static_cast<std::size_t>(i + k)]);
                }
            }
        }
        if (band.indices.empty()) {
            continue;
        }
        if (!command.bitmap) {
            // Colour only: filled here, after what SDL has queued so far.
            SDL_RenderFlush(band.renderer);
            const PixelRows rows{static_cast<std::uint32_t*>(band.surface->pixels),
                                 band.surface->pitch / 4, _width, band.height, band.y0};
            FillTriangles(
                rows,
                std::span<const ScreenVertex>(_vertices.data() + command.firstVertex,
                                              static_cast<std::size_t>(command.vertexCount)),
                band.indices);
            continue;
        }
        band.shifted.assign(_vertices.begin() + command.firstVertex,
                            _vertices.begin() + command.firstVertex + command.vertexCount);
        for (ScreenVertex& v : band.shifted) {
            v.y -= y0;
        }
        band.backend->DrawTriangles(command.bitmap, band.shifted, band.indices);
    }
    band.backend->Present();
}

void OffscreenTarget::WorkerLoop(std::size_t bandIndex) {
    std::uint64_t seen = 0;
    while (true) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || _generation != seen; });
            if (_stopping) {
                // SDL keeps per-thread error text for threads it did not start; free it.
                SDL_TLSCleanup();
                return;
            }
            seen = _generation;
        }
        DrawBand(_bands[bandIndex]);
        {
            std::lock_guard lock(_mutex);
            --_pending;
        }
        _done.notify_one();
    }
}

void OffscreenTarget::Flush() {
    if (!Valid() || (!_clear && !_restoreKept && _commands.empty())) {
        return;
    }
    if (_workers.empty()) {
        DrawBand(_bands.front());
    } else {
        {
            std::lock_guard lock(_mutex);
            _pending = static_cast<int>(_workers.size());
            ++_generation;
        }
        _wake.notify_all();
        DrawBand(_bands.front());
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _pending == 0; });
    }
    _clear.reset();
    _restoreKept = false;
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _triangleRows.clear();
}

Bitmap OffscreenTarget::ReadPixels() {
    Flush();
    Bitmap out(_width, _height);
    if (_surface != nullptr) {
        SDL_ConvertPixels(_width, _height, SDL_PIXELFORMAT_ARGB8888, _surface->pixels,
                          _surface->pitch, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Pitch());
    }
    return out;
}

void OffscreenTarget::Present() {
    Flush();
}

}  // namespace engine
