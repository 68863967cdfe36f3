/*
 * Builds a clip by moving its arguments into place; the clip becomes the sole owner of its
 * samples.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::filesystem::path file, double lengthSeconds,
                     std::unique_ptr<AudioClipData> data)
    : _name(std::move(name)),
      _file(std::move(file)),
      _length(lengthSeconds),
      _data(std::move(data)) {}

}  // namespace engine
