#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// No sound at all, but channels play for as long as their clips last over the time given to
// Advance, so "is playing" reads as on a real device. Used headless, in tests and when the
// device cannot be opened.
class NullAudioBackend final : public AudioBackend {
public:
    struct ChannelState {
        bool busy = false;
        bool paused = false;
        bool loop = false;
        float volume = 1.0f;
        double length = 0.0;
        double position = 0.0;  // seconds into the current pass
    };

    // One started sound, in the order they were started.
    struct PlayRecord {
        std::string clip;  // the clip's name
        bool loop = false;
        float volume = 1.0f;
    };

    explicit NullAudioBackend(int channels);

    std::string_view Name() const override { return "null"; }
    bool IsAudible() const override { return false; }
    int ChannelCount() const override { return static_cast<int>(_channels.size()); }

    ClipLoadResult LoadClip(const std::filesystem::path& file, std::string name) override;

    bool PlayChannel(int channel, const AudioClip& clip, bool loop, float volume) override;
    void HaltChannel(int channel) override;
    void PauseChannel(int channel) override;
    void ResumeChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;
    bool IsChannelBusy(int channel) const override;

    void Advance(double seconds) override;

    // What a channel would be doing, for tests.
    const ChannelState& Channel(int channel) const;
    // Every sound started so far, silent ones (volume 0) included.
    const std::vector<PlayRecord>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    ChannelState* Find(int channel);

    std::vector<ChannelState> _channels;
    std::vector<PlayRecord> _played;
};

}  // namespace engine
