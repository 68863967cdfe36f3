/*
 * Saves a group of text files together by writing temporaries first and renaming them under a
 * journal. Commit passes each change through RefusalFor and WriteNewFile, collects the from/to
 * pairs, stores them as the journal and hands them to CompleteRenames. Recover reads the pairs
 * back from disk, checks them and hands them to the same CompleteRenames, which therefore has to
 * cope with renames that are already done. It then sweeps up temporaries whose process has ended.
 * What links the two is the journal file on disk, and a usable journal may go only after its
 * renames are through.
 */
#include "scene_common/SaveJournal.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/resources/FileError.h"
#include "engine/resources/FileSystem.h"
#include "framework/ConfigDict.h"

namespace zefo {

namespace {

namespace fs = std::filesystem;

// The temporary files of this class and of the engine's atomic writes: ".<name>.tmp-<pid>-...".
const std::regex& TemporaryPattern() {
    // Group 1 holds the process id that Recover tests: ".a.json.tmp-4321-0-journal" gives 4321.
    static const std::regex pattern(R"(^\..+\.tmp-([0-9]+)-.*$)");
    return pattern;
}

std::string Reason(int code) {
    return std::strerror(code);
}

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw engine::FileError(engine::FileErrorKind::WriteFailed, path,
                            "Can't write file (" + path + "): " + what + ".");
}

// Flushes the folder's own entries, so that a rename or removal in it lasts through a power loss;
// failures are ignored.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// Writes and flushes a new file; false (with errno's reason in `error`) on failure, when the
// file is removed again.
bool WriteNewFile(const fs::path& path, const std::string& text, mode_t mode, std::string& error) {
    // O_EXCL refuses a name that already exists. The mode is set by fchmod below because open
    // would cut it by the umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    (void)::fchmod(fd, mode);
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < text.size()) {
        // A write may take only part of the text: if 4096 of 10000 bytes go first, the next call
        // offers the other 5904.
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        ok = count >= 0;
        written += ok ? static_cast<std::size_t>(count) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    // errno is read here, before close and unlink can change it.
    if (!ok) {
        error = Reason(errno);
    }
    // A failed close counts as a failed write, but it doesn't replace an earlier reason.
    if (::close(fd) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(path.c_str());
    }
    return ok;
}

// The temporary lies in the target's own folder, which Recover insists on. The process id keeps
// programs apart and the counter keeps calls within one program apart.
fs::path TemporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
            std::to_string(counter++) + "-journal");
}

bool ProcessLives(long pid) {
    // Signal 0 only checks that the process exists; EPERM means it exists but belongs to another
    // user. Zero and negative ids would address process groups.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

struct Rename {
    fs::path from;
    fs::path to;
};

// Renames what is still pending; the folders are flushed once at the end.
void CompleteRenames(const std::vector<Rename>& renames) {
    // A set, so that a folder with several renamed files is flushed once.
    std::set<fs::path> folders;
    for (const Rename& rename : renames) {
        struct stat info {};
        if (::stat(rename.from.c_str(), &info) != 0) {
            continue;  // renamed before the crash
        }
        if (::rename(rename.from.c_str(), rename.to.c_str()) != 0) {
            Fail(rename.to.string(), "renaming over it failed: " + Reason(errno) +
                                         " (the save is completed when the folder is next opened)");
        }
        folders.insert(rename.to.parent_path());
    }
    for (const fs::path& folder : folders) {
        SyncFolder(folder);
    }
}

}  // namespace

std::string SaveJournal::RefusalFor(const std::string& path) const {
    const fs::path target = _root.ResolveForWrite(path);
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        return {};
    }
    if (S_ISDIR(info.st_mode)) {
        return "File (" + path + ") can't be replaced: a folder of that name is in the way.";
    }
    // The mode bits tell what the user made read-only even to a process that could write.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::access(target.c_str(), W_OK) != 0) {
        return "File (" + path + ") may not be written (it is read-only): it is left as it was.";
    }
    return {};
}

