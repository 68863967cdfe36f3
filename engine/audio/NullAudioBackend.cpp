/*
 * Simulates audio channels by bookkeeping alone: loading reads a file's length, starting a clip
 * copies that length into a channel's state, and Advance moves the position until the clip runs
 * out. Time passes only through Advance, so without it a playing channel stays busy until halted.
 * Out-of-range channel numbers are ignored or answered with false, except in Channel, which
 * asserts.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/audio/AudioFileProbe.h"

namespace engine {

// The maximum is taken before the cast, so a zero or negative count gives one channel, not a huge
// unsigned size.
NullAudioBackend::NullAudioBackend(int channels)
    : _channels(static_cast<std::size_t>(std::max(channels, 1))) {}

ClipLoadResult NullAudioBackend::LoadClip(const std::filesystem::path& file, std::string name) {
    auto probe = ProbeAudioFile(file);
    if (!probe.info) {
        return {nullptr, std::move(probe.error)};
    }
    return {std::make_shared<const AudioClip>(std::move(name), file, probe.info->lengthSeconds,
                                              nullptr),
            {}};
}

bool NullAudioBackend::PlayChannel(int channel, const AudioClip& clip, bool loop, float volume) {
    auto* state = Find(channel);
    if (state == nullptr) {
        return false;
    }
    _played.push_back({clip.Name(), loop, std::clamp(volume, 0.0f, 1.0f)});
    // An empty clip is over as soon as it starts, looped or not.
    *state = ChannelState{clip.Length() > 0.0, false, loop, std::clamp(volume, 0.0f, 1.0f),
                          clip.Length(),       0.0};
    return true;
}

void NullAudioBackend::HaltChannel(int channel) {
    if (auto* state = Find(channel)) {
        state->busy = false;
        state->paused = false;
    }
}

void NullAudioBackend::PauseChannel(int channel) {
    // Only a busy channel can be paused, and it still counts as busy, since IsChannelBusy reads
    // that flag alone.
    if (auto* state = Find(channel); state != nullptr && state->busy) {
        state->paused = true;
    }
}

void NullAudioBackend::ResumeChannel(int channel) {
    if (auto* state = Find(channel)) {
        state->paused = false;
    }
}

void NullAudioBackend::SetChannelVolume(int channel, float volume) {
    if (auto* state = Find(channel)) {
        state->volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

bool NullAudioBackend::IsChannelBusy(int channel) const {
    return channel >= 0 && channel < ChannelCount() && _channels[channel].busy;
}

void NullAudioBackend::Advance(double seconds) {
    // The negated test refuses NaN along with zero and negative steps.
    if (!(seconds > 0.0)) {
        return;
    }
    for (auto& state : _channels) {
        if (!state.busy || state.paused) {
            continue;
        }
        state.position += seconds;
        if (state.position < state.length) {
            continue;
        }
        if (state.loop) {
            // Keeps the overshoot, even across several passes: length 2.0 at position 1.5 advanced
            // by 5.0 gives 6.5, which wraps to 0.5. The divisor is above zero because PlayChannel
            // marks only such clips busy.
            state.position = std::fmod(state.position, state.length);
        } else {
            state.busy = false;
            state.position = state.length;
        }
    }
}

const NullAudioBackend::ChannelState& NullAudioBackend::Channel(int channel) const {
    assert(channel >= 0 && channel < ChannelCount());
    return _channels[static_cast<std::size_t>(channel)];
}

NullAudioBackend::ChannelState* NullAudioBackend::Find(int channel) {
    if (channel < 0 || channel >= ChannelCount()) {
        return nullptr;
    }
    return &_channels[static_cast<std::size_t>(channel)];
}

}  // namespace engine
