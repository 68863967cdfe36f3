/*
 * Checks how a relay hands an interaction to the listeners on its object and then up the parent
 * chain. Calls start at the leaf's relay, and the result plus the shared journal show who was
 * asked and in what order. Within a level every live listener is called; the climb goes on only if
 * none of them accepted. Listeners are configured after they are added, so each test sets up its
 * tree before the first call.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/GameObjectHandlerHelper.h"
#include "tests/framework/TreeTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Root <- Middle <- Leaf, each a node (so each has a relay), with listeners added per test.
class InteractionRelayHandlerTest : public TreeTest {
protected:
    // Each node is made by its parent from a minimal config, so the chain goes through the same
    // path as configured children.
    InteractionRelayHandlerTest() {
        root = GameObjectHandlerHelper::CreateAndGet("game-object");
        middle = root->ProcessChild(ConfigDict::parse(R"({"cls": "game-object"})"));
        leaf = middle->ProcessChild(ConfigDict::parse(R"({"cls": "game-object"})"));
    }

    // Adding the component is enough to register it with the node's relay; no test calls
    // RegisterListener for that.
    static ListenerHandler* Listen(GameObjectHandler* node, std::string label, bool accepts) {
        auto* listener = node->gameObject()->AddComponent<ListenerHandler>();
        listener->label = std::move(label);
        listener->accepts = accepts;
        return listener;
    }

    InteractionRelayHandler& LeafRelay() { return *leaf->GetInteractionRelayHandler(); }

    GameObjectHandler* root = nullptr;
    GameObjectHandler* middle = nullptr;
    GameObjectHandler* leaf = nullptr;
};

// The leaf declines, so the middle level is asked. There middle2 declines after middle1 has
// accepted, and the result is still true: the answers of a level are combined, and the last one
// does not win.
TEST_F(InteractionRelayHandlerTest, BubblingStopsAtTheFirstLevelThatAccepts) {
    Listen(leaf, "leaf", false);
    Listen(middle, "middle1", true);
    Listen(middle, "middle2", false);
    Listen(root, "root", true);

    EXPECT_TRUE(LeafRelay().OnTouchStart({1, 2}, InteractionSource::PRIMARY, std::nullopt));
    EXPECT_THAT(Journal(), ElementsAre("leaf.OnTouchStart null", "middle1.OnTouchStart null",
                                       "middle2.OnTouchStart null"))
        << "every listener of the accepting level is called, the root is not";
}

TEST_F(InteractionRelayHandlerTest, AllListenersOfALevelAreCalledEvenAfterOneAccepts) {
    Listen(leaf, "a", true);
    Listen(leaf, "b", false);
    Listen(middle, "middle", true);
    // The journal line for OnTouch holds the source and not the command, so "cmd" does not appear
    // in it.
    EXPECT_TRUE(LeafRelay().OnTouch(InteractionSource::SECONDARY, "cmd"));
    EXPECT_THAT(Journal(), ElementsAre("a.OnTouch SECONDARY", "b.OnTouch SECONDARY"));
}

// The middle node has no listeners and so leaves no lines, but every call still passes through it.
// What a line contains depends on the operation: a start shows its command, a touch its source,
// and a wheel-down the x position, hence the 7.
TEST_F(InteractionRelayHandlerTest, EveryOperationBubblesToTheRootWhenNobodyAccepts) {
    Listen(leaf, "leaf", false);
    Listen(root, "root", false);
    InteractionRelayHandler& relay = LeafRelay();
    EXPECT_FALSE(relay.OnTouchStart({}, InteractionSource::PRIMARY, "text"));
    EXPECT_FALSE(relay.OnTouchEnd({}, InteractionSource::PRIMARY, std::nullopt));
    EXPECT_FALSE(relay.OnTouch(InteractionSource::PRIMARY, std::nullopt));
    EXPECT_FALSE(relay.OnTouchExit(InteractionSource::PRIMARY, std::nullopt));
    EXPECT_FALSE(relay.OnDragStart({}));
    EXPECT_FALSE(relay.OnDragMove({}));
    EXPECT_FALSE(relay.OnDragEnd({}, nullptr));
    EXPECT_FALSE(relay.OnDropRequest({}, nullptr));
    EXPECT_FALSE(relay.OnMouseWheelUp({}, InteractionSource::WHEELUP));
    EXPECT_FALSE(relay.OnMouseWheelDown({7, 0}, InteractionSource::WHEELDOWN));
    EXPECT_THAT(
        Journal(),
        ElementsAre("leaf.OnTouchStart text", "root.OnTouchStart text", "leaf.OnTouchEnd",
                    "root.OnTouchEnd", "leaf.OnTouch PRIMARY", "root.OnTouch PRIMARY",
                    "leaf.OnTouchExit", "root.OnTouchExit", "leaf.OnDragStart", "root.OnDragStart",
                    "leaf.OnDragMove", "root.OnDragMove", "leaf.OnDragEnd", "root.OnDragEnd",
                    "leaf.OnDropRequest", "root.OnDropRequest", "leaf.OnMouseWheelUp",
                    "root.OnMouseWheelUp", "leaf.OnMouseWheelDown 7", "root.OnMouseWheelDown 7"));
}

TEST_F(InteractionRelayHandlerTest, AParentWithoutARelayEndsTheBubbling) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // Hangs the whole tree under an object that is not a node, to show that the climb follows
    // transforms and looks for a relay on each parent.
    root->transform()->SetParent(bare->transform());
    auto* holder = bare->AddComponent<ListenerHandler>();  // adds a relay to Bare
    holder->label = "bare";
    holder->accepts = true;
    Listen(leaf, "leaf", false);
    EXPECT_TRUE(LeafRelay().OnDragStart({}));
    EXPECT_THAT(Journal(), ElementsAre("leaf.OnDragStart", "bare.OnDragStart"));

    Journal().clear();
    // Removes the relay but keeps the accepting listener on Bare. The listener can no longer be
    // reached, so the same call now returns false.
    engine::DestroyImmediate(bare->GetComponent<InteractionRelayHandler>());
    EXPECT_FALSE(LeafRelay().OnDragStart({}));
    EXPECT_THAT(Journal(), ElementsAre("leaf.OnDragStart"));
}

TEST_F(InteractionRelayHandlerTest, DestroyedListenersAreSkippedAndDuplicatesCalledTwice) {
    ListenerHandler* gone = Listen(leaf, "gone", true);
    ListenerHandler* twice = Listen(leaf, "twice", false);
    // A second registration of the same listener is kept, not merged with the first.
    LeafRelay().RegisterListener(*twice);
    engine::DestroyImmediate(gone);
    // The destroyed listener was set to accept, so false proves that it was not asked.
    EXPECT_FALSE(LeafRelay().OnDragMove({}));
    EXPECT_THAT(Journal(), ElementsAre("twice.OnDragMove", "twice.OnDragMove"));
    // The count covers entries, not live listeners: one for the destroyed listener and two for the
    // doubled one.
    EXPECT_EQ(LeafRelay().ListenerCount(), 3u);
}

// An empty level counts as declining, so the leaf passes the call to the middle. At the root there
// is no parent left to ask, and the answer is false.
TEST_F(InteractionRelayHandlerTest, ARelayWithNoListenersPassesStraightUp) {
    Listen(middle, "middle", true);
    EXPECT_TRUE(LeafRelay().OnMouseWheelUp({}, InteractionSource::WHEELUP));
    EXPECT_THAT(Journal(), ElementsAre("middle.OnMouseWheelUp"));
    Journal().clear();
    EXPECT_FALSE(
        root->GetInteractionRelayHandler()->OnMouseWheelUp({}, InteractionSource::WHEELUP));
    EXPECT_THAT(Journal(), IsEmpty());
}

}  // namespace
}  // namespace zefo
