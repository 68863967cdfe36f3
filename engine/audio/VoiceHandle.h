#pragma once

#include <cstdint>

namespace engine {

// One sound started by AudioSystem::Play. It stays valid as a name after the sound ends: calls
// with a handle whose sound is over, or was never started, do nothing.
struct VoiceHandle {
    std::uint64_t id = 0;
    int channel = -1;

    bool IsValid() const { return id != 0; }
    bool operator==(const VoiceHandle&) const = default;
};

// How to start a sound. Priority 0 is the most important and 255 the least; when every
// channel is busy a new sound takes the channel of a less important one, or is not heard.
struct VoiceParams {
    bool loop = false;
    float volume = 1.0f;
    int priority = 128;
};

}  // namespace engine
