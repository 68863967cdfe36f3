#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/Version.h"

namespace zefo {
namespace {

bool ParseFrames(const std::string& text, int& frames) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, frames);
    return error == std::errc() && rest == end && frames >= 0;
}

bool ParseSeconds(const std::string& text, double& seconds) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(seconds) && seconds > 0.0;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--version") {
            options.showVersion = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--scene" || argument == "--resources" || argument == "--data" ||
                   argument == "--dump-state" || argument == "--frames" ||
                   argument == "--fixed-dt") {
            if (!value(text) || text.empty()) {
                return {std::nullopt,
                        "zefo: option '" + argument + "' needs a value (see zefo --help)"};
            }
            if (argument == "--scene") {
                options.scene = text;
            } else if (argument == "--resources") {
                options.resourcesDir = text;
            } else if (argument == "--data") {
                options.dataDir = text;
            } else if (argument == "--dump-state") {
                options.dumpStateFile = text;
            } else if (argument == "--frames") {
                if (!ParseFrames(text, options.frames)) {
                    return {std::nullopt,
                            "zefo: --frames needs a whole number of frames, not '" + text + "'"};
                }
            } else if (!ParseSeconds(text, options.fixedDeltaTime)) {
                return {std::nullopt,
                        "zefo: --fixed-dt needs a number of seconds above 0, not '" + text + "'"};
            }
        } else {
            return {std::nullopt, "zefo: unknown option '" + argument + "' (see zefo --help)"};
        }
    }
    return {options, {}};
}

std::string CommandLineHelp() {
    return std::string("Zefo ") + VERSION +
           " - program a little robot that draws.\n"
           "\n"
           "Usage: zefo [options]\n"
           "  --help             show this text and exit\n"
           "  --version          print the version and exit\n"
           "  --headless         run without a window\n"
           "  --scene NAME       the scene to load (default MainScreen)\n"
           "  --frames N         frames to run headless (default 1)\n"
           "  --fixed-dt S       seconds per headless frame (default 1/60)\n"
           "  --resources DIR    the resources folder (default ./resources)\n"
           "  --data DIR         the data folder (default ./data)\n"
           "  --dump-state FILE  write the object tree as JSON after the run\n";
}

}  // namespace zefo
