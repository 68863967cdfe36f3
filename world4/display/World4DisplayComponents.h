#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Names the execution display's components for scene files and object templates:
// "RobotHandler", "RobotHandlerW4Play", "RobotDragHandlerW4Play", "RobotClickHandler".
void RegisterWorld4DisplayComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
