/*
 * Checks how singleton components come into being: INSTANCE() returns the one it knows, takes one
 * already placed in the scene, or makes an object named after the class. GlobalData moves to the
 * persistent scene and outlives scene loads, while classes based on SingletonComponentDestroy stay
 * in the active scene. A second component of the same class removes its own object, which the
 * tests see after a runtime step. Several tests depend on whether INSTANCE() is called before or
 * after the placed component wakes.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/PrefabManager.h"
#include "framework/SingletonComponent.h"
#include "framework/SingletonComponentDestroy.h"
#include "tests/framework/TreeTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;

// Writes to GlobalData in its creation step, which comes before that of a GlobalData placed
// later in the same scene.
class GlobalDataWriter final : public engine::Component {
public:
    void Awake() override {
        GlobalData& data = GlobalData::INSTANCE();
        data.SetItem("early", true);
        seen = &data;
    }
    // Static, so it outlasts the runtime of a test and may point to a destroyed object until the
    // next writer wakes or a test resets it.
    static inline GlobalData* seen = nullptr;
};

class Counter final : public SingletonComponentDestroy<Counter> {
public:
    void Awake() override {
        // The base step comes first, so wasInstance records the answer IsInstance() gives once
        // that step is done.
        SingletonComponentDestroy<Counter>::Awake();
        ++setUps;
        wasInstance = IsInstance();
    }
    // Shared by all Counter objects and kept between tests; a test that counts has to zero it
    // first.
    static inline int setUps = 0;
    bool wasInstance = false;
};

// Two separate classes have separate instances, so one test can check two searches without the
// first result answering the second.
class Placed final : public SingletonComponentDestroy<Placed> {};
class Spare final : public SingletonComponentDestroy<Spare> {};

class SingletonComponentTest : public TreeTest {
protected:
    SingletonComponentTest() { runtime.registry().Register<GlobalDataWriter>("GlobalDataWriter"); }
};

TEST_F(SingletonComponentTest, InstanceMakesAnObjectNamedAfterTheClass) {
    EXPECT_FALSE(GlobalData::HasInstance());
    GlobalData& data = GlobalData::INSTANCE();
    EXPECT_EQ(data.gameObject()->name(), "GlobalData");
    EXPECT_EQ(data.gameObject()->componentCount(), 1u);
    // GlobalData is kept across scenes, whereas Counter below ends up in the active scene.
    EXPECT_EQ(data.gameObject()->scene(), &runtime.persistentScene());
    EXPECT_EQ(&GlobalData::INSTANCE(), &data);

    Counter& counter = Counter::INSTANCE();
    EXPECT_EQ(counter.gameObject()->name(), "Counter");
    EXPECT_EQ(counter.gameObject()->scene(), &runtime.activeScene());
}

TEST_F(SingletonComponentTest, ADuplicateRemovesItsObjectAfterItsOwnSetUp) {
    Counter& counter = Counter::INSTANCE();
    // Zeroed after the real instance exists, so the count of 1 below belongs to the duplicate
    // alone.
    Counter::setUps = 0;
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* duplicate = other->AddComponent<Counter>();
    EXPECT_EQ(Counter::setUps, 1) << "the duplicate's set-up ran";
    EXPECT_FALSE(duplicate->wasInstance);
    // The raw pointer would dangle once the object is removed; the reference turns false instead
    // and can still be tested.
    const engine::ObjectRef<engine::GameObject> otherRef(other);
    runtime.Step();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(&Counter::INSTANCE(), &counter);
}

TEST_F(SingletonComponentTest, AnInstanceFoundInTheSceneIsUsedAndSurvives) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* nested = engine::GameObject::Create("Nested", holder);
    auto* placed = nested->AddComponent<GlobalData>();
    EXPECT_EQ(&GlobalData::INSTANCE(), placed);
    EXPECT_EQ(nested->parent(), nullptr) << "only its own object survives";
    EXPECT_EQ(nested->scene(), &runtime.persistentScene());
    EXPECT_EQ(holder->scene(), &runtime.activeScene());
}

// Placed in advance on objects that have not woken: the one found is the first in scene order,
// not the first made, and not one on its way out.
TEST_F(SingletonComponentTest, TheInstanceFoundIsTheFirstLivingOneInSceneOrder) {
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* second = engine::GameObject::Create("Second");
    // Deactivated before the components are added, so that these don't wake and INSTANCE() has to
    // search for them.
    first->SetActive(false);
    second->SetActive(false);
    auto* placedSecond = second->AddComponent<Placed>();
    auto* placedFirst = first->AddComponent<Placed>();
    EXPECT_EQ(&Placed::INSTANCE(), placedFirst);
    EXPECT_NE(&Placed::INSTANCE(), placedSecond);

    auto* spareFirst = first->AddComponent<Spare>();
    auto* spareSecond = second->AddComponent<Spare>();
    // No step runs before the search, so the first Spare is only marked for removal and has to be
    // passed over.
    engine::Destroy(spareFirst);
    EXPECT_EQ(&Spare::INSTANCE(), spareSecond);
}

TEST_F(SingletonComponentTest, AnInstanceAlreadyKeptStaysInItsTree) {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    engine::DontDestroyOnLoad(managers);
    // The parent is already kept across loads, so the singleton needn't be detached, unlike the
    // nested one in the test above.
    auto* placed = engine::GameObject::Create("Store", managers)->AddComponent<GlobalData>();
    EXPECT_EQ(&GlobalData::INSTANCE(), placed);
    EXPECT_EQ(placed->gameObject()->parent(), managers);
}

TEST_F(SingletonComponentTest, ASingletonPlacedInASceneRecognisesItselfWhenItWakes) {
    GlobalDataWriter::seen = nullptr;
    // The writer wakes before the placed GlobalData and calls INSTANCE() first. The search has to
    // find the placed component; making a new object instead would turn the placed one into a
    // duplicate when it wakes.
    runtime.LoadSceneNow("PlacedSingleton");
    engine::GameObject* store = runtime.Find("Store");
    ASSERT_NE(store, nullptr) << "not removed as a duplicate";
    auto* placed = store->GetComponent<GlobalData>();
    EXPECT_EQ(GlobalDataWriter::seen, placed) << "found before its creation step";
    EXPECT_EQ(&GlobalData::INSTANCE(), placed);
    EXPECT_TRUE(placed->GetItemOrThrow<bool>("early")) << "its store kept the early write";
    EXPECT_EQ(runtime.FindAllComponents<GlobalData>(true).size(), 1u);

    engine::SceneManager::Load("MainScreen");
    runtime.Step();
    EXPECT_EQ(&GlobalData::INSTANCE(), placed) << "survives the next scene load";
    EXPECT_TRUE(GlobalData::INSTANCE().GetItemOrDefault("early", false));
    EXPECT_EQ(runtime.Find("Field/Store"), nullptr) << "taken out of its scene's tree";
}

TEST_F(SingletonComponentTest, APlacedSingletonIsADuplicateWhenOneAlreadyExists) {
    GlobalData& existing = GlobalData::INSTANCE();
    // This value marks the existing store, and reading 7 at the end shows that the placed
    // duplicate neither replaced nor cleared it.
    existing.SetItem("kept", std::int32_t{7});
    runtime.LoadSceneNow("PlacedSingleton");
    EXPECT_EQ(GlobalDataWriter::seen, &existing);
    // The duplicate's object is looked for only after a step, when its removal has been carried
    // out.
    runtime.Step();
    EXPECT_EQ(runtime.Find("Store"), nullptr);
    EXPECT_EQ(&GlobalData::INSTANCE(), &existing);
    EXPECT_EQ(existing.GetItemOrThrow<std::int32_t>("kept"), 7);
}

}  // namespace
}  // namespace zefo
