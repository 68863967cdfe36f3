#include "app/GameSetup.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineException.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/WidgetTree.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/SceneCommonComponents.h"
#include "world4/display/World4DisplayComponents.h"
#include "world4/drawing/DrawingComponents.h"
#include "world4/editor/EditorComponents.h"
#include "world4/play/MailService.h"
#include "world4/play/PlayComponents.h"

namespace zefo {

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

int InstallSound(engine::Runtime& runtime, bool headless) {
    engine::AudioSettings settings;
    settings.backend = headless ? engine::AudioBackendKind::Null : engine::AudioBackendKind::Mixer;
    settings.resourcesRoot = runtime.settings().resourcesRoot;
    engine::AudioSystem::Install(engine::AudioSystem::Create(settings));
    return engine::AddAudioStage(runtime);
}

namespace {

engine::RuntimeSettings SettingsFrom(const CommandLineOptions& options) {
    engine::RuntimeSettings settings;
    settings.resourcesRoot = options.resourcesDir;
    settings.dataRoot = options.dataDir;
    settings.fixedDeltaTime = options.fixedDeltaTime;
    return settings;
}

}  // namespace

GameRuntime::GameRuntime(const CommandLineOptions& options, bool headless)
    : _runtime(SettingsFrom(options)), _input(_runtime) {
    RegisterGameComponents(_runtime.registry());
    MailService::SetSettingsFile(options.mailSettingsFile);
    InstallSound(_runtime, headless);
}

bool GameRuntime::LoadFirstScene(const std::string& scene, std::ostream& errors) {
    try {
        _runtime.LoadSceneNow(scene);
    } catch (const engine::EngineException& e) {
        errors << "zefo: " << e.what() << '\n';
        return false;
    }
    return true;
}

bool GameRuntime::RunScript(const std::string& file, const ScriptRunner::Hooks& hooks,
                            std::ostream& errors) {
    try {
        ScriptRunner(_runtime, _input.input(), hooks).RunFile(file);
    } catch (const ScriptError& e) {
        errors << "zefo: " << e.what() << '\n';
        return false;
    }
    return true;
}

}  // namespace zefo
