#include "engine/platform/QuitRequest.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<bool> requested{false};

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

}  // namespace engine
