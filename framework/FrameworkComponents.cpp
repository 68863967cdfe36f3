/*
 * Connects text names to C++ types through two separate tables. RegisterFrameworkComponents first
 * fills the registry it is given with component names, then adds class keys to HandlerFactory,
 * whose table is shared by the whole process. A second runtime therefore needs its own registry
 * filled, while the class keys are already there.
 */
#include "framework/FrameworkComponents.h"

#include "framework/DragHandler.h"
#include "framework/DropHandler.h"
#include "framework/EventButtonHandler.h"
#include "framework/EventLogger.h"
#include "framework/EventRadioButtonHandler.h"
#include "framework/EventStopConsumer.h"
#include "framework/FieldEngineHandlerMainScreen.h"
#include "framework/FieldEngineHandlerTasksMenu.h"
#include "framework/FieldEngineHandlerWF.h"
#include "framework/FieldHandler.h"
#include "framework/GameEngineHandler.h"
#include "framework/GameObjectHandler.h"
#include "framework/GlobalData.h"
#include "framework/HandlerFactory.h"
#include "framework/InputController.h"
#include "framework/InteractableHandler.h"
#include "framework/InteractionConsumer.h"
#include "framework/InteractionDebugPrinter.h"
#include "framework/InteractionRelayHandler.h"
#include "framework/LayerOrderHandler.h"
#include "framework/Loader.h"
#include "framework/LongPressHandler.h"
#include "framework/MouseWheelHandler.h"
#include "framework/PrefabManager.h"
#include "framework/RadioButtonGroupHandler.h"
#include "framework/ScreenResolutionHandler.h"
#include "framework/SoundManager.h"
#include "framework/SpriteDragHandler.h"
#include "framework/SpriteHandler.h"
#include "framework/SpriteInteractableHandler.h"
#include "framework/SpriteManager.h"
#include "framework/SpriteStateHandler.h"
#include "framework/StateGameObjectHandler.h"

namespace zefo {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    // The text is what scene files and templates contain, so it has to stay the same when a C++
    // class is renamed, or existing files no longer match.
    registry.Register<GameObjectHandler>("GameObjectHandler");
    registry.Register<StateGameObjectHandler>("StateGameObjectHandler");
    registry.Register<FieldHandler>("FieldHandler");
    registry.Register<InteractionRelayHandler>("InteractionRelayHandler");
    registry.Register<Loader>("Loader");
    registry.Register<GlobalData>("GlobalData");
    registry.Register<PrefabManager>("PrefabManager");
    registry.Register<GameEngineHandler>("GameEngineHandler");
    // These three differ in the sorting layers they return: FieldEngineHandlerWF lists seven, from
    // "Background" at index 0 to "Default" at index 6, while the other two list just "Default".
    // Naming another one in a scene therefore changes the ranks used in hit-testing.
    registry.Register<FieldEngineHandlerWF>("FieldEngineHandlerWF");
    registry.Register<FieldEngineHandlerMainScreen>("FieldEngineHandlerMainScreen");
    registry.Register<FieldEngineHandlerTasksMenu>("FieldEngineHandlerTasksMenu");

    // Base and derived classes each need their own entry, because a name stands for one concrete
    // type: the entry for InteractionDebugPrinter does not make DragHandler available.
    registry.Register<InputController>("InputController");
    registry.Register<InteractableHandler>("InteractableHandler");
    registry.Register<SpriteInteractableHandler>("SpriteInteractableHandler");
    registry.Register<InteractionConsumer>("InteractionConsumer");
    registry.Register<InteractionDebugPrinter>("InteractionDebugPrinter");
    registry.Register<DragHandler>("DragHandler");
    registry.Register<SpriteDragHandler>("SpriteDragHandler");
    registry.Register<DropHandler>("DropHandler");
    registry.Register<EventButtonHandler>("EventButtonHandler");
    registry.Register<EventRadioButtonHandler>("EventRadioButtonHandler");
    registry.Register<RadioButtonGroupHandler>("RadioButtonGroupHandler");
    registry.Register<LongPressHandler>("LongPressHandler");
    registry.Register<MouseWheelHandler>("MouseWheelHandler");
    registry.Register<EventStopConsumer>("EventStopConsumer");
    registry.Register<SoundManager>("SoundManager");
    registry.Register<EventLogger>("EventLogger");

    registry.Register<SpriteHandler>("SpriteHandler");
    registry.Register<SpriteManager>("SpriteManager");
    // StateHandler has no include of its own above; its declaration arrives through one of the
    // other headers, so removing an include can break this line.
    registry.Register<StateHandler>("StateHandler");
    registry.Register<SpriteStateHandler>("SpriteStateHandler");
    registry.Register<LayerOrderHandler>("LayerOrderHandler");
    registry.Register<ScreenResolutionHandler>("ScreenResolutionHandler");

    // Class keys of the node records; the table is process-wide, so a repeated call is harmless.
    HandlerFactory::RegisterNodeClass<SpriteHandler>("sprite");
    // Kept as a separate function so that the interaction keys can be registered without a
    // component registry.
    RegisterFrameworkHandlerClasses();
}

void RegisterFrameworkHandlerClasses() {
    // A class key and a component name are different texts for the same type: InteractableHandler
    // is "InteractableHandler" in the registry and "interactable-handler" in the factory. A new
    // handler that should be reachable both ways needs an entry in each function.
    HandlerFactory::RegisterHandlerClass<InteractableHandler>("interactable-handler");
    HandlerFactory::RegisterHandlerClass<SpriteInteractableHandler>("sprite-interactable-handler");
    HandlerFactory::RegisterHandlerClass<DragHandler>("drag-handler");
    HandlerFactory::RegisterHandlerClass<DropHandler>("drop-handler");
}

}  // namespace zefo
