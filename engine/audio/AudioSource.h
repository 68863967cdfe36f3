#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceHandle.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips for its object through the current AudioSystem: one main sound (Play, looped or
// not) and any number of overlapping one-shots (PlayOneShot). Volume, mute and pause apply to
// all of them; Stop ends all of them, as do disabling and destroying.
//
// Template fields: "clip" (path under the resources root), "loop", "volume" (0 to 1),
// "priority" (0 to 255), "mute", "playOnAwake".
class AudioSource final : public Component {
public:
    static constexpr int DEFAULT_PRIORITY = 128;

    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // The clip for Play; what is playing goes on until the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Loads the clip by its path under the resources root; an empty path clears it.
    void SetClipPath(const std::string& path);
    const std::string& ClipPath() const { return _clipPath; }

    bool Loop() const { return _loop; }
    // Taken by the next Play.
    void SetLoop(bool loop) { _loop = loop; }

    float Volume() const { return _volume; }
    // 0 to 1, outside values are clamped; heard at once.
    void SetVolume(float volume);

    int Priority() const { return _priority; }
    // 0 (most important) to 255, outside values are clamped.
    void SetPriority(int priority);

    bool Mute() const { return _mute; }
    // A muted source keeps playing silently, and stays muted for later sounds.
    void SetMute(bool mute);

    bool PlayOnAwake() const { return _playOnAwake; }
    // Play each time the source becomes enabled on an active object.
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Starts the clip from its beginning, replacing the main sound; one-shots go on. A source
    // that is disabled or on an inactive object plays nothing (a warning is logged).
    void Play();
    // Plays clip once over whatever else this source plays, at Volume() * volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // Some sound of this source is playing and not paused.
    bool IsPlaying() const;
    bool IsPaused() const;

    // Loads the clip named in the template.
    void Awake() override;
    // Plays when playOnAwake is set.
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void Bind(FieldBinder& binder) override;

private:
    struct OneShot {
        VoiceHandle voice;
        float volumeScale = 1.0f;
    };

    bool CanPlay(const char* what) const;
    float VoiceVolume(float scale) const;
    void ApplyVolume();
    void DropFinishedOneShots();

    std::shared_ptr<const AudioClip> _clip;
    std::string _clipPath;
    bool _loop = false;
    float _volume = 1.0f;
    int _priority = DEFAULT_PRIORITY;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _paused = false;

    VoiceHandle _voice;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
