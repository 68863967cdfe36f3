/*
 * Sends each message to standard error, to a file if one is open, and to the registered sinks. The
 * settings and the sink list live in one shared state guarded by a mutex. LogCapture builds on
 * this: it registers a sink when constructed, collects lines while it lives, and unregisters when
 * destroyed.
 */
#include "engine/core/Log.h"

#include <fstream>
#include <iostream>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool toStandardError = true;
    // A count rather than a flag, so muting captures can overlap: with two alive it is 2, and
    // standard error stays silent until both are gone.
    int mutedCount = 0;
    int nextSink = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value that is none of the enumerators, such as one made by a cast.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        if (state.toStandardError && state.mutedCount == 0) {
            std::cerr << '[' << LogLevelName(level) << "] " << message << '\n';
        }
        if (state.file.is_open()) {
            state.file << '[' << LogLevelName(level) << "] " << message << '\n';
            // Flushed after each message so that the last lines are not left in the stream's
            // buffer if the program crashes.
            state.file.flush();
        }
        // Copied because sinks may be added or removed while the copies run. Calling them here
        // would deadlock a sink that logs, as the mutex is not recursive.
        for (const auto& [id, sink] : state.sinks) {
            sinks.push_back(sink);
        }
    }
    // Sinks run outside the lock so that they may log themselves.
    for (const Sink& sink : sinks) {
        sink(level, message);
    }
}

bool Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
    // Closing a stream that has no open file sets its fail bit, so the state is reset before
    // opening. Append mode keeps what the file already holds.
    state.file.clear();
    state.file.open(path, std::ios::app);
    return state.file.is_open();
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
}

void Log::SetStandardErrorEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.toStandardError = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids start at 1 and are not reused, so removing an old id cannot take out a newer sink.
    const int id = state.nextSink++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture(bool muteStandardError) : _muted(muteStandardError) {
    // The sink holds a pointer to this capture, so the capture must stay at the same address until
    // its destructor removes the sink.
    _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
    if (_muted) {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        ++state.mutedCount;
    }
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sink);
    if (_muted) {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        --state.mutedCount;
    }
}

std::size_t LogCapture::Count(LogLevel level, std::string_view text) const {
    std::size_t count = 0;
    for (const Line& line : _lines) {
        // Counts lines, not occurrences: a line holding the text twice adds 1.
        if (line.level == level && line.text.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

// Unlike Count, this looks at lines of every level.
bool LogCapture::Contains(std::string_view text) const {
    for (const Line& line : _lines) {
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
