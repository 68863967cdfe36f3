/*
 * Builds the engine for one run from the command line and brings it to its first scene. The
 * GameRuntime constructor makes the runtime and its input, registers the components and then sets
 * up what the whole process shares: the mail settings file, the random source, the sound and the
 * user's settings. SetFirstTask has to come before LoadFirstScene, and RunScript then plays on the
 * loaded scene. These three report failure alike, with a message in errors and false.
 */
#include "app/GameSetup.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineException.h"
#include "engine/core/Log.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/Folders.h"
#include "framework/GameSounds.h"
#include "framework/StringFormat.h"
#include "framework/UserSettings.h"
#include "scene_common/DataFolders.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/MenuRandom.h"
#include "world4/logic/RandomSource.h"
#include "world4/play/MailService.h"

namespace zefo {

// The resources root is read back from the runtime rather than from the options, so sounds come
// from the same folder as the other resources, also when the default folder was chosen.
int InstallSound(engine::Runtime& runtime, bool headless) {
    engine::AudioSettings settings;
    settings.backend = headless ? engine::AudioBackendKind::Null : engine::AudioBackendKind::Mixer;
    settings.resourcesRoot = runtime.settings().resourcesRoot;
    engine::AudioSystem::Install(engine::AudioSystem::Create(settings));
    return engine::AddAudioStage(runtime);
}

namespace {

engine::RuntimeSettings SettingsFrom(const CommandLineOptions& options) {
    engine::RuntimeSettings settings;
    settings.resourcesRoot = options.resourcesDir.empty()
                                 ? engine::Folders::DefaultFolder("resources")
                                 : std::filesystem::path(options.resourcesDir);
    // The user's folder is set only along with the default data folder. With --data, userDataRoot
    // is left unset, so the run depends on the given folder alone.
    if (options.dataDir.empty()) {
        settings.dataRoot = engine::Folders::DefaultFolder("data");
        settings.userDataRoot = DataFolders::DefaultUserFolder();
    } else {
        settings.dataRoot = options.dataDir;
    }
    settings.fixedDeltaTime = options.fixedDeltaTime;
    return settings;
}

}  // namespace

// The header declares _runtime before _input, and members are built in that order: _input is
// handed a runtime that already exists and is destroyed before it. Swapping the two declarations
// would break both.
GameRuntime::GameRuntime(const CommandLineOptions& options, bool headless)
    : _runtime(SettingsFrom(options)), _input(_runtime) {
    RegisterGameComponents(_runtime.registry());
    MailService::SetSettingsFile(options.mailSettingsFile);
    if (options.seed) {
        // One seeded source for every random choice, so a scripted run can be repeated.
        RandomSource::Process().Seed(*options.seed);
        // The menu's draws go to the same process source as the others, so they all share one
        // sequence. An extra draw from that source shifts every later one for the same seed.
        MenuRandom::SetSource([](int minInclusive, int maxInclusive) {
            return RandomSource::Process().NextInt(minInclusive, maxInclusive);
        });
    }
    InstallSound(_runtime, headless);
    std::string error;
    // Settings that can't be loaded don't stop the run: the error becomes a warning and Current
    // takes whatever Load returned.
    UserSettings::Current() = UserSettings::Load(options.settingsFile.empty()
                                                     ? UserSettings::DefaultFile()
                                                     : std::filesystem::path(options.settingsFile),
                                                 error);
    if (!error.empty()) {
        engine::Log::Warning(error);
    }
    // --mute is combined here and not stored in UserSettings, so the saved choice stays as it was.
    // The option can only silence: without it the saved setting decides.
    GameSounds::SetMuted(options.mute || UserSettings::Current().Mute());
}

// The condition is tested before the first frame, so one that already holds costs no step. The
// steady clock keeps the limit right when the system time is changed. Time is checked only between
// frames, so one long Step can run past the ten seconds.
bool GameRuntime::StepUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        _runtime.Step();
        // Leaves time for the worker thread that done is waiting on, instead of spinning through
        // frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool GameRuntime::SetFirstTask(const CommandLineOptions& options, std::ostream& errors) {
    if (options.taskFileName.empty()) {
        return true;
    }
    // SplitTaskPath took ".json" off, so it is put back here, and "world4/unitA/01" leads to the
    // same file with or without the ending.
    const std::string task = options.taskUnitPath + "/" + options.taskFileName + ".json";
    const engine::FileRoot data(_runtime.settings().dataRoot);
    std::string error;
    // DataFolders picks the folder that holds the task, while the structure below is looked up in
    // the data root itself. Both files are checked before anything is loaded, so a mistyped path
    // is reported at once and not after a wait.
    const auto file = DataFolders::Holding(task).TryResolve(task, error);
    if (!file || !std::filesystem::is_regular_file(*file)) {
        errors << "zefo: --task: no task file '" << task << "' in the data folder '" << data.Text()
               << "'" << (error.empty() ? "" : ": ") << error << '\n';
        return false;
    }
    const std::string structure = "FilesStructure/Structure.json";
    const auto structureFile = data.TryResolve(structure, error);
    if (!structureFile || !std::filesystem::is_regular_file(*structureFile)) {
        errors << "zefo: --task: the data folder '" << data.Text() << "' has no " << structure
               << '\n';
        return false;
    }
    // In the order a scene brings them up: the task text needs the language before the task
    // is read. Both read on a worker thread and take the result in on a frame.
    LocalizationManager& texts = LocalizationManager::INSTANCE();
    texts.Initialize();
    if (!StepUntil([&texts] { return texts.IsInitialize(); })) {
        errors << "zefo: --task: the language files of the data folder can't be read\n";
        return false;
    }
    FileManager& files = FileManager::INSTANCE();
    files.Initialize();
    if (!StepUntil([&files] { return files.IsInitialize(); })) {
        errors << "zefo: --task: the task structure '" << structure << "' can't be read\n";
        return false;
    }
    try {
        files.SetTaskAndRefreshTasksNames(options.taskUnitPath, options.taskFileName);
    } catch (const std::exception& e) {
        // A task the structure does not list can still be played; only stepping to its
        // neighbours needs the list.
        files.SetFilePath(options.taskUnitPath, options.taskFileName);
        engine::Log::Warning(FormatMessage("--task ({0}): {1}", {task, e.what()}));
    }
    return true;
}

// Only an EngineException is turned into a message; any other exception passes on to the caller.
bool GameRuntime::LoadFirstScene(const std::string& scene, std::ostream& errors) {
    try {
        _runtime.LoadSceneNow(scene);
    } catch (const engine::EngineException& e) {
        errors << "zefo: " << e.what() << '\n';
        return false;
    }
    return true;
}

// The hooks decide how a script steps a frame, takes a screenshot or writes a dump, so the same
// script code serves callers that do these differently. Only a ScriptError becomes a message here.
bool GameRuntime::RunScript(const std::string& file, const ScriptRunner::Hooks& hooks,
                            std::ostream& errors) {
    try {
        ScriptRunner(_runtime, _input.input(), hooks).RunFile(file);
    } catch (const ScriptError& e) {
        errors << "zefo: " << e.what() << '\n';
        return false;
    }
    return true;
}

}  // namespace zefo
