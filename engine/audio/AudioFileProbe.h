#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

enum class AudioFileFormat { Unknown, Wav, OggVorbis, OggOpus };

struct AudioFileInfo {
    AudioFileFormat format = AudioFileFormat::Unknown;
    int frequency = 0;
    int channels = 0;
    double lengthSeconds = 0.0;
};

// Either the facts about a file or the reason it cannot be played.
struct AudioProbeResult {
    std::optional<AudioFileInfo> info;
    std::string error;
};

// The format told by the first bytes of a file (its content, not its name). Both backends
// accept exactly these formats, so a clip that loads headless also loads on a device.
AudioFileFormat SniffAudioFormat(std::span<const std::byte> head);
AudioFileFormat SniffAudioFile(const std::filesystem::path& file);

// Reads a WAV or OGG file far enough to know its length, without an audio device.
AudioProbeResult ProbeAudioFile(const std::filesystem::path& file);

}  // namespace engine
