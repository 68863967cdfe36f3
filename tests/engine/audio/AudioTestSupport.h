/*
 * Gives the audio tests their files: the path of the project's resources, a throwaway folder to
 * write or copy into, and a reader that returns a whole file as bytes. It also joins captured log
 * lines into one string to print when a check fails.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"

namespace engine::testing {

inline std::filesystem::path ResourcesRoot() {
    // ZEFO_SOURCE_DIR has to be defined by the build as a string.
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "resources";
}

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process.
        static int counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("zefo_audio_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the folder while the first object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        auto file = _path / name;
        // The name may contain folders, as in "Sounds/Broken.wav".
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when its path is returned.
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

// What a capture saw, for failure messages.
inline std::string Lines(const LogCapture& log) {
    std::string all;
    for (const auto& line : log.Lines()) {
        all += line.text + "\n";
    }
    return all;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    // A file that can't be opened gives an empty string, not an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::testing
