#pragma once

#include "framework/InteractionDebugPrinter.h"

namespace zefo {

// The base of the game's wheel listeners. Both wheel operations answer as the debug printer
// does (accepted only when not relaying); subclasses scroll and accept.
class MouseWheelHandler : public InteractionDebugPrinter {};

}  // namespace zefo
