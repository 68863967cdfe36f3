/*
 * Applies one acquire or release to the StateHandlers in an object's subtree. Both functions use
 * the same helper, which first collects object references and then calls the operation on those
 * still alive. A handler added by one of these calls is not visited in that pass.
 */
#include "framework/StateableHandlerExtension.h"

#include <vector>

#include "engine/core/ObjectRef.h"
#include "framework/StateHandler.h"

namespace zefo::StateableHandlerExtension {
namespace {

// Gathered first: a state change may add or remove handlers in the subtree.
template <class Operation>
void ForEachStateHandler(const Handler& handler, const Operation& operation) {
    std::vector<engine::ObjectRef<StateHandler>> handlers;
    for (StateHandler* found : handler.gameObject()->GetComponentsInChildren<StateHandler>(true)) {
        handlers.emplace_back(found);
    }
    for (const engine::ObjectRef<StateHandler>& stateHandler : handlers) {
        // Resolved just before use, because an operation on an earlier handler may have destroyed
        // this one and a raw pointer would then dangle.
        if (StateHandler* living = stateHandler.Get()) {
            operation(*living);
        }
    }
}

}  // namespace

void AcquireState(const Handler& handler, const std::string& context, const std::string& state) {
    ForEachStateHandler(
        handler, [&](StateHandler& stateHandler) { stateHandler.AcquireState(context, state); });
}

void ReleaseState(const Handler& handler, const std::string& context, const std::string& state) {
    ForEachStateHandler(
        handler, [&](StateHandler& stateHandler) { stateHandler.ReleaseState(context, state); });
}

}  // namespace zefo::StateableHandlerExtension
