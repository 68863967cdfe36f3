#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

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
    audio.Stop(_voice);
    _voice = {};
    _paused = false;
    if (!_clip) {
        AudioLogWarning("An audio source was asked to play with no clip" +
                        (_clipPath.empty() ? std::string() : " (" + _clipPath + ")"));
        return;
    }
    _voice = audio.Play(_clip, {_loop, VoiceVolume(1.0f), _priority});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        AudioLogWarning("An audio source was asked to play a one-shot with no clip");
        return;
    }
    DropFinishedOneShots();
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
    auto playing = [audio](VoiceHandle voice) {
        return audio->IsBusy(voice) && !audio->IsPaused(voice);
    };
    return playing(_voice) || std::any_of(_oneShots.begin(), _oneShots.end(),
                                          [&](const OneShot& shot) { return playing(shot.voice); });
}

bool AudioSource::IsPaused() const {
    const auto* audio = AudioSystem::CurrentOrNull();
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
    if (_playOnAwake && _clip) {
        Play();
    }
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
    std::erase_if(_oneShots, [audio](const OneShot& shot) {
        return audio == nullptr || !audio->IsBusy(shot.voice);
    });
}

}  // namespace engine
