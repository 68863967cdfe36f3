#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failure of the engine to load or build something from data; the message is complete.
class EngineException : public std::runtime_error {
public:
    explicit EngineException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
