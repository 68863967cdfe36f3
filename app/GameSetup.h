#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace zefo {

// Registers the component types of every module, so scene files and templates can name them.
void RegisterGameComponents(engine::ComponentRegistry& registry);

// Installs the process's sound for a run: the device in a window, silence when headless.
// Returns the id of the audio frame stage.
int InstallSound(engine::Runtime& runtime, bool headless);

}  // namespace zefo
