#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "world4/play/FieldHandlerW4Play.h"

namespace zefo::testing {

// The game as the command line starts it headless on one task of a data folder (English),
// stepped until the task is built and Zefo waits. Call under ASSERT_NO_FATAL_FAILURE.
inline void StartHeadlessTask(const std::string& resourcesDir, const std::string& dataDir,
                              const std::string& unitPath, const std::string& fileName,
                              std::unique_ptr<GameRuntime>& game, FieldHandlerW4Play*& field) {
    CommandLineOptions options;
    options.headless = true;
    options.scene = "World4";
    options.resourcesDir = resourcesDir;
    options.dataDir = dataDir;
    options.language = "en-gb";
    options.taskUnitPath = unitPath;
    options.taskFileName = fileName;
    game = std::make_unique<GameRuntime>(options, true);
    std::ostringstream errors;
    ASSERT_TRUE(game->SetFirstTask(options, errors)) << errors.str();
    ASSERT_TRUE(game->LoadFirstScene("World4", errors)) << errors.str();
    field = nullptr;
    for (int frame = 0; frame < 2000; ++frame) {
        game->runtime().Step();
        field = game->runtime().FindFirstComponent<FieldHandlerW4Play>();
        if (field != nullptr && field->IsIdle()) {
            break;
        }
    }
    ASSERT_TRUE(field != nullptr && field->IsIdle()) << "the task was not loaded";
}

// Plays a script of input steps on the game, a frame a step; the failure message, or empty when
// it played through.
inline std::string RunScript(GameRuntime& game, const nlohmann::ordered_json& script) {
    ScriptRunner::Hooks hooks;
    hooks.frame = [&game] { game.runtime().Step(); };
    ScriptRunner runner(game.runtime(), game.input(), hooks);
    try {
        runner.Run(script);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "";
}

}  // namespace zefo::testing
