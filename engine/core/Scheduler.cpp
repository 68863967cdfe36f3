/*
 * Runs delayed and repeating calls once the runtime clock reaches their due time. Add gives the
 * owner the shared entry and keeps only a weak one here, so an entry can go away with its owner.
 * RunStep fires what is due, earliest first, and Compact drops expired or finished entries.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Frame times add up inexactly: a call due at 0.3 still runs when the clock reads 0.2999999.
constexpr double CLOCK_TOLERANCE = 1e-6;
// A repeating call catches up after a long frame, but not without bound.
constexpr int MAX_CALLS_PER_FRAME = 100;

}  // namespace

void Scheduler::Add(Component& owner, std::function<void()> call, double delay, double period,
                    bool repeating) {
    auto entry = std::make_shared<detail::ScheduledCall>();
    entry->owner = &owner;
    entry->call = std::move(call);
    entry->due = _runtime.time().time + std::max(0.0, delay);
    entry->period = period;
    entry->repeating = repeating;
    owner._calls.push_back(entry);
    _calls.push_back(entry);
}

void Scheduler::RunStep() {
    // Strong references keep entries alive while callbacks run; calls added meanwhile wait for the
    // next step.
    std::vector<std::shared_ptr<detail::ScheduledCall>> due;
    const double now = _runtime.time().time + CLOCK_TOLERANCE;
    for (const auto& weak : _calls) {
        if (auto call = weak.lock(); call && !call->finished && call->due <= now) {
            due.push_back(std::move(call));
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->due < b->due; });
    for (const auto& call : due) {
        for (int n = 0; n < MAX_CALLS_PER_FRAME && !call->finished && call->due <= now; ++n) {
            // State changes before the call: at time 0.35, due 0.1 and period 0.1 give three runs
            // and leave due at 0.4.
            if (call->repeating) {
                call->due += call->period;
            } else {
                call->finished = true;
            }
            _runtime.Guard(call->owner, "scheduled call", call->call);
            if (!call->owner) {
                break;
            }
        }
        if (call->finished) {
            if (Component* owner = call->owner.Get()) {
                std::erase(owner->_calls, call);
            }
        }
    }
}

void Scheduler::Compact() {
    std::erase_if(_calls, [](const auto& weak) {
        const auto call = weak.lock();
        return !call || call->finished;
    });
}

}  // namespace engine
