/*
 * Keep lists each path once with its text or its absence, and Restore walks that list backwards,
 * writing texts back or deleting files that have appeared since.
 */
#include "world4/editor/FilesSnapshot.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/resources/FileError.h"
#include "engine/resources/FileSystem.h"

namespace zefo {

void FilesSnapshot::Keep(const std::string& relativePath) {
    const bool known = std::any_of(_entries.begin(), _entries.end(),
                                   [&](const Entry& entry) { return entry.path == relativePath; });
    if (known) {
        return;
    }
    // Absence is stored as a flag, because an existing empty file also has empty text but must be
    // rewritten, not removed.
    Entry entry{relativePath, engine::IsFile(_root, relativePath), {}};
    if (entry.existed) {
        entry.text = engine::ReadTextFile(_root, relativePath);
    }
    _entries.push_back(std::move(entry));
}

std::vector<std::string> FilesSnapshot::Restore() const {
    std::vector<std::string> failures;
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        // The try sits inside the loop so that one file's FileError does not keep the others from
        // being restored.
        try {
            if (entry->existed) {
                engine::WriteTextFile(_root, entry->path, entry->text);
            } else if (engine::IsFile(_root, entry->path)) {
                // With an error code, a failed delete is reported instead of throwing
                // filesystem_error, which the catch below names no handler for.
                std::error_code error;
                if (!std::filesystem::remove(_root.ResolveForWrite(entry->path), error)) {
                    failures.push_back(entry->path + ": " + error.message());
                }
            }
        } catch (const engine::FileError& e) {
            failures.push_back(e.what());
        }
    }
    return failures;
}

}  // namespace zefo
