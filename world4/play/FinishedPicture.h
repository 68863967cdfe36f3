#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"

namespace zefo {

// Where a finished drawing is kept: a PNG in the user's pictures folder, named by task and time.
class FinishedPicture final {
public:
    // $XDG_PICTURES_DIR/Zefo, else ~/Pictures/Zefo; empty when neither variable is set.
    static std::filesystem::path Folder();
    // "unitA-01_2027-01-01_18-05-09.png" for task "world4/unitA/01" at that local time; any
    // character of the key other than a letter, digit or '-' becomes '-'.
    static std::string FileName(const std::string& taskKey,
                                std::chrono::system_clock::time_point time);
    // Writes the picture atomically into the folder (made when missing); the file written, or
    // empty and the reason.
    static std::filesystem::path Save(const engine::Bitmap& picture, const std::string& taskKey,
                                      std::string& error);
};

}  // namespace zefo
