/*
 * Ties component classes to the text names under which scene data asks for them. The single
 * function keeps no state: it fills the registry it is given, one Register call per class, and
 * each name repeats the class name letter for letter. The names are plain literals, so renaming a
 * class doesn't change its name in the data, while changing a literal cuts off the data that still
 * uses the old one. A new widget needs both its include and a line here.
 */
#include "scene_common/SceneCommonComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "scene_common/BackgroundSpriteHandler.h"
#include "scene_common/ClickHandlerWF.h"
#include "scene_common/CouliisseSpriteHandlerW4.h"
#include "scene_common/CoulisseHandler.h"
#include "scene_common/CoulisseHandlerW4.h"
#include "scene_common/CoulissePseudo3dHandler.h"
#include "scene_common/DestroyHandler.h"
#include "scene_common/DragHandlerWF.h"
#include "scene_common/FieldHandlerMainScreen.h"
#include "scene_common/FieldHandlerTasksMenu.h"
#include "scene_common/FieldHandlerW.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/FileManager.h"
#include "scene_common/GraphicButtonHandler.h"
#include "scene_common/GraphicButtonWithTextHandler.h"
#include "scene_common/GraphicSwitchHandler.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/LocalizedTextHandler.h"
#include "scene_common/TextFitHandler.h"
#include "scene_common/MuteButtonHandler.h"
#include "scene_common/SpeedButtonClickHandler.h"
#include "scene_common/SpeedButtonHandler.h"
#include "scene_common/SpriteDragHandlerWF.h"
#include "scene_common/StopConsumerHandler.h"
#include "scene_common/TasksSetHandler.h"
#include "scene_common/TextHandlerWF.h"
#include "scene_common/TileHandler.h"
#include "scene_common/TileHandlerAdmin.h"
#include "scene_common/TileHandlerW4.h"
#include "scene_common/TileSpritetHandler.h"
#include "scene_common/VisualTileHandlerW4.h"

namespace zefo {

void RegisterSceneCommonComponents(engine::ComponentRegistry& registry) {
    registry.Register<LocalizationManager>("LocalizationManager");
    registry.Register<FileManager>("FileManager");
    registry.Register<TextHandlerWF>("TextHandlerWF");
    registry.Register<BackgroundSpriteHandler>("BackgroundSpriteHandler");
    registry.Register<GraphicButtonHandler>("GraphicButtonHandler");
    registry.Register<MuteButtonHandler>("MuteButtonHandler");
    registry.Register<GraphicButtonWithTextHandler>("GraphicButtonWithTextHandler");
    registry.Register<GraphicSwitchHandler>("GraphicSwitchHandler");
    registry.Register<SpeedButtonHandler>("SpeedButtonHandler");
    // This handler finds or adds a SpeedButtonHandler on its own object, so the two work as a
    // pair: this one takes the touch, the other shows the look.
    registry.Register<SpeedButtonClickHandler>("SpeedButtonClickHandler");
    registry.Register<ClickHandlerWF>("ClickHandlerWF");
    registry.Register<DragHandlerWF>("DragHandlerWF");
    // Derives from DragHandlerWF and is registered beside it, so the name in the data decides
    // whether the pictures are lifted to the "Drag" layer.
    registry.Register<SpriteDragHandlerWF>("SpriteDragHandlerWF");
    registry.Register<TileHandler>("TileHandler");
    registry.Register<TileHandlerAdmin>("TileHandlerAdmin");
    registry.Register<TileHandlerW4>("TileHandlerW4");
    registry.Register<VisualTileHandlerW4>("VisualTileHandlerW4");
    // The spelling of this name is part of the data format, as is that of
    // "CouliisseSpriteHandlerW4" below.
    registry.Register<TileSpritetHandler>("TileSpritetHandler");
    registry.Register<CoulisseHandler>("CoulisseHandler");
    registry.Register<CoulissePseudo3dHandler>("CoulissePseudo3dHandler");
    registry.Register<CoulisseHandlerW4>("CoulisseHandlerW4");
    registry.Register<CouliisseSpriteHandlerW4>("CouliisseSpriteHandlerW4");

    registry.Register<FieldHandlerWF>("FieldHandlerWF");
    registry.Register<FieldHandlerW>("FieldHandlerW");
    registry.Register<FieldHandlerMainScreen>("FieldHandlerMainScreen");
    registry.Register<FieldHandlerTasksMenu>("FieldHandlerTasksMenu");
    // Its Initialize looks up a GraphicButtonWithTextHandler with GetGameObjectOrThrow, so a
    // template that uses this name has to provide that one too.
    registry.Register<TasksSetHandler>("TasksSetHandler");
    registry.Register<LocalizedTextHandler>("LocalizedTextHandler");
    registry.Register<TextFitHandler>("TextFitHandler");
    // Adds its own box collider when the template has none, but the handlers that take the touches
    // must come from the template.
    registry.Register<StopConsumerHandler>("StopConsumerHandler");
    registry.Register<DestroyHandler>("DestroyHandler");
}

}  // namespace zefo
