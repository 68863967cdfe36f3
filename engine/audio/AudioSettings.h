#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class AudioBackendKind {
    Mixer,  // the sound device through SDL2_mixer, or no sound if it cannot be opened
    Null,   // never open a device (headless runs, tests)
};

struct AudioSettings {
    AudioBackendKind backend = AudioBackendKind::Mixer;
    // Clip paths are resolved under this folder.
    std::filesystem::path resourcesRoot = "resources";
    // SDL audio driver to use ("pulseaudio", "alsa", "dummy", ...); empty lets SDL choose,
    // honouring SDL_AUDIODRIVER.
    std::string driver;
    // Mixing channels: each plays one sound at a time. Above the 34 sources the sound manager
    // keeps, with room for overlapping one-shot sounds.
    int channels = 64;
    int frequency = 44100;  // taken into 8000..192000
    int chunkSize = 1024;   // sample frames per mixing pass, taken into 256..8192
};

}  // namespace engine
