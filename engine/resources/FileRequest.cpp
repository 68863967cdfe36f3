#include "engine/resources/FileRequest.h"

#include <atomic>
#include <cassert>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/resources/FileSystem.h"

namespace engine {

struct FileRequest::State {
    std::string path;
    // Written by the worker before `done` is set, read by the main thread after seeing it.
    std::string content;
    std::string error;
    FileErrorKind kind = FileErrorKind::ReadFailed;
    bool succeeded = false;
    std::atomic<bool> done{false};
    // Made from `content` on the first Bytes() call; main thread only.
    mutable std::optional<std::vector<std::uint8_t>> bytes;

    void Finish() {
        done.store(true, std::memory_order_release);
        done.notify_all();
    }
};

namespace {

// One background thread that runs the reads in the order they were asked for. It lives until
// the end of the process, when it is stopped and joined; reads still queued then are failed so
// nobody waits for them forever.
class FileWorker final {
public:
    using Job = std::function<void(bool cancelled)>;

    FileWorker() : _thread([this] { Run(); }) {}
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;
    ~FileWorker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }

    void Post(Job job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

    static FileWorker& Instance() {
        static FileWorker worker;
        return worker;
    }

private:
    void Run() {
        for (;;) {
            Job job;
            bool cancelled = false;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
                if (_jobs.empty()) {
                    return;
                }
                job = std::move(_jobs.front());
                _jobs.pop_front();
                cancelled = _stopping;
            }
            job(cancelled);
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _thread;  // last: starts once the members above exist
};

const std::string EMPTY_TEXT;
const std::vector<std::uint8_t> EMPTY_BYTES;
const std::string NOT_REQUESTED = "No file was requested.";

}  // namespace

FileRequest FileRequest::Start(const FileRoot& root, std::string path) {
    return Start(root, std::move(path), std::numeric_limits<std::size_t>::max());
}

FileRequest FileRequest::Start(const FileRoot& root, std::string path, std::size_t maxBytes) {
    FileRequest request;
    request._state = std::make_shared<State>();
    request._state->path = std::move(path);
    // The job owns a share of the state and its own copy of the root, so nothing it touches
    // can go away while it runs.
    FileWorker::Instance().Post([state = request._state, root, maxBytes](bool cancelled) {
        state->kind = FileErrorKind::ReadFailed;
        if (cancelled) {
            state->error = "Can't read file (" + state->path + "): the program is closing.";
        } else {
            try {
                state->content = ReadTextFile(root, state->path, maxBytes);
                state->succeeded = true;
            } catch (const FileError& error) {
                state->kind = error.Kind();
                state->error = error.what();
            } catch (const std::exception& error) {
                // Out of memory for a huge file, for one: still a failed read, not a crash.
                state->error = "Can't read file (" + state->path + ") in folder (" + root.Text() +
                               "): " + error.what() + ".";
            }
        }
        state->Finish();
    });
    return request;
}

bool FileRequest::IsDone() const {
    return !_state || _state->done.load(std::memory_order_acquire);
}

void FileRequest::Wait() const {
    if (_state) {
        _state->done.wait(false, std::memory_order_acquire);
    }
}

bool FileRequest::Succeeded() const {
    return IsDone() && _state && _state->succeeded;
}

const std::string& FileRequest::Text() const {
    assert(IsDone() && "FileRequest::Text before the read ended");
    return Succeeded() ? _state->content : EMPTY_TEXT;
}

const std::vector<std::uint8_t>& FileRequest::Bytes() const {
    assert(IsDone() && "FileRequest::Bytes before the read ended");
    if (!Succeeded()) {
        return EMPTY_BYTES;
    }
    if (!_state->bytes) {
        _state->bytes.emplace(_state->content.begin(), _state->content.end());
    }
    return *_state->bytes;
}

const std::string& FileRequest::Error() const {
    if (!_state) {
        return NOT_REQUESTED;
    }
    return IsDone() ? _state->error : EMPTY_TEXT;
}

FileErrorKind FileRequest::ErrorKind() const {
    return _state ? _state->kind : FileErrorKind::NotFound;
}

const std::string& FileRequest::Path() const {
    return _state ? _state->path : EMPTY_TEXT;
}

}  // namespace engine
