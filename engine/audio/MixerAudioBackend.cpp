/*
 * Plays clips on the sound device through SDL2_mixer. Open starts SDL audio, opens the device and
 * hands its actual format to the backend; the destructor undoes these steps in reverse. LoadClip
 * wraps decoded samples in a MixerClipData stamped with the backend's serial, and PlayChannel
 * accepts only clips with that stamp. The channel methods ignore numbers out of range. A
 * process-wide flag allows one open device at a time.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioFileProbe.h"

namespace engine {
namespace {

constexpr int MIN_FREQUENCY = 8000;
constexpr int MAX_FREQUENCY = 192000;
constexpr int MIN_CHUNK_SIZE = 256;
constexpr int MAX_CHUNK_SIZE = 8192;

bool g_deviceOpen = false;
std::uint64_t g_nextSerial = 1;

// Sole owner of a decoded chunk, hence not copyable: a second owner would free it twice. The
// serial records which device the samples were converted for.
class MixerClipData final : public AudioClipData {
public:
    MixerClipData(Mix_Chunk* chunk, std::uint64_t serial) : _chunk(chunk), _serial(serial) {}
    // Safe after the device closed: SDL2_mixer then only frees the samples.
    ~MixerClipData() override { Mix_FreeChunk(_chunk); }
    MixerClipData(const MixerClipData&) = delete;
    MixerClipData& operator=(const MixerClipData&) = delete;

    Mix_Chunk* Chunk() const { return _chunk; }
    std::uint64_t Serial() const { return _serial; }

private:
    Mix_Chunk* _chunk;
    std::uint64_t _serial;
};

// Maps 0 to 1 onto SDL2_mixer's 0 to 128, rounding to nearest: 0.5 gives 64, and anything above 1
// gives 128.
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Forces a driver for the time of the subsystem start, then gives the choice back to the
// environment so that a later start behaves as usual.
bool InitAudioSubsystem(const std::string& driver) {
    if (driver.empty()) {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    // The override priority makes the hint win over an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

}  // namespace

MixerAudioBackend::OpenResult MixerAudioBackend::Open(const AudioSettings& settings) {
    // SDL2_mixer's state is global, so a second backend would share channels with the first, and
    // closing either would disturb the other.
    if (g_deviceOpen) {
        return {nullptr, "the sound device is already open"};
    }
    if (!InitAudioSubsystem(settings.driver)) {
        return {nullptr, std::string("SDL audio: ") + SDL_GetError()};
    }
    // OGG support is loaded on demand; WAV works even if this fails.
    Mix_Init(MIX_INIT_OGG);
    // The device's thread sleeps one buffer's time per pass, so an absurd rate (1 Hz) would
    // make closing it hang for minutes.
    const int frequency = std::clamp(settings.frequency, MIN_FREQUENCY, MAX_FREQUENCY);
    const int chunkSize = std::clamp(settings.chunkSize, MIN_CHUNK_SIZE, MAX_CHUNK_SIZE);
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, chunkSize) != 0) {
        // The message is copied before the clean-up calls, which may overwrite SDL's error text.
        std::string error = std::string("SDL_mixer: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {nullptr, std::move(error)};
    }
    int deviceFrequency = 0;
    Uint16 format = 0;
    int outputChannels = 0;
    // The device may settle on other values than those requested, and clip lengths must be
    // computed from the real ones.
    Mix_QuerySpec(&deviceFrequency, &format, &outputChannels);
    // At least one channel is requested, and the count kept is the one SDL2_mixer reports, which
    // bounds IsValid.
    const int channels = Mix_AllocateChannels(std::max(settings.channels, 1));
    const char* driver = SDL_GetCurrentAudioDriver();
    g_deviceOpen = true;
    return {
        std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(
            channels, deviceFrequency, outputChannels, format, driver != nullptr ? driver : "")),
        {}};
}

MixerAudioBackend::MixerAudioBackend(int channels, int frequency, int outputChannels,
                                     std::uint16_t format, std::string driver)
    : _channels(channels),
      _frequency(frequency),
      _outputChannels(outputChannels),
      _format(format),
      _driver(std::move(driver)),
      _serial(g_nextSerial++) {}

// Channels halt before the device closes, and the subsystem goes last because the device depends
// on it. The flag is cleared at the end, when Open may succeed again.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

ClipLoadResult MixerAudioBackend::LoadClip(const std::filesystem::path& file, std::string name) {
    // Checking the content first rejects other formats that SDL2_mixer might itself be able to
    // decode.
    if (SniffAudioFile(file) == AudioFileFormat::Unknown) {
        return {nullptr, "not a WAV or OGG audio file"};
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        return {nullptr, Mix_GetError()};
    }
    auto data = std::make_unique<MixerClipData>(chunk, _serial);
    // Mix_LoadWAV converts samples to the device's format, so the length follows from the device's
    // values, not the file's. For 16-bit stereo a frame is 4 bytes, and 176400 bytes at 44100 Hz
    // last 1 second.
    const int frameBytes = _outputChannels * static_cast<int>(SDL_AUDIO_BITSIZE(_format) / 8);
    const double length = frameBytes > 0 && _frequency > 0
                              ? static_cast<double>(chunk->alen) / frameBytes / _frequency
                              : 0.0;
    return {std::make_shared<const AudioClip>(std::move(name), file, length, std::move(data)), {}};
}

bool MixerAudioBackend::PlayChannel(int channel, const AudioClip& clip, bool loop, float volume) {
    // The cast gives null for a clip without data or one made by another backend. A differing
    // serial means the samples were converted for an earlier device and could play at the wrong
    // speed or as noise.
    const auto* data = dynamic_cast<const MixerClipData*>(clip.Data());
    if (!IsValid(channel) || data == nullptr || data->Serial() != _serial) {
        return false;
    }
    // Halting first keeps the new volume off the old sound, and setting the volume before the
    // start makes it hold from the first sample.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, ToMixVolume(volume));
    // A loop count of -1 repeats until halted; 0 plays once. SDL2_mixer returns the channel used,
    // or -1 on failure.
    return Mix_PlayChannel(channel, data->Chunk(), loop ? -1 : 0) == channel;
}

void MixerAudioBackend::HaltChannel(int channel) {
    if (IsValid(channel)) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudioBackend::PauseChannel(int channel) {
    if (IsValid(channel)) {
        Mix_Pause(channel);
    }
}

void MixerAudioBackend::ResumeChannel(int channel) {
    if (IsValid(channel)) {
        Mix_Resume(channel);
    }
}

void MixerAudioBackend::SetChannelVolume(int channel, float volume) {
    if (IsValid(channel)) {
        Mix_Volume(channel, ToMixVolume(volume));
    }
}

bool MixerAudioBackend::IsChannelBusy(int channel) const {
    // A paused channel still counts as playing here, which is what "busy" means.
    return IsValid(channel) && Mix_Playing(channel) != 0;
}

}  // namespace engine
