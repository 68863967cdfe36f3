#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FileRoot.h"

// Whole-file reads and writes and folder listings inside a FileRoot. Paths are relative to the
// root (see FileRoot for what is refused). Every failure throws engine::FileError, whose
// message names the path and the reason; nothing fails silently.
namespace engine {

// Reads a whole file on the calling thread (tools and tests; scenes use FileRequest).
std::string ReadTextFile(const FileRoot& root, std::string_view path);
// The same, refusing (ReadFailed, naming the limit and the size) a file larger than maxBytes
// before any of it is read.
std::string ReadTextFile(const FileRoot& root, std::string_view path, std::size_t maxBytes);
std::vector<std::uint8_t> ReadBytesFile(const FileRoot& root, std::string_view path);

struct WriteOptions {
    // Create the missing folders on the way to the file; otherwise a missing folder fails.
    bool createParents = false;
};

// Replaces the file with the given content, all or nothing: the content goes to a temporary
// file in the same folder, is flushed to the disk, and is then renamed over the target. On any
// failure the earlier file is untouched, the temporary file is removed and FileError (kind
// WriteFailed, or OutsideRoot for a refused path) is thrown. A replaced file keeps its
// permissions; a new one gets the usual ones of the process (umask applies).
void WriteTextFile(const FileRoot& root, std::string_view path, std::string_view text,
                   WriteOptions options = {});
void WriteBytesFile(const FileRoot& root, std::string_view path,
                    std::span<const std::uint8_t> bytes, WriteOptions options = {});

// The entries of one folder, each sorted by name (byte order of the UTF-8 names, so "01" <
// "01_en" < "02"). Entries are names, not paths. Links count as what they point to; other kinds
// of entry (sockets, broken links) are left out.
struct DirectoryListing {
    std::vector<std::string> files;
    std::vector<std::string> directories;
};

// Lists a folder inside the root ("" is the root itself). With a non-empty `fileSuffix` only
// the files whose names end with it are listed (".json" keeps "02.json", drops "02.json.bak");
// folders are always listed. A missing folder throws FileError NotFound and a file throws
// NotADirectory: callers that scan optional folders ask IsDirectory first.
DirectoryListing ListDirectory(const FileRoot& root, std::string_view path,
                               std::string_view fileSuffix = {});

// Whether the path names an existing folder / regular file (links followed). A refused path
// throws FileError OutsideRoot rather than answering "no".
bool IsDirectory(const FileRoot& root, std::string_view path);
bool IsFile(const FileRoot& root, std::string_view path);

}  // namespace engine
