#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// A clip, or why there is none.
struct ClipLoadResult {
    std::shared_ptr<const AudioClip> clip;
    std::string error;
};

// The device side of sound: a fixed set of mixing channels that each play one clip at a time.
// Which sound gets which channel is decided above this, by AudioSystem.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // "sdl_mixer", "null", ...: for logs and tests.
    virtual std::string_view Name() const = 0;
    // False when nothing is heard (the null backend).
    virtual bool IsAudible() const = 0;
    virtual int ChannelCount() const = 0;

    // Loads a WAV or OGG file in the form this backend plays; name is what the clip is called.
    virtual ClipLoadResult LoadClip(const std::filesystem::path& file, std::string name) = 0;

    // Starts clip on channel from its beginning, replacing what the channel played.
    // Returns false when the clip cannot be played here (it stays silent).
    virtual bool PlayChannel(int channel, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void HaltChannel(int channel) = 0;
    virtual void PauseChannel(int channel) = 0;
    virtual void ResumeChannel(int channel) = 0;
    // volume from 0 to 1.
    virtual void SetChannelVolume(int channel, float volume) = 0;
    // Playing or paused; false once a clip has played to its end or was halted.
    virtual bool IsChannelBusy(int channel) const = 0;

    // Called once a frame with real (unscaled) time. A real device plays on its own clock.
    virtual void Advance(double seconds) = 0;
};

}  // namespace engine
