/*
 * Keeps a finished drawing as a PNG on disk. Save finds the folder, checks the picture, builds the
 * name and writes the file; a missing folder, an empty picture or a failed write comes back as an
 * empty path with the reason in the error text. Nothing is held between calls, so the environment
 * is read again on each save.
 */
#include "world4/play/FinishedPicture.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/resources/FileRoot.h"
#include "engine/resources/FileSystem.h"

namespace zefo {

std::filesystem::path FinishedPicture::Folder() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    if (pictures != nullptr && pictures[0] != '\0') {
        return std::filesystem::path(pictures) / "Zefo";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / "Pictures" / "Zefo";
    }
    return {};
}

std::string FinishedPicture::FileName(const std::string& taskKey,
                                      std::chrono::system_clock::time_point time) {
    // The world folder is the same for every task; the unit and number name it.
    std::string task =
        taskKey.substr(taskKey.find('/') == std::string::npos ? 0 : taskKey.find('/') + 1);
    // The key "world4/unitA/01" arrives here as "unitA/01"; a slash left in would make "unitA" a
    // folder of its own. The cast matters because isalnum is undefined for negative char values.
    for (char& c : task) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-') {
            c = '-';
        }
    }
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return task + "_" + stamp + ".png";
}

std::filesystem::path FinishedPicture::Save(const engine::Bitmap& picture,
                                            const std::string& taskKey, std::string& error) {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) {
        error = "no pictures folder: neither XDG_PICTURES_DIR nor HOME is set";
        return {};
    }
    // Checked before the folder is made, so an empty picture leaves nothing on disk.
    if (picture.Width() <= 0 || picture.Height() <= 0) {
        error = "there is no picture to keep";
        return {};
    }
    const std::string name = FileName(taskKey, std::chrono::system_clock::now());
    // Making the folder, encoding and writing can each throw; the caller gets the message instead.
    try {
        std::filesystem::create_directories(folder);
        engine::WriteBytesFile(engine::FileRoot(folder), name, picture.EncodePng());
    } catch (const std::exception& e) {
        error = e.what();
        return {};
    }
    return folder / name;
}

}  // namespace zefo
