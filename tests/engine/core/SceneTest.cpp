/*
 * Loads scenes from the test data and checks what they create, what survives a change of scene,
 * and how bad files are reported. LoadSceneNow swaps at once, while SceneManager::Load reads the
 * file at once but leaves the swap to the end of the frame. Objects in the persistent scene live
 * through a swap and the rest are destroyed. Component types must be registered before a load,
 * because scene files refer to them by name.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneException.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/core/TemplateStore.h"
#include "tests/engine/core/Recorder.h"
#include "tests/engine/core/TestComponents.h"

namespace engine {
namespace {

using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Scenes : public ::testing::Test {
protected:
    Scenes() { RegisterTestComponents(runtime.registry()); }
    // Declared before runtime and so destroyed after it: recorders still write here while the
    // runtime shuts down.
    std::vector<std::string> log;
    Runtime runtime{RuntimeSettings{DataRoot(), DataRoot(), 1.0 / 60.0}};
};

TEST_F(Scenes, LoadingCreatesTheHandlerFirstThenTheObjects) {
    // The value -1 can't be a count, so the later 1 proves that the handler's Awake ran during
    // this load.
    SceneHandler::objectsAtAwake = -1;
    runtime.LoadSceneNow("First");
    const Scene& scene = runtime.activeScene();
    EXPECT_EQ(scene.name(), "First");
    EXPECT_THAT(scene.sortingLayers(), ElementsAre("Background", "Tiles", "Default"));
    ASSERT_NE(scene.handler(), nullptr);
    EXPECT_EQ(scene.handler()->TypeName(), "SceneHandler");
    EXPECT_EQ(SceneHandler::objectsAtAwake, 1) << "only the handler's own object existed";
    ASSERT_EQ(scene.rootCount(),
              3u);  // handler, Board, Panel; Managers moved to the persistent scene
    EXPECT_EQ(scene.GetRoot(0)->name(), "SceneHandler");
    EXPECT_EQ(scene.GetRoot(1)->name(), "Board");
    EXPECT_EQ(scene.GetRoot(1)->transform()->localPosition().x, 10.0f)
        << "overrides apply to scene objects";
    EXPECT_NE(runtime.Find("Panel/Button"), nullptr);
    EXPECT_EQ(runtime.persistentScene().rootCount(), 1u);
}

TEST_F(Scenes, SwapAtTheEndOfTheFrameKeepsTheSurvivors) {
    runtime.LoadSceneNow("First");
    // Weak references, since the swap destroys one of these objects and a raw pointer couldn't be
    // asked afterwards.
    ObjectRef<GameObject> board = runtime.Find("Board");
    ObjectRef<GameObject> managers = runtime.Find("Managers");
    ASSERT_TRUE(board);
    board->AddComponent<Recorder>(&log, "board");
    runtime.Step();
    log.clear();

    SceneManager::Load("Second");
    EXPECT_TRUE(board) << "nothing changes before the end of the frame";
    runtime.Step();
    // The old scene gets its full frame before the teardown. Start is absent because the earlier
    // Step ran it.
    EXPECT_THAT(
        log, ElementsAre("board.Update", "board.LateUpdate", "board.OnDisable", "board.OnDestroy"));
    EXPECT_FALSE(board);
    EXPECT_TRUE(managers);
    EXPECT_EQ(runtime.activeScene().name(), "Second");
    EXPECT_THAT(runtime.activeScene().sortingLayers(), ElementsAre("Default"));
    EXPECT_EQ(runtime.templates().size(), 1u) << "the template cache starts empty in each scene";
    EXPECT_NE(SceneManager::FindFirstComponent<Survivor>(), nullptr)
        << "found in the persistent scene";
    EXPECT_NE(SceneManager::FindFirstComponent<Sprite>(), nullptr);

    const nlohmann::ordered_json state = DumpState(runtime);
    // Two Steps have run, and loading a scene doesn't reset the frame count.
    EXPECT_EQ(state["frame"], 2);
    ASSERT_EQ(state["scenes"].size(), 2u);
    // The dump lists the active scene first and the persistent one after it.
    EXPECT_EQ(state["scenes"][0]["name"], "Second");
    EXPECT_EQ(state["scenes"][0]["objects"][1]["name"], "Tile");
    EXPECT_EQ(state["scenes"][0]["objects"][1]["position"]["y"], 7.0);
    EXPECT_THAT(state["scenes"][0]["objects"][1]["components"], ElementsAre("Sprite"));
    EXPECT_EQ(state["scenes"][1]["name"], "DontDestroyOnLoad");
    EXPECT_EQ(state["scenes"][1]["objects"][0]["name"], "Managers");
}

TEST_F(Scenes, UnknownOrBrokenScenesFailNamingTheFile) {
    struct Case {
        const char* name;
        const char* message;
    };
    // The last name would lead to an existing scene file, so it has to be refused for its form and
    // not because nothing is there.
    const Case cases[] = {
        {"Nowhere", "unknown scene 'Nowhere': no file '"},
        {"Broken", "not valid JSON"},
        {"BadKey", "unknown key \"layers\""},
        {"BadObject", "unknown component type \"Rocket\""},
        {"../Scenes/First", "not a plain name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            runtime.LoadSceneNow(c.name);
            // Without this a load that wrongly succeeds would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const SceneException& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
            // A name refused for its form never becomes a file path, so that message has no file
            // to name.
            if (std::string(c.name) != "../Scenes/First") {
                EXPECT_THAT(e.what(), HasSubstr(std::string("Scenes/") + c.name + ".json"));
            }
        }
    }
    // A deferred load reads the file at once, so the caller learns of the failure.
    EXPECT_THROW(SceneManager::Load("Broken"), SceneException);
}

}  // namespace
}  // namespace engine
