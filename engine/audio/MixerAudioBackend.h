#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSettings.h"

namespace engine {

// The sound device through SDL2_mixer. SDL2_mixer has one device per process, so at most one
// of these exists at a time.
class MixerAudioBackend final : public AudioBackend {
public:
    struct OpenResult {
        std::unique_ptr<MixerAudioBackend> backend;
        std::string error;
    };

    // Opens the device; on failure everything opened on the way is closed again.
    static OpenResult Open(const AudioSettings& settings);

    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view Name() const override { return "sdl_mixer"; }
    bool IsAudible() const override { return true; }
    int ChannelCount() const override { return _channels; }
    // The SDL driver in use, such as "pulseaudio" or "dummy".
    const std::string& Driver() const { return _driver; }

    ClipLoadResult LoadClip(const std::filesystem::path& file, std::string name) override;

    bool PlayChannel(int channel, const AudioClip& clip, bool loop, float volume) override;
    void HaltChannel(int channel) override;
    void PauseChannel(int channel) override;
    void ResumeChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;
    bool IsChannelBusy(int channel) const override;

    void Advance(double) override {}

private:
    MixerAudioBackend(int channels, int frequency, int outputChannels, std::uint16_t format,
                      std::string driver);

    bool IsValid(int channel) const { return channel >= 0 && channel < _channels; }

    int _channels = 0;
    int _frequency = 0;
    int _outputChannels = 0;
    std::uint16_t _format = 0;
    std::string _driver;
    // Tells this device's clips from those of a device opened earlier.
    std::uint64_t _serial = 0;
};

}  // namespace engine
