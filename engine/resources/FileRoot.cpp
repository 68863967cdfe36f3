/*
 * Turns relative paths into absolute locations below one folder and refuses those that would leave
 * it. TryResolve does the work on the text alone; Resolve turns its refusal into an exception, and
 * ResolveForWrite adds a second check on the real location with links followed. The constructor
 * fixes both forms of the folder, as given and absolute, and the other methods compare against
 * these.
 */
#include "engine/resources/FileRoot.h"

#include <iterator>
#include <system_error>
#include <vector>

#include "engine/resources/FileError.h"

namespace engine {

namespace {

// For "../x" in folder "data" the text reads: Path (../x) is refused: ".." leads out of the folder
// (folder data).
std::string Refusal(std::string_view path, std::string_view reason, const std::string& folder) {
    std::string message = "Path (";
    for (char c : path) {
        // A NUL would cut the message short wherever it is printed as a C string.
        message += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    message += ") is refused: ";
    message += reason;
    message += " (folder ";
    message += folder;
    message += ").";
    return message;
}

// Stops at one character so that "/" stays the file system root; "data//" becomes "data".
std::string WithoutTrailingSlashes(std::string text) {
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

// The canonical form of `path` as far as it exists; the rest is appended as written.
std::filesystem::path RealLocation(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    return error ? path : real;
}

}  // namespace

// Works on the text of both paths without touching the disk, so callers must pass them in the same
// normalised form. "/srv/data" holds "/srv/data/a" but not "/srv/database", since "data" and
// "database" differ as parts.
bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path) {
    auto f = folder.begin();
    auto p = path.begin();
    for (; f != folder.end(); ++f) {
        // A trailing separator shows up as an empty last part; it adds nothing.
        if (f->empty() && std::next(f) == folder.end()) {
            break;
        }
        if (p == path.end() || *f != *p) {
            return false;
        }
        ++p;
    }
    return true;
}

FileRoot::FileRoot(const std::filesystem::path& folder) {
    std::string text = folder.generic_string();
    _text = text.empty() ? std::string(".") : WithoutTrailingSlashes(std::move(text));
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(_text, error);
    _absolute = (error ? std::filesystem::path(_text) : absolute).lexically_normal();
    // Normalising "/w/data/." leaves "/w/data/", which has an empty file name. The separator is
    // dropped because ResolveForWrite compares with this path and ToRelative uses it as a prefix.
    // A bare "/" has no relative part and stays.
    if (_absolute.has_relative_path() && !_absolute.has_filename()) {
        _absolute = _absolute.parent_path();
    }
}

std::optional<std::filesystem::path> FileRoot::TryResolve(std::string_view relative,
                                                          std::string& error) const {
    // System calls take C strings, so a NUL would make them use a shorter name than the one
    // checked here.
    if (relative.find('\0') != std::string_view::npos) {
        error = Refusal(relative, "it holds a NUL byte", _text);
        return std::nullopt;
    }
    if (relative.find('\\') != std::string_view::npos) {
        error = Refusal(relative, "it holds a backslash; parts are joined with \"/\"", _text);
        return std::nullopt;
    }
    // Without this check the loop below would skip the empty first part and take "/etc/x" for
    // "etc/x" inside the folder.
    if (!relative.empty() && relative.front() == '/') {
        error = Refusal(relative, "it is absolute; paths are taken relative to the folder", _text);
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The last part ends at the end of the text, after which start is size + 1 and the loop stops.
    // "a/../b/" pushes "a", pops it, pushes "b" and skips the empty end, giving "b"; "a/../../b"
    // is refused at the second "..", when no part is left to pop.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) {
            end = relative.size();
        }
        std::string_view part = relative.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) {
                error = Refusal(relative, "\"..\" leads out of the folder", _text);
                return std::nullopt;
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::filesystem::path result = _absolute;
    for (std::string_view part : parts) {
        result /= std::filesystem::path(std::string(part));
    }
    return result;
}

std::filesystem::path FileRoot::Resolve(std::string_view relative) const {
    std::string error;
    std::optional<std::filesystem::path> result = TryResolve(relative, error);
    if (!result) {
        throw FileError(FileErrorKind::OutsideRoot, std::string(relative), error);
    }
    return *result;
}

std::filesystem::path FileRoot::ResolveForWrite(std::string_view relative) const {
    std::filesystem::path target = Resolve(relative);
    // "", "." and "a/.." all leave no parts, so they resolve to exactly this path.
    if (target == _absolute) {
        throw FileError(FileErrorKind::OutsideRoot, std::string(relative),
                        Refusal(relative, "it names the folder itself, not a file in it", _text));
    }
    // The root is resolved too: if the folder is itself reached through a link, a resolved target
    // would never match its unresolved path.
    const std::filesystem::path realRoot = RealLocation(_absolute);
    const std::filesystem::path realTarget = RealLocation(target);
    // A folder counts as inside itself, so a link leading back to the root needs the separate
    // equality test.
    if (!IsInsideFolder(realRoot, realTarget) || realTarget == realRoot) {
        throw FileError(
            FileErrorKind::OutsideRoot, std::string(relative),
            Refusal(relative,
                    "a symbolic link takes it to " + realTarget.string() + ", outside the folder",
                    _text));
    }
    return realTarget;
}

std::string FileRoot::ToRelative(std::string_view path) const {
    // With folder "data" under "/w", both "data/a.json" and "/w/data/a.json" give "a.json".
    // "database/x" comes back unchanged, because the character after the prefix is not "/".
    for (const std::string& prefix : {_text, _absolute.generic_string()}) {
        if (path == prefix) {
            return {};
        }
        const bool separated =
            prefix.back() == '/' || (path.size() > prefix.size() && path[prefix.size()] == '/');
        if (path.substr(0, prefix.size()) == prefix && separated) {
            // The root prefix "/" already ends in the separator, so no further character is
            // skipped for it.
            return std::string(path.substr(prefix.size() + (prefix.back() == '/' ? 0 : 1)));
        }
    }
    return std::string(path);
}

}  // namespace engine
