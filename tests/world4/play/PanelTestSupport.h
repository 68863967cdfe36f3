#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/SceneMode.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/world4/play/PlayTestSupport.h"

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

    HeadlessPlay play{{.data = PlayDataRoot(),
                       .services = HeadlessPlay::Services::SceneHandler,
                       .mode = SceneMode::Play}};
    engine::Runtime& runtime = play.runtime();
};

}  // namespace zefo::testing
