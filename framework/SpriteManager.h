#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/SingletonComponentDestroy.h"

namespace zefo {

// The sprites of the current scene by texture path, each texture loaded at most once per scene
// from the engine's sprite store. A per-scene singleton: a new scene starts with an empty cache.
//
// A sprite reference is "<texture path>/<sprite name>", split at its last "/".
class SpriteManager final : public SingletonComponentDestroy<SpriteManager> {
public:
    // The sprite a reference names. A reference without "/" fails with "Sprite reference ({0})
    // doesn't contain a texture path"; otherwise as the next operation.
    engine::SpritePtr GetOrLoadSprite(const std::string& spriteReference);
    // The first sprite of the texture named exactly spriteName. Fails with "Can't find texture
    // in path ({0})" when the texture has no sprite, or "Can't find sprite with name ({0}) in
    // texture ({1})".
    engine::SpritePtr GetOrLoadSprite(const std::string& spriteName,
                                      const std::string& texturePath);
    // All sprites of the texture, in the store's name order. Fails with "Can't load sprites for
    // path ({0})" when it has none.
    const std::vector<engine::SpritePtr>& GetOrLoadSprites(const std::string& spritesPath);

    std::size_t TextureCount() const { return _sprites.size(); }
    // "[SpriteManager] - {0}": the cache as JSON, texture path to its sprite names.
    std::string ToString() const;

private:
    // The cached or newly loaded sprites of the texture; null when it has none (not cached).
    const std::vector<engine::SpritePtr>* Load(const std::string& texturePath);

    std::map<std::string, std::vector<engine::SpritePtr>> _sprites;
};

}  // namespace zefo
