/*
 * Checks what a scene load sets up, what it replaces and what it leaves alone. Each load brings
 * new sorting layers, a new handler factory and an event manager without the old registrations,
 * and these are in place before the scene's objects wake. Singletons that belong to a scene go
 * away with it, while the global data stays. The tests load small named scenes, either at once or
 * through the scene manager followed by a step, and read problems from a captured log.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/EventCommandListener.h"
#include "framework/FieldHandler.h"
#include "framework/Loader.h"
#include "framework/PrefabManager.h"
#include "framework/StateGameObjectHandler.h"
#include "tests/framework/TreeTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

class CountingListener final : public EventCommandListener {
public:
    void OnCommand(const std::string&, const std::string&, const std::any&) override { ++calls; }
    int calls = 0;
};

using SceneServicesTest = TreeTest;

TEST_F(SceneServicesTest, EachSceneHandlerInstallsItsSortingLayers) {
    const std::vector<std::string> worldLayers{"Background", "Tiles", "Carpet", "Coulisses",
                                               "Panels",     "Drag",  "Default"};
    struct Case {
        const char* scene;
        std::vector<std::string> layers;
    };
    // The order of the rows matters for the last one: TasksMenu leaves "Default" behind, so the
    // empty list for Plain shows that a load also clears layers when the scene brings none.
    const Case cases[] = {
        {"World4", worldLayers},
        {"World4Admin", worldLayers},
        {"MainScreen", {"Default"}},
        {"TasksMenu", {"Default"}},
        {"Plain", {}},
    };
    engine::LogCapture log;  // Plain's root has no scene mode
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        runtime.LoadSceneNow(c.scene);
        EXPECT_THAT(GameEngine::INSTANCE().SortingLayerList(), ElementsAreArray(c.layers));
        EXPECT_THAT(runtime.activeScene().sortingLayers(), ElementsAreArray(c.layers))
            << "drawing takes the handler's layers when the file names none";
    }

    log.Clear();
    runtime.LoadSceneNow("OwnLayers");
    // The two lists differ on purpose. The engine keeps the handler's single layer, while drawing
    // follows the scene file, which adds "Background" in front.
    EXPECT_THAT(GameEngine::INSTANCE().SortingLayerList(), ElementsAre("Default"));
    EXPECT_THAT(runtime.activeScene().sortingLayers(), ElementsAre("Background", "Default"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "lists other sorting layers"), 0u)
        << "adding a drawing-only layer keeps the handler's order";

    // The log was not cleared again, but the count before was 0, so the one warning belongs to
    // this scene.
    runtime.LoadSceneNow("MissingLayers");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "lists other sorting layers"), 1u);
}

TEST_F(SceneServicesTest, ALoadReplacesTheFactoryAndTheEventManagerWithItsRegistrations) {
    runtime.LoadSceneNow("MainScreen");
    const HandlerFactory* firstFactory = &GameEngine::INSTANCE().HandlerFactory();
    CountingListener listener;
    GameEngine::INSTANCE().EventManager().RegisterEventCommandListener("Unit-click", listener);
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Unit-click", "");
    EXPECT_EQ(listener.calls, 1);

    // This kind of load waits for the next step, unlike LoadSceneNow, so the step has to come
    // before the event is triggered again.
    engine::SceneManager::Load("TasksMenu");
    runtime.Step();
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Unit-click", "");
    EXPECT_EQ(listener.calls, 1) << "the previous scene's registrations are gone";
    EXPECT_NE(&GameEngine::INSTANCE().HandlerFactory(), firstFactory);
}

// Notes, when it wakes, whether the scene's services were already there.
class ServiceProbe final : public Handler {
public:
    void Awake() override {
        Handler::Awake();
        layersAtAwake = GameEngine::INSTANCE().SortingLayerList();
    }
    // The value is static because the scene load creates the probe, and the test has no instance
    // at hand. It keeps its content between loads and must be cleared before use.
    static inline std::vector<std::string> layersAtAwake;
};

TEST_F(SceneServicesTest, ServicesAreInstalledBeforeAnyObjectOfTheSceneWakes) {
    // The scene file refers to the probe by this name, so it has to be registered before the load.
    runtime.registry().Register<ServiceProbe>("ServiceProbe");
    // "Old" tells the outcomes apart: a probe that woke too early would have noted "Old", and one
    // that never woke would leave the list empty.
    GameEngine::INSTANCE().SetSortingLayerList({"Old"});
    ServiceProbe::layersAtAwake.clear();
    runtime.LoadSceneNow("ProbedMainScreen");
    EXPECT_THAT(ServiceProbe::layersAtAwake, ElementsAre("Default"));
}

TEST_F(SceneServicesTest, ASceneRootWithoutSceneModeFails) {
    engine::LogCapture log;
    // The failure ends up as one error line in the log and does not leave the load as an
    // exception, so the test reads the log.
    runtime.LoadSceneNow("Plain");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SceneMode is not definied in FieldHandler."), 1u);

    log.Clear();
    runtime.LoadSceneNow("World4");
    EXPECT_EQ(log.Lines().size(), 0u);
    auto* field = runtime.Find("Field")->GetComponent<FieldHandler>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetSceneMode(), SceneMode::Play);
    EXPECT_NE(field->GetInteractionRelayHandler(), nullptr) << "the node's own creation step ran";
}

TEST_F(SceneServicesTest, LoadersBuildTheirTreesAtCreation) {
    engine::LogCapture log;
    // One scene holds good and bad loaders together. The bad ones only log their problem, so the
    // trees of the good ones must still be there.
    runtime.LoadSceneNow("Loaded");
    engine::GameObject* tree = runtime.Find("Tree");
    ASSERT_NE(tree, nullptr) << "from JSON text";
    EXPECT_NE(tree->Find("Leaf")->GetComponent<TestNode>(), nullptr);
    EXPECT_EQ(runtime.Find("FromText")->GetComponent<Loader>()->Root()->gameObject(), tree);
    engine::GameObject* stateful = runtime.Find("Stateful");
    ASSERT_NE(stateful, nullptr) << "from a record";
    EXPECT_NE(stateful->GetComponent<StateGameObjectHandler>(), nullptr);

    EXPECT_TRUE(
        log.Contains(R"(value under key (cls) doesn't exist in dictionary ({"name":"X"}))"));
    EXPECT_TRUE(log.Contains("Loader configuration is not valid JSON"));
    // A loader that failed keeps a null root, which callers have to check before they use it.
    EXPECT_EQ(runtime.Find("NoClass")->GetComponent<Loader>()->Root(), nullptr);
}

TEST_F(SceneServicesTest, PerSceneSingletonsAreNewAfterALoadAndGlobalDataSurvives) {
    runtime.LoadSceneNow("World4");
    GlobalData::INSTANCE().SetItem("world-name", WorldEnum::World4);
    SetSceneMode(SceneMode::Play);
    PrefabManager* before = &PrefabManager::INSTANCE();
    // Loading a template puts something in the cache, so the count of 0 after the change of scene
    // can only come from a new manager.
    before->GetOrLoadPrefab("Prefabs/PlayButton");
    // The reference turns false when its object is destroyed, so the test can ask about the old
    // manager without touching a pointer that no longer leads anywhere.
    const engine::ObjectRef<PrefabManager> beforeRef(before);
    const engine::ObjectRef<GlobalData> data(&GlobalData::INSTANCE());

    engine::SceneManager::Load("World4Admin");
    runtime.Step();
    EXPECT_FALSE(beforeRef) << "went with its scene";
    EXPECT_TRUE(data);
    EXPECT_EQ(&GlobalData::INSTANCE(), data.Get());
    // The default differs from the stored value, so a lost entry would show up as NoneDefinied.
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrDefault("world-name", WorldEnum::NoneDefinied),
              WorldEnum::World4);
    EXPECT_EQ(PrefabManager::INSTANCE().PrefabCount(), 0u) << "a new one with an empty cache";
    // The first use after the load creates the manager, and it must belong to the new scene in
    // order to go away with it in turn.
    EXPECT_EQ(PrefabManager::INSTANCE().gameObject()->scene(), &runtime.activeScene());
}

}  // namespace
}  // namespace zefo
