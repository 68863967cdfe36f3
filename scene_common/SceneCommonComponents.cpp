#include "scene_common/SceneCommonComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/TextHandlerWF.h"

namespace zefo {

void RegisterSceneCommonComponents(engine::ComponentRegistry& registry) {
    registry.Register<LocalizationManager>("LocalizationManager");
    registry.Register<FileManager>("FileManager");
    registry.Register<TextHandlerWF>("TextHandlerWF");
}

}  // namespace zefo
