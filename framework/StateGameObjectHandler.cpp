/*
 * Runs the base Initialize twice, first with the default state's record and then with the node's
 * own, so the node's own values are applied last.
 */
#include "framework/StateGameObjectHandler.h"

#include "framework/IDictionaryExtension.h"

namespace zefo {

void StateGameObjectHandler::Initialize(const ConfigDict& configurationDict) {
    using namespace IDictionaryExtension;
    const auto states = GetOrThrow<ConfigDict>(configurationDict, "states");
    const auto defaultState = GetOrThrow<ConfigDict>(states, "default");
    GameObjectHandler::Initialize(defaultState);
    GameObjectHandler::Initialize(configurationDict);
}

}  // namespace zefo
