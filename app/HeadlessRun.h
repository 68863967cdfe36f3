#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace zefo {

// Loads the scene, steps the frames at the fixed step and writes the state dump and the
// screenshot (what the main camera shows after the last frame) if asked.
// Returns the exit code: 0, or 1 after a message when the scene or the dump fails.
int RunHeadless(const CommandLineOptions& options, std::ostream& errors);

}  // namespace zefo
