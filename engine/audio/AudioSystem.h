#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/VoiceHandle.h"

namespace engine {

// The process's sound: a backend, the clips loaded by path (kept for the whole run) and the
// sounds now playing, each on one of the backend's channels. Main thread only.
class AudioSystem final {
public:
    static constexpr int PRIORITY_HIGHEST = 0;
    static constexpr int PRIORITY_LOWEST = 255;

    // Opens the backend the settings ask for. A device that cannot be opened is logged and
    // replaced by the null backend: no sound is never fatal.
    static std::unique_ptr<AudioSystem> Create(const AudioSettings& settings);

    AudioSystem(std::unique_ptr<AudioBackend> backend, std::filesystem::path resourcesRoot);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system components play through. If none was installed a silent one is made, over
    // the current runtime's resources root.
    static AudioSystem& Current();
    // Replaces the current system (the old one stops its sounds and closes its device);
    // nullptr removes it.
    static void Install(std::unique_ptr<AudioSystem> system);
    // The installed system or null; for paths that only stop sounds and must not make one.
    static AudioSystem* CurrentOrNull();

    AudioBackend& Backend() { return *_backend; }
    const AudioBackend& Backend() const { return *_backend; }
    const std::filesystem::path& ResourcesRoot() const { return _resourcesRoot; }

    // A clip by its path under the resources root, with or without ".wav" / ".ogg". Loaded
    // once and then served from the cache. Null, with a logged message, when the path is
    // empty, leaves the root, names no file or names a file that is not a WAV or OGG sound.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
    // A clip from a file anywhere (a path already resolved by the caller), cached the same way.
    std::shared_ptr<const AudioClip> LoadClipFile(const std::filesystem::path& file);
    std::size_t CachedClipCount() const { return _clipsByFile.size(); }

    // Starts clip on a free channel; an invalid handle when clip is null or no channel could
    // be had for this priority.
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);
    void Stop(VoiceHandle voice);
    void Pause(VoiceHandle voice);
    void Resume(VoiceHandle voice);
    void SetVolume(VoiceHandle voice, float volume);
    // How readily the sound gives its channel away from now on.
    void SetPriority(VoiceHandle voice, int priority);
    // Playing or paused.
    bool IsBusy(VoiceHandle voice) const;
    bool IsPaused(VoiceHandle voice) const;
    int BusyVoiceCount() const;
    void StopAll();

    // Once a frame, with real (unscaled) seconds: the null backend's clock runs on it.
    void Update(double unscaledSeconds);

private:
    struct Slot {
        std::uint64_t id = 0;
        int priority = PRIORITY_LOWEST;
        bool paused = false;
        std::shared_ptr<const AudioClip> clip;  // kept alive while its samples may be mixed
    };

    std::shared_ptr<const AudioClip> LoadResolved(const std::filesystem::path& file,
                                                  std::string name);
    Slot* Find(VoiceHandle voice);
    const Slot* Find(VoiceHandle voice) const;
    int TakeChannel(int priority);
    void Release(int channel);

    std::unique_ptr<AudioBackend> _backend;
    std::filesystem::path _resourcesRoot;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clipsByPath;
    std::map<std::filesystem::path, std::shared_ptr<const AudioClip>> _clipsByFile;
    std::vector<Slot> _slots;
};

}  // namespace engine
