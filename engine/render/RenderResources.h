#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/SpriteRef.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// The sprites and the font every renderer of the process shares. The sprite store reads from
// the current runtime's resources folder (a runtime with another folder empties it).
class RenderResources final {
public:
    static RenderResources& Get();

    SpriteStore& Sprites();
    TextRasterizer& Text() { return _text; }
    // The sprite a reference names, or null (a missing sprite is reported once).
    SpritePtr Resolve(const SpriteRef& reference);
    // Bumped whenever the store is emptied, so renderers know to look their sprite up again.
    unsigned Generation() const { return _generation; }
    // Forgets every loaded sprite (a new scene, or files changed on disk).
    void ClearSprites();

private:
    RenderResources();

    TextRasterizer _text;
    SpriteStore _sprites;
    std::set<std::string> _reported;
    unsigned _generation = 1;
};

}  // namespace engine
