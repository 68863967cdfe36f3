/*
 * Caches one texture per picture id. Both Get overloads end in the same map lookup, which creates
 * the texture on first use and stamps the entry with the current frame; EndFrame advances that
 * frame counter and evicts by age, so it has to be called once per frame.
 */
#include "engine/ui/SpriteTextures.h"

#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"

namespace engine {

// The renderer must still exist here, since destroying an SDL renderer also frees its textures.
SpriteTextures::~SpriteTextures() {
    for (auto& [id, upload] : _uploads) {
        SDL_DestroyTexture(upload.texture);
    }
}

SDL_Texture* SpriteTextures::Get(const SpriteRef& reference, int width, int height) {
    const SpritePtr sprite = RenderResources::Get().Resolve(reference);
    if (!sprite || width <= 0 || height <= 0) {
        return nullptr;
    }
    return Get(sprite->Picture(width, height));
}

SDL_Texture* SpriteTextures::Get(const BitmapPtr& picture) {
    if (!picture || picture->Empty()) {
        return nullptr;
    }
    Upload& upload = _uploads[picture->Id()];
    upload.lastUsed = _frame;
    if (upload.texture == nullptr) {
        upload.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              picture->Width(), picture->Height());
        if (upload.texture == nullptr) {
            // The lookup above has already inserted an entry; removing it keeps null textures out
            // of the map, and the next call tries again.
            _uploads.erase(picture->Id());
            return nullptr;
        }
        SDL_UpdateTexture(upload.texture, nullptr, picture->Data(), picture->Pitch());
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        // Held, so that the id is not given to another picture while the upload lives.
        upload.picture = picture;
    }
    return upload.texture;
}

void SpriteTextures::EndFrame() {
    ++_frame;
    std::erase_if(_uploads, [this](auto& item) {
        // A picture last used in frame 10 is kept while _frame is at most 130 and released when it
        // reaches 131.
        if (_frame - item.second.lastUsed <= KEEP_FRAMES) {
            return false;
        }
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace engine
