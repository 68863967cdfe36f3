/*
 * Reads whole files, replaces files in one step and lists folders, all through paths that a
 * FileRoot resolves first, so a refused path throws before the system is asked anything. The
 * public read functions share one template, ReadWhole, and the public write functions share
 * WriteAtomically; they differ only in the buffer type or the options passed on. Reading goes from
 * open through size check to a chunked loop, and writing from a temporary file through flush and
 * close to a rename. The only state kept between calls is the counter behind the temporary names.
 */
#include "engine/resources/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/resources/FileDescriptor.h"
#include "engine/resources/FileError.h"

namespace engine {

namespace {

std::string Reason(int code) {
    return std::error_code(code, std::generic_category()).message();
}

// Gives the middle part of a message, such as "(02.json) in folder (data)"; callers add the words
// around it.
std::string Describe(std::string_view path, const FileRoot& root) {
    return "(" + std::string(path) + ") in folder (" + root.Text() + ")";
}

// Buffer is std::string or a byte vector: the body needs only reserve, size and insert at the end.
// With the default maxBytes neither limit check can fire.
template <typename Buffer>
Buffer ReadWhole(const FileRoot& root, std::string_view path,
                 std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) {
    const std::filesystem::path location = root.Resolve(path);
    // O_NONBLOCK: a named pipe or device in the folder must fail, not hang the file worker; it
    // changes nothing for the reads of a regular file.
    FileDescriptor file(::open(location.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        // Saved at once, since building the message strings may change errno. ENOTDIR counts as
        // not found too: it is what "a/b" gives when "a" is a file.
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) {
            throw FileError(FileErrorKind::NotFound, std::string(path),
                            "File " + Describe(path, root) + " not found.");
        }
        throw FileError(FileErrorKind::ReadFailed, std::string(path),
                        "Can't read file " + Describe(path, root) + ": " + Reason(code) + ".");
    }
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // name is replaced meanwhile. A folder opens read-only without an error and is turned away
    // here.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw FileError(FileErrorKind::ReadFailed, std::string(path),
                        "Can't read file " + Describe(path, root) + ": it is not a file.");
    }
    // A file of exactly maxBytes passes: with a limit of 10, size 10 is read and size 11 is
    // refused.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        throw FileError(FileErrorKind::ReadFailed, std::string(path),
                        "Can't read file " + Describe(path, root) +
                            ": it is too large, the limit is " + std::to_string(maxBytes) +
                            " bytes, found " + std::to_string(info.st_size) + ".");
    }
    Buffer content;
    // The size is only a hint for the allocation; the loop below reads until the end of the file,
    // so one that shrinks or grows meanwhile gives what was really there.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            // A signal interrupted the call before any data came; nothing is lost by asking again.
            if (errno == EINTR) {
                continue;
            }
            throw FileError(FileErrorKind::ReadFailed, std::string(path),
                            "Can't read file " + Describe(path, root) + ": " + Reason(errno) + ".");
        }
        // Appends just the bytes this call returned, which may be fewer than the chunk holds. At
        // most one chunk beyond the limit is stored before the check below throws.
        content.insert(content.end(), chunk, chunk + count);
        // A file that grows while it is read is held to the limit too.
        if (content.size() > maxBytes) {
            throw FileError(FileErrorKind::ReadFailed, std::string(path),
                            "Can't read file " + Describe(path, root) +
                                ": it is too large, the limit is " + std::to_string(maxBytes) +
                                " bytes.");
        }
    }
    return content;
}

[[noreturn]] void ThrowWriteFailed(const FileRoot& root, std::string_view path,
                                   const std::string& what) {
    throw FileError(FileErrorKind::WriteFailed, std::string(path),
                    "Can't write file " + Describe(path, root) + ": " + what + ".");
}

// A name beside the target that no other writer picks: the target's name, the process and a
// counter. O_EXCL below still guards against a leftover of the same name.
std::filesystem::path TemporaryName(const std::filesystem::path& target, int attempt) {
    // Atomic, so two threads writing the same target at once still get different names.
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // For "a/02.json", process 71 and counter 0 the name starts ".02.json.tmp-71-0-". It ends in a
    // number, so a listing filtered by ".json" leaves it out.
    std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                       "-" + std::to_string(counter++) + "-" + std::to_string(stamp % 1000000) +
                       "-" + std::to_string(attempt);
    // Must be the target's own folder: rename cannot move a file to another file system.
    return target.parent_path() / name;
}

