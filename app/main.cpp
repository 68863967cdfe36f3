#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/Version.h"
#include "app/WindowRun.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/UserSettings.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const zefo::CommandLineResult result = zefo::ParseCommandLine(arguments);
    if (!result.options) {
        std::cerr << result.error << '\n';
        return 2;
    }
    if (result.options->showHelp) {
        std::cout << zefo::CommandLineHelp();
        return 0;
    }
    if (result.options->showVersion) {
        std::cout << "zefo " << zefo::VERSION << '\n';
        return 0;
    }
    if (!result.options->language.empty()) {
        // Every code the game offers maps back to itself as a device language.
        const std::string language = result.options->language;
        zefo::LocalizationManager::SetSystemLanguageSource([language] { return language; });
        zefo::LocalizationManager::SetCommandLineLanguage(true);
    }
    zefo::UserSettings::SetFile(zefo::UserSettings::DefaultFile());
    if (result.options->headless) {
        return zefo::RunHeadless(*result.options, std::cerr);
    }
    return zefo::RunWindow(*result.options, std::cerr);
}
