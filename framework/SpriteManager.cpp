/*
 * Finds sprites by texture path and name, and keeps the sprites of each loaded texture for later
 * calls. All lookups go through Load, which answers from _sprites or asks the render store. Load
 * reports failure as null, and its callers turn that into an exception that names the path.
 */
#include "framework/SpriteManager.h"

#include "engine/render/RenderResources.h"
#include "framework/ConfigDict.h"
#include "framework/FrameworkException.h"
#include "framework/StringFormat.h"

namespace zefo {

engine::SpritePtr SpriteManager::GetOrLoadSprite(const std::string& spriteReference) {
    // Split at the last slash, since the texture path may hold slashes itself: "units/tank/body"
    // gives the texture "units/tank" and the sprite "body".
    const std::size_t separator = spriteReference.rfind('/');
    if (separator == std::string::npos) {
        throw FrameworkException(FormatMessage(
            "Sprite reference ({0}) doesn't contain a texture path", {spriteReference}));
    }
    return GetOrLoadSprite(spriteReference.substr(separator + 1),
                           spriteReference.substr(0, separator));
}

engine::SpritePtr SpriteManager::GetOrLoadSprite(const std::string& spriteName,
                                                 const std::string& texturePath) {
    const std::vector<engine::SpritePtr>* sprites = Load(texturePath);
    if (sprites == nullptr) {
        throw FrameworkException(FormatMessage("Can't find texture in path ({0})", {texturePath}));
    }
    // If two sprites in a texture share a name, the first one in the list is returned.
    for (const engine::SpritePtr& sprite : *sprites) {
        if (sprite->Name() == spriteName) {
            return sprite;
        }
    }
    throw FrameworkException(FormatMessage("Can't find sprite with name ({0}) in texture ({1})",
                                           {spriteName, texturePath}));
}

const std::vector<engine::SpritePtr>& SpriteManager::GetOrLoadSprites(
    const std::string& spritesPath) {
    const std::vector<engine::SpritePtr>* sprites = Load(spritesPath);
    if (sprites == nullptr) {
        throw FrameworkException(FormatMessage("Can't load sprites for path ({0})", {spritesPath}));
    }
    // This refers to the cached list itself, not to a copy.
    return *sprites;
}

const std::vector<engine::SpritePtr>* SpriteManager::Load(const std::string& texturePath) {
    if (const auto cached = _sprites.find(texturePath); cached != _sprites.end()) {
        return &cached->second;
    }
    // The store refuses paths that leave the resources folder and reports files it can't draw;
    // both come back as missing sprites.
    std::vector<engine::SpritePtr> loaded =
        engine::RenderResources::Get().Sprites().LoadTexture(texturePath);
    // A failure is not cached, so the next call for this path asks the store again.
    if (loaded.empty()) {
        return nullptr;
    }
    // The pointer leads to the list inside the cache, since the local one has been moved from and
    // ends with this call.
    return &_sprites.emplace(texturePath, std::move(loaded)).first->second;
}

std::string SpriteManager::ToString() const {
    ConfigDict cache = ConfigDict::object();
    // Builds one entry per cached texture, such as "units/tank" with the names "body" and
    // "turret".
    for (const auto& [path, sprites] : _sprites) {
        ConfigDict names = ConfigDict::array();
        for (const engine::SpritePtr& sprite : sprites) {
            names.push_back(sprite->Name());
        }
        cache[path] = std::move(names);
    }
    return FormatMessage("[SpriteManager] - {0}", {ToJsonText(cache)});
}

}  // namespace zefo
