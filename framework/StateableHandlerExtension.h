#pragma once

#include <string>

#include "framework/Handler.h"

// States applied to a whole subtree: every StateHandler on the handler's object and on all its
// descendants, active or not, the object's own first, then its descendants depth first.
namespace zefo::StateableHandlerExtension {

void AcquireState(const Handler& handler, const std::string& context, const std::string& state);
void ReleaseState(const Handler& handler, const std::string& context, const std::string& state);

}  // namespace zefo::StateableHandlerExtension
