#include "app/CommandLine.h"

#include "app/Version.h"

namespace zefo {

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--version") {
            options.showVersion = true;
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
           "  --help       show this text and exit\n"
           "  --version    print the version and exit\n";
}

}  // namespace zefo
