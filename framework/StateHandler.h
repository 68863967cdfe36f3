#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Handler.h"

namespace zefo {

// Named states acquired and released in independent contexts. Each context keeps a stack: its
// last state is the current one, and an empty stack means State::DEFAULT.
class StateHandler : public Handler {
public:
    // Puts state on top of the context's stack (taking it out of the stack first, so a state is
    // in it at most once) and reports the change, even when state was already on top.
    void AcquireState(const std::string& context, const std::string& state);
    // Takes state out of the context's stack; reports the change only when it was on top.
    void ReleaseState(const std::string& context, const std::string& state);
    // The context's stack, bottom first; empty for a context never used.
    std::vector<std::string> GetStateList(const std::string& context) const;
    // The top of the context's stack, or State::DEFAULT.
    std::string GetState(const std::string& context) const;

protected:
    // Called after the context's current state changed from previousState to acquiredState
    // (equal when a state on top was acquired again). Does nothing here.
    virtual void OnChangedState(const std::string& context, const std::string& previousState,
                                const std::string& acquiredState);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> _stateContextToStateListDict;
};

}  // namespace zefo
