#pragma once

#include <string>
#include <vector>

#include "engine/resources/FileRoot.h"

namespace zefo {

// Replaces several files of a data folder all or nothing, also across a crash.
//
// Each new content is written to a temporary file beside its target and flushed; then a journal
// of the pending renames (JOURNAL_FILE in the data folder) is written atomically, and only then
// are the temporary files renamed over their targets and the journal removed. A crash before the
// journal stands leaves every target as it was (the temporary files are stale); a crash after it
// leaves a journal that Recover completes. Recover runs whenever a data folder is opened.
class SaveJournal final {
public:
    static constexpr const char* JOURNAL_FILE = ".save-journal.json";

    struct Change {
        std::string path;  // relative to the data folder
        std::string text;
    };

    explicit SaveJournal(engine::FileRoot root) : _root(std::move(root)) {}

    // Why the change may not replace its target, or "": a folder in the way, or a file that
    // exists and may not be written (a save must not replace what the user made read-only).
    std::string RefusalFor(const std::string& path) const;

    // Writes all changes or none (see above); missing folders are created. Throws
    // engine::FileError naming the file when nothing was changed; once the journal stands the
    // changes are completed here or, after a crash, by the next Recover.
    void Commit(const std::vector<Change>& changes) const;

    // Completes the renames a journal left pending, then removes temporary files that no living
    // process is writing. Returns what it did, one line per file (for the log).
    std::vector<std::string> Recover() const;

private:
    engine::FileRoot _root;
};

}  // namespace zefo
