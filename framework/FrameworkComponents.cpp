#include "framework/FrameworkComponents.h"

#include "framework/FieldEngineHandlerMainScreen.h"
#include "framework/FieldEngineHandlerTasksMenu.h"
#include "framework/FieldEngineHandlerWF.h"
#include "framework/FieldHandler.h"
#include "framework/GameEngineHandler.h"
#include "framework/GameObjectHandler.h"
#include "framework/GlobalData.h"
#include "framework/InteractionRelayHandler.h"
#include "framework/Loader.h"
#include "framework/PrefabManager.h"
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
}

}  // namespace zefo
