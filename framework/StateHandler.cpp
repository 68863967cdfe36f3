/*
 * Keeps one list of state names per context, with the current state at the end. The list is
 * updated before OnChangedState runs, so an override that calls GetState already sees the new
 * state. Acquiring creates a context on first use; releasing and reading leave unknown contexts
 * out of the map.
 */
#include "framework/StateHandler.h"

#include <algorithm>

#include "framework/ListExtension.h"
#include "framework/State.h"

namespace zefo {

void StateHandler::AcquireState(const std::string& context, const std::string& state) {
    std::vector<std::string>& list = _stateContextToStateListDict[context];
    // Taken before the erase, which may remove the top itself. With [a, b], acquiring a gives
    // previous b, then [b], then [b, a], and reports b to a.
    const std::string previous = ListExtension::PeekOrDefault(list, State::DEFAULT);
    std::erase(list, state);
    list.push_back(state);
    OnChangedState(context, previous, state);
}

void StateHandler::ReleaseState(const std::string& context, const std::string& state) {
    const auto found = _stateContextToStateListDict.find(context);
    if (found == _stateContextToStateListDict.end()) {
        return;
    }
    std::vector<std::string>& list = found->second;
    const std::string previous = ListExtension::PeekOrDefault(list, State::DEFAULT);
    std::erase(list, state);
    // Only losing the top changes the current state. From [a, b], releasing b reports b to a,
    // while releasing a leaves [b] and reports nothing.
    if (previous == state) {
        // A copy: the hook may acquire or release again and change the list.
        const std::string top = ListExtension::PeekOrDefault(list, State::DEFAULT);
        OnChangedState(context, previous, top);
    }
}

std::vector<std::string> StateHandler::GetStateList(const std::string& context) const {
    const auto found = _stateContextToStateListDict.find(context);
    return found != _stateContextToStateListDict.end() ? found->second : std::vector<std::string>{};
}

std::string StateHandler::GetState(const std::string& context) const {
    return ListExtension::PeekOrDefault(GetStateList(context), State::DEFAULT);
}

void StateHandler::OnChangedState(const std::string& /*context*/,
                                  const std::string& /*previousState*/,
                                  const std::string& /*acquiredState*/) {}

}  // namespace zefo
