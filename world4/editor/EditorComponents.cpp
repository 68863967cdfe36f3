#include "world4/editor/EditorComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "world4/editor/FieldEngineHandlerW4Admin.h"
#include "world4/editor/FieldHandlerW4Admin.h"
#include "world4/editor/RobotHandlerW4Admin.h"

namespace zefo {

void RegisterEditorComponents(engine::ComponentRegistry& registry) {
    registry.Register<FieldEngineHandlerW4Admin>("FieldEngineHandlerW4Admin");
    registry.Register<FieldHandlerW4Admin>("FieldHandlerW4Admin");
    registry.Register<RobotHandlerW4Admin>("RobotHandlerW4Admin");
}

}  // namespace zefo
