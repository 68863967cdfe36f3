/*
 * Keeps the data root and the resources root for the whole process. Each is held in an optional
 * that stays empty until a setter fills it or the first getter call searches for a default, and
 * the outcome is then kept until a setter replaces it. There is no locking.
 */
#include "engine/resources/Folders.h"

#include <optional>
#include <system_error>

namespace engine {

namespace {

// A static inside a function is built on first use, so the order in which source files are
// initialised does not matter.
std::optional<FileRoot>& DataRoot() {
    static std::optional<FileRoot> root;
    return root;
}

std::optional<FileRoot>& ResourcesRoot() {
    static std::optional<FileRoot> root;
    return root;
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path Folders::DefaultFolder(const std::filesystem::path& name) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An installed game never looks in the working directory: a "data" folder of the user's
    // own there must not be taken for the game's.
    if (!error) {
        // From "/usr/bin/game" the two parent_path calls give "/usr", so "data" is looked for in
        // "/usr/share/zefo/data".
        std::filesystem::path installed =
            executable.parent_path().parent_path() / "share" / "zefo" / name;
        if (IsFolder(installed)) {
            return installed;
        }
    }
    if (IsFolder(name)) {
        return name;
    }
    if (!error) {
        std::filesystem::path beside = executable.parent_path() / name;
        if (IsFolder(beside)) {
            return beside;
        }
    }
    return name;
}

const FileRoot& Folders::Data() {
    if (!DataRoot()) {
        DataRoot().emplace(DefaultFolder("data"));
    }
    return *DataRoot();
}

const FileRoot& Folders::Resources() {
    if (!ResourcesRoot()) {
        ResourcesRoot().emplace(DefaultFolder("resources"));
    }
    return *ResourcesRoot();
}

// Destroys the root held so far and builds the new one in its place; code that must keep the
// earlier one needs its own copy.
void Folders::SetData(const std::filesystem::path& folder) {
    DataRoot().emplace(folder);
}

void Folders::SetResources(const std::filesystem::path& folder) {
    ResourcesRoot().emplace(folder);
}

}  // namespace engine
