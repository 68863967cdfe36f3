#pragma once

#include <string>
#include <vector>

#include "engine/resources/FileRoot.h"

namespace zefo {

// What some files of a folder held before a change of several files, so that a change that
// fails half-way can put every one of them back: a file that existed gets its old text again
// (written atomically), a file that did not exist is removed.
class FilesSnapshot final {
public:
    explicit FilesSnapshot(engine::FileRoot root) : _root(std::move(root)) {}

    // Remembers the file as it is now; a path kept before is not read again. A file that exists
    // but can't be read throws engine::FileError, before anything was changed.
    void Keep(const std::string& relativePath);
    // Puts every kept file back, the last kept first. Returns what could not be put back (one
    // message per file); empty when all are as they were.
    std::vector<std::string> Restore() const;

private:
    struct Entry {
        std::string path;
        bool existed = false;
        std::string text;
    };
    engine::FileRoot _root;
    std::vector<Entry> _entries;
};

}  // namespace zefo
