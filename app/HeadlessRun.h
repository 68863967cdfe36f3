#pragma once

#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Runtime;
}

namespace zefo {

// Writes the object trees of the loaded scenes as JSON (through a temporary file), with the
// play or editor scene by meaning beside them; false and a message when the file cannot be
// written.
bool WriteStateDump(engine::Runtime& runtime, const std::string& file, std::string& error);

// Loads the scene, steps the frames at the fixed step and writes the state dump and the
// screenshot (what the main camera shows after the last frame) if asked.
// Returns the exit code: 0, or 1 after a message when the scene or the dump fails.
int RunHeadless(const CommandLineOptions& options, std::ostream& errors);

}  // namespace zefo
