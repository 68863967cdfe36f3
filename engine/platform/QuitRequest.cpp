/*
 * Keeps a process-wide quit flag, atomic so that one thread can set it while another reads it, and
 * separately a close guard without a lock.
 */
#include "engine/platform/QuitRequest.h"

#include <atomic>
#include <utility>

namespace engine {

namespace {

std::atomic<bool> requested{false};

// Built on the first call, so the guard can be set even during static initialisation.
std::function<bool()>& CloseGuard() {
    static std::function<bool()> guard;
    return guard;
}

}  // namespace

void QuitRequest::Request() {
    requested.store(true);
}

bool QuitRequest::IsRequested() {
    return requested.load();
}

void QuitRequest::Clear() {
    requested.store(false);
}

bool QuitRequest::MayClose() {
    const std::function<bool()>& guard = CloseGuard();
    return !guard || guard();
}

void QuitRequest::SetCloseGuard(std::function<bool()> guard) {
    CloseGuard() = std::move(guard);
}

}  // namespace engine
