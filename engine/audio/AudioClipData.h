#pragma once

namespace engine {

// Decoded samples of a clip in the form one backend plays; each backend derives its own.
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
};

}  // namespace engine
