/*
 * Passes renderer warnings on to the engine log unchanged.
 */
#include "engine/render/RenderLog.h"

#include "engine/core/Log.h"

namespace engine {

void RenderWarning(const std::string& message) {
    Log::Warning(message);
}

}  // namespace engine
