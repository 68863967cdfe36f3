// The whole play-scene load of a task file, as the game does it: the packaged scene and art
// over a data folder whose first task is the input. A fault is a crash, a sanitizer report, a
// hang, or a task that is neither refused nor built with its robot (half built).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputModule.h"
#include "scene_common/LocalizationManager.h"
#include "world4/play/FieldHandlerW4Play.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

fs::path WorldRoot() {
    return fs::temp_directory_path() / ("zefo-fuzz-play-" + std::to_string(::getpid()));
}

// The world lives as long as the process, so its folder goes when the process ends.
void RemoveWorldRoot() {
    std::error_code ignored;
    fs::remove_all(WorldRoot(), ignored);
}

struct PlayWorld {
    PlayWorld()
        : root(WorldRoot()),
          runtime((Prepare(root), engine::RuntimeSettings{fs::path(ZEFO_SOURCE_DIR) / "resources",
                                                          root, 1.0 / 60.0})),
          input(runtime) {
        zefo::LocalizationManager::SetSystemLanguageSource([] { return std::string("en-gb"); });
        zefo::RegisterGameComponents(runtime.registry());
        engine::Log::SetStandardErrorEnabled(false);
        std::atexit(RemoveWorldRoot);
    }

    static void Prepare(const fs::path& root) {
        fs::remove_all(root);
        WriteFile(root / "FilesStructure/Structure.json", R"({"world4": {"unitA": ["01", "02"]}})");
        WriteFile(root / "Localization/languages.json", R"({"en-gb": "English"})");
        WriteFile(root / "Localization/text_en-gb.json", R"({"(task-code)world4_A_01": "Draw."})");
        fs::create_directories(root / "world4/unitA");
        fs::copy_file(fs::path(ZEFO_SOURCE_DIR) / "data/world4/unitA/01.json",
                      root / "world4/unitA/02.json", fs::copy_options::overwrite_existing);
    }

    zefo::FieldHandlerW4Play* Field() {
        for (engine::GameObject* object : runtime.activeScene().GetRootGameObjects()) {
            if (auto* field = object->GetComponent<zefo::FieldHandlerW4Play>()) {
                return field;
            }
        }
        return nullptr;
    }

    fs::path root;
    engine::Runtime runtime;
    engine::InputModule input;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PlayWorld* world = new PlayWorld();
    WriteFile(world->root / "world4/unitA/01.json",
              std::string(reinterpret_cast<const char*>(data), size));
    world->runtime.LoadSceneNow("World4");
    // A load that never ends is what this catches; a busy machine may hold the file's reader
    // back for seconds, so the limit is generous (the fuzzer's own limit a unit is larger).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    zefo::FieldHandlerW4Play* field = nullptr;
    while (true) {
        world->runtime.Step();
        field = world->Field();
        if (field != nullptr && field->IsLevelLoadEnded()) {
            break;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            std::fputs("play_load: the task did not finish loading\n", stderr);
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    world->runtime.RunFrames(3);
    field = world->Field();
    // Refused with a reason, or built whole: a task the validator let through must give the
    // robot (the last thing the load finds) and must not have failed on the way.
    if (field == nullptr || (!field->Refusal() && field->Robot() == nullptr)) {
        std::fputs(field == nullptr ? "play_load: the play scene is gone after its load\n"
                                    : "play_load: a task let through was built without its robot\n",
                   stderr);
        std::abort();
    }
    return 0;
}
