#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/FileError.h"
#include "engine/resources/FileRoot.h"

namespace engine {

// An asynchronous read of a whole file inside a folder (usually Folders::Data()).
//
// Start() queues the read on the engine's file worker thread and returns at once; the scene
// polls IsDone() (a routine co_awaits the request, which polls it once a frame) and then takes
// the content or the error on the main thread. Only IsDone() and Wait() may be called from
// other threads.
//
// The request is a handle to state shared with the worker: copies see the same read, and a
// scene that drops its handle before the read ends leaves nothing dangling; the worker
// finishes into the shared state and frees it.
class FileRequest final {
public:
    // An empty handle: done and failed, so awaiting it never hangs.
    FileRequest() = default;

    // Reads `path`, relative to `root`. A refused path (see FileRoot) does not throw: the
    // request fails with kind OutsideRoot, like any other read failure.
    static FileRequest Start(const FileRoot& root, std::string path);
    // The same, failing (ReadFailed) for a file larger than maxBytes without reading it.
    static FileRequest Start(const FileRoot& root, std::string path, std::size_t maxBytes);

    // True once the read has ended, well or badly. Cheap: one atomic load.
    bool IsDone() const;
    // Blocks the calling thread until IsDone() (tools and tests; scenes never wait).
    void Wait() const;

    // After IsDone(): the read succeeded.
    bool Succeeded() const;
    // After IsDone() and success: the content as text, and the same bytes as a byte list.
    const std::string& Text() const;
    const std::vector<std::uint8_t>& Bytes() const;
    // After IsDone() and failure: what went wrong, naming the path ("" while running and after
    // success), and its kind.
    const std::string& Error() const;
    FileErrorKind ErrorKind() const;

    // The path as requested ("" for an empty handle).
    const std::string& Path() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace engine
