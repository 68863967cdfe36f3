/*
 * Narrows the general procedure panel to the console by fixing its container limit, its layer and
 * what selecting and clearing it do.
 */
#include "world4/play/ConsoleHandlerW4.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace zefo {

void ConsoleHandlerW4::Initialize(const ConfigDict& initDict) {
    // Works on a copy, so the caller's dictionary is not changed; a value that is not an object
    // gives way to an empty one, which can take the key.
    ConfigDict record = initDict.is_object() ? initDict : ConfigDict::object();
    record["max-shown-containers"] = MAX_CONSOLE_SHOWN_CONTAINERS;
    ProcedureHandlerW4::Initialize(record);
}

CommandsContainerHandlerW4* ConsoleHandlerW4::CreateNewContainer() {
    CommandsContainerHandlerW4* container = ProcedureHandlerW4::CreateNewContainer();
    if (container != nullptr) {
        if (engine::SortingGroup* group = container->SortingGroup()) {
            group->SetSortingLayerName(LAYER_PANELS);
        }
    }
    return container;
}

void ConsoleHandlerW4::SetIsSelected(bool isSelected) {
    _isSelected = isSelected;
}

void ConsoleHandlerW4::Clear() {
    DestroyAllCommandsContainers();
    SetContainersCount(UNLIMITED);
    if (GameObjectHandler* holder = _commandsHolder.Get()) {
        holder->transform()->SetLocalPosition(holder->InitLocalPosition());
    }
    // Reset together with the holder's place, so the scroll index and the position agree before
    // the gradient is updated.
    _firstShownIndex = 0;
    UpdateTopGradient();
}

}  // namespace zefo
