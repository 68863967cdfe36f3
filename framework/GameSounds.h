#pragma once

#include <cstdint>
#include <string_view>

#include "framework/SoundCue.h"

namespace zefo {

// The game's answers in sound: each cue plays its clip once through the SoundManager's one-shot
// source. Muted, nothing is started at all (so nothing is heard even on a device that ignores
// volume 0). Main thread only.
class GameSounds final {
public:
    GameSounds() = delete;

    static void Play(SoundCue cue);
    // The clip of a cue under the resources root ("Sounds/Tap"), and its volume (0 to 1): the
    // clips are levelled alike, the footsteps stay under the rest.
    static std::string_view ClipPath(SoundCue cue);
    static float Volume(SoundCue cue);

    static bool Muted();
    // Also mutes the SoundManager's sources and its music.
    static void SetMuted(bool muted);

    // How many cues were asked for, muted or not: a caller can tell whether a call it made
    // already answered with a sound.
    static std::uint64_t RequestCount();
};

}  // namespace zefo
