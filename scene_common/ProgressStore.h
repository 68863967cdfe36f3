#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zefo {

// Which tasks this device has seen done, kept in the user's data folder as
// {"done": {"world4/unitA/01": true, ...}} and written atomically. A file that is not such a
// record is reported and left as it is: nothing is read from it and nothing written over it.
class ProgressStore final {
public:
    // $XDG_DATA_HOME/zefo/progress.json, else ~/.local/share/zefo/progress.json; empty when
    // neither variable is set.
    static std::filesystem::path DefaultFile();
    // A task's key: its unit folder and file name, "world4/unitA" and "01" give "world4/unitA/01".
    static std::string KeyOf(const std::string& dirPath, const std::string& fileName);
    // Removes the file (a missing one is fine); false and the reason when it can't.
    static bool Reset(const std::filesystem::path& file, std::string& error);

    explicit ProgressStore(std::filesystem::path file) : _file(std::move(file)) {}

    // Reads the file; a missing one is no progress. False and the reason for a broken one.
    bool Load(std::string& error);
    bool IsDone(const std::string& key) const { return _done.contains(key); }
    // Of these keys, how many are done.
    int DoneCount(const std::vector<std::string>& keys) const;
    // Marks the task done and writes the file; false and the reason when it can't be written
    // (or the file was broken: it is kept for the teacher to look at or reset).
    bool MarkDone(const std::string& key, std::string& error);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::set<std::string> _done;
    bool _broken = false;
};

}  // namespace zefo
