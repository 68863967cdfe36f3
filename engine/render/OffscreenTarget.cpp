#include "engine/render/OffscreenTarget.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "engine/render/SpanFiller.h"

namespace engine {

namespace {

// Below this many rows a band costs more in set-up than it saves.
constexpr int MIN_BAND_ROWS = 48;
constexpr int MAX_BANDS = 8;

// A positive request is limited only by the height, so each band has at least one row. Otherwise
// cores and rows decide: 8 cores and 200 rows give 200 / 48 = 4 bands. An unknown core count is
// reported as 0 and ends up as 1 band.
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
    // Zeroed memory fresh from the system is not touched by calloc: the bands fault its pages
    // in side by side as they first draw, where SDL's own surface would clear it all here.
    _pixels.reset(static_cast<std::uint32_t*>(
        std::calloc(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 4)));
    _surface = _pixels == nullptr
                   ? nullptr
                   : SDL_CreateRGBSurfaceWithFormatFrom(_pixels.get(), _width, _height, 32,
                                                        _width * 4, SDL_PIXELFORMAT_ARGB8888);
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
    const auto makeBand = [this](int y0, int height) {
        Band band;
        band.y0 = y0;
        band.height = height;
        band.surface = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<std::uint8_t*>(_surface->pixels) +
                static_cast<std::size_t>(y0) * _surface->pitch,
            _width, height, 32, _surface->pitch, SDL_PIXELFORMAT_ARGB8888);
        band.sink = SDL_CreateRGBSurfaceWithFormatFrom(_surface->pixels, _width, _height, 32,
                                                       _surface->pitch, SDL_PIXELFORMAT_ARGB8888);
        band.renderer = band.surface ? SDL_CreateSoftwareRenderer(band.surface) : nullptr;
        if (band.renderer == nullptr || band.sink == nullptr) {
            SDL_DestroyRenderer(band.renderer);
            SDL_FreeSurface(band.surface);
            SDL_FreeSurface(band.sink);
            return false;
        }
        band.backend =
            std::make_unique<SdlRenderBackend>(band.renderer, SdlRenderBackend::Options{});
        _bands.push_back(std::move(band));
        return true;
    };
    for (int i = 0; i < count; ++i) {
        if (!makeBand(bandStart(i), bandStart(i + 1) - bandStart(i))) {
            break;
        }
    }
    if (static_cast<int>(_bands.size()) != count) {
        // Fall back to one band over the whole surface.
        for (Band& band : _bands) {
            band.backend.reset();
            SDL_DestroyRenderer(band.renderer);
            SDL_FreeSurface(band.surface);
            SDL_FreeSurface(band.sink);
        }
        _bands.clear();
        if (!makeBand(0, _height)) {
            return;
        }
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
    // Before the sinks they are encoded for.
    for (auto& [id, picture] : _pictures) {
        SDL_FreeSurface(picture->surface);
    }
    for (Band& band : _bands) {
        band.backend.reset();
        SDL_DestroyRenderer(band.renderer);
        SDL_FreeSurface(band.surface);
        SDL_FreeSurface(band.sink);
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
    // Only calls wholly above or below the picture are dropped here; the horizontal extent is not
    // tested.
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
    // Taken before the new vertices are appended. If the command already holds 4 vertices, base is
    // 4 and the caller's triangle 0, 1, 2 is stored as 4, 5, 6.
    const int base = static_cast<int>(_vertices.size()) - command.firstVertex;
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    const auto addTriangle = [&](int a, int b, int c) {
        const int count = static_cast<int>(vertices.size());
        // A triangle with a bad index adds neither indices nor a row entry, which keeps entry n of
        // _triangleRows matched to the indices from 3n on.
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
    // Without indices, each three vertices in turn form a triangle; one or two left over form
    // none.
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
    if (destination.w == command.bitmap->Width() && destination.h == command.bitmap->Height()) {
        command.picture = PictureFor(command.bitmap);
    }
    command.destination = destination;
    command.minY = static_cast<float>(destination.y);
    command.maxY = static_cast<float>(destination.y + destination.h);
    _commands.push_back(std::move(command));
}

OffscreenTarget::Picture* OffscreenTarget::PictureFor(const BitmapPtr& bitmap) {
    std::unique_ptr<Picture>& slot = _pictures[bitmap->Id()];
    if (!slot) {
        slot = std::make_unique<Picture>();
        slot->source = bitmap;
        bool wake = false;
        {
            std::lock_guard lock(_mutex);
            wake = _toEncode.empty();
            _toEncode.push_back(slot.get());
        }
        // Waking a thread costs the recording thread a system call: it wakes one, and each
        // worker that finds more queued wakes the next.
        if (wake && !_workers.empty()) {
            _wake.notify_one();
        }
    }
    slot->lastUsed = _frame;
    return slot.get();
}

void OffscreenTarget::Encode(Picture& picture, const Band& band) {
    SDL_Surface* view = picture.source->WrapAsSurface();
    if (view == nullptr) {
        return;
    }
    SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(view, 1);
    // SDL encodes a picture on its first blit, for the surface it goes to: one pixel of it
    // goes to this band's first row, which is put back. No band draws while pictures are
    // encoded, and each encoding thread has a row of its own.
    auto* row =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(band.sink->pixels) +
                                         static_cast<std::size_t>(band.y0) * band.sink->pitch);
    const std::uint32_t kept = row[0];
    SDL_Rect from{0, 0, 1, 1};
    SDL_Rect to{0, band.y0, 1, 1};
    const bool blitted = SDL_LowerBlit(view, &from, band.sink, &to) == 0;
    row[0] = kept;
    // Only an encoded picture is read and nothing else by a blit, so only then may several
    // bands blit it at once.
    if (!blitted || (view->flags & SDL_RLEACCEL) == 0) {
        SDL_FreeSurface(view);
        return;
    }
    picture.surface = view;
    picture.sink = band.sink;
}

void OffscreenTarget::FinishEncoding() {
    std::unique_lock lock(_mutex);
    if (!_toEncode.empty()) {
        _wake.notify_all();
    }
    while (!_toEncode.empty()) {
        Picture* picture = _toEncode.front();
        _toEncode.pop_front();
        ++_encoding;
        lock.unlock();
        Encode(*picture, _bands.front());
        lock.lock();
        --_encoding;
    }
    _done.wait(lock, [this] { return _encoding == 0; });
}

void OffscreenTarget::DropUnusedPictures() {
    ++_frame;
    if (_frame % 60 != 0) {
        return;
    }
    // Held only here: nobody can draw it again.
    std::erase_if(_pictures, [this](const auto& item) {
        const Picture& picture = *item.second;
        if (picture.source.use_count() > 1 && _frame - picture.lastUsed <= 300) {
            return false;
        }
        SDL_FreeSurface(picture.surface);
        return true;
    });
}

void OffscreenTarget::DrawBand(Band& band) {
    const float y0 = static_cast<float>(band.y0);
    const float y1 = static_cast<float>(band.y0 + band.height);
    if (_clear) {
        band.backend->Clear(*_clear);
    } else if (_restoreKept) {
        for (int y = 0; y < band.height; ++y) {
            std::memcpy(
                static_cast<std::uint8_t*>(band.surface->pixels) +
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(band.surface->pitch),
                static_cast<const std::uint8_t*>(_kept->pixels) +
                    static_cast<std::size_t>(band.y0 + y) * static_cast<std::size_t>(_kept->pitch),
                static_cast<std::size_t>(_width) * 4);
        }
    }
    for (const Command& command : _commands) {
        if (command.maxY < y0 || command.minY > y1) {
            continue;
        }
        if (command.image) {
            if (command.picture != nullptr && command.picture->surface != nullptr) {
                // After what SDL has queued so far; clipped here to the band, as SDL would
                // clip to the band's own surface.
                SDL_RenderFlush(band.renderer);
                const PixelRect& d = command.destination;
                const int left = std::max(d.x, 0);
                const int right = std::min(d.x + d.w, _width);
                const int top = std::max(d.y, band.y0);
                const int bottom = std::min(d.y + d.h, band.y0 + band.height);
                if (left < right && top < bottom) {
                    SDL_Rect from{left - d.x, top - d.y, right - left, bottom - top};
                    SDL_Rect to{left, top, right - left, bottom - top};
                    SDL_LowerBlit(command.picture->surface, &from, command.picture->sink, &to);
                }
                continue;
            }
            PixelRect dst = command.destination;
            dst.y -= band.y0;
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
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || _generation != seen || !_toEncode.empty(); });
        if (_stopping) {
            lock.unlock();
            // SDL keeps per-thread error text for threads it did not start; free it.
            SDL_TLSCleanup();
            return;
        }
        if (!_toEncode.empty()) {
            Picture* picture = _toEncode.front();
            _toEncode.pop_front();
            ++_encoding;
            const bool more = !_toEncode.empty();
            lock.unlock();
            if (more) {
                _wake.notify_one();
            }
            Encode(*picture, _bands[bandIndex]);
            lock.lock();
            if (--_encoding == 0 && _toEncode.empty()) {
                // Outside the lock, so that the woken thread does not wait for it at once.
                lock.unlock();
                _done.notify_one();
                lock.lock();
            }
            continue;
        }
        seen = _generation;
        lock.unlock();
        DrawBand(_bands[bandIndex]);
        lock.lock();
        --_pending;
        lock.unlock();
        _done.notify_one();
        lock.lock();
    }
}

void OffscreenTarget::Flush() {
    if (!Valid()) {
        return;
    }
    FinishEncoding();
    if (!_clear && !_restoreKept && _commands.empty()) {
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
    // A frame starts with a clear or from the kept picture.
    if (_clear || _restoreKept) {
        DropUnusedPictures();
    }
    _clear.reset();
    _restoreKept = false;
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _triangleRows.clear();
}

Bitmap OffscreenTarget::ReadPixels() {
    // Recorded calls must run first, or the copy would lack them. If the surface could not be
    // made, the bitmap is returned without any pixels copied in.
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
