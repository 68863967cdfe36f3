/*
 * Checks that looking up components by concrete class, base class or interface gives the right
 * objects in tree order, as pointers of the type asked for. The same queries are repeated over an
 * unchanged tree, so remembered answers have to meet the same expectations as the first ones. One
 * test uses a few handwritten classes, the other 150 generated ones.
 */
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Does not derive from Component, so a component can be seen as one only through its concrete
// class.
class Touchable {
public:
    virtual ~Touchable() = default;
};
class Shape : public Component {};
class Round : public Shape {};
class Square final : public Shape {};
class Button final : public Component, public Touchable {};
class TouchableRound final : public Round, public Touchable {};

// The answers are remembered per concrete class: asked again and again, in any order, for
// bases, subclasses, unrelated classes and interfaces reached by a cross cast, they stay right.
TEST(ComponentCastTest, FindsByBaseSubclassAndInterfaceAlikeWhenAskedRepeatedly) {
    Runtime runtime;
    GameObject* root = runtime.CreateGameObject("Root");
    GameObject* child = runtime.CreateGameObject("Child", root);
    auto* round = root->AddComponent<Round>();
    auto* button = root->AddComponent<Button>();
    auto* square = child->AddComponent<Square>();
    auto* both = child->AddComponent<TouchableRound>();

    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_THAT(root->GetComponentsInChildren<Shape>(), ElementsAre(round, square, both));
        EXPECT_THAT(root->GetComponentsInChildren<Round>(), ElementsAre(round, both));
        // The interface part has its own address inside the object, so the expected pointers are
        // converted to it.
        EXPECT_THAT(root->GetComponentsInChildren<Touchable>(),
                    ElementsAre(static_cast<Touchable*>(button), static_cast<Touchable*>(both)));
        EXPECT_EQ(child->GetComponent<Touchable>(), static_cast<Touchable*>(both));
        EXPECT_EQ(child->GetComponent<Square>(), square);
        EXPECT_EQ(root->GetComponent<Square>(), nullptr);
        EXPECT_THAT(child->GetComponents<Button>(), IsEmpty());
        // The child has no Button, so the search has to go up to the root.
        EXPECT_EQ(child->GetComponentInParent<Button>(), button);
    }
}

// Each N gives a distinct class.
template <int N>
class Numbered final : public Shape, public Touchable {};

template <int... N>
std::vector<Component*> AddNumbered(GameObject& object, std::integer_sequence<int, N...>) {
    // Expands to one AddComponent call per number. Braces guarantee evaluation from left to right,
    // so the result is in the order of adding.
    return {object.AddComponent<Numbered<N>>()...};
}

// Far more classes than the remembered answers first have room for: each still found, each at
// its own interface's place.
TEST(ComponentCastTest, ManyClassesEachFoundAtTheirInterface) {
    Runtime runtime;
    GameObject* root = runtime.CreateGameObject("Root");
    const std::vector<Component*> added =
        AddNumbered(*root, std::make_integer_sequence<int, 150>());
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<Touchable*> touchables = root->GetComponentsInChildren<Touchable>();
        // Stops the test on a mismatch, which keeps the indexing below in bounds.
        ASSERT_EQ(touchables.size(), added.size());
        for (std::size_t i = 0; i < added.size(); ++i) {
            // A plain dynamic_cast gives the reference address for each class.
            EXPECT_EQ(touchables[i], dynamic_cast<Touchable*>(added[i])) << i;
        }
        EXPECT_EQ(root->GetComponentsInChildren<Shape>().size(), added.size());
        EXPECT_THAT(root->GetComponentsInChildren<Round>(), IsEmpty());
    }
}

}  // namespace
}  // namespace engine
