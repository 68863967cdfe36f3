#pragma once

#include <filesystem>

#include "engine/resources/FileRoot.h"

namespace engine {

// The two folders the game reads from: the data folder (tasks, the task structure, language
// files; the editor and the screenshots write here too) and the resources folder (scenes,
// templates, sprites, sounds). The executable sets them from --data and --resources before the
// first scene; they are read on the main thread only.
//
// Until set, each is the installed one, "share/zefo/<name>" beside the executable's "bin"
// folder, if that exists; else "data" or "resources" in the working directory if that folder
// exists (the build tree), else the same name beside the executable if that one exists, else
// the name in the working directory (so that errors name the place that was expected).
class Folders final {
public:
    Folders() = delete;

    static const FileRoot& Data();
    static const FileRoot& Resources();

    static void SetData(const std::filesystem::path& folder);
    static void SetResources(const std::filesystem::path& folder);

    // Where an unset folder called `name` is looked for (see above).
    static std::filesystem::path DefaultFolder(const std::filesystem::path& name);
};

}  // namespace engine
