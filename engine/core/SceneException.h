#pragma once

#include <string>

#include "engine/core/EngineException.h"

namespace engine {

// A scene that cannot be loaded: unknown name, unreadable or broken file, bad object.
// The message names the scene file.
class SceneException : public EngineException {
public:
    using EngineException::EngineException;
};

}  // namespace engine
