#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zefo {

// What the user asked of the zefo executable.
struct CommandLineOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    std::string scene;       // empty: the default scene
    int frames = 0;          // 0: until the window closes (one frame headless)
    std::string screenshot;  // PNG written after the frames, when set
    int width = 1280;        // --size WxH
    int height = 800;
    std::string resources = "resources";
    std::string data = "data";
    double fixedDeltaTime = 0.0;  // 0: real frame time in a window, 1/60 s headless
};

// The outcome of parsing: options, or a message for the user and a non-zero exit code.
struct CommandLineResult {
    std::optional<CommandLineOptions> options;
    std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

// The text printed for --help.
std::string CommandLineHelp();

}  // namespace zefo
