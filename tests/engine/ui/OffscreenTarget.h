#pragma once

#include <cstdint>

#include <SDL.h>

namespace engine::testing {

// A software renderer drawing into a surface in memory: no window, no display.
class OffscreenTarget final {
public:
    OffscreenTarget(int width, int height) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    }
    ~OffscreenTarget() {
        if (_renderer != nullptr) {
            SDL_DestroyRenderer(_renderer);
        }
        SDL_FreeSurface(_surface);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }

    void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        SDL_SetRenderDrawColor(_renderer, r, g, b, 255);
        SDL_RenderClear(_renderer);
    }
    // RGBA of a pixel (the surface's bytes are in that order).
    SDL_Color Pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels inside the rectangle that differ from the colour.
    int CountDifferent(int x, int y, int w, int h, SDL_Color from) const {
        int count = 0;
        for (int py = y; py < y + h && py < _surface->h; ++py) {
            for (int px = x; px < x + w && px < _surface->w; ++px) {
                const SDL_Color c = Pixel(px, py);
                if (c.r != from.r || c.g != from.g || c.b != from.b) {
                    ++count;
                }
            }
        }
        return count;
    }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace engine::testing
