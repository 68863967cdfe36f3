#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zefo {

// What the user asked of the zefo executable.
struct CommandLineOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool resetProgress = false;  // --reset-progress: forget which tasks were done, then exit
    bool headless = false;  // no window: run the scene for a number of frames
    std::string scene = "MainScreen";
    int frames = 1;
    bool framesGiven = false;  // a window runs until closed unless --frames is given
    double fixedDeltaTime = 1.0 / 60.0;
    // Empty: found beside the executable (engine::Folders::DefaultFolder). A data folder not
    // given also gets the user's own folder laid over it; one given is used as it is.
    std::string resourcesDir;
    std::string dataDir;
    std::string dumpStateFile;     // empty: no dump
    std::string screenshotFile;    // empty: no screenshot
    std::string scriptFile;        // empty: no scripted input
    std::string language;          // --lang: the device language to use; empty: the system's
    std::string mailSettingsFile;  // empty: the default in the user's configuration folder
    std::string settingsFile;      // --settings: the child's settings; empty: the default one
    bool mute = false;             // --mute: no sound this run; the saved setting is kept
    // --task: the task to start with, a file of the data folder; empty: the scene's own choice.
    std::string taskUnitPath;  // "world4/unitA"
    std::string taskFileName;  // "01", without ".json"
    std::optional<std::uint64_t> seed;  // --seed: repeatable random choices; none: random device
    int monkeySteps = 0;            // --monkey: random steps to check; 0: no check
    std::string monkeyScriptFile;   // --monkey-script: the replay of a broken rule
    int width = 1280;          // --size: the picture headless, the window otherwise
    int height = 800;
};

// The outcome of parsing: options, or a message for the user and a non-zero exit code.
struct CommandLineResult {
    std::optional<CommandLineOptions> options;
    std::string error;
};

// Splits a task file of the data folder, "world4/unitA/01.json" (".json" may be left out), into
// its unit path and file name. False unless it is exactly a world, a unit and a file, each one
// plain name, so the path cannot lead anywhere but to a task inside the data folder.
bool SplitTaskPath(const std::string& path, std::string& unitPath, std::string& fileName);

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

// The text printed for --help.
std::string CommandLineHelp();

}  // namespace zefo
