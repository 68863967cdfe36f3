#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by texture path, loaded from the resources folder and kept until Clear (the game
// clears it with each scene).
//
// A texture path is a folder under the root, with "/" between parts; each "<name>.svg" or
// "<name>.png" file in it is one sprite (the SVG wins when both exist). An optional
// "<name>.json" beside it sets the sprite's pixels-per-unit and pivot:
//     {"pixels-per-unit": 100, "pivot": [0.5, 0.5]}
// A broken sidecar is reported and its defaults used. Sprites of a texture come in name
// order, with runs of digits compared by value ("Walk_2" before "Walk_10").
class SpriteStore final {
public:
    explicit SpriteStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }
    void SetRoot(std::filesystem::path root);

    // All sprites of the texture; empty when the folder is missing, holds no sprite, or the
    // path leaves the root (absolute, "..", a backslash).
    const std::vector<SpritePtr>& LoadTexture(std::string_view texturePath);
    // The first sprite of the texture with exactly that name, or null.
    SpritePtr Find(std::string_view texturePath, std::string_view name);
    // "<texture path>/<name>", split at the last "/"; null without a "/".
    SpritePtr FindByReference(std::string_view reference);

    // Starts reading the texture on a thread of its own, so that it is ready (or nearly) when
    // it is first drawn; while a scene is built, this overlaps the pictures with the building.
    void Prefetch(std::string_view texturePath);

    void Clear();
    std::size_t TextureCount() const { return _textures.size(); }

    // Natural order of names, as used for the sprites of a texture.
    static bool NameLess(std::string_view a, std::string_view b);

private:
    struct Loaded {
        std::vector<SpritePtr> sprites;
        std::vector<std::string> warnings;  // given out on the thread that asks for the texture
    };
    // helpers: whether a texture of many pictures may use more threads.
    static Loaded LoadFrom(const std::filesystem::path& root, std::string_view texturePath,
                           bool helpers);

    std::filesystem::path _root;
    std::unordered_map<std::string, std::vector<SpritePtr>> _textures;
    std::unordered_map<std::string, std::future<Loaded>> _ahead;
};

}  // namespace engine
