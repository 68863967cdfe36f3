#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A folder that the file services stay inside: the data folder or the resources folder.
//
// Paths given to it are relative, with "/" between parts. Empty parts and "." are skipped, so
// "a//b" and "./a/b" are "a/b", and "" or "." is the folder itself. ".." is allowed while it
// stays inside ("a/../b" is "b"); it is worked out on the text, before the system sees the
// path, so a symbolic link cannot turn it into a way out. Refused, with a FileError of kind
// OutsideRoot whose message names the path: an absolute path, ".." above the folder, a NUL
// byte, and a backslash (it is no separator here, and a name holding one is always a slip).
//
// Reads follow symbolic links wherever they point (packaged data may be linked in); writes
// refuse a path whose real location, links followed, is outside the folder.
class FileRoot final {
public:
    // The folder as given (relative to the working directory, or absolute); "" means ".".
    explicit FileRoot(const std::filesystem::path& folder);

    // The folder as given, with "/" separators and no trailing "/". The game joins its paths
    // to this text; ToRelative takes them back.
    const std::string& Text() const { return _text; }
    // The folder as an absolute, normalised path.
    const std::filesystem::path& Absolute() const { return _absolute; }

    // The absolute location of a relative path inside the folder; throws FileError.
    std::filesystem::path Resolve(std::string_view relative) const;
    // As Resolve, for a file about to be written: the path must name something below the
    // folder, and its real location (symbolic links followed, as far as they exist) must be
    // inside the folder's real location. Returns that real location, so a link inside the
    // folder keeps pointing at the rewritten file.
    std::filesystem::path ResolveForWrite(std::string_view relative) const;

    // Like Resolve, without throwing: the location, or nullopt and the reason in `error`.
    std::optional<std::filesystem::path> TryResolve(std::string_view relative,
                                                    std::string& error) const;

    // A path the game formed by joining Text() and "/" with a relative path gives back that
    // relative path; Text() alone gives "". Any other path is returned unchanged, to be judged
    // as a relative path by Resolve.
    std::string ToRelative(std::string_view path) const;

private:
    std::string _text;
    std::filesystem::path _absolute;
};

// True when `path` is `folder` or lies below it, comparing whole parts of both as given.
bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path);

}  // namespace engine
