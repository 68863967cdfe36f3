#include "engine/render/RenderLog.h"

#include <iostream>

namespace engine {

void RenderWarning(const std::string& message) {
    std::cerr << "[render] " << message << '\n';
}

}  // namespace engine
