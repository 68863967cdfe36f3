#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioLog.h"

namespace engine::testing {

inline std::filesystem::path ResourcesRoot() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "resources";
}

// Collects what the audio module logs while it lives.
class LogCapture {
public:
    LogCapture() {
        _previous = SetAudioLogSink(
            [this](AudioLogLevel, std::string_view message) { _lines.emplace_back(message); });
    }
    ~LogCapture() { SetAudioLogSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& line : _lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::string All() const {
        std::string all;
        for (const auto& line : _lines) {
            all += line + "\n";
        }
        return all;
    }

private:
    AudioLogSink _previous;
    std::vector<std::string> _lines;
};

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("zefo_audio_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::filesystem::path Copy(const std::filesystem::path& from, const std::string& name) const {
        auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(from, file, std::filesystem::copy_options::overwrite_existing);
        return file;
    }

private:
    std::filesystem::path _path;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::testing
