#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// What went wrong with a file; lets callers tell a missing file from a refused path.
enum class FileErrorKind {
    NotFound,       // the file or folder does not exist
    OutsideRoot,    // the path was refused: it would leave its folder, or is malformed
    ReadFailed,     // it exists but could not be read (a directory, no permission, I/O error)
    WriteFailed,    // the write did not happen; any earlier file is left as it was
    NotADirectory,  // a listing of something that is not a folder
};

// A file operation that failed. The message is English, complete and names the path.
class FileError : public std::runtime_error {
public:
    FileError(FileErrorKind kind, std::string path, const std::string& message)
        : std::runtime_error(message), _kind(kind), _path(std::move(path)) {}

    FileErrorKind Kind() const { return _kind; }
    // The path as the caller gave it.
    const std::string& Path() const { return _path; }

private:
    FileErrorKind _kind;
    std::string _path;
};

}  // namespace engine
