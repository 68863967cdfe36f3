/*
 * Holds RGBA pixels in one tightly packed vector and converts, scales, reads and writes them.
 * Pictures come in through Load and FromSurface, which bring any SDL format to RGBA bytes, and go
 * out through the encoders, which write to memory first; the save methods then put those bytes in
 * a file. The picture operations leave their source alone and return a new bitmap. The id follows
 * the pixels: a copy gets a fresh one, while a move hands it on and gives the emptied source a new
 * one.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/SdlLibraries.h"

namespace engine {

namespace {

// An SDL stream that appends to a byte vector, so encoders can write to memory of any size.
SDL_RWops* OpenVectorWriter(std::vector<std::uint8_t>& out) {
    // The stream only borrows `out`, which must live until the stream is closed.
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto* data = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        // Encoders only ask where they are; the writer always appends.
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) {
            return static_cast<Sint64>(data->size());
        }
        return SDL_SetError("memory writer cannot seek");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL expects the number of whole items written, not bytes: 4 items of 3 bytes append 12 bytes
    // and return 4.
    rw->write = [](SDL_RWops* self, const void* ptr, size_t size, size_t num) -> size_t {
        auto* data = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(ptr);
        data->insert(data->end(), bytes, bytes + size * num);
        return num;
    };
    // Frees only the stream; the vector with the encoded bytes stays with the caller.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Multiplies two channels as fractions of 255. Adding 127 rounds to the nearest value, so 255
// leaves the other factor unchanged, and 200 * 100 gives 20127 / 255 = 78.
std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

}  // namespace

// Ids start at 1, so 0 is not handed out. Relaxed order is enough: bitmaps may be made on several
// threads, and only the uniqueness of the number counts, not its order against other memory.
std::uint64_t Bitmap::NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0), _id(NextId()) {
    // Negative sizes have become 0 by now, and widening before the multiplication keeps large
    // pictures from overflowing int.
    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = fill.r;
        _pixels[i + 1] = fill.g;
        _pixels[i + 2] = fill.b;
        _pixels[i + 3] = fill.a;
    }
}

// The copy can be changed on its own, so it must not share the source's id.
Bitmap::Bitmap(const Bitmap& other)
    : _width(other._width), _height(other._height), _id(NextId()), _pixels(other._pixels) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        _width = other._width;
        _height = other._height;
        _pixels = other._pixels;
        // The old id stood for the old pixels; keeping it would let a copy cached under it pass
        // for the new ones.
        _id = NextId();
    }
    return *this;
}

// The pixels are the same ones, so the id goes with them and a copy keyed by it stays usable.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : _width(other._width),
      _height(other._height),
      _id(other._id),
      _pixels(std::move(other._pixels)) {
    other._width = 0;
    other._height = 0;
    // The source may be filled again later, so it must not keep the id it gave away.
    other._id = NextId();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        _width = other._width;
        _height = other._height;
        _id = other._id;
        _pixels = std::move(other._pixels);
        other._width = 0;
        other._height = 0;
        // A vector that was moved from by assignment has unspecified contents; clearing it makes
        // it match the zero size.
        other._pixels.clear();
        other._id = NextId();
    }
    return *this;
}

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        return Bitmap(0, 0);
    }
    Bitmap result(surface->w, surface->h);
    SDL_Surface* target = result.WrapAsSurface();
    if (target == nullptr) {
        return Bitmap(0, 0);
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (converted) {
        SDL_LockSurface(converted.get());
        for (int y = 0; y < surface->h; ++y) {
            // Copied row by row because SDL may pad its rows, while the rows here are exactly
            // width * 4 bytes.
            std::memcpy(result._pixels.data() + static_cast<std::size_t>(y) * result.Pitch(),
                        static_cast<const std::uint8_t*>(converted->pixels) +
                            static_cast<std::size_t>(y) * converted->pitch,
                        static_cast<std::size_t>(result.Pitch()));
        }
        SDL_UnlockSurface(converted.get());
    }
    SDL_FreeSurface(target);
    return result;
}

// The coordinates are checked only by the assert, so a release build relies on the caller to stay
// inside the picture.
Color32 Bitmap::GetPixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < _width && y < _height);
    const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Same precondition as GetPixel. The id does not change, so finish writing before anything keeps a
// copy keyed by it.
void Bitmap::SetPixel(int x, int y, Color32 c) {
    assert(x >= 0 && y >= 0 && x < _width && y < _height);
    std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Bitmap Bitmap::Tinted(Color32 tint, bool flipX, bool flipY) const {
    Bitmap out(_width, _height);
    const bool white = tint == Color32::White();
    for (int y = 0; y < _height; ++y) {
        // Flipping picks the source row from the other end: with a height of 4, output row 0 reads
        // row 3.
        const int sy = flipY ? _height - 1 - y : y;
        const std::uint8_t* src = _pixels.data() + static_cast<std::size_t>(sy) * Pitch();
        std::uint8_t* dst = out._pixels.data() + static_cast<std::size_t>(y) * Pitch();
        for (int x = 0; x < _width; ++x) {
            const int sx = flipX ? _width - 1 - x : x;
            const std::uint8_t* s = src + sx * 4;
            std::uint8_t* d = dst + x * 4;
            // Multiplying by 255 returns each channel as it was, so copying gives the same result
            // with less work.
            if (white) {
                std::memcpy(d, s, 4);
            } else {
                d[0] = Mul(s[0], tint.r);
                d[1] = Mul(s[1], tint.g);
                d[2] = Mul(s[2], tint.b);
                d[3] = Mul(s[3], tint.a);
            }
        }
    }
    return out;
}

namespace {

// One source pixel's share in an output pixel; the weights of one output pixel add up to 1, apart
// from float rounding.
struct Tap {
    int index;
    float weight;
};

// For each output index, the source indices it reads and how much of each.
std::vector<std::vector<Tap>> Taps(int sourceSize, int targetSize) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(targetSize));
    // Source pixels per output pixel. Both sizes must be positive, which Resized checks before it
    // calls.
    const float ratio = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    for (int i = 0; i < targetSize; ++i) {
        std::vector<Tap>& out = taps[static_cast<std::size_t>(i)];
        if (ratio > 1.0f) {
            // Shrinking: the average of the source span this pixel covers.
            const float start = static_cast<float>(i) * ratio;
            // From 3 pixels to 2 the ratio is 1.5: output 0 covers 0 to 1.5 and takes 2/3 of pixel
            // 0 and 1/3 of pixel 1; output 1 takes 1/3 of pixel 1 and 2/3 of pixel 2.
            const float end = start + ratio;
            for (int s = static_cast<int>(start); s < sourceSize && static_cast<float>(s) < end;
                 ++s) {
                // The length of the overlap between source pixel s, which spans s to s + 1, and
                // the covered span. Dividing by the ratio below turns it into a share.
                const float w = std::min(end, static_cast<float>(s + 1)) -
                                std::max(start, static_cast<float>(s));
                if (w > 0.0f) {
                    out.push_back({s, w / ratio});
                }
            }
        } else {
            // Growing: between the two nearest source pixel centres.
            const float centre = (static_cast<float>(i) + 0.5f) * ratio - 0.5f;
            // From 2 pixels to 4, output 1 has its centre at 1.5 * 0.5 - 0.5 = 0.25, so it takes
            // 0.75 of pixel 0 and 0.25 of pixel 1. Output 0 lands at -0.25, and floor, unlike a
            // cast, gives -1 there.
            const int s0 = static_cast<int>(std::floor(centre));
            const float f = centre - static_cast<float>(s0);
            // Past the border both taps clamp to the same edge pixel, so the edge colour is
            // repeated and the weights still add up to 1.
            out.push_back({std::clamp(s0, 0, sourceSize - 1), 1.0f - f});
            out.push_back({std::clamp(s0 + 1, 0, sourceSize - 1), f});
        }
    }
    return taps;
}

}  // namespace

Bitmap Bitmap::Resized(int width, int height) const {
    if (width <= 0 || height <= 0 || Empty()) {
        return Bitmap(0, 0);
    }
    if (width == _width && height == _height) {
        // Still a copy with its own id, like the other results.
        return *this;
    }
    // Alpha-weighted colour, in floats: first along rows, then along columns.
    std::vector<float> premultiplied(_pixels.size());
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        const float a = _pixels[i + 3] / 255.0f;
        // Colour is scaled by alpha as a fraction, while alpha itself stays in 0 to 255; the
        // division at the end relies on this.
        premultiplied[i] = _pixels[i] * a;
        premultiplied[i + 1] = _pixels[i + 1] * a;
        premultiplied[i + 2] = _pixels[i + 2] * a;
        premultiplied[i + 3] = _pixels[i + 3];
    }
    // The weights depend only on the column or the row, so they are worked out once per axis.
    const auto columns = Taps(_width, width);
    const auto rows = Taps(_height, height);
    // The intermediate picture has the new width but still the old height; the second pass reads
    // it by old row and new column.
    std::vector<float> across(static_cast<std::size_t>(width) * _height * 4, 0.0f);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < width; ++x) {
            float* out = &across[(static_cast<std::size_t>(y) * width + x) * 4];
            for (const Tap& tap : columns[static_cast<std::size_t>(x)]) {
                const float* in =
                    &premultiplied[(static_cast<std::size_t>(y) * _width + tap.index) * 4];
                for (int k = 0; k < 4; ++k) {
                    out[k] += in[k] * tap.weight;
                }
            }
        }
    }
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (const Tap& tap : rows[static_cast<std::size_t>(y)]) {
                const float* in = &across[(static_cast<std::size_t>(tap.index) * width + x) * 4];
                for (int k = 0; k < 4; ++k) {
                    sum[k] += in[k] * tap.weight;
                }
            }
            const float alpha = std::clamp(sum[3], 0.0f, 255.0f);
            // Undoes the alpha weighting. Averaging opaque red with a fully transparent pixel
            // gives red 127.5 and alpha 127.5, so the factor is 2 and red returns to 255 instead
            // of darkening. With zero alpha the colour becomes 0 and nothing is divided by zero.
            const float unmultiply = alpha > 0.0f ? 255.0f / alpha : 0.0f;
            const auto channel = [&](float v) {
                return static_cast<std::uint8_t>(std::clamp(v * unmultiply, 0.0f, 255.0f) + 0.5f);
            };
            // Adding a half before the cast rounds to nearest; alpha 127.5 is stored as 128.
            result.SetPixel(x, y,
                            {channel(sum[0]), channel(sum[1]), channel(sum[2]),
                             static_cast<std::uint8_t>(alpha + 0.5f)});
        }
    }
    return result;
}

Bitmap Bitmap::Fitted(int width, int height) const {
    if (width <= 0 || height <= 0 || Empty()) {
        return Bitmap(0, 0);
    }
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        // Clamping does both jobs: a height of 3 fitted to 5 reads rows 0, 1, 2, 2, 2, and fitted
        // to 2 it reads rows 0 and 1.
        const int sy = std::min(y, _height - 1);
        for (int x = 0; x < width; ++x) {
            result.SetPixel(x, y, GetPixel(std::min(x, _width - 1), sy));
        }
    }
    return result;
}

SDL_Surface* Bitmap::WrapAsSurface() const {
    if (Empty()) {
        return nullptr;
    }
    // SDL wants a non-const pointer; the surfaces made here are only read from.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_pixels.data()), _width,
                                              _height, 32, Pitch(), SDL_PIXELFORMAT_RGBA32);
}

namespace {

// The picture laid over opaque white, as JPEG needs.
SurfacePtr OnWhite(const Bitmap& bitmap) {
    // Three bytes per pixel in the order red, green, blue, whatever the machine's byte order.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 24,
                                                  SDL_PIXELFORMAT_RGB24));
    if (!out) {
        return out;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* row =
            static_cast<std::uint8_t*>(out->pixels) + static_cast<std::size_t>(y) * out->pitch;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Color32 c = bitmap.GetPixel(x, y);
            const int inv = 255 - c.a;
            // Blends with white in integers, rounded: black at alpha 128 gives (0 + 255 * 127 +
            // 127) / 255 = 127, and alpha 0 gives plain 255.
            row[x * 3] = static_cast<std::uint8_t>((c.r * c.a + 255 * inv + 127) / 255);
            row[x * 3 + 1] = static_cast<std::uint8_t>((c.g * c.a + 255 * inv + 127) / 255);
            row[x * 3 + 2] = static_cast<std::uint8_t>((c.b * c.a + 255 * inv + 127) / 255);
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> bytes;
    InitImageLibrary();
    SurfacePtr surface(WrapAsSurface());
    SDL_RWops* rw = surface ? OpenVectorWriter(bytes) : nullptr;
    // The 1 makes SDL_image close the stream, on failure too, so it must not be closed again here.
    // A failed encoder may have written part of its output, so the bytes are cleared and empty
    // means failure.
    if (rw == nullptr || IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
        bytes.clear();
    }
    return bytes;
}

std::vector<std::uint8_t> Bitmap::EncodeJpg(int quality) const {
    std::vector<std::uint8_t> bytes;
    InitImageLibrary();
    // OnWhite makes its own surface, so unlike in EncodePng the encoder does not read this
    // bitmap's memory.
    SurfacePtr surface = Empty() ? nullptr : OnWhite(*this);
    SDL_RWops* rw = surface ? OpenVectorWriter(bytes) : nullptr;
    if (rw == nullptr || IMG_SaveJPG_RW(surface.get(), rw, 1, quality) != 0) {
        bytes.clear();
    }
    return bytes;
}

namespace {

bool WriteBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file,
                std::string& error) {
    // The encoders report failure only through an empty result, so it is caught here, before the
    // file is opened and an existing one is cut to nothing.
    if (bytes.empty()) {
        error = "cannot encode the picture for " + file.string() + ": " + SDL_GetError();
        return false;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "wb");
    if (rw == nullptr) {
        error = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    const bool ok = SDL_RWwrite(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    // Closing can fail too, when buffered data cannot be written out, and it must happen even
    // after a failed write to release the file.
    const bool closed = SDL_RWclose(rw) == 0;
    if (!ok || !closed) {
        error = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace

bool Bitmap::SavePng(const std::filesystem::path& file, std::string& error) const {
    return WriteBytes(EncodePng(), file, error);
}

bool Bitmap::SaveJpg(const std::filesystem::path& file, int quality, std::string& error) const {
    return WriteBytes(EncodeJpg(quality), file, error);
}

Bitmap Bitmap::Load(const std::filesystem::path& file, std::string& error) {
    InitImageLibrary();
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        error = "cannot read picture " + file.string() + ": " + IMG_GetError();
        return Bitmap(0, 0);
    }
    return FromSurface(surface.get());
}

}  // namespace engine
