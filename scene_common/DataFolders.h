#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/resources/FileRoot.h"

namespace zefo {

// The data folders of a run: the shipped one (read-only once installed) and, layered over it,
// the user's own folder, where the editor saves and a teacher's task or text replaces the
// shipped one. Without a user folder (a --data folder given, or tests) the data folder is read
// and written as it is.
class DataFolders final {
public:
    DataFolders() = delete;

    // The runtime's data folder: the shipped content.
    static engine::FileRoot Shipped();
    // The user's folder laid over it, when the run has one.
    static std::optional<engine::FileRoot> User();
    // Where saves go: the user's folder, else the data folder itself.
    static engine::FileRoot Writable();
    // The folder a relative path is read from: the user's when it holds that file, else the
    // shipped one.
    static engine::FileRoot Holding(std::string_view relative);

    // $XDG_DATA_HOME/zefo/data, else $HOME/.local/share/zefo/data; empty when neither gives an
    // absolute folder (a relative XDG_DATA_HOME is ignored, as the XDG rules ask).
    static std::filesystem::path DefaultUserFolder();
};

}  // namespace zefo
