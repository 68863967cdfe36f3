/*
 * Shares a fixed set of backend channels among the sounds that want to play, and loads and caches
 * their clips. Each channel has a slot holding the voice id, priority, pause flag and a reference
 * to the clip. Play takes a channel, starts the backend and only then fills the slot; the returned
 * handle pairs the id with the channel, and later calls go through Find, which rejects handles
 * whose sound is over. Update must run regularly to advance the backend and release the slots of
 * finished sounds. One process-wide instance is reached through Current and replaced through
 * Install.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// A function-local static is built on first use, so callers do not depend on the initialization
// order of other globals.
std::unique_ptr<AudioSystem>& CurrentSlot() {
    static std::unique_ptr<AudioSystem> current;
    return current;
}

// Voice ids are unique in the process, so a handle kept from a system that was replaced never
// names a sound of the next one.
std::uint64_t g_nextVoiceId = 1;

bool IsRegularFile(const std::filesystem::path& file) {
    // The error_code overload reports an unreadable path as "not a file" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// Gives different spellings of one file the same cache key, resolving links and dots where the
// file system allows it. If that fails, the path is only tidied as text, so a linked file may then
// get an entry of its own.
std::filesystem::path FileKey(const std::filesystem::path& file) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(file, error);
    return error ? file.lexically_normal() : canonical;
}

}  // namespace

std::unique_ptr<AudioSystem> AudioSystem::Create(const AudioSettings& settings) {
    if (settings.backend == AudioBackendKind::Mixer) {
        auto opened = MixerAudioBackend::Open(settings);
        if (opened.backend) {
            Log::Info("Sound device opened with driver " + opened.backend->Driver());
            return std::make_unique<AudioSystem>(std::move(opened.backend), settings.resourcesRoot);
        }
        Log::Warning("Can't open the sound device, playing without sound: " + opened.error);
    }
    return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>(settings.channels),
                                         settings.resourcesRoot);
}

// The slots are sized from the backend, which must not be null and must be declared before them,
// as members are initialized in order of declaration. A negative channel count becomes zero, and
// then no sound finds a channel.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, std::filesystem::path resourcesRoot)
    : _backend(std::move(backend)),
      _resourcesRoot(std::move(resourcesRoot)),
      _slots(static_cast<std::size_t>(std::max(_backend->ChannelCount(), 0))) {}

AudioSystem::~AudioSystem() {
    // Channels stop before their clips are freed, and clips before the device closes.
    StopAll();
}

AudioSystem& AudioSystem::Current() {
    auto& current = CurrentSlot();
    if (!current) {
        AudioSettings settings;
        // A system made on demand never opens a device; only an explicit Create with the mixer
        // backend does.
        settings.backend = AudioBackendKind::Null;
        if (const Runtime* runtime = Runtime::Current()) {
            settings.resourcesRoot = runtime->settings().resourcesRoot;
        }
        current = Create(settings);
    }
    return *current;
}

AudioSystem* AudioSystem::CurrentOrNull() {
    return CurrentSlot().get();
}

void AudioSystem::Install(std::unique_ptr<AudioSystem> system) {
    auto& current = CurrentSlot();
    // The old device closes before a new one may need it.
    current.reset();
    current = std::move(system);
}

// Two caches are used: this one by the requested name, which avoids touching the disk, and the one
// in LoadResolved by file. "jump" and "jump.wav" may thus be two names for one clip. Failures are
// not cached, so a file added later is found by the next call.
std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view path) {
    if (path.empty()) {
        Log::Warning("An audio clip was asked for with an empty path");
        return nullptr;
    }
    if (auto found = _clipsByPath.find(path); found != _clipsByPath.end()) {
        return found->second;
    }
    const std::string name(path);
    // Normalizing first leaves any climb out of the folder at the front: "a/../b" becomes "b" and
    // passes, while "a/../../b" becomes "../b" and is refused.
    const auto relative = std::filesystem::path(name).lexically_normal();
    if (relative.has_root_path() || (!relative.empty() && *relative.begin() == "..")) {
        Log::Warning("Audio clip path (" + name + ") leaves the resources folder");
        return nullptr;
    }
    const auto base = _resourcesRoot / relative;
    std::filesystem::path file;
    // The first match wins: the name as given, then WAV, then OGG. The extension is appended, not
    // substituted, so "step.1" leads to "step.1.wav". A folder of the same name is skipped because
    // only regular files count.
    for (const char* extension : {"", ".wav", ".ogg"}) {
        auto candidate = base;
        candidate += extension;
        if (IsRegularFile(candidate)) {
            file = std::move(candidate);
            break;
        }
    }
    if (file.empty()) {
        Log::Warning("Can't find audio clip (" + name + ") in (" + _resourcesRoot.string() + ")");
        return nullptr;
    }
    auto clip = LoadResolved(file, name);
    if (clip) {
        _clipsByPath.emplace(name, clip);
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClipFile(const std::filesystem::path& file) {
    if (!IsRegularFile(file)) {
        Log::Warning("Can't find audio clip file (" + file.string() + ")");
        return nullptr;
    }
    return LoadResolved(file, file.generic_string());
}

// Both public loaders end here, so a file reached by either is decoded once. A cached clip is
// returned as it was first loaded, and the name passed now is not used.
std::shared_ptr<const AudioClip> AudioSystem::LoadResolved(const std::filesystem::path& file,
                                                           std::string name) {
    auto key = FileKey(file);
    if (auto found = _clipsByFile.find(key); found != _clipsByFile.end()) {
        return found->second;
    }
    auto loaded = _backend->LoadClip(file, name);
    if (!loaded.clip) {
        Log::Warning("Can't load audio clip (" + name + ") from (" + file.string() +
                     "): " + loaded.error);
        return nullptr;
    }
    _clipsByFile.emplace(std::move(key), loaded.clip);
    return loaded.clip;
}

VoiceHandle AudioSystem::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
    if (!clip) {
        return {};
    }
    const int priority = std::clamp(params.priority, PRIORITY_HIGHEST, PRIORITY_LOWEST);
    // From here the channel is idle and its slot empty, so a failed start below leaves nothing to
    // undo.
    const int channel = TakeChannel(priority);
    if (channel < 0) {
        return {};
    }
    if (!_backend->PlayChannel(channel, *clip, params.loop, params.volume)) {
        Log::Warning("Can't play audio clip (" + clip->Name() + ") on the " +
                     std::string(_backend->Name()) + " backend");
        return {};
    }
    auto& slot = _slots[static_cast<std::size_t>(channel)];
    // The slot takes over the clip reference, keeping the samples alive while the channel plays.
    // Ids start at 1 because 0 marks an empty slot.
    slot = Slot{g_nextVoiceId++, priority, false, std::move(clip)};
    return {slot.id, channel};
}

// Returns an idle channel with its slot cleared, or -1. A larger number means less important. If
// all channels are busy with priorities 128, 200 and 200 and ids 5, 9 and 7, the third is the
// victim: a request at 128 takes it, while one at 200 gets -1.
int AudioSystem::TakeChannel(int priority) {
    const int count = static_cast<int>(_slots.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!_backend->IsChannelBusy(channel)) {
            // A sound that ended since the last Update may still hold this slot.
            Release(channel);
            return channel;
        }
    }
    // All busy: the least important sound gives way, the oldest of equals first, but only to
    // a more important one.
    int victim = -1;
    for (int channel = 0; channel < count; ++channel) {
        const auto& slot = _slots[static_cast<std::size_t>(channel)];
        if (victim < 0 || slot.priority > _slots[static_cast<std::size_t>(victim)].priority ||
            (slot.priority == _slots[static_cast<std::size_t>(victim)].priority &&
             slot.id < _slots[static_cast<std::size_t>(victim)].id)) {
            victim = channel;
        }
    }
    if (victim < 0 || _slots[static_cast<std::size_t>(victim)].priority <= priority) {
        return -1;
    }
    // Halt before releasing: the slot may hold the last reference to samples still being mixed.
    _backend->HaltChannel(victim);
    Release(victim);
    return victim;
}

void AudioSystem::Release(int channel) {
    _slots[static_cast<std::size_t>(channel)] = Slot{};
}

AudioSystem::Slot* AudioSystem::Find(VoiceHandle voice) {
    return const_cast<Slot*>(std::as_const(*this).Find(voice));
}

// Channels are reused, so the number alone proves nothing: the id must match too. The busy check
// covers a sound that has ended but whose slot Update has not yet cleared.
const AudioSystem::Slot* AudioSystem::Find(VoiceHandle voice) const {
    if (!voice.IsValid() || voice.channel < 0 || voice.channel >= static_cast<int>(_slots.size())) {
        return nullptr;
    }
    const auto& slot = _slots[static_cast<std::size_t>(voice.channel)];
    if (slot.id != voice.id || !_backend->IsChannelBusy(voice.channel)) {
        return nullptr;
    }
    return &slot;
}

void AudioSystem::Stop(VoiceHandle voice) {
    if (Find(voice) != nullptr) {
        _backend->HaltChannel(voice.channel);
        Release(voice.channel);
    }
}

void AudioSystem::Pause(VoiceHandle voice) {
    if (auto* slot = Find(voice)) {
        _backend->PauseChannel(voice.channel);
        slot->paused = true;
    }
}

void AudioSystem::Resume(VoiceHandle voice) {
    if (auto* slot = Find(voice)) {
        _backend->ResumeChannel(voice.channel);
        slot->paused = false;
    }
}

void AudioSystem::SetVolume(VoiceHandle voice, float volume) {
    if (Find(voice) != nullptr) {
        _backend->SetChannelVolume(voice.channel, volume);
    }
}

void AudioSystem::SetPriority(VoiceHandle voice, int priority) {
    if (auto* slot = Find(voice)) {
        // Affects only later contests for a channel; nothing is stopped now.
        slot->priority = std::clamp(priority, PRIORITY_HIGHEST, PRIORITY_LOWEST);
    }
}

bool AudioSystem::IsBusy(VoiceHandle voice) const {
    return Find(voice) != nullptr;
}

bool AudioSystem::IsPaused(VoiceHandle voice) const {
    const auto* slot = Find(voice);
    return slot != nullptr && slot->paused;
}

int AudioSystem::BusyVoiceCount() const {
    int busy = 0;
    for (int channel = 0; channel < static_cast<int>(_slots.size()); ++channel) {
        // The comparison adds 1 or 0. The id test leaves out a channel that was started on the
        // backend directly, without a slot.
        busy +=
            _slots[static_cast<std::size_t>(channel)].id != 0 && _backend->IsChannelBusy(channel);
    }
    return busy;
}

void AudioSystem::StopAll() {
    for (int channel = 0; channel < static_cast<int>(_slots.size()); ++channel) {
        _backend->HaltChannel(channel);
        Release(channel);
    }
}

void AudioSystem::Update(double unscaledSeconds) {
    // The clock moves first, so sounds that end within this step are released in the same call.
    _backend->Advance(unscaledSeconds);
    // Finished sounds let go of their clips.
    for (int channel = 0; channel < static_cast<int>(_slots.size()); ++channel) {
        if (_slots[static_cast<std::size_t>(channel)].id != 0 &&
            !_backend->IsChannelBusy(channel)) {
            Release(channel);
        }
    }
}

}  // namespace engine
