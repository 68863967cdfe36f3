/*
 * Turns the arguments into one run of the game and its exit code: 2 when they do not parse, 1 when
 * a progress reset fails, otherwise the code of the chosen run. Help, version and reset are tested
 * in that order and each ends the program before a game starts, so help asked for together with
 * reset leaves the progress alone.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/Version.h"
#include "app/WindowRun.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/ProgressStore.h"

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
    if (result.options->resetProgress) {
        const auto file = zefo::ProgressStore::DefaultFile();
        std::string error;
        if (!zefo::ProgressStore::Reset(file, error)) {
            std::cerr << "zefo: " << error << '\n';
            return 1;
        }
        std::cout << "zefo: progress reset (" << file.string() << ")\n";
        return 0;
    }
    if (!result.options->language.empty()) {
        // Every code the game offers maps back to itself as a device language.
        const std::string language = result.options->language;
        // Set before either run starts. The lambda holds its own copy, as the local string is gone
        // once this block ends.
        zefo::LocalizationManager::SetSystemLanguageSource([language] { return language; });
    }
    if (result.options->headless) {
        return zefo::RunHeadless(*result.options, std::cerr);
    }
    return zefo::RunWindow(*result.options, std::cerr);
}
