#pragma once

#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "framework/SingletonComponent.h"

namespace zefo {

using AudioClipPtr = std::shared_ptr<const engine::AudioClip>;

// The sound service, kept across scene loads: overlapping one-shot sounds (priority 0), one
// looped background music (priority 1) and up to NUM_LOOPING_SOURCES looping sounds addressed
// by a sound id (priority 2 to 255), plus a cache of clips loaded by path.
//
// Sources are the manager's own children; the music is left alone by the "all sounds"
// operations (mute, pause).
class SoundManager final : public SingletonComponent<SoundManager> {
public:
    static constexpr int NUM_LOOPING_SOURCES = 32;
    static constexpr int LOOP_BASE_PRIORITY = 2;
    static constexpr int SINGLE_PLAY_PRIORITY = 0;
    static constexpr int MUSIC_PRIORITY = 1;
    static constexpr const char* LOOPING_SOUND_OBJECT_NAME = "Looping sound object";

    // The singleton step, then the sources: the one-shot and music sources on the manager's
    // object, the looping ones on its child "Looping sound object".
    void Awake() override;
    // Notices that the requested clips have all arrived.
    void Update() override;

    void playSingleSound(const AudioClipPtr& clip, float volume);
    // Plays one of clips, chosen uniformly, once; its length in seconds. An empty list fails.
    double playRandomSingleSound(const std::vector<AudioClipPtr>& clips, float volume);
    // Loops clip under soundID: the source soundID already has is restarted with the new clip,
    // priority and volume; otherwise the next free source is taken. A priority outside 2-255
    // fails, and so does a new id when every looping source is in use.
    void playLoopingSound(const AudioClipPtr& clip, const std::string& soundID, int priority,
                          float volume);
    // Stops the sound and frees its source (reused after the never-used ones); unknown ids are
    // ignored.
    void stopLoopingSound(const std::string& soundID);
    bool isPlayingLoopSound(const std::string& soundID) const;
    void stopAllLoopingSounds();
    void muteLoopingSound(const std::string& soundID, bool value);

    void playBackgroundMusic(const AudioClipPtr& clip, float volume);
    bool IsPlayingBackgroundMusic() const;
    void stopBackgroundMusic();
    void stopAllSingleSounds();

    // The one-shot source's mute flag; setting it mutes the one-shot source and all looping
    // sources, free ones included (so sounds started later stay muted), not the music.
    bool MuteAllSounds() const;
    void SetMuteAllSounds(bool value);
    bool MuteBackgroundMusic() const;
    void SetMuteBackgroundMusic(bool value);
    // The one-shot source and the looping sounds in use; not the music.
    void PauseAllActualSounds();
    void UnPauseAllActualSounds();

    // Loads the clips of the data folder by file request, one routine each; IsInitialize
    // turns true in the first frame after the last one arrived. Does nothing once initialised.
    // A clip that cannot be loaded fails its routine with "Can't load audio clip for path
    // ({0})" and is never counted.
    void Initialize(const std::vector<std::string>& audioClipPaths);
    // The same from the resources folder, at once; fails at the first clip that cannot be
    // loaded.
    void InitializeFromResources(const std::vector<std::string>& audioClipPaths);
    // Null before IsInitialize; a path that was not loaded fails with "Can't get audio clip
    // for path ({0})".
    AudioClipPtr GetAudioClip(const std::string& audioClipPath) const;
    bool IsInitialize() const { return _initialize; }

    // The sources, for checks.
    engine::AudioSource* SinglePlaySource() const { return singlePlaySource.Get(); }
    engine::AudioSource* MusicBackgroundSource() const { return musicBackgroundSource.Get(); }
    engine::AudioSource* LoopingSource(const std::string& soundID) const;
    std::size_t FreeLoopingSourceCount() const { return freeLoopingSources.size(); }

private:
    // Adds a source with that priority (0-255, else fails) that does not play on its own.
    static engine::AudioSource* addAudioSource(engine::GameObject& object, int priority);
    static void StartLoopingSource(engine::AudioSource& source, const AudioClipPtr& clip,
                                   int priority, float volume);
    engine::Routine LoadClipByRequest(std::string path);

    engine::ObjectRef<engine::AudioSource> singlePlaySource;
    engine::ObjectRef<engine::AudioSource> musicBackgroundSource;
    engine::ObjectRef<engine::GameObject> loopingSoundObject;
    // Kept by the one manager rather than by the class: a second manager goes at once and
    // must not touch the first one's sources.
    std::deque<engine::ObjectRef<engine::AudioSource>> freeLoopingSources;
    std::map<std::string, engine::ObjectRef<engine::AudioSource>> usedLoopingSources;
    std::vector<engine::ObjectRef<engine::AudioSource>> _allLoopingSources;
    std::map<std::string, AudioClipPtr> _audioClips;
    bool _initialize = false;
    int _initMaxAudioClips = 0;
    int _initCounter = -1;
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace zefo
