#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color32.h"

struct SDL_Surface;

namespace engine {

// A picture in memory, 8-bit RGBA in that byte order, rows top to bottom.
//
// Sprites, text and read-back frames are all bitmaps. Each one has an id that no other bitmap
// shares, so a backend can keep its uploaded copy keyed by it.
class Bitmap final {
public:
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});
    // Takes any SDL surface and converts it; an empty bitmap if the surface is null.
    static Bitmap FromSurface(SDL_Surface* surface);

    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    std::uint64_t Id() const { return _id; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    const std::uint8_t* Data() const { return _pixels.data(); }
    std::uint8_t* Data() { return _pixels.data(); }
    int Pitch() const { return _width * 4; }

    // A new bitmap: every pixel multiplied by `tint`, mirrored as asked.
    Bitmap Tinted(Color32 tint, bool flipX, bool flipY) const;
    // A new bitmap of another size: averaged where it shrinks, interpolated where it grows,
    // with colours weighted by alpha so transparent pixels do not darken the edges.
    Bitmap Resized(int width, int height) const;
    // A new bitmap of another size with the pixels as they are: cut at the right and bottom,
    // or grown there by repeating the last column and row.
    Bitmap Fitted(int width, int height) const;

    // Encoders. JPEG has no alpha, so the picture is laid on white first; a transparent area
    // would otherwise come out black. Saving returns false and fills `error` on failure.
    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpg(int quality = 90) const;
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
    bool SaveJpg(const std::filesystem::path& file, int quality, std::string& error) const;
    // Reads a PNG or JPEG file; an empty bitmap and `error` filled on failure.
    static Bitmap Load(const std::filesystem::path& file, std::string& error);

    // An SDL view of the pixels (no copy); free it with SDL_FreeSurface, keep the bitmap alive.
    SDL_Surface* WrapAsSurface() const;

private:
    static std::uint64_t NextId();

    int _width = 0;
    int _height = 0;
    std::uint64_t _id = 0;
    std::vector<std::uint8_t> _pixels;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace engine
