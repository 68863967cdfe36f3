#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class AudioLogLevel { Info, Warning };

// Where the audio module reports what went wrong; never throws. Standard error by default.
void AudioLogWarning(std::string_view message);
void AudioLogInfo(std::string_view message);

using AudioLogSink = std::function<void(AudioLogLevel, std::string_view)>;
// Replaces where messages go (empty: back to standard error); returns the previous sink.
AudioLogSink SetAudioLogSink(AudioLogSink sink);

}  // namespace engine
