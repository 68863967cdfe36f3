/*
 * Plays presses, moves, wheel turns and releases through a real controller and checks which
 * objects hear them. Tests build objects, inject input in world units, run frames, then compare
 * positions, the shared journal filled by probes, or an EventLog of raised commands. A probe notes
 * what it is offered even when it declines, so an exact journal match also proves that no other
 * probe call took place. Tests that loop over cases destroy their objects and clear the journal
 * after each case, because leftovers would be hit again.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/DragHandler.h"
#include "framework/DropHandler.h"
#include "framework/EventButtonHandler.h"
#include "framework/EventStopConsumer.h"
#include "framework/LongPressHandler.h"
#include "framework/SpriteDragHandler.h"
#include "tests/framework/InputTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// What a probe accepts when it should take a whole tap. The drag operations are left out, so an
// OnDragStart still shows up in the journal but is answered with false.
const std::set<std::string> TOUCHES{"OnTouchStart", "OnTouchEnd", "OnTouch", "OnTouchExit"};

class InputControllerTest : public InputTest {
protected:
    // A button with a node, raising ("Click", "go") with that node.
    EventButtonHandler* Button(const std::string& name, engine::Vector3 position,
                               const std::string& layer = "Default", int order = 0,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* object = Hittable(name, position, {2, 2}, layer, order, parent);
        auto* button = object->AddComponent<EventButtonHandler>();
        button->SetEventName("Click");
        button->SetEventCommand("go");
        // The event carries this node, which is where EventLog gets the object name: a tap on
        // "Button" is logged as "Click:go:Button".
        button->SetGameObjectHandler(object->AddComponent<GameObjectHandler>());
        return button;
    }

    engine::Vector3 PositionOf(const engine::GameObject* object) const {
        return object->transform()->position();
    }
};

// The background probe would accept any touch that reached it, so the empty journal shows that the
// button took the whole tap, including its end and exit.
TEST_F(InputControllerTest, ATapOnAButtonOverADropTargetRaisesTheEventOnceAndNothingBelow) {
    engine::GameObject* background = Hittable("Background", {0, 0, 0}, {10, 10}, "Background");
    background->AddComponent<DropHandler>();
    AddProbe(background, "background", TOUCHES);
    Button("Button", {0, 0, 0}, "Panels");
    EventLog log;
    log.Listen("Click");

    Tap({0.5f, 0.5f});

    EXPECT_THAT(log.events, ElementsAre("Click:go:Button"));
    EXPECT_THAT(Journal(), IsEmpty());
}

// The blocker wins on rank twice over: "Default" is the last and so frontmost play layer, and its
// order is 100. Both mouse buttons are tried because they arrive as different sources.
TEST_F(InputControllerTest, AFullScreenStopConsumerBlocksTouchesButLetsTheWheelThrough) {
    engine::GameObject* blocker = Hittable("Blocker", {0, 0, 0}, {100, 100}, "Default", 100);
    blocker->AddComponent<EventStopConsumer>();
    Button("Button", {0, 0, 0}, "Panels");
    AddProbe(Hittable("Below", {0, 0, 1}, {4, 4}, "Background"), "below",
             {"OnMouseWheelUp", "OnMouseWheelDown"});
    EventLog log;
    log.Listen("Click");

    Tap({0, 0});
    Tap({0, 0}, engine::MouseButton::Right);
    Wheel({0, 0}, 1.0f);
    // Two steps in one frame still give one OnMouseWheelDown in the expected journal: the sign
    // picks the direction and the size does not multiply the calls.
    Wheel({0, 0}, -2.0f);

    EXPECT_THAT(log.events, IsEmpty());
    EXPECT_THAT(Journal(),
                ElementsAre("below.OnMouseWheelUp WHEELUP", "below.OnMouseWheelDown WHEELDOWN"));
}

// The end goes to the object under the release point, while the exit goes to the object where the
// touch began. OnTouch, the actual tap, needs both to be the same object, so neither probe hears
// it although both would accept it.
TEST_F(InputControllerTest, ATapThatStartsOnOneObjectAndEndsOnAnotherIsNoTap) {
    AddProbe(Hittable("A", {-2, 0, 0}, {2, 2}), "A", TOUCHES);
    AddProbe(Hittable("B", {2, 0, 0}, {2, 2}), "B", TOUCHES);

    Press({-2, 0});
    MoveTo({2, 0});
    Release({2, 0});

    EXPECT_THAT(Journal(), ElementsAre("A.OnTouchStart PRIMARY null", "A.OnDragStart",
                                       "B.OnTouchEnd PRIMARY null", "A.OnTouchExit PRIMARY null"));
}

TEST_F(InputControllerTest, APressAndReleaseInOneFrameIsATap) {
    AddProbe(Hittable("A", {0, 0, 0}, {2, 2}), "A", TOUCHES);
    // Both injections come before the single Frame, unlike Tap, which runs a frame after each. The
    // press must not be swallowed by the release: the journal has to show the full start, end, tap
    // and exit sequence in that order.
    input().InjectButtonDown(engine::MouseButton::Left, Screen({0, 0}));
    input().InjectButtonUp(engine::MouseButton::Left, Screen({0, 0}));
    Frame();
    EXPECT_THAT(Journal(), ElementsAre("A.OnTouchStart PRIMARY null", "A.OnDragStart",
                                       "A.OnTouchEnd PRIMARY null", "A.OnTouch PRIMARY null",
                                       "A.OnTouchExit PRIMARY null"));
}

TEST_F(InputControllerTest, TwoListenersOnOneObjectBothHearATapThatTheFirstAccepts) {
    EventButtonHandler* button = Button("Button", {0, 0, 0});
    // This probe accepts nothing, so the button's acceptance is what keeps the touch going. The
    // probe still hears every step, because acceptance stops the climb to the parent and not the
    // calls to other listeners on the same object.
    AddProbe(button->gameObject(), "second");
    EventLog log;
    log.Listen("Click");

    Tap({0, 0});

    EXPECT_THAT(log.events, ElementsAre("Click:go:Button"));
    EXPECT_THAT(Journal(),
                ElementsAre("second.OnTouchStart PRIMARY null", "second.OnDragStart",
                            "second.OnTouchEnd PRIMARY null", "second.OnTouch PRIMARY null",
                            "second.OnTouchExit PRIMARY null"));
}

// The button declines the secondary source, so the touch climbs to the parent panel. The panel
// declines too, and with nobody accepting the start there is no OnTouch, drag or exit, just the
// start and the end.
TEST_F(InputControllerTest, ARightClickOnAButtonIsPassedOnAndRaisesNothing) {
    engine::GameObject* panel = runtime.CreateGameObject("Panel");
    AddProbe(panel, "panel");
    Button("Button", {0, 0, 0}, "Default", 0, panel);
    EventLog log;
    log.Listen("Click");

    Tap({0, 0}, engine::MouseButton::Right);
    EXPECT_THAT(log.events, IsEmpty());
    EXPECT_THAT(Journal(), ElementsAre("panel.OnTouchStart SECONDARY null",
                                       "panel.OnTouchEnd SECONDARY null"));

    // A left tap on the same button afterwards shows that the declined right click left no state
    // behind that would block it.
    Tap({0, 0});
    EXPECT_THAT(log.events, ElementsAre("Click:go:Button"));
}

// Where a dragged object ends up and what it hears, by where it is released.
TEST_F(InputControllerTest, ADragEndsWhereTheDropTargetAcceptsOrGoesBack) {
    struct Case {
        const char* name;
        bool targetThere;          // an accepting drop target under the release point
        bool draggedIsDropTarget;  // the dragged object carries a DropHandler too
        engine::Vector3 expectedEnd;
        std::vector<std::string> expectedJournal;
    };
    // A failed drop sends the object back to its start and gives it just the drag end and the
    // exit. An accepted drop leaves it where it was released and adds a touch end and a touch. In
    // the second case the object's own DropHandler lies under the pointer, but an object is no
    // target for itself, so the result equals dropping on nothing.
    const Case cases[] = {
        {"over nothing",
         false,
         false,
         {-3, 0, 0.5f},
         {"dragged.OnDragEnd null", "dragged.OnTouchExit PRIMARY null"}},
        {"over itself only",
         false,
         true,
         {-3, 0, 0.5f},
         {"dragged.OnDragEnd null", "dragged.OnTouchExit PRIMARY null"}},
        {"over a drop target",
         true,
         false,
         {3.5f, 2, 0.5f},
         {"target.OnDropRequest", "dragged.OnDragEnd target", "dragged.OnTouchEnd PRIMARY null",
          "dragged.OnTouch PRIMARY null", "dragged.OnTouchExit PRIMARY null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* dragged = Hittable("Dragged", {-3, 0, 0.5f}, {1, 1}, "Panels");
        dragged->AddComponent<DragHandler>();
        if (c.draggedIsDropTarget) {
            dragged->AddComponent<DropHandler>();
        }
        AddProbe(dragged, "dragged");
        engine::GameObject* target = nullptr;
        if (c.targetThere) {
            // The target covers x from 1.5 to 4.5 and y from 0.5 to 3.5, so the release at (3.75,
            // 2) falls inside it. Its layer is behind "Panels", so the dragged object lies on top
            // of it at that moment.
            target = Hittable("Target", {3, 2, 0}, {3, 3}, "Background");
            AddProbe(target, "target");
            // The probe notes the drop request but declines it; this handler is the one that
            // accepts.
            target->AddComponent<DropHandler>();
        }

        Press({-2.75f, 0});  // a quarter off the centre: the grab offset is kept
        MoveTo({0, 1});
        // The press was 0.25 to the right of the centre, so the centre stays 0.25 left of the
        // pointer: 0 becomes -0.25 here, and 3.75 becomes 3.5 after the next move. The z of 0.5 is
        // not touched by dragging.
        EXPECT_EQ(PositionOf(dragged), (engine::Vector3{-0.25f, 1, 0.5f}));
        MoveTo({3.75f, 2});
        // Drops the touch start and drag moves noted so far, so that the expected journals hold
        // just what the release causes.
        Journal().clear();
        Release({3.75f, 2});

        EXPECT_EQ(PositionOf(dragged), c.expectedEnd);
        EXPECT_EQ(Journal(), c.expectedJournal);
        EXPECT_EQ(controller->DraggedInteractable(), nullptr);
        // The next case puts a new object at the same place; a surviving one would compete with it
        // for the press.
        runtime.DestroyImmediate(dragged);
        if (target != nullptr) {
            runtime.DestroyImmediate(target);
        }
        Journal().clear();
    }
}

// The parent has no collider, so the hit lands on the child and the drag bubbles up to the
// parent's handler. The child then follows through the transform hierarchy. Both sit at (1, 1) and
// the press is at that point, so the grab offset is zero and positions equal the pointer.
TEST_F(InputControllerTest, DraggingAChildWithoutListenersMovesTheParentsDragHandler) {
    engine::GameObject* parent = runtime.CreateGameObject("Parent");
    parent->transform()->SetPosition({1, 1, 0});
    parent->AddComponent<DragHandler>();
    engine::GameObject* child = Hittable("Child", {1, 1, 0}, {1, 1}, "Default", 0, parent);

    Press({1, 1});
    MoveTo({2, 3});
    EXPECT_EQ(PositionOf(parent), (engine::Vector3{2, 3, 0}));
    EXPECT_EQ(PositionOf(child), (engine::Vector3{2, 3, 0}));
    Release({2, 3});
    EXPECT_EQ(PositionOf(parent), (engine::Vector3{1, 1, 0})) << "dropped on nothing";
}

TEST_F(InputControllerTest, ASpriteDragLiftsEveryPictureToTheDragLayerAndPutsEachBack) {
    engine::GameObject* dragged = Hittable("Dragged", {0, 0, 0}, {2, 2}, "Panels");
    dragged->AddComponent<SpriteDragHandler>();
    // Starts with the root's own renderer, which Hittable added; the two parts below are appended,
    // giving three different layers to restore.
    std::vector<engine::SpriteRenderer*> renderers{dragged->GetComponent<engine::SpriteRenderer>()};
    for (const char* layer : {"Tiles", "Coulisses"}) {
        engine::GameObject* part = runtime.CreateGameObject(layer, dragged);
        renderers.push_back(part->AddComponent<engine::SpriteRenderer>());
        renderers.back()->SetSortingLayerName(layer);
    }
    // Reads the layers afresh on each call, because the renderers are captured by reference; the
    // same lambda serves before and after the drop.
    const auto layers = [&renderers] {
        std::vector<std::string> names;
        for (const engine::SpriteRenderer* renderer : renderers) {
            names.push_back(renderer->sortingLayerName());
        }
        return names;
    };

    Press({0, 0});
    // The lift happens on the press itself, before the pointer has moved.
    EXPECT_THAT(layers(), ElementsAre("Drag", "Drag", "Drag"));
    MoveTo({1, 0});
    Release({1, 0});
    // Each renderer gets its own former layer back, not the root's: one remembered layer for all
    // would yield "Panels" three times.
    EXPECT_THAT(layers(), ElementsAre("Panels", "Tiles", "Coulisses"));
}

// Frames last 1/60 second. Press runs one frame itself, so the first hold is about 41 frames, or
// 0.68 seconds, and stays too short; the second is about 71 frames, or 1.18 seconds, and fires.
// The panel above accepts nothing and serves to show which touch ends the handler lets through.
TEST_F(InputControllerTest, ALongPressFiresOnceInTheHandlersLife) {
    engine::GameObject* panel = runtime.CreateGameObject("Panel");
    AddProbe(panel, "panel");
    engine::GameObject* object = Hittable("Hold", {0, 0, 0}, {2, 2}, "Default", 0, panel);
    auto* longPress = object->AddComponent<LongPressHandler>();
    longPress->SetEvent("Held", "long");
    longPress->SetGameObjectHandler(object->AddComponent<GameObjectHandler>());
    EventLog log;
    log.Listen("Held");

    Press({0, 0});
    Frame(40);  // two thirds of a second
    Release({0, 0});
    EXPECT_THAT(log.events, IsEmpty());
    EXPECT_THAT(Journal(), Contains("panel.OnTouchEnd PRIMARY null"))
        << "an end before the long press is not taken";

    // Without this, the touch end left by the first release would make the later Not(Contains)
    // check fail.
    Journal().clear();
    Press({0, 0});
    Frame(70);
    EXPECT_THAT(log.events, ElementsAre("Held:long:Hold"));
    // Holding on for another 70 frames must not fire a second time within the same press.
    Frame(70);
    Release({0, 0});
    EXPECT_THAT(log.events, ElementsAre("Held:long:Hold"));
    EXPECT_THAT(Journal(), Not(Contains("panel.OnTouchEnd PRIMARY null")))
        << "after the long press its end is taken";

    Press({0, 0});
    // Twice the time that sufficed before, in a new press, still adds no event: having fired is
    // remembered across presses.
    Frame(140);
    Release({0, 0});
    EXPECT_THAT(log.events, ElementsAre("Held:long:Hold"));
}

// The topmost of two overlapping objects takes the touch.
TEST_F(InputControllerTest, HitsRankByLayerThenOrderThenNearerZ) {
    struct Place {
        const char* layer;  // null: no sprite renderer, counted as "Default" 0
        int order;
        float z;
    };
    struct Case {
        const char* name;
        Place a;
        Place b;
        const char* winner;
    };
    // Ranks follow PlayLayers, where a later entry is further in front: "Panels" is behind "Drag",
    // and "Drag" is behind "Default". So "Drag" with order 0 beats "Panels" with order 50, and an
    // object without a renderer beats "Drag" with order 99. The camera stands at z -10, which
    // makes the smaller z the nearer one. A is created first in each case, yet B wins two of them,
    // so creation order cannot explain the results.
    const Case cases[] = {
        {"layer beats order", {"Drag", 0, 0}, {"Panels", 50, 0}, "A"},
        {"order within a layer", {"Panels", 1, 0}, {"Panels", 2, 0}, "B"},
        {"smaller z at equal order", {"Panels", 3, -1}, {"Panels", 3, 2}, "A"},
        {"smaller z, other way round", {"Panels", 3, 4}, {"Panels", 3, 1}, "B"},
        {"no renderer counts as Default", {nullptr, 0, 0}, {"Drag", 99, -5}, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::GameObject*> objects;
        for (const auto& [label, place] : {std::pair{"A", c.a}, std::pair{"B", c.b}}) {
            engine::GameObject* object = nullptr;
            if (place.layer != nullptr) {
                object = Hittable(label, {0, 0, place.z}, {2, 2}, place.layer, place.order);
            } else {
                // Built by hand because Hittable adds a sprite renderer, and this case is about
                // having none.
                object = runtime.CreateGameObject(label);
                object->transform()->SetPosition({0, 0, place.z});
                object->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
                object->AddComponent<InteractableHandler>();
            }
            AddProbe(object, label, {"OnTouchStart"});
            objects.push_back(object);
        }
        Press({0, 0});
        Release({0, 0});
        // An assertion that ends the test, since front() on an empty journal would be undefined
        // behaviour.
        ASSERT_FALSE(Journal().empty());
        EXPECT_EQ(Journal().front(), std::string(c.winner) + ".OnTouchStart PRIMARY null");
        EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(),
                                [](const std::string& line) {
                                    return line.find("OnTouchStart") != std::string::npos;
                                }),
                  1)
            << "the one below is not asked once the top one accepted";
        for (engine::GameObject* object : objects) {
            runtime.DestroyImmediate(object);
        }
        Journal().clear();
    }
}

// The bare object covers the pressed point and has a high order, but without an
// InteractableHandler it neither takes the touch nor hides what is below it.
TEST_F(InputControllerTest, AColliderWithoutInteractableIsSkipped) {
    engine::GameObject* bare = runtime.CreateGameObject("Bare");
    bare->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
    bare->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(100);
    AddProbe(Hittable("Below", {0, 0, 0}, {2, 2}, "Background"), "below", {"OnTouchStart"});
    Press({0, 0});
    EXPECT_THAT(Journal(), ElementsAre("below.OnTouchStart PRIMARY null", "below.OnDragStart"));
}

// A layer missing from the list has no rank, so the hits cannot be sorted. The journal stays empty
// even for "fine", whose layer is valid: one bad hit costs the whole frame its input, and the
// error is logged.
TEST_F(InputControllerTest, AHitOnALayerOutsideTheScenesListStopsTheFramesInput) {
    AddProbe(Hittable("Lost", {0, 0, 0}, {2, 2}, "Nowhere"), "lost", TOUCHES);
    AddProbe(Hittable("Fine", {0, 0, 0}, {2, 2}, "Default"), "fine", TOUCHES);
    // Must exist before the press, which is what produces the message.
    engine::LogCapture log;
    Press({0, 0});
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_TRUE(log.Contains("value under key (Nowhere) doesn't exist in dictionary ("))
        << log.Lines().size();
}

// The controller misses the release while frozen, so it still regards the object as dragged. The
// pointer position is not lost: after the freeze, one frame without new input brings the object
// from (1, 1) to (2, 2), where the pointer went meanwhile.
TEST_F(InputControllerTest, AReleaseWhileFrozenIsLostAndTheDragGoesOnAfter) {
    engine::GameObject* dragged = Hittable("Dragged", {0, 0, 0}, {1, 1});
    dragged->AddComponent<DragHandler>();
    Press({0, 0});
    MoveTo({1, 1});
    controller->SetFreeze(true);
    Release({1, 1});
    MoveTo({2, 2});
    EXPECT_EQ(PositionOf(dragged), (engine::Vector3{1, 1, 0})) << "frozen: nothing moves";
    EXPECT_NE(controller->DraggedInteractable(), nullptr);

    controller->SetFreeze(false);
    Frame();
    EXPECT_EQ(PositionOf(dragged), (engine::Vector3{2, 2, 0})) << "still dragged after the freeze";
    // The missed release will not come again, so it takes another button-up, here the one at the
    // end of a tap, to finish the drag.
    Tap({2, 2});
    EXPECT_EQ(controller->DraggedInteractable(), nullptr);
}

// The object goes away between the press and the next frame, while the controller holds it as both
// dragged object and touch candidate. Moving and releasing must cope with that, and both getters
// must then give null. The local pointer is not used after Destroy.
TEST_F(InputControllerTest, ADestroyedDraggedObjectEndsNothing) {
    engine::GameObject* dragged = Hittable("Dragged", {0, 0, 0}, {1, 1});
    dragged->AddComponent<DragHandler>();
    Press({0, 0});
    engine::Destroy(dragged);
    MoveTo({1, 1});
    Release({1, 1});
    EXPECT_EQ(controller->DraggedInteractable(), nullptr);
    EXPECT_EQ(controller->TouchCandidate(InteractionSource::PRIMARY), nullptr);
}

}  // namespace
}  // namespace zefo
