/*
 * Holds the process-wide sprite store and points it at the current runtime's resources folder.
 * Resolve reaches the store through Sprites, so a changed folder is noticed at the next lookup.
 * Both that change and ClearSprites forget the missing-sprite reports, raise the generation and
 * mark the frame as changed.
 */
#include "engine/render/RenderResources.h"

#include "engine/core/FrameChanges.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderLog.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/SvgRasterCache.h"

namespace engine {

RenderResources::RenderResources() : _sprites("resources") {
    // Made first so they outlive the store, whose reads ahead may still run as the process ends.
    SvgRasterCache::Get();
    InitImageLibrary();
}

RenderResources& RenderResources::Get() {
    static RenderResources resources;
    return resources;
}

SpriteStore& RenderResources::Sprites() {
    // Without a current runtime the store keeps the root it last had.
    if (const Runtime* runtime = Runtime::Current()) {
        if (runtime->settings().resourcesRoot != _sprites.Root()) {
            _sprites.SetRoot(runtime->settings().resourcesRoot);
            _reported.clear();
            ++_generation;
            FrameChanges::Mark();
        }
    }
    return _sprites;
}

SpritePtr RenderResources::Resolve(const SpriteRef& reference) {
    if (reference.IsEmpty()) {
        return nullptr;
    }
    SpritePtr sprite = Sprites().Find(reference.texture, reference.name);
    if (!sprite) {
        const std::string text = reference.texture + "/" + reference.name;
        // insert reports true only for a new entry, so a sprite missing in every frame is logged
        // once until the set is cleared.
        if (_reported.insert(text).second) {
            RenderWarning("no sprite " + text + " under " + _sprites.Root().string());
        }
    }
    return sprite;
}

void RenderResources::ClearSprites() {
    _sprites.Clear();
    _reported.clear();
    ++_generation;
    FrameChanges::Mark();
}

}  // namespace engine
