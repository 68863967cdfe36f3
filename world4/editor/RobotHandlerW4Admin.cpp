#include "world4/editor/RobotHandlerW4Admin.h"

#include <optional>

#include "framework/IDictionaryExtension.h"

namespace zefo {

void RobotHandlerW4Admin::Initialize(const ConfigDict& configurationDict) {
    RobotHandler::Initialize(configurationDict);
    _isDraggable =
        IDictionaryExtension::GetOrNull<std::optional<bool>>(configurationDict, "draggable")
            .value_or(false);
}

ConfigDict RobotHandlerW4Admin::SaveStatus() {
    ConfigDict status = RobotHandler::SaveStatus();
    status["draggable"] = _isDraggable;
    return status;
}

}  // namespace zefo
