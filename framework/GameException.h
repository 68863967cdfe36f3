#pragma once

#include <stdexcept>
#include <string>

namespace zefo {

// A failure detected by game code, for example a data file that cannot be read.
class GameException : public std::runtime_error {
public:
    explicit GameException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zefo
