/*
 * Gives panel and button tests a runtime with the game's resources and registered component types,
 * but without loading a whole scene. The constructor fills the registry, adds the services object,
 * hands the sorting layers to the active scene and selects play mode. Tests then make single
 * prefabs with Make and let time pass with Frames.
 */
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "framework/FieldEngineHandlerWF.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/SceneMode.h"
#include "scene_common/SceneCommonComponents.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/play/PlayComponents.h"

namespace zefo::testing {

// A play scene over the game's own templates and pictures, for panels, icons and buttons.
class PlaySceneTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    PlaySceneTest()
        : runtime(engine::RuntimeSettings{std::filesystem::path(ZEFO_SOURCE_DIR) / "resources",
                                          PlayDataRoot(), FRAME}) {
        // The types are registered before the first object is made here and before a derived
        // constructor or a test can ask for a prefab.
        engine::RegisterRenderComponents(runtime.registry());
        engine::RegisterAnimComponents(runtime.registry());
        engine::RegisterInputComponents(runtime.registry());
        RegisterFrameworkComponents(runtime.registry());
        RegisterSceneCommonComponents(runtime.registry());
        RegisterPlayComponents(runtime.registry());
        runtime.CreateGameObject("Services")->AddComponent<FieldEngineHandlerWF>();
        runtime.activeScene().SetSortingLayers(GameEngine::INSTANCE().SortingLayerList());
        GlobalData::INSTANCE().SetItem("scene-mode", SceneMode::Play);
    }

    template <class T>
    T* Make(const std::string& prefab) {
        // The result is handed on unchecked, so the caller has to name a prefab that carries a T.
        return GameObjectHandlerHelper::CreateAndGetFromPrefab<T>(prefab, std::nullopt);
    }

    void Frames(int count) { runtime.RunFrames(count, FRAME); }

    engine::Runtime runtime;
};

}  // namespace zefo::testing
