#include "framework/FrameworkComponents.h"

#include "framework/FieldEngineHandlerMainScreen.h"
#include "framework/FieldEngineHandlerTasksMenu.h"
#include "framework/FieldEngineHandlerWF.h"
#include "framework/FieldHandler.h"
#include "framework/GameEngineHandler.h"
#include "framework/GameObjectHandler.h"
#include "framework/GlobalData.h"
#include "framework/HandlerFactory.h"
#include "framework/InteractionRelayHandler.h"
#include "framework/LayerOrderHandler.h"
#include "framework/Loader.h"
#include "framework/PrefabManager.h"
#include "framework/ScreenResolutionHandler.h"
#include "framework/SpriteHandler.h"
#include "framework/SpriteManager.h"
#include "framework/SpriteStateHandler.h"
#include "framework/StateGameObjectHandler.h"

namespace zefo {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<GameObjectHandler>("GameObjectHandler");
    registry.Register<StateGameObjectHandler>("StateGameObjectHandler");
    registry.Register<FieldHandler>("FieldHandler");
    registry.Register<InteractionRelayHandler>("InteractionRelayHandler");
    registry.Register<Loader>("Loader");
    registry.Register<GlobalData>("GlobalData");
    registry.Register<PrefabManager>("PrefabManager");
    registry.Register<GameEngineHandler>("GameEngineHandler");
    registry.Register<FieldEngineHandlerWF>("FieldEngineHandlerWF");
    registry.Register<FieldEngineHandlerMainScreen>("FieldEngineHandlerMainScreen");
    registry.Register<FieldEngineHandlerTasksMenu>("FieldEngineHandlerTasksMenu");
    registry.Register<SpriteHandler>("SpriteHandler");
    registry.Register<SpriteManager>("SpriteManager");
    registry.Register<StateHandler>("StateHandler");
    registry.Register<SpriteStateHandler>("SpriteStateHandler");
    registry.Register<LayerOrderHandler>("LayerOrderHandler");
    registry.Register<ScreenResolutionHandler>("ScreenResolutionHandler");

    // Class keys of the node records; the table is process-wide, so a repeated call is harmless.
    HandlerFactory::RegisterNodeClass<SpriteHandler>("sprite");
}

}  // namespace zefo
