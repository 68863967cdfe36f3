#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClipData.h"

namespace engine {

// A loaded sound: its name (the path it was asked for), the file it came from, its length,
// and the samples in the form of the backend that loaded it. Immutable once loaded.
class AudioClip final {
public:
    AudioClip(std::string name, std::filesystem::path file, double lengthSeconds,
              std::unique_ptr<AudioClipData> data);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    // Length of one pass through the clip, in seconds.
    double Length() const { return _length; }
    // Null when the clip was loaded by a backend that keeps no samples (the null backend).
    const AudioClipData* Data() const { return _data.get(); }

private:
    std::string _name;
    std::filesystem::path _file;
    double _length = 0.0;
    std::unique_ptr<AudioClipData> _data;
};

}  // namespace engine
