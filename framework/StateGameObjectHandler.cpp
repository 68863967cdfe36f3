/*
 * Runs the base initialisation twice on one node, with the nested default record and then the
 * whole record.
 */
#include "framework/StateGameObjectHandler.h"

#include "framework/IDictionaryExtension.h"

namespace zefo {

void StateGameObjectHandler::Initialize(const ConfigDict& configurationDict) {
    using namespace IDictionaryExtension;
    // Both lookups precede the base calls, so a missing dictionary throws before either runs.
    const ConfigDict& states = GetDictOrThrow(configurationDict, "states");
    const ConfigDict& defaultState = GetDictOrThrow(states, "default");
    GameObjectHandler::Initialize(defaultState);
    GameObjectHandler::Initialize(configurationDict);
}

}  // namespace zefo
