/*
 * Resolves which data folder a read or a save goes to, from the two roots in the runtime's
 * settings. Writable and Holding both start from User and fall back on Shipped, and nothing is
 * cached, so the settings are consulted anew on each call. DefaultUserFolder stands apart: it
 * works from environment variables alone and does not look at the disk.
 */
#include "scene_common/DataFolders.h"

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileSystem.h"

namespace zefo {

namespace {

// Unset, empty and relative values all come back as an empty path, so callers need only one test.
std::filesystem::path AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

engine::FileRoot DataFolders::Shipped() {
    return engine::FileRoot(engine::Runtime::Get().settings().dataRoot);
}

std::optional<engine::FileRoot> DataFolders::User() {
    const std::filesystem::path& folder = engine::Runtime::Get().settings().userDataRoot;
    if (folder.empty()) {
        return std::nullopt;
    }
    return engine::FileRoot(folder);
}

engine::FileRoot DataFolders::Writable() {
    std::optional<engine::FileRoot> user = User();
    return user ? *user : Shipped();
}

engine::FileRoot DataFolders::Holding(std::string_view relative) {
    std::optional<engine::FileRoot> user = User();
    if (user) {
        try {
            if (engine::IsFile(*user, relative)) {
                return *user;
            }
        } catch (const engine::FileError&) {
            // A refused path is refused by the shipped folder too, with its message.
        }
    }
    return Shipped();
}

std::filesystem::path DataFolders::DefaultUserFolder() {
    std::filesystem::path base = AbsoluteVariable("XDG_DATA_HOME");
    if (base.empty()) {
        const std::filesystem::path home = AbsoluteVariable("HOME");
        if (home.empty()) {
            return {};
        }
        base = home / ".local" / "share";
    }
    // With HOME=/home/user and no XDG_DATA_HOME this gives /home/user/.local/share/zefo/data.
    return base / "zefo" / "data";
}

}  // namespace zefo
