#pragma once

#include <string>

namespace engine {

// Problems the renderer meets in data (a broken sidecar, an unreadable picture): reported and
// then worked around, never thrown.
void RenderWarning(const std::string& message);

}  // namespace engine