void WriteAtomically(const FileRoot& root, std::string_view path, const char* data,
                     std::size_t size, WriteOptions options) {
    const std::filesystem::path target = root.ResolveForWrite(path);
    const std::filesystem::path folder = target.parent_path();

    std::error_code error;
    const std::filesystem::file_status folderStatus = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(folderStatus)) {
        if (!options.createParents) {
            ThrowWriteFailed(root, path, "its folder does not exist");
        }
        // The status call above may have left error set for the missing folder; create_directories
        // overwrites it, so the check below sees only its own outcome.
        std::filesystem::create_directories(folder, error);
        if (error) {
            ThrowWriteFailed(root, path, "can't create its folder: " + error.message());
        }
    } else if (!std::filesystem::is_directory(folderStatus)) {
        ThrowWriteFailed(root, path, "a part of its path is a file, not a folder");
    }

    struct stat existing {};
    // Follows links and also keeps the old mode for the fchmod below. Finding a folder here gives
    // a clear message before any temporary file is made.
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode)) {
        ThrowWriteFailed(root, path, "a folder of that name is in the way");
    }

    std::filesystem::path temporary;
    int fd = -1;
    int openError = 0;
    // Only a name already taken is worth another try, with a new name and at most eight times;
    // other errors, such as a missing permission, would just repeat.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = TemporaryName(target, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        openError = fd < 0 ? errno : 0;
        if (fd < 0 && openError != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        ThrowWriteFailed(root, path,
                         "can't create a temporary file beside it: " + Reason(openError));
    }
    FileDescriptor file(fd);
    // From here on every failure removes the temporary file and leaves the target alone.
    auto fail = [&](const std::string& what, int code) {
        // The error code came in by value, so the close and unlink here cannot change the reason
        // reported. The check is needed because this also runs after Close().
        if (file.Get() >= 0) {
            file.Close();
        }
        ::unlink(temporary.c_str());
        ThrowWriteFailed(root, path, what + ": " + Reason(code));
    };
    // The mask drops the file type bits. Unlike open, fchmod ignores the umask: replacing a 0644
    // file under umask 077, the temporary file starts as 0600 and becomes 0644. A read-only mode
    // does not stop the writes below, as the descriptor is already open for writing.
    if (replacing) {
        // Best effort: a replaced file keeps who may read it.
        (void)::fchmod(file.Get(), existing.st_mode & 07777);
    }
    std::size_t written = 0;
    // One call may take only part of the data: of 10 bytes it may take 6, and the next call then
    // starts at data + 6 with 4 left. With size 0 the loop is skipped and the target becomes an
    // empty file.
    while (written < size) {
        const ssize_t count = ::write(file.Get(), data + written, size - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("writing failed", errno);
        }
        written += static_cast<std::size_t>(count);
    }
    // Has to come before the rename; otherwise a crash could leave the target's name on a file
    // whose content never reached the disk.
    if (::fsync(file.Get()) != 0) {
        fail("flushing to the disk failed", errno);
    }
    // Some file systems report a failed write only on close, so the result is checked while the
    // old target is still in place.
    if (file.Close() != 0) {
        fail("closing failed", errno);
    }
    // Replaces the name in one step: a reader opening the target gets the whole old file or the
    // whole new one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        fail("renaming over it failed", errno);
    }
    // Makes the rename itself durable. The new content is in place already, so a failure here
    // is not reported as a failed write.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        (void)::fsync(directory.Get());
    }
}

}  // namespace

std::string ReadTextFile(const FileRoot& root, std::string_view path) {
    return ReadWhole<std::string>(root, path);
}

std::string ReadTextFile(const FileRoot& root, std::string_view path, std::size_t maxBytes) {
    return ReadWhole<std::string>(root, path, maxBytes);
}

std::vector<std::uint8_t> ReadBytesFile(const FileRoot& root, std::string_view path) {
    return ReadWhole<std::vector<std::uint8_t>>(root, path);
}

void WriteTextFile(const FileRoot& root, std::string_view path, std::string_view text,
                   WriteOptions options) {
    WriteAtomically(root, path, text.data(), text.size(), options);
}

void WriteBytesFile(const FileRoot& root, std::string_view path,
                    std::span<const std::uint8_t> bytes, WriteOptions options) {
    // The cast only changes how the bytes are viewed; they are written unchanged.
    WriteAtomically(root, path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), options);
}

DirectoryListing ListDirectory(const FileRoot& root, std::string_view path,
                               std::string_view fileSuffix) {
    const std::filesystem::path location = root.Resolve(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(location, error);
    if (!std::filesystem::exists(status)) {
        throw FileError(FileErrorKind::NotFound, std::string(path),
                        "Folder " + Describe(path, root) + " not found.");
    }
    if (!std::filesystem::is_directory(status)) {
        throw FileError(FileErrorKind::NotADirectory, std::string(path),
                        "Can't list " + Describe(path, root) + ": it is not a folder.");
    }
    DirectoryListing listing;
    std::filesystem::directory_iterator entries(location, error);
    // A failed open or step sets error and ends the loop. The check after it then throws, so a
    // partial listing is not returned.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        std::string name = entry.path().filename().string();
        std::error_code kindError;
        // Errors about a single entry go to kindError and do not stop the scan: both tests answer
        // false and the entry is skipped. The size test guards the subtraction: "02.json" with
        // ".json" compares from position 2, while for "a" 1 - 5 would wrap around.
        if (entry.is_directory(kindError)) {
            listing.directories.push_back(std::move(name));
        } else if (entry.is_regular_file(kindError) &&
                   (fileSuffix.empty() || (name.size() >= fileSuffix.size() &&
                                           std::string_view(name).substr(
                                               name.size() - fileSuffix.size()) == fileSuffix))) {
            listing.files.push_back(std::move(name));
        }
    }
    if (error) {
        throw FileError(FileErrorKind::ReadFailed, std::string(path),
                        "Can't list folder " + Describe(path, root) + ": " + error.message() + ".");
    }
    // The system returns entries in no particular order, so sorting is what makes the result
    // repeatable.
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.directories.begin(), listing.directories.end());
    return listing;
}

bool IsDirectory(const FileRoot& root, std::string_view path) {
    // The error is dropped on purpose of the answer: a missing or unreadable path gives false,
    // though Resolve can still throw.
    std::error_code error;
    return std::filesystem::is_directory(root.Resolve(path), error);
}

bool IsFile(const FileRoot& root, std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(root.Resolve(path), error);
}

}  // namespace engine
