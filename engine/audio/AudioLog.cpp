/*
 * Passes each audio message to the installed sink, or to stderr when there is none.
 */
#include "engine/audio/AudioLog.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

AudioLogSink& Sink() {
    // Created on first use, so messages logged during static initialisation work too.
    static AudioLogSink sink;
    return sink;
}

void Write(AudioLogLevel level, std::string_view message) {
    if (Sink()) {
        Sink()(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] audio: %.*s\n", level == AudioLogLevel::Warning ? "warn" : "info",
                 static_cast<int>(message.size()), message.data());
}

}  // namespace

void AudioLogWarning(std::string_view message) {
    Write(AudioLogLevel::Warning, message);
}

void AudioLogInfo(std::string_view message) {
    Write(AudioLogLevel::Info, message);
}

AudioLogSink SetAudioLogSink(AudioLogSink sink) {
    // Hands back the previous sink, so a caller can put it back later.
    return std::exchange(Sink(), std::move(sink));
}

}  // namespace engine
