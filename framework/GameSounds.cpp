/*
 * Turns a sound cue into at most one playback: Play counts the request, checks the mute flag and
 * the engine runtime, then resolves, loads and hands over the clip with its volume. The flag, the
 * counter and the set of missing clips are process-wide and unlocked.
 */
#include "framework/GameSounds.h"

#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "framework/SoundManager.h"

namespace zefo {
namespace {

bool g_muted = false;
std::uint64_t g_requests = 0;

// A clip that is not there is reported once, not at every tap.
std::set<std::string, std::less<>>& MissingClips() {
    // The transparent comparator lets Play look up a string_view without building a std::string
    // for every sound.
    static std::set<std::string, std::less<>> missing;
    return missing;
}

}  // namespace

std::string_view GameSounds::ClipPath(SoundCue cue) {
    switch (cue) {
        case SoundCue::Tap:
            return "Sounds/Tap";
        case SoundCue::Refused:
            return "Sounds/Refused";
        case SoundCue::Steps:
            return "Sounds/Steps";
        case SoundCue::Segment:
            return "Sounds/Segment";
        case SoundCue::Stamp:
            return "Sounds/Stamp";
        case SoundCue::Fill:
            return "Sounds/Fill";
        case SoundCue::Sticker:
            return "Sounds/Sticker";
        case SoundCue::Error:
            return "Sounds/Error";
        case SoundCue::Undo:
            return "Sounds/Undo";
        case SoundCue::Done:
            return "Sounds/Done";
        case SoundCue::MenuTap:
            return "Sounds/MenuTap";
    }
    // Reached only by a value outside the named cues, such as one cast from an integer.
    return "Sounds/Tap";
}

float GameSounds::Volume(SoundCue cue) {
    switch (cue) {
        case SoundCue::Steps:
            return 0.35f;
        case SoundCue::Tap:
        case SoundCue::MenuTap:
            return 0.6f;
        default:
            return 0.8f;
    }
}

void GameSounds::Play(SoundCue cue) {
    // Counting comes before every early return, so requests that stay silent also move
    // RequestCount.
    ++g_requests;
    if (g_muted || engine::Runtime::Current() == nullptr) {
        return;
    }
    const std::string_view path = ClipPath(cue);
    if (MissingClips().contains(path)) {
        return;
    }
    auto clip = engine::AudioSystem::Current().LoadClip(path);
    if (!clip) {
        // Nothing removes an entry, so this path is not loaded again until the process ends.
        MissingClips().emplace(path);
        return;
    }
    SoundManager::INSTANCE().playSingleSound(clip, Volume(cue));
}

bool GameSounds::Muted() {
    return g_muted;
}

void GameSounds::SetMuted(bool muted) {
    // Stored before the early return, so Play obeys it even when no manager exists yet.
    g_muted = muted;
    // A manager made later starts unmuted, and is only made for a sound that may be heard.
    if (engine::Runtime::Current() == nullptr || !SoundManager::HasInstance()) {
        return;
    }
    SoundManager& manager = SoundManager::INSTANCE();
    // Stopping ends sounds already under way; unmuting later does not restart them.
    if (muted) {
        manager.stopAllSingleSounds();
    }
    manager.SetMuteAllSounds(muted);
    manager.SetMuteBackgroundMusic(muted);
}

std::uint64_t GameSounds::RequestCount() {
    return g_requests;
}

}  // namespace zefo
