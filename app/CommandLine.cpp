#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/Version.h"

namespace zefo {

namespace {

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "1280x800": both sides whole numbers from 16 to 8192.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) &&
           width >= 16 && height >= 16 && width <= 8192 && height <= 8192;
}

bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(seconds) ||
        seconds <= 0.0 || seconds > 1.0) {
        return false;
    }
    out = seconds;
    return true;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Options that take a value read the next argument.
        const auto value = [&](std::string& out) {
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
        } else if (argument == "--scene") {
            if (!value(options.scene) || options.scene.empty()) {
                return {std::nullopt, "zefo: --scene needs a scene name"};
            }
        } else if (argument == "--frames") {
            if (!value(text) || !ParseInt(text, options.frames) || options.frames < 1) {
                return {std::nullopt, "zefo: --frames needs a whole number of at least 1"};
            }
        } else if (argument == "--screenshot") {
            if (!value(options.screenshot) || options.screenshot.empty()) {
                return {std::nullopt, "zefo: --screenshot needs a file name"};
            }
        } else if (argument == "--size") {
            if (!value(text) || !ParseSize(text, options.width, options.height)) {
                return {std::nullopt, "zefo: --size needs WIDTHxHEIGHT, e.g. 1280x800"};
            }
        } else if (argument == "--resources") {
            if (!value(options.resources)) {
                return {std::nullopt, "zefo: --resources needs a folder"};
            }
        } else if (argument == "--data") {
            if (!value(options.data)) {
                return {std::nullopt, "zefo: --data needs a folder"};
            }
        } else if (argument == "--fixed-dt") {
            if (!value(text) || !ParseSeconds(text, options.fixedDeltaTime)) {
                return {std::nullopt, "zefo: --fixed-dt needs seconds above 0, at most 1"};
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
           "  --help               show this text and exit\n"
           "  --version            print the version and exit\n"
           "  --scene NAME         open resources/Scenes/NAME.json\n"
           "  --headless           no window: draw in memory (one frame unless --frames)\n"
           "  --frames N           stop after N frames\n"
           "  --screenshot F.png   after the frames, write what the camera shows\n"
           "  --size WxH           picture size headless, window size otherwise (1280x800)\n"
           "  --fixed-dt S         seconds per frame instead of the real frame time\n"
           "  --resources DIR      resources folder (resources)\n"
           "  --data DIR           data folder (data)\n";
}

}  // namespace zefo