void SaveJournal::Commit(const std::vector<Change>& changes) const {
    std::vector<Rename> renames;
    const auto removeTemporaries = [&renames] {
        for (const Rename& rename : renames) {
            ::unlink(rename.from.c_str());
        }
    };
    for (const Change& change : changes) {
        // A refusal can come after earlier changes have left their temporaries on disk, so these
        // go before the throw; no target has been touched yet.
        if (const std::string refusal = RefusalFor(change.path); !refusal.empty()) {
            removeTemporaries();
            throw engine::FileError(engine::FileErrorKind::WriteFailed, change.path, refusal);
        }
        const fs::path target = _root.ResolveForWrite(change.path);
        // A folder that can't be made shows up in WriteNewFile, whose open then fails with the
        // reason.
        std::error_code ignored;
        fs::create_directories(target.parent_path(), ignored);
        struct stat existing {};
        // The rename puts a new file in the old one's place, so the old permission bits are
        // carried over; a file without a predecessor gets 0644.
        const mode_t mode =
            ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
        const fs::path temporary = TemporaryBeside(target);
        std::string error;
        if (!WriteNewFile(temporary, change.text, mode, error)) {
            removeTemporaries();
            Fail(change.path, "can't write a temporary file beside it: " + error);
        }
        renames.push_back({temporary, target});
    }
    ConfigDict journal = ConfigDict::array();
    for (const Rename& rename : renames) {
        journal.push_back(ConfigDict{{"from", fs::relative(rename.from, _root.Absolute()).string()},
                                     {"to", fs::relative(rename.to, _root.Absolute()).string()}});
    }
    try {
        engine::WriteTextFile(_root, JOURNAL_FILE, ConfigDict{{"renames", journal}}.dump(2) + "\n");
    } catch (...) {
        removeTemporaries();
        throw;
    }
    // From here a failure leaves the temporaries alone: the journal names them, and Recover needs
    // them to finish.
    CompleteRenames(renames);
    ::unlink(_root.Resolve(JOURNAL_FILE).c_str());
    // Makes the journal's removal last. Should a crash bring it back, its renames find no source
    // and are skipped.
    SyncFolder(_root.Absolute());
}

std::vector<std::string> SaveJournal::Recover() const {
    std::vector<std::string> done;
    const fs::path journalPath = _root.Absolute() / JOURNAL_FILE;
    std::error_code error;
    if (fs::is_regular_file(journalPath, error)) {
        std::vector<Rename> renames;
        bool usable = true;
        try {
            const ConfigDict journal = ConfigDict::parse(engine::ReadTextFile(_root, JOURNAL_FILE));
            for (const ConfigDict& entry : journal.at("renames")) {
                const std::string from = entry.at("from").get<std::string>();
                const std::string to = entry.at("to").get<std::string>();
                const fs::path fromPath = _root.ResolveForWrite(from);
                const fs::path toPath = _root.ResolveForWrite(to);
                // Only a temporary file beside its own target is renamed.
                if (fromPath.parent_path() != toPath.parent_path() ||
                    !std::regex_match(fromPath.filename().string(), TemporaryPattern())) {
                    // One bad entry voids the whole journal: the pairs already collected are not
                    // renamed either.
                    usable = false;
                    break;
                }
                renames.push_back({fromPath, toPath});
            }
        } catch (const std::exception& e) {
            usable = false;
            done.push_back("The save journal can't be read (" + std::string(e.what()) +
                           "): it is dropped, the files stay as they are.");
        }
        if (usable) {
            // A throw here skips the removal below, so the journal stays for another try.
            CompleteRenames(renames);
            for (const Rename& rename : renames) {
                done.push_back("Completed an interrupted save of (" +
                               fs::relative(rename.to, _root.Absolute()).string() + ").");
            }
        } else if (done.empty()) {
            done.push_back("The save journal names files it may not: it is dropped.");
        }
        fs::remove(journalPath, error);
        SyncFolder(_root.Absolute());
    }
    // Task folders lie two levels below the data folder ("world4/unitA").
    constexpr int DEPTH = 2;
    for (auto it = fs::recursive_directory_iterator(_root.Absolute(), error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Depth counts from 0: "world4" is 0, "world4/unitA" is 1 and the files in it are 2, so
        // folders at depth 2 are not entered.
        if (it->is_directory(error) && (it.depth() >= DEPTH || it->is_symlink(error))) {
            it.disable_recursion_pending();
            continue;
        }
        std::smatch match;
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(error) || !std::regex_match(name, match, TemporaryPattern())) {
            continue;
        }
        // Nine digits fit a 32-bit id, so stol can't overflow; a file with a longer number is
        // kept.
        if (match[1].length() > 9 || ProcessLives(std::stol(match[1].str()))) {
            continue;  // another game or editor may be saving right now
        }
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            done.push_back("Removed a stale temporary file (" +
                           fs::relative(it->path(), _root.Absolute()).string() + ").");
        }
    }
    return done;
}

}  // namespace zefo
