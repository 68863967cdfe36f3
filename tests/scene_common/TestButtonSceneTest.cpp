/*
 * Checks that a press and release on the same button raise its event once, and that a release
 * elsewhere raises nothing. The fixture loads the scene and attaches an event log; the tests turn
 * world positions into screen positions, inject mouse input, step the runtime and then read the
 * log. Injected input needs a Step before its effect can be checked.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Collider2D.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/SceneCommonComponents.h"
#include "tests/framework/InputTestSupport.h"

namespace zefo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The demonstration scene, loaded as the executable loads it, with taps injected through
// engine::Input at the start of frames.
class TestButtonSceneTest : public ::testing::Test {
protected:
    // The component types are registered before the load, because the scene's records are turned
    // into components while it loads.
    TestButtonSceneTest() {
        engine::RegisterRenderComponents(runtime.registry());
        engine::RegisterInputComponents(runtime.registry());
        RegisterFrameworkComponents(runtime.registry());
        RegisterSceneCommonComponents(runtime.registry());
        runtime.LoadSceneNow("TestButton");
        log.Listen("Play-click");  // the scene's own event manager is installed by now
        runtime.Step();            // started: the sprite interactables have their colliders
    }

    // Press and release go into separate frames, so the release meets a button that has already
    // handled the press.
    void TapAt(engine::Vector2 world) {
        const engine::Vector2 screen = engine::WorldToScreen(world).value();
        inputModule.input().InjectButtonDown(engine::MouseButton::Left, screen);
        runtime.Step();
        inputModule.input().InjectButtonUp(engine::MouseButton::Left, screen);
        runtime.Step();
    }
    // The name must belong to an object with a Collider2D, since both lookups are dereferenced
    // directly.
    engine::Vector2 CentreOf(const std::string& name) const {
        return runtime.Find(name)->GetComponent<engine::Collider2D>()->WorldCenter().value();
    }

    // Declared before inputModule, which is built on it and has to be destroyed first.
    engine::Runtime runtime{engine::RuntimeSettings{
        std::filesystem::path(ZEFO_SOURCE_DIR) / "tests/data/scene_common", "", 1.0 / 60.0}};
    engine::InputModule inputModule{runtime};
    testing::EventLog log;
};

TEST_F(TestButtonSceneTest, AnInjectedTapOnTheButtonRaisesItsEvent) {
    engine::LogCapture captured;
    TapAt({-3, -2});  // the backdrop: a drop target, not a button
    EXPECT_THAT(log.events, IsEmpty());

    TapAt(CentreOf("PlayButton"));
    // The log holds event, command and object joined by colons; a single entry also shows that the
    // release added no second event.
    EXPECT_THAT(log.events, ElementsAre("Play-click:start:PlayButton"));
    EXPECT_TRUE(captured.Contains("event (Play-click) command (start) object (PlayButton)"));
}

TEST_F(TestButtonSceneTest, APressThatLeavesTheButtonRaisesNothing) {
    const engine::Vector2 button = CentreOf("PlayButton");
    inputModule.input().InjectButtonDown(engine::MouseButton::Left,
                                         engine::WorldToScreen(button).value());
    runtime.Step();
    inputModule.input().InjectButtonUp(engine::MouseButton::Left,
                                       engine::WorldToScreen({-3, -2}).value());
    runtime.Step();
    EXPECT_THAT(log.events, IsEmpty());
}

}  // namespace
}  // namespace zefo
