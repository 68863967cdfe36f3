#include "app/GameSetup.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/WidgetTree.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/SceneCommonComponents.h"
#include "world4/drawing/DrawingComponents.h"

namespace zefo {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterRenderComponents(registry);
    engine::RegisterAnimComponents(registry);
    engine::RegisterAudioComponents(registry);
    engine::RegisterInputComponents(registry);
    engine::RegisterUiComponents(registry);
    RegisterFrameworkComponents(registry);
    RegisterSceneCommonComponents(registry);
    RegisterWorld4DrawingComponents(registry);
}

int InstallSound(engine::Runtime& runtime, bool headless) {
    engine::AudioSettings settings;
    settings.backend = headless ? engine::AudioBackendKind::Null : engine::AudioBackendKind::Mixer;
    settings.resourcesRoot = runtime.settings().resourcesRoot;
    engine::AudioSystem::Install(engine::AudioSystem::Create(settings));
    return engine::AddAudioStage(runtime);
}

}  // namespace zefo
