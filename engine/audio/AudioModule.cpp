#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
}

int AddAudioStage(Runtime& runtime) {
    // At the start of a frame the time since the last one has passed for the sounds too.
    return runtime.AddStage(FramePhase::BeforeUpdate, "Audio", [&runtime] {
        if (auto* audio = AudioSystem::CurrentOrNull()) {
            audio->Update(runtime.time().unscaledDeltaTime);
        }
    });
}

}  // namespace engine
