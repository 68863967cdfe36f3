/*
 * Gives panel tests a fixture that starts a headless play scene and offers short ways to create a
 * handler from a prefab, run frames of a fixed length and build a ready command icon. Tests derive
 * from it and work on the scene through `runtime`.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/SceneMode.h"
#include "scene_common/PathsW4.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/CommandHandlerW4.h"
#include "world4/task/CommandIconReferences.h"

namespace zefo::testing {

// A play scene over the game's own templates and pictures, for panels, icons and buttons.
class PlaySceneTest : public ::testing::Test {
protected:
    static constexpr double FRAME = HeadlessPlay::FRAME;

    template <class T>
    T* Make(const std::string& prefab) {
        return GameObjectHandlerHelper::CreateAndGetFromPrefab<T>(prefab, std::nullopt);
    }

    void Frames(int count) { runtime.RunFrames(count, FRAME); }

    // A command icon as a tap on the action's button makes it.
    CommandHandlerW4* NewCommand(ActionEnum action) {
        // The icon reference is looked up from the same action, so picture and action type agree.
        // The caller gets a live object in the scene and has to hand it to a panel or destroy it.
        auto* command = Make<CommandHandlerW4>(PathsW4::Paths::COMMAND);
        command->Initialize(ConfigDict{
            {"action-type", std::string(EnumName(action))},
            {"icon-reference", CommandIconReferences::ActionIconReference(action, std::nullopt)}});
        return command;
    }

    HeadlessPlay play{{.data = PlayDataRoot(),
                       .services = HeadlessPlay::Services::SceneHandler,
                       .mode = SceneMode::Play}};
    // A reference into `play`, which must stay declared before it: members are initialized in the
    // order of declaration.
    engine::Runtime& runtime = play.runtime();
};

}  // namespace zefo::testing
