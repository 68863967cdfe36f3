#pragma once

#include <unistd.h>

namespace engine {

// Closes a descriptor on every way out of a scope.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    int Get() const { return _fd; }
    // Closes now and reports the result, which for a written file can be the first I/O error.
    int Close() {
        const int result = ::close(_fd);
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

}  // namespace engine
