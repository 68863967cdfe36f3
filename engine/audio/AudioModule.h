#pragma once

namespace engine {

class ComponentRegistry;
class Runtime;

// Adds "AudioSource" to the registry.
void RegisterAudioComponents(ComponentRegistry& registry);

// Advances the current AudioSystem at the start of each frame of runtime by the frame's
// unscaled time, so that the null backend's sounds end as they would on a device. Returns
// the stage id (Runtime::RemoveStage).
int AddAudioStage(Runtime& runtime);

}  // namespace engine
