/*
 * Fills a component registry with the types of the engine modules, then of the framework, then of
 * the game's own modules. It keeps no state of its own, so each registry has to be passed through
 * it separately.
 */
#include "app/GameComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/WidgetTree.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/SceneCommonComponents.h"
#include "world4/display/World4DisplayComponents.h"
#include "world4/drawing/DrawingComponents.h"
#include "world4/editor/EditorComponents.h"
#include "world4/play/PlayComponents.h"

namespace zefo {

// A new module that has components needs its call added here. GameRuntime makes this call in its
// constructor, before any scene is loaded.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterRenderComponents(registry);
    engine::RegisterAnimComponents(registry);
    engine::RegisterAudioComponents(registry);
    engine::RegisterInputComponents(registry);
    engine::RegisterUiComponents(registry);
    RegisterFrameworkComponents(registry);
    RegisterSceneCommonComponents(registry);
    RegisterWorld4DisplayComponents(registry);
    RegisterWorld4DrawingComponents(registry);
    RegisterPlayComponents(registry);
    RegisterEditorComponents(registry);
}

}  // namespace zefo
