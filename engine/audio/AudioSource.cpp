/*
 * Turns one component's play, pause, volume and priority requests into calls on the current
 * AudioSystem. The source keeps only voice handles, one for the main sound and a list for the
 * one-shots, and the system ignores a handle whose sound has ended. Volumes go through
 * VoiceVolume, which applies mute and clamping in one place. A clip named by path is loaded in
 * SetClipPath, in Awake or, at the latest, in Play. Loading and starting go through Current, which
 * makes a system when there is none; stopping and adjusting use CurrentOrNull, so tearing down a
 * source never creates one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // The path goes with the clip, so that a copy of this source loads the same one.
    _clipPath = clip ? clip->Name() : std::string();
    _clip = std::move(clip);
}

// The path is kept even when loading fails, so a later Play tries it again.
void AudioSource::SetClipPath(const std::string& path) {
    _clipPath = path;
    _clip = path.empty() ? nullptr : AudioSystem::Current().LoadClip(path);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPriority(int priority) {
    _priority = std::clamp(priority, AudioSystem::PRIORITY_HIGHEST, AudioSystem::PRIORITY_LOWEST);
    if (auto* audio = AudioSystem::CurrentOrNull()) {
        audio->SetPriority(_voice, _priority);
        for (const auto& shot : _oneShots) {
            audio->SetPriority(shot.voice, _priority);
        }
    }
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    auto& audio = AudioSystem::Current();
    // The old sound ends before the checks below, so a call that is then refused still leaves the
    // main sound silent.
    audio.Stop(_voice);
    _voice = {};
    _paused = false;
    if (!CanPlay("play")) {
        return;
    }
    if (!_clip && !_clipPath.empty()) {
        _clip = audio.LoadClip(_clipPath);
    }
    if (!_clip) {
        Log::Warning(Runtime::Describe(*this) + " has no clip to play" +
                     (_clipPath.empty() ? std::string() : " (" + _clipPath + ")"));
        return;
    }
    // The handle is invalid when no channel could be had; later calls on it then do nothing.
    _voice = audio.Play(_clip, {_loop, VoiceVolume(1.0f), _priority});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay("play a one-shot")) {
        return;
    }
    if (!clip) {
        Log::Warning(Runtime::Describe(*this) + " was given no clip to play once");
        return;
    }
    // Pruning on each call keeps the list from growing with sounds that have already ended.
    DropFinishedOneShots();
    // Only the lower bound is applied here, since VoiceVolume clamps the product. With volume 0.5
    // and scale 2 the shot plays at 1.0; if the volume then drops to 0.25 it plays at 0.5, which
    // needs the unclamped scale.
    const float scale = std::max(volumeScale, 0.0f);
    auto voice =
        AudioSystem::Current().Play(std::move(clip), {false, VoiceVolume(scale), _priority});
    if (voice.IsValid()) {
        _oneShots.push_back({voice, scale});
    }
}

void AudioSource::Stop() {
    _paused = false;
    if (auto* audio = AudioSystem::CurrentOrNull()) {
        audio->Stop(_voice);
        for (const auto& shot : _oneShots) {
            audio->Stop(shot.voice);
        }
    }
    _voice = {};
    _oneShots.clear();
}

void AudioSource::Pause() {
    auto* audio = AudioSystem::CurrentOrNull();
    if (audio == nullptr) {
        return;
    }
    audio->Pause(_voice);
    for (const auto& shot : _oneShots) {
        audio->Pause(shot.voice);
    }
    _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
    if (auto* audio = AudioSystem::CurrentOrNull()) {
        audio->Resume(_voice);
        for (const auto& shot : _oneShots) {
            audio->Resume(shot.voice);
        }
    }
}

bool AudioSource::IsPlaying() const {
    const auto* audio = AudioSystem::CurrentOrNull();
    if (audio == nullptr) {
        return false;
    }
    // The system counts a paused sound as busy, so both questions are needed.
    auto playing = [audio](VoiceHandle voice) {
        return audio->IsBusy(voice) && !audio->IsPaused(voice);
    };
    return playing(_voice) || std::any_of(_oneShots.begin(), _oneShots.end(),
                                          [&](const OneShot& shot) { return playing(shot.voice); });
}

bool AudioSource::IsPaused() const {
    const auto* audio = AudioSystem::CurrentOrNull();
    // The flag alone does not decide: a paused sound may since have lost its channel, so some
    // voice must still be paused in the system.
    if (audio == nullptr || !_paused) {
        return false;
    }
    return audio->IsPaused(_voice) ||
           std::any_of(_oneShots.begin(), _oneShots.end(),
                       [audio](const OneShot& shot) { return audio->IsPaused(shot.voice); });
}

void AudioSource::Awake() {
    if (!_clipPath.empty() && !_clip) {
        _clip = AudioSystem::Current().LoadClip(_clipPath);
    }
}

void AudioSource::OnEnable() {
    // Needs a loaded clip, not just a path, so a clip that failed to load in Awake is not tried
    // again on each enabling.
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::Bind(FieldBinder& binder) {
    const std::string pathBefore = _clipPath;
    binder.Field("clip", _clipPath);
    binder.Field("loop", _loop);
    binder.Field("volume", _volume);
    binder.Field("priority", _priority);
    binder.Field("mute", _mute);
    binder.Field("playOnAwake", _playOnAwake);
    if (!binder.IsReading()) {
        return;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is reported too.
    if (!(_volume >= 0.0f && _volume <= 1.0f)) {
        binder.Fail("volume", "should be from 0 to 1");
    }
    if (_priority < AudioSystem::PRIORITY_HIGHEST || _priority > AudioSystem::PRIORITY_LOWEST) {
        binder.Fail("priority", "should be in the range 0-255");
    }
    // An unchanged path keeps the clip already loaded.
    if (_clipPath != pathBefore) {
        _clip = nullptr;  // loaded in Awake
    }
}

// A source without a game object passes the check and may play.
bool AudioSource::CanPlay(const char* what) const {
    // Not isActiveAndEnabled: a sibling may play this source before it woke.
    if (gameObject() != nullptr && (!enabled() || !gameObject()->activeInHierarchy())) {
        Log::Warning("Can't " + std::string(what) + ": " + Runtime::Describe(*this) +
                     " is disabled or its object is inactive");
        return false;
    }
    return true;
}

float AudioSource::VoiceVolume(float scale) const {
    return _mute ? 0.0f : std::clamp(_volume * scale, 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
    auto* audio = AudioSystem::CurrentOrNull();
    if (audio == nullptr) {
        return;
    }
    audio->SetVolume(_voice, VoiceVolume(1.0f));
    for (const auto& shot : _oneShots) {
        audio->SetVolume(shot.voice, VoiceVolume(shot.volumeScale));
    }
}

void AudioSource::DropFinishedOneShots() {
    const auto* audio = AudioSystem::CurrentOrNull();
    // Without a system no handle can name a sound, so the whole list goes.
    std::erase_if(_oneShots, [audio](const OneShot& shot) {
        return audio == nullptr || !audio->IsBusy(shot.voice);
    });
}

}  // namespace engine
