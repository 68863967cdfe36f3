/*
 * Builds game objects from JSON records through GameObjectHandlerHelper and checks what
 * Initialize, SaveStatus and the transform operations leave behind. A record's cls key chooses the
 * node class; Initialize then applies name, position, scale, rotation and flip, builds the
 * children, and runs the node's own handlers last. Recording handlers write to a journal, which is
 * how that order becomes visible. Expected failures are compared by exception type or by full
 * message text, so the wording of the messages is part of what is pinned here.
 */
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/StateGameObjectHandler.h"
#include "framework/TypeMismatchException.h"
#include "tests/framework/TreeTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GameObjectHandlerTest : public TreeTest {
protected:
    // Reads cls twice over in effect: once here to pick the class, and again as part of the
    // dictionary handed to Initialize, which also accepts records without it. A record lacking cls
    // therefore throws in this helper before a node exists.
    static GameObjectHandler* Build(const char* record) {
        const ConfigDict dict = ConfigDict::parse(record);
        GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGet(
            IDictionaryExtension::GetOrThrow<std::string>(dict, "cls"));
        node->Initialize(dict);
        return node;
    }
};

// Compares per component with an absolute tolerance of 1e-4, for positions and directions that
// went through a parent transform or a rotation and may carry float rounding. Values that are
// stored and read back unchanged are compared exactly elsewhere.
void ExpectVector(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Takes one record through load, save and reload. The scale x of 2 becomes -2 because of the flip
// flag, and the unknown key causes no failure.
TEST_F(GameObjectHandlerTest, EnvelopeSetsTransformNameAndFlip) {
    GameObjectHandler* node = Build(R"({
        "cls": "game-object", "name": "Robot",
        "local-position": {"x": 1, "y": 2.5},
        "local-scale": {"x": 2, "y": 2, "z": 1},
        "local-rotation": {"x": 0, "y": 0, "z": 90},
        "flip-horizontal": true,
        "unknown-key": "ignored"
    })");
    EXPECT_EQ(node->gameObject()->name(), "Robot");
    EXPECT_EQ(node->LocalPosition(), (engine::Vector3{1, 2.5f, 0})) << "z defaults to 0";
    EXPECT_EQ(node->InitLocalPosition(), (engine::Vector3{1, 2.5f, 0}));
    EXPECT_EQ(node->LocalScale(), (engine::Vector3{-2, 2, 1})) << "the flag mirrors the scale";
    EXPECT_TRUE(node->HorizontalFlip());
    EXPECT_NEAR(node->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    ASSERT_NE(node->GetInteractionRelayHandler(), nullptr) << "every node has a relay";
    EXPECT_EQ(node->gameObject()->GetComponent<InteractionRelayHandler>(),
              node->GetInteractionRelayHandler());

    // The flag must stay out of the saved record because the scale is saved as already mirrored.
    // With both present, a reload would start from x = -2 and mirror it again to 2, undoing the
    // flip.
    const ConfigDict saved = node->SaveStatus();
    EXPECT_EQ(ToJsonText(saved["local-scale"]), R"({"x":-2.0,"y":2.0,"z":1.0})");
    EXPECT_FALSE(saved.contains("flip-horizontal")) << "the mirrored scale stands for the flag";
    EXPECT_EQ(ToJsonText(saved["local-position"]), R"({"x":1.0,"y":2.5,"z":0.0})");

    // The node is initialized a second time, now with the saved dictionary. It ends with the same
    // mirrored scale, but its flag reads false, so the flag alone does not tell whether a node is
    // mirrored.
    GameObjectHandler* reloaded = Build(R"({"cls": "game-object"})");
    reloaded->Initialize(saved);
    EXPECT_EQ(reloaded->LocalScale(), (engine::Vector3{-2, 2, 1})) << "reloads the same";
    EXPECT_FALSE(reloaded->HorizontalFlip());
}

// Initialize turns the node from where it stands instead of overwriting the angle: 30 degrees plus
// 45 gives 75. Initializing an already turned node thus accumulates rotation.
TEST_F(GameObjectHandlerTest, EnvelopeRotationAddsToTheOrientationItHas) {
    GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGet("game-object");
    node->transform()->SetLocalEulerAngles({0, 0, 30});
    node->Initialize(ConfigDict::parse(R"({"local-rotation": {"x": 0, "y": 0, "z": 45}})"));
    EXPECT_NEAR(node->transform()->localEulerAngles().z, 75.0f, 1e-3f);
}

TEST_F(GameObjectHandlerTest, BadEnvelopeValuesFailNamingKeyAndDictionary) {
    struct Case {
        const char* record;
        const char* message;
    };
    // Position needs x and y and lets z default, while scale and rotation need all three axes. The
    // message quotes the innermost dictionary that lacks the key, for example {"x":1}, not the
    // whole record, and this holds for entries of handlers and children too.
    const Case cases[] = {
        {R"({"local-position": {"x": 1}})",
         R"(value under key (y) doesn't exist in dictionary ({"x":1}))"},
        {R"({"local-scale": {"x": 1, "y": 1}})",
         R"(value under key (z) doesn't exist in dictionary ({"x":1,"y":1}))"},
        {R"({"local-rotation": {"y": 0, "z": 1}})",
         R"(value under key (x) doesn't exist in dictionary ({"y":0,"z":1}))"},
        {R"({"handlers": [{"id": "a"}]})",
         R"(value under key (cls) doesn't exist in dictionary ({"id":"a"}))"},
        {R"({"children": [{"name": "Child"}]})",
         R"(value under key (cls) doesn't exist in dictionary ({"name":"Child"}))"},
        {R"({"handlers": [{"cls": "robot"}]})", "unknown class (robot), unable to create handler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // A new node per record keeps whatever a failed Initialize has already applied from
        // reaching the next case.
        GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGet("game-object");
        try {
            node->Initialize(ConfigDict::parse(c.record));
            // Records a failure without leaving the loop, so the remaining records still run.
            ADD_FAILURE() << "no exception";
        } catch (const FrameworkException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGet("game-object");
    // Here the keys are present but hold the wrong kind: first text where a dictionary belongs,
    // then text where a number belongs. Neither is converted, so "1" does not count as 1.
    EXPECT_THROW(node->Initialize(ConfigDict::parse(R"({"local-position": "1,2"})")),
                 TypeMismatchException);
    EXPECT_THROW(node->Initialize(ConfigDict::parse(R"({"local-position": {"x": "1", "y": 2}})")),
                 TypeMismatchException);
}

// A saved record holds the name plus whatever departs from the defaults, so an untouched node
// saves as its name alone. The admin prefab reference is written when it has a value and left out
// when it is nullopt.
TEST_F(GameObjectHandlerTest, SaveStatusWritesOnlyWhatDiffersFromTheDefaults) {
    GameObjectHandler* plain = Build(R"({"cls": "game-object", "name": "Plain"})");
    EXPECT_EQ(ToJsonText(plain->SaveStatus()), R"({"name":"Plain"})");

    plain->SetPrefabReference("Prefabs/Play/Button", std::nullopt);
    EXPECT_EQ(ToJsonText(plain->SaveStatus()),
              R"({"name":"Plain","prefab-reference":"Prefabs/Play/Button"})");

    GameObjectHandler* turned = Build(R"({"cls": "game-object", "name": "Turned"})");
    // The turn starts from no rotation, so the angle is -90, which is saved in its 0 to 360 form
    // as 270.
    turned->SetRotation({0, 0, -90});
    turned->SetPrefabReference("Prefabs/Play/Button", "Prefabs/Admin/Button");
    const ConfigDict saved = turned->SaveStatus();
    EXPECT_EQ(ToJsonText(saved["local-rotation"]), R"({"x":0.0,"y":0.0,"z":270.0})");
    // Collects the keys in the order the dictionary yields them. ElementsAre is sensitive to
    // order, so this pins the sequence in which SaveStatus writes as well as the absence of
    // position and scale.
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) {
        keys.push_back(key);
    }
    EXPECT_THAT(
        keys, ElementsAre("name", "local-rotation", "prefab-reference", "prefab-admin-reference"));

    // Initialize treats a missing name as an empty one, unlike SetName, which leaves the name
    // alone when given nullopt.
    GameObjectHandler* unnamed = Build(R"({"cls": "game-object"})");
    EXPECT_EQ(unnamed->gameObject()->name(), "") << "no name in the record clears it";
}

// The record lists handlers before children, yet the children are initialized first. A parent's
// handler can therefore look up finished children in its own Initialize; reversing the two steps
// would break such lookups.
TEST_F(GameObjectHandlerTest, ChildrenAreCompleteBeforeTheParentsOwnHandlers) {
    GameObjectHandler* node = Build(R"({
        "cls": "game-object", "name": "Parent",
        "handlers": [{"cls": "test-recorder", "id": "parent-a"}, null,
                     {"cls": "test-recorder", "id": "parent-b"}],
        "children": [
            {"cls": "game-object", "name": "First", "local-position": {"x": 1, "y": 0},
             "handlers": [{"cls": "test-recorder", "id": "first"}],
             "children": [{"cls": "test-node", "name": "Inner"}]},
            {"cls": "game-object", "name": "Second",
             "handlers": [{"cls": "test-recorder", "id": "second"}]}
        ]
    })");
    // Inner has no recorder and so adds no entry. First and Second appear in list order, followed
    // by the parent's two handlers in theirs.
    EXPECT_THAT(Journal(), ElementsAre("first.Initialize", "second.Initialize",
                                       "parent-a.Initialize", "parent-b.Initialize"))
        << "a null entry is skipped; every handler woke before its Initialize";
    // The search covers this object alone: the children's recorders are not counted, and the null
    // entry added no component, which leaves two.
    const auto recorders = node->gameObject()->GetComponents<RecordingHandler>();
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_EQ(recorders[0]->id, "parent-a");
    EXPECT_EQ(recorders[1]->id, "parent-b");

    // An assertion rather than an expectation, because the lines below index into the children and
    // would read past the end if one were absent.
    ASSERT_EQ(node->transform()->childCount(), 2u);
    engine::GameObject* first = node->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(first->name(), "First");
    EXPECT_EQ(first->transform()->localPosition(), (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(first->GetComponent<GameObjectHandler>()->Parent(), node);
    EXPECT_EQ(node->transform()->GetChild(1)->gameObject()->name(), "Second");
    // The path is relative to the node's object, with a slash per level, so Inner is reached
    // through First.
    EXPECT_NE(node->gameObject()->Find("First/Inner")->GetComponent<TestNode>(), nullptr);
}

// The record's position is taken as local to the parent. With the parent at (10, 20, 0) and scale
// 2, the child lands at 10 + 2*1 = 12 and 20 + 2*1 = 22. Had (1, 1, 0) been kept as a world
// position, the local one would read (-4.5, -9.5, 0).
TEST_F(GameObjectHandlerTest, ChildKeepsItsLocalPositionUnderAMovedParent) {
    GameObjectHandler* parent = GameObjectHandlerHelper::CreateAndGet("game-object");
    parent->SetPosition({10, 20, 0});
    parent->SetScale(2.0f);
    GameObjectHandler* child = parent->ProcessChild(
        ConfigDict::parse(R"({"cls": "game-object", "local-position": {"x": 1, "y": 1}})"));
    EXPECT_EQ(child->LocalPosition(), (engine::Vector3{1, 1, 0}));
    ExpectVector(child->Position(), {12, 22, 0});
}

// The default state is applied to the node itself before the outer record's handlers run. Position
// comes from the state, as the outer record gives none, while the outer name Button wins over the
// state's name Default.
TEST_F(GameObjectHandlerTest, StateNodeBuildsItsDefaultStateFirst) {
    auto* node = GameObjectHandlerHelper::CreateAndGet("state-game-object");
    ASSERT_NE(dynamic_cast<StateGameObjectHandler*>(node), nullptr);
    node->Initialize(ConfigDict::parse(R"({
        "name": "Button",
        "states": {"default": {"name": "Default", "local-position": {"x": 4, "y": 0},
                               "handlers": [{"cls": "test-recorder", "id": "default"}]}},
        "handlers": [{"cls": "test-recorder", "id": "own"}]
    })"));
    EXPECT_THAT(Journal(), ElementsAre("default.Initialize", "own.Initialize"));
    EXPECT_EQ(node->gameObject()->name(), "Button");
    EXPECT_EQ(node->LocalPosition(), (engine::Vector3{4, 0, 0}));

    // The first record has no states at all and the second has states but no default among them.
    // Both fail, so a state node cannot be initialized without a default state.
    for (const char* record : {R"({"name": "B"})", R"({"states": {"checked": {}}})"}) {
        SCOPED_TRACE(record);
        auto* other = GameObjectHandlerHelper::CreateAndGet("state-game-object");
        EXPECT_THROW(other->Initialize(ConfigDict::parse(record)), FrameworkException);
    }
}

TEST_F(GameObjectHandlerTest, ScaleFlipAndParentOperations) {
    GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGet("game-object");
    // The single-number SetScale sets the size and takes the sign of each axis from the current
    // scale: (-1, 1, 1) with 3 gives (-3, 3, 3). A zero axis has no sign to keep and comes out
    // positive.
    node->SetScale(engine::Vector3{-1, 1, 1});
    node->SetScale(3.0f);
    EXPECT_EQ(node->LocalScale(), (engine::Vector3{-3, 3, 3})) << "a mirrored node stays mirrored";
    node->SetScale(engine::Vector3{0, -1, 1});
    node->SetScale(2.0f);
    EXPECT_EQ(node->LocalScale(), (engine::Vector3{2, -2, 2})) << "zero counts as positive";

    node->SetHorizontalFlip(false);
    EXPECT_EQ(node->LocalScale().x, 2.0f) << "an unchanged flag does nothing";
    // The scale is mirrored when the flag changes, not on each call. The second call with true
    // finds the flag already set, so x stays at -2 instead of returning to 2.
    node->SetHorizontalFlip(true);
    node->SetHorizontalFlip(true);
    EXPECT_EQ(node->LocalScale().x, -2.0f);
    // This negates x directly and bypasses the flag, so afterwards the flag is true while x is
    // positive. Code that mixes the two calls cannot infer one from the other.
    node->FlipHorizontaly();
    EXPECT_EQ(node->LocalScale().x, 2.0f);
    EXPECT_TRUE(node->HorizontalFlip()) << "FlipHorizontaly leaves the flag";

    GameObjectHandler* p = GameObjectHandlerHelper::CreateAndGet("game-object");
    GameObjectHandler* q = GameObjectHandlerHelper::CreateAndGet("game-object");
    GameObjectHandler* child = GameObjectHandlerHelper::CreateAndGet("game-object");
    p->SetPosition({5, 0, 0});
    child->SetLocalPosition({1, 1, 0});
    // With true the local position survives the attachment, so (1, 1, 0) now counts from p at (5,
    // 0, 0). With false the world position is what survives.
    child->SetParent(p, true);
    EXPECT_EQ(child->Parent(), p);
    EXPECT_EQ(child->LocalPosition(), (engine::Vector3{1, 1, 0}));

    // Under p by other means, then attached again: nothing changes, not even Parent.
    child->SetParent(q, false);
    child->transform()->SetParent(p->transform(), true);
    // Set after the reparenting, so the starting value for the next checks does not depend on what
    // the earlier calls did to the position.
    child->SetLocalPosition({7, 0, 0});
    child->SetParent(p, true);
    EXPECT_EQ(child->Parent(), q);
    EXPECT_EQ(child->LocalPosition(), (engine::Vector3{7, 0, 0}));

    child->SetParent(p, false);  // already there: still nothing
    // Detaching keeps the world position even though the second argument is true: p's 5 plus the
    // local 7 gives 12, where keeping the local value would have given 7.
    child->SetParent(nullptr, true);
    EXPECT_EQ(child->gameObject()->parent(), nullptr);
    EXPECT_EQ(child->Parent(), q) << "detaching keeps the last parent";
    ExpectVector(child->Position(), {12, 0, 0});

    child->SetParent(q, false);
    ExpectVector(child->Position(), {12, 0, 0});  // world placement is kept
    // Moves by an offset rather than to a place: (12, 0, 0) plus (1, 2, 0) is (13, 2, 0).
    child->MoveIn({1, 2, 0});
    ExpectVector(child->Position(), {13, 2, 0});
    EXPECT_EQ(child->GetParent<GameObjectHandler>(), q);
    EXPECT_EQ(p->GetParent<GameObjectHandler>(), nullptr);
}

// SetRotation turns the node further on every call, so two calls with 90 reach 180. SetHeading
// replaces the orientation: a relative turn by 45 would have ended at 225, not 45.
TEST_F(GameObjectHandlerTest, RotationIsRelativeAboutOwnAxesAndHeadingIsAbsolute) {
    GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGet("game-object");
    node->SetRotation({0, 0, 90});
    node->SetRotation({0, 0, 90});
    EXPECT_NEAR(node->Rotation().z, 180.0f, 1e-3f);
    node->SetHeading(engine::Quaternion::Euler({0, 0, 45}));
    EXPECT_NEAR(node->transform()->localEulerAngles().z, 45.0f, 1e-3f);

    // About its own axes: after a quarter turn about z, a turn about own x is about world y.
    GameObjectHandler* tilted = GameObjectHandlerHelper::CreateAndGet("game-object");
    tilted->SetRotation({0, 0, 90});
    tilted->SetRotation({90, 0, 0});
    // Tells the two possible orders of composition apart. Turning about its own x takes the up
    // direction to (0, 0, 1); turning about the world's x would have left it at (-1, 0, 0), where
    // the first turn put it.
    const engine::Vector3 up = tilted->transform()->TransformDirection({0, 1, 0});
    ExpectVector(up, {0, 0, 1});
}

TEST_F(GameObjectHandlerTest, HideAndShowReachActiveDescendants) {
    GameObjectHandler* root = GameObjectHandlerHelper::CreateAndGet("game-object");
    GameObjectHandler* shown = root->ProcessChild(
        ConfigDict::parse(R"({"cls": "game-object", "handlers": [{"cls": "test-hideable"}]})"));
    GameObjectHandler* inactive = root->ProcessChild(
        ConfigDict::parse(R"({"cls": "game-object", "handlers": [{"cls": "test-hideable"}]})"));
    // Added straight to the root's object, so the test covers the node's own components as well as
    // those of its children.
    auto* own = root->gameObject()->AddComponent<HideableHandler>();
    // Has to precede Hide, which skips inactive objects. The component can still be read through
    // GetComponent afterwards, and its hidden value shows that the call passed it by.
    inactive->SetHandlerActive(false);

    root->Hide();
    EXPECT_TRUE(own->hidden);
    EXPECT_TRUE(shown->gameObject()->GetComponent<HideableHandler>()->hidden);
    EXPECT_FALSE(inactive->gameObject()->GetComponent<HideableHandler>()->hidden);
    root->Show();
    EXPECT_FALSE(own->hidden);
    EXPECT_FALSE(shown->gameObject()->GetComponent<HideableHandler>()->hidden);
}

// The search begins at the node's own object and then goes down. A TestNode is also a
// GameObjectHandler, so asking for the base type could match the child too, and the root wins by
// coming first.
TEST_F(GameObjectHandlerTest, GetGameObjectOrThrowSearchesActiveDescendants) {
    GameObjectHandler* root = GameObjectHandlerHelper::CreateAndGet("game-object");
    GameObjectHandler* child = root->ProcessChild(ConfigDict::parse(R"({"cls": "test-node"})"));
    EXPECT_EQ(root->GetGameObjectOrThrow<TestNode>(), child);
    EXPECT_EQ(root->GetGameObjectOrThrow<GameObjectHandler>(), root) << "its own object first";
    // Deactivating the child removes the sole match. The search then throws with the qualified
    // type name in the message instead of returning null.
    child->SetHandlerActive(false);
    try {
        root->GetGameObjectOrThrow<TestNode>();
        FAIL() << "no exception";
    } catch (const FrameworkException& error) {
        EXPECT_STREQ(error.what(), "GameObjectHandler (zefo::testing::TestNode) doesn't exist");
    }
}

// Distinguishes no name from an empty name: nullopt leaves Robot in place, while an empty string
// is a value like others and replaces it.
TEST_F(GameObjectHandlerTest, SetNameKeepsTheNameWhenGivenNone) {
    GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGet("game-object");
    node->SetName("Robot");
    node->SetName(std::nullopt);
    EXPECT_EQ(node->gameObject()->name(), "Robot");
    node->SetName("");
    EXPECT_EQ(node->gameObject()->name(), "");
}

}  // namespace
}  // namespace zefo
