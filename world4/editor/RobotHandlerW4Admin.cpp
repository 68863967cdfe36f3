#include "world4/editor/RobotHandlerW4Admin.h"

#include "framework/IDictionaryExtension.h"

namespace zefo {

void RobotHandlerW4Admin::Initialize(const ConfigDict& configurationDict) {
    RobotHandler::Initialize(configurationDict);
    _isDraggable = IDictionaryExtension::GetOrDefault<bool>(configurationDict, "draggable", false);
}

ConfigDict RobotHandlerW4Admin::SaveStatus() {
    ConfigDict record = RobotHandler::SaveStatus();
    record["draggable"] = _isDraggable;
    return record;
}

}  // namespace zefo
