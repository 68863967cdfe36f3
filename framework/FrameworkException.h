#pragma once

#include <stdexcept>
#include <string>

namespace zefo {

// A failure detected by framework code; the message is English and complete.
class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zefo
