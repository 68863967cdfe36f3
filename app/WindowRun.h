#pragma once

#include <functional>
#include <ostream>

#include "app/CommandLine.h"

namespace engine {
class WindowFrontend;
}

namespace zefo {

// Opens the scene in a window and runs it with the real frame time until the window is
// closed (or for --frames frames), then writes the screenshot if asked. Returns the exit
// code: 0, or 1 after a message when the scene, the window or the screenshot fails.
// `opened`, when given, is called once the window and its widgets are set up, before the
// first frame (measuring tools hook into the window there).
int RunWindow(const CommandLineOptions& options, std::ostream& errors,
              const std::function<void(engine::WindowFrontend&)>& opened = {});

}  // namespace zefo
