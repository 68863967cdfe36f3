/*
 * Gives the audio tests the path of the sample resources, a printable form of captured log lines
 * and the contents of a file.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

namespace engine::testing {

inline std::filesystem::path ResourcesRoot() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "resources";
}

// What a capture saw, for failure messages.
inline std::string Lines(const LogCapture& log) {
    std::string all;
    for (const auto& line : log.Lines()) {
        all += line.text + "\n";
    }
    return all;
}

// Binary mode keeps the bytes as stored; a file that can't be opened gives an empty string.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::testing
