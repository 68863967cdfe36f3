/*
 * Checks how consumers sharing a named layer get consecutive orders from 0 upwards, and how a
 * consumer brought to the top takes the highest one. The tests climb from a bare list, through the
 * manager and its handles, to handlers that pass their order on to a sprite and an optional
 * listener. Consumers write each order they are told into the shared journal, so the tests see who
 * was told, with what number and in which sequence. Most tests clear the journal before an action,
 * so that only its effects are compared.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/LayerOrderHandler.h"
#include "framework/LayerOrderList.h"
#include "framework/LayerOrderManager.h"
#include "tests/framework/SpriteTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes "<label>=<order>" for every order it is told.
class NotedConsumer final : public LayerOrderConsumer {
public:
    explicit NotedConsumer(std::string label) : _label(std::move(label)) {}
    void OnOrderUpdated(int order) override {
        Journal().push_back(_label + "=" + std::to_string(order));
        last = order;
    }
    // Real orders start at 0, so -1 marks a consumer that has not been told one yet.
    int last = -1;

private:
    std::string _label;
};

// The last order each consumer was told.
std::vector<int> Orders(const std::vector<const NotedConsumer*>& consumers) {
    std::vector<int> orders;
    for (const NotedConsumer* consumer : consumers) {
        orders.push_back(consumer->last);
    }
    return orders;
}

class LayerOrderTest : public SpriteTest {
protected:
    NotedConsumer a{"A"}, b{"B"}, c{"C"};
};

TEST_F(LayerOrderTest, AListKeepsOrdersEqualToPositions) {
    LayerOrderList list;
    const auto itemA = list.Add(a);
    const auto itemB = list.Add(b);
    const auto itemC = list.Add(c);
    EXPECT_THAT(Journal(), ElementsAre("A=0", "B=1", "C=2")) << "each told its order when added";

    Journal().clear();
    // The list is A, B, C. Taking A from position 0 to the end shifts B from 1 to 0 and C from 2
    // to 1, and those two are told before A hears its new order 2.
    list.MoveToTop(itemA);
    EXPECT_THAT(Journal(), ElementsAre("B=0", "C=1", "A=2"));
    EXPECT_EQ(Orders({&a, &b, &c}), (std::vector<int>{2, 0, 1}));

    Journal().clear();
    list.MoveToTop(itemA);
    // The cast names the consumer itself instead of the item that Add returned; both ways of
    // naming an entry must reach the same place in the list.
    list.MoveToTop(static_cast<const LayerOrderConsumer&>(a));
    EXPECT_THAT(Journal(), IsEmpty()) << "already on top: nobody told";

    Journal().clear();
    list.MoveToTop(static_cast<const LayerOrderConsumer&>(b));  // by consumer: C 0, A 1, B 2
    EXPECT_THAT(Journal(), ElementsAre("C=0", "A=1", "B=2"));

    Journal().clear();
    // The list is now C, A, B. Removing A from position 1 moves B from 2 to 1, while C stays at 0
    // and so hears nothing.
    list.Remove(itemA);
    EXPECT_THAT(Journal(), ElementsAre("B=1")) << "only those above move down";
    Journal().clear();
    list.Remove(itemA);
    EXPECT_THAT(Journal(), IsEmpty()) << "an item taken out already takes nothing else along";
    // The item is still held here but no longer belongs to the list. Moving it must not put it
    // back, so the count stays 2 with C at 0 and B at 1.
    list.MoveToTop(itemA);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(itemC->Order(), 0);
    EXPECT_EQ(itemB->Order(), 1);
}

TEST_F(LayerOrderTest, RemovingTheMiddleOneRenumbersOnlyThoseAbove) {
    LayerOrderManager manager;
    LayerOrderConsumerHandle handleA = manager.RegisterLayerOrderConsumer("Panels", a);
    LayerOrderConsumerHandle handleB = manager.RegisterLayerOrderConsumer("Panels", b);
    LayerOrderConsumerHandle handleC = manager.RegisterLayerOrderConsumer("Panels", c);
    NotedConsumer other{"X"};
    LayerOrderConsumerHandle handleX = manager.RegisterLayerOrderConsumer("Drag", other);
    EXPECT_EQ(handleX.Order(), 0) << "each layer has its own list";

    Journal().clear();
    handleB.Unregister();
    EXPECT_THAT(Journal(), ElementsAre("C=1"));
    EXPECT_EQ(Orders({&a, &c}), (std::vector<int>{0, 1}));
    // Neither call may touch the list again: a second removal counted by position could take out A
    // or C, which still have live handles.
    handleB.Unregister();
    handleB.MoveToTop();
    EXPECT_EQ(manager.Find("Panels")->Count(), 2) << "a handle used up does nothing";

    Journal().clear();
    // With B gone, the Panels list is A, C. Moving A up gives C=0 and A=1, and the Drag list keeps
    // its single entry.
    handleA.MoveToTop();
    EXPECT_THAT(Journal(), ElementsAre("C=0", "A=1"));
    EXPECT_EQ(manager.Find("Drag")->Count(), 1);
}

// A sprite node with a layer order handler on the given layer.
LayerOrderHandler* OrderedSprite(const std::string& name, const std::string& layer) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<SpriteHandler>();
    auto* order = object->AddComponent<LayerOrderHandler>();
    // The name is set before the first step, because the handler joins its layer in the start
    // step.
    order->SetLayerName(layer);
    return order;
}

TEST_F(LayerOrderTest, HandlersBringTheirSpriteToTheFrontOfTheLayer) {
    // The lists are the process's: a layer of this test's own.
    const std::string layer = "HandlersBringTheirSpriteToTheFront";
    LayerOrderHandler* first = OrderedSprite("First", layer);
    LayerOrderHandler* second = OrderedSprite("Second", layer);
    LayerOrderHandler* third = OrderedSprite("Third", layer);
    first->SetLayerOrderListener(&a);
    first->MoveToTop();  // before the start step: not registered yet, nothing happens
    EXPECT_FALSE(first->IsRegistered());

    runtime.Step();
    const auto sortingOrder = [](LayerOrderHandler* handler) {
        // The order is read from the sprite and not from the layer handler, so these checks cover
        // the whole way from the list to what is drawn.
        return handler->gameObject()->GetComponent<SpriteHandler>()->GetSortingOrder();
    };
    EXPECT_EQ(sortingOrder(first), 0);
    EXPECT_EQ(sortingOrder(second), 1) << "the first order reaches the sprite";
    EXPECT_EQ(sortingOrder(third), 2);
    EXPECT_THAT(Journal(), ElementsAre("A=0")) << "and the listener";

    Journal().clear();
    // First goes from 0 to 2, so Second drops from 1 to 0 and Third from 2 to 1. The listener
    // belongs to First alone and hears one order.
    first->MoveToTop();
    EXPECT_EQ(sortingOrder(first), 2);
    EXPECT_EQ(sortingOrder(second), 0);
    EXPECT_EQ(sortingOrder(third), 1);
    EXPECT_THAT(Journal(), ElementsAre("A=2"));

    // Disabled: it leaves the list and does not come back when enabled again.
    second->SetEnabled(false);
    EXPECT_FALSE(second->IsRegistered());
    EXPECT_EQ(sortingOrder(third), 0);
    EXPECT_EQ(sortingOrder(first), 1);
    second->SetEnabled(true);
    // A full step gives the enabled handler the chance to register again, so the check shows that
    // it really stays out.
    runtime.Step();
    EXPECT_FALSE(second->IsRegistered());

    // Destroyed: it leaves the list too.
    engine::Destroy(third->gameObject());
    // The step carries out the destruction. Third held order 0, so First drops from 1 to 0 and is
    // the only one left on the layer.
    runtime.Step();
    EXPECT_EQ(sortingOrder(first), 0);
    EXPECT_EQ(GameEngine::INSTANCE().LayerOrderManager().Find(layer)->Count(), 1);
    // The consumer is a member of this fixture, and members of a derived class are destroyed
    // before those of its base. Without this line the handler would still point to it while the
    // inherited runtime is taken down.
    first->SetLayerOrderListener(nullptr);  // the listener goes before the runtime
}

TEST_F(LayerOrderTest, TheManagerOutlivesScenes) {
    const std::string layer = "TheManagerOutlivesScenes";
    LayerOrderManager& before = GameEngine::INSTANCE().LayerOrderManager();
    LayerOrderConsumerHandle handle = before.RegisterLayerOrderConsumer(layer, a);
    SetSceneMode(SceneMode::Menu);
    runtime.LoadSceneNow("Plain");
    LayerOrderManager& after = GameEngine::INSTANCE().LayerOrderManager();
    EXPECT_EQ(&after, &before);
    ASSERT_NE(after.Find(layer), nullptr);
    EXPECT_EQ(after.Find(layer)->Count(), 1);
    // The manager lives on after the test, so the consumer has to leave the list before the
    // fixture destroys it.
    handle.Unregister();
}

}  // namespace
}  // namespace zefo
