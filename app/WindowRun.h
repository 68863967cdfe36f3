#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace zefo {

// Opens the scene in a window and runs it with the real frame time until the window is
// closed (or for --frames frames), then writes the screenshot if asked. Returns the exit
// code: 0, or 1 after a message when the scene, the window or the screenshot fails.
int RunWindow(const CommandLineOptions& options, std::ostream& errors);

}  // namespace zefo
