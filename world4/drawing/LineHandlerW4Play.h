#pragma once

#include "world4/drawing/LineDrawingHandlerW4.h"

namespace zefo {

// The handler of the play scene's line template; the line itself is all it needs.
class LineHandlerW4Play final : public LineDrawingHandlerW4 {};

}  // namespace zefo
