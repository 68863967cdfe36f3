#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <SDL.h>

#include "engine/core/SpriteRef.h"
#include "engine/render/Bitmap.h"

namespace engine {

// Sprite pictures uploaded to one SDL_Renderer for the widgets, at the size they are drawn.
// Pictures not asked for during KEEP_FRAMES frames are released.
class SpriteTextures final {
public:
    static constexpr std::uint64_t KEEP_FRAMES = 120;

    explicit SpriteTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The sprite's picture at about this size, or null when the reference names no sprite.
    SDL_Texture* Get(const SpriteRef& sprite, int width, int height);
    // A picture made at run time, uploaded as it is.
    SDL_Texture* Get(const BitmapPtr& picture);
    // Ends a frame of use: releases what has not been used for a while.
    void EndFrame();
    std::size_t size() const { return _uploads.size(); }

private:
    struct Upload {
        BitmapPtr picture;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Upload> _uploads;  // by picture id
    std::uint64_t _frame = 0;
};

}  // namespace engine
