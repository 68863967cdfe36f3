#pragma once

#include "engine/core/ComponentRegistry.h"

namespace zefo {

// Names the common widgets for scene files and object templates ("GraphicButtonHandler",
// "GraphicSwitchHandler", "SpeedButtonHandler", "ClickHandlerWF", "SpriteDragHandlerWF"...).
// Called once per runtime by the app and by tests, after RegisterFrameworkComponents.
void RegisterSceneCommonComponents(engine::ComponentRegistry& registry);

}  // namespace zefo
