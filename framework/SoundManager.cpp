/*
 * Plays sound through sources made once in Awake: one for one-shot sounds, one for music and a
 * fixed pool for loops. A pooled source moves from the free queue into the map under its sound id
 * when a loop starts, and back to the end of the queue when it stops. Clips are loaded by path
 * into a cache, and a count of arrived clips lets Update open that cache to GetAudioClip. Awake
 * has to come before the play calls: without its sources, one-shot and music calls do nothing and
 * a looping call throws.
 */
#include "framework/SoundManager.h"

#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/FileRequest.h"
#include "engine/resources/FileRoot.h"
#include "framework/FrameworkException.h"
#include "framework/GameException.h"
#include "framework/StringFormat.h"

namespace zefo {

void SoundManager::Awake() {
    SingletonComponent<SoundManager>::Awake();
    // A second manager stops here, before it makes a child object or any source.
    if (!IsInstance()) {
        return;
    }
    engine::GameObject* looping =
        runtime().CreateGameObject(LOOPING_SOUND_OBJECT_NAME, gameObject());
    loopingSoundObject = looping;
    singlePlaySource = addAudioSource(*gameObject(), SINGLE_PLAY_PRIORITY);
    musicBackgroundSource = addAudioSource(*gameObject(), MUSIC_PRIORITY);
    freeLoopingSources.clear();
    _allLoopingSources.clear();
    // Each source goes into two lists. The free queue shrinks and grows as loops start and stop,
    // while _allLoopingSources stays complete, so muting reaches sources whether they are in use
    // or not. The priority given here only lasts until StartLoopingSource sets the real one.
    for (int index = 0; index < NUM_LOOPING_SOURCES; ++index) {
        engine::AudioSource* source = addAudioSource(*looping, LOOP_BASE_PRIORITY);
        freeLoopingSources.emplace_back(source);
        _allLoopingSources.emplace_back(source);
    }
    usedLoopingSources.clear();
    _audioClips.clear();
}

void SoundManager::Update() {
    // The counter starts at -1 and the maximum at 0, so they can't match before clips are
    // requested. An empty request sets both to 0 and completes at the next update.
    if (!_initialize && _initMaxAudioClips == _initCounter) {
        _initialize = true;
    }
}

engine::AudioSource* SoundManager::addAudioSource(engine::GameObject& object, int priority) {
    // Both limits are themselves allowed. The check comes before AddComponent, so a refused
    // priority leaves no extra component on the object.
    if (priority < engine::AudioSystem::PRIORITY_HIGHEST ||
        priority > engine::AudioSystem::PRIORITY_LOWEST) {
        throw std::runtime_error("Audio Source priority should be in the range 0-255");
    }
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetPriority(priority);
    return source;
}

void SoundManager::StartLoopingSource(engine::AudioSource& source, const AudioClipPtr& clip,
                                      int priority, float volume) {
    // A pooled source still carries the clip, priority and volume of its last sound, so all of
    // them are overwritten before Play.
    source.SetLoop(true);
    source.SetClip(clip);
    source.SetPriority(priority);
    source.SetVolume(volume);
    source.Play();
}

void SoundManager::playSingleSound(const AudioClipPtr& clip, float volume) {
    // One source carries all one-shot sounds, so muting, pausing or stopping it acts on them
    // together.
    if (engine::AudioSource* source = singlePlaySource.Get()) {
        source->PlayOneShot(clip, volume);
    }
}

double SoundManager::playRandomSingleSound(const std::vector<AudioClipPtr>& clips, float volume) {
    if (clips.empty()) {
        throw FrameworkException("playRandomSingleSound needs at least one audio clip");
    }
    // The distribution includes both ends, hence size() - 1: three clips give an index from 0 to
    // 2. With an empty list the subtraction would wrap round to a huge number, which the check
    // above prevents.
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    const AudioClipPtr& clip = clips[pick(_random)];
    playSingleSound(clip, volume);
    return clip ? clip->Length() : 0.0;
}

void SoundManager::playLoopingSound(const AudioClipPtr& clip, const std::string& soundID,
                                    int priority, float volume) {
    // A lower number ranks higher, so a loop, starting at 2, can't outrank one-shot sounds at 0 or
    // the music at 1.
    if (priority < LOOP_BASE_PRIORITY || priority > engine::AudioSystem::PRIORITY_LOWEST) {
        throw std::runtime_error("Looping Audio Source priority should be in the range 2-255");
    }
    // A known id keeps its source and takes nothing from the queue, so this works even when all
    // sources are in use. If the id's source is gone, LoopingSource gives null and the id gets a
    // new one below.
    if (engine::AudioSource* used = LoopingSource(soundID)) {
        StartLoopingSource(*used, clip, priority, volume);
        return;
    }
    // Sources are children of the manager, so one can only be gone with the whole manager.
    while (!freeLoopingSources.empty() && !freeLoopingSources.front()) {
        freeLoopingSources.pop_front();
    }
    if (freeLoopingSources.empty()) {
        throw std::runtime_error("All looping Audio Sources are in use.");
    }
    // Copied, not held by reference, because pop_front destroys the queue's element.
    engine::ObjectRef<engine::AudioSource> source = freeLoopingSources.front();
    freeLoopingSources.pop_front();
    usedLoopingSources[soundID] = source;
    StartLoopingSource(*source, clip, priority, volume);
}

void SoundManager::stopLoopingSound(const std::string& soundID) {
    const auto found = usedLoopingSources.find(soundID);
    if (found == usedLoopingSources.end()) {
        return;
    }
    // Copied before erase, which invalidates found. A source that no longer exists is dropped from
    // the map and not put back in the queue.
    engine::ObjectRef<engine::AudioSource> source = found->second;
    usedLoopingSources.erase(found);
    if (source) {
        source->Stop();
        freeLoopingSources.push_back(source);
    }
}

bool SoundManager::isPlayingLoopSound(const std::string& soundID) const {
    // Tells whether the id holds a source, not whether it can be heard: a paused or muted loop
    // still counts as playing.
    return usedLoopingSources.contains(soundID);
}

void SoundManager::stopAllLoopingSounds() {
    // The ids are collected first because stopLoopingSound erases from the map, which would break
    // a loop running over that same map.
    std::vector<std::string> soundIDs;
    for (const auto& [soundID, source] : usedLoopingSources) {
        soundIDs.push_back(soundID);
    }
    for (const std::string& soundID : soundIDs) {
        stopLoopingSound(soundID);
    }
}

void SoundManager::muteLoopingSound(const std::string& soundID, bool value) {
    if (engine::AudioSource* source = LoopingSource(soundID)) {
        source->SetMute(value);
    }
}

engine::AudioSource* SoundManager::LoopingSource(const std::string& soundID) const {
    const auto found = usedLoopingSources.find(soundID);
    return found != usedLoopingSources.end() ? found->second.Get() : nullptr;
}

void SoundManager::playBackgroundMusic(const AudioClipPtr& clip, float volume) {
    if (engine::AudioSource* music = musicBackgroundSource.Get()) {
        music->SetClip(clip);
        music->SetVolume(volume);
        music->SetLoop(true);
        music->Play();
    }
}

bool SoundManager::IsPlayingBackgroundMusic() const {
    const engine::AudioSource* music = musicBackgroundSource.Get();
    return music != nullptr && music->IsPlaying();
}

void SoundManager::stopBackgroundMusic() {
    if (engine::AudioSource* music = musicBackgroundSource.Get()) {
        music->Stop();
    }
}

void SoundManager::stopAllSingleSounds() {
    if (engine::AudioSource* single = singlePlaySource.Get()) {
        single->Stop();
    }
}

bool SoundManager::MuteAllSounds() const {
    const engine::AudioSource* single = singlePlaySource.Get();
    // Reads the one-shot source alone, so a loop muted by muteLoopingSound doesn't change the
    // answer.
    return single != nullptr && single->Mute();
}

void SoundManager::SetMuteAllSounds(bool value) {
    if (engine::AudioSource* single = singlePlaySource.Get()) {
        single->SetMute(value);
    }
    for (const auto& source : _allLoopingSources) {
        if (source) {
            source->SetMute(value);
        }
    }
}

bool SoundManager::MuteBackgroundMusic() const {
    const engine::AudioSource* music = musicBackgroundSource.Get();
    return music != nullptr && music->Mute();
}

void SoundManager::SetMuteBackgroundMusic(bool value) {
    if (engine::AudioSource* music = musicBackgroundSource.Get()) {
        music->SetMute(value);
    }
}

void SoundManager::PauseAllActualSounds() {
    if (engine::AudioSource* single = singlePlaySource.Get()) {
        single->Pause();
    }
    // Free sources need no pause: each was either never started or stopped when its sound was
    // released.
    for (const auto& [soundID, source] : usedLoopingSources) {
        if (source) {
            source->Pause();
        }
    }
}

void SoundManager::UnPauseAllActualSounds() {
    if (engine::AudioSource* single = singlePlaySource.Get()) {
        single->UnPause();
    }
    for (const auto& [soundID, source] : usedLoopingSources) {
        if (source) {
            source->UnPause();
        }
    }
}

void SoundManager::Initialize(const std::vector<std::string>& audioClipPaths) {
    if (_initialize) {
        return;
    }
    // Both numbers are set before the first routine starts, because the routines add to the
    // counter. With three new paths that all load it goes from 0 to 3, and Update then finds 3 ==
    // 3.
    _initMaxAudioClips = static_cast<int>(audioClipPaths.size());
    _initCounter = 0;
    for (const std::string& path : audioClipPaths) {
        StartRoutine(LoadClipByRequest(path));
    }
}

// The path is taken by value so that the routine owns its copy: it is read again after co_await,
// when the caller's list may be gone.
engine::Routine SoundManager::LoadClipByRequest(std::string path) {
    if (_audioClips.contains(path)) {
        co_return;
    }
    const engine::FileRoot data(runtime().settings().dataRoot);
    engine::FileRequest request = engine::FileRequest::Start(data, path);
    co_await request;
    AudioClipPtr clip;
    if (request.Succeeded()) {
        // The request brought the file in without blocking; the clip is decoded from it here.
        std::string error;
        if (const auto file = data.TryResolve(path, error)) {
            clip = engine::AudioSystem::Current().LoadClipFile(*file);
        }
    }
    // One check covers three failures: the request failed, the path didn't resolve, or the file
    // gave no clip.
    if (!clip) {
        throw GameException(FormatMessage("Can't load audio clip for path ({0})", {path}));
    }
    _audioClips[path] = clip;
    ++_initCounter;
}

void SoundManager::InitializeFromResources(const std::vector<std::string>& audioClipPaths) {
    if (_initialize) {
        return;
    }
    // Loading ends within this call, but _initialize is still set by Update, so GetAudioClip
    // returns null until that has run.
    _initMaxAudioClips = static_cast<int>(audioClipPaths.size());
    _initCounter = 0;
    for (const std::string& path : audioClipPaths) {
        if (_audioClips.contains(path)) {
            continue;
        }
        AudioClipPtr clip = engine::AudioSystem::Current().LoadClip(path);
        if (!clip) {
            throw GameException(FormatMessage("Can't load audio clip for path ({0})", {path}));
        }
        _audioClips[path] = std::move(clip);
        ++_initCounter;
    }
}

AudioClipPtr SoundManager::GetAudioClip(const std::string& audioClipPath) const {
    if (!_initialize) {
        return nullptr;
    }
    const auto found = _audioClips.find(audioClipPath);
    if (found == _audioClips.end()) {
        throw GameException(FormatMessage("Can't get audio clip for path ({0})", {audioClipPath}));
    }
    return found->second;
}

}  // namespace zefo
