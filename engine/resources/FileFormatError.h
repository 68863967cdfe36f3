#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// A file that was read but whose content is not what it must be (broken JSON, for one).
// The message names the file and, for JSON, the line and column of the fault.
class FileFormatError : public std::runtime_error {
public:
    FileFormatError(std::string path, const std::string& message)
        : std::runtime_error(message), _path(std::move(path)) {}

    // The file as named in the message.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace engine
