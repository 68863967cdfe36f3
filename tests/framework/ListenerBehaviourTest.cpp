/*
 * Pins down which input events each kind of interaction listener accepts and which it passes on,
 * with message relaying switched on and off where the class offers it. One helper adds a listener
 * to an object, another sends it a fixed series of fourteen calls and writes the answers as a row
 * of digits, and a table holds the expected rows. Further tests check the event that a button
 * raises when tapped, and that listeners on one object share a single relay.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/DragHandler.h"
#include "framework/DropHandler.h"
#include "framework/EventButtonHandler.h"
#include "framework/EventStopConsumer.h"
#include "framework/InteractionDebugPrinter.h"
#include "framework/LongPressHandler.h"
#include "framework/MouseWheelHandler.h"
#include "tests/framework/InputTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;

// Each listener's answers, in this order: touch start, touch end, tap and touch exit, each for
// PRIMARY then SECONDARY; then drag start, drag move, drag end, drop request, wheel up, wheel
// down. "1" accepted, "0" passed on.
std::string Answers(InteractionListener& listener) {
    constexpr auto P = InteractionSource::PRIMARY;
    constexpr auto S = InteractionSource::SECONDARY;
    const engine::Vector2 at{0, 0};
    std::string answers;
    // Position carries the meaning, so the calls below must keep their order. For example,
    // "10101010000000" accepts PRIMARY and refuses SECONDARY in each of the four touch pairs, then
    // passes on all six drag, drop and wheel calls.
    const auto note = [&answers](bool accepted) { answers += accepted ? '1' : '0'; };
    for (const auto source : {P, S}) {
        note(listener.OnTouchStart(at, source, std::nullopt));
    }
    for (const auto source : {P, S}) {
        note(listener.OnTouchEnd(at, source, std::nullopt));
    }
    for (const auto source : {P, S}) {
        note(listener.OnTouch(source, std::nullopt));
    }
    for (const auto source : {P, S}) {
        note(listener.OnTouchExit(source, std::nullopt));
    }
    note(listener.OnDragStart(at));
    note(listener.OnDragMove(at));
    note(listener.OnDragEnd(at, nullptr));
    note(listener.OnDropRequest(at, nullptr));
    note(listener.OnMouseWheelUp(at, InteractionSource::WHEELUP));
    note(listener.OnMouseWheelDown(at, InteractionSource::WHEELDOWN));
    return answers;
}

// Adds a T to the object and returns it as a plain listener, so that the table can treat all the
// classes alike. The second argument matters only for classes derived from
// InteractionDebugPrinter.
template <class T>
InteractionListener* Make(engine::GameObject* object, bool relayMessages = true) {
    T* listener = object->AddComponent<T>();
    // The test is made at compile time, since a class outside that family need not have
    // SetRelayMessages at all; a plain if would still have to compile the call.
    if constexpr (std::is_base_of_v<InteractionDebugPrinter, T>) {
        listener->SetRelayMessages(relayMessages);
    }
    return listener;
}

TEST_F(InputTest, ListenersAnswerAsTheirTablesSay) {
    struct Case {
        const char* name;
        std::function<InteractionListener*(engine::GameObject*)> make;
        const char* answers;
    };
    // Take DragHandler, "11111100111000": start, end and tap are accepted from both sources, touch
    // exit is passed on, the three drag calls are accepted, and drop and wheel are passed on. With
    // relaying off its last three digits become 1 too. Touch exit stays 0 without relaying, except
    // that EventButtonHandler accepts it from PRIMARY, which gives "11111110111111".
    const Case cases[] = {
        {"InteractionConsumer", [](auto* o) { return Make<InteractionConsumer>(o); },
         "00000000000000"},
        {"InteractionDebugPrinter", [](auto* o) { return Make<InteractionDebugPrinter>(o); },
         "00000000000000"},
        {"InteractionDebugPrinter, not relaying",
         [](auto* o) { return Make<InteractionDebugPrinter>(o, false); }, "11111100111111"},
        {"DragHandler", [](auto* o) { return Make<DragHandler>(o); }, "11111100111000"},
        {"DragHandler, not relaying", [](auto* o) { return Make<DragHandler>(o, false); },
         "11111100111111"},
        {"DropHandler", [](auto* o) { return Make<DropHandler>(o); }, "00000000000100"},
        {"EventButtonHandler", [](auto* o) { return Make<EventButtonHandler>(o); },
         "10101010000000"},
        {"EventButtonHandler, not relaying",
         [](auto* o) { return Make<EventButtonHandler>(o, false); }, "11111110111111"},
        {"LongPressHandler", [](auto* o) { return Make<LongPressHandler>(o); }, "10000000000000"},
        {"MouseWheelHandler", [](auto* o) { return Make<MouseWheelHandler>(o); }, "00000000000000"},
        {"MouseWheelHandler, not relaying",
         [](auto* o) { return Make<MouseWheelHandler>(o, false); }, "11111100111111"},
        {"EventStopConsumer", [](auto* o) { return Make<EventStopConsumer>(o); }, "11111100000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets an object of its own, so no listener from an earlier row is there to
        // share a relay or state with.
        engine::GameObject* object = runtime.CreateGameObject(c.name);
        EXPECT_EQ(Answers(*c.make(object)), c.answers);
    }
}

TEST_F(InputTest, AnEventButtonRaisesItsEventWithItsNodeOrNoObject) {
    EventLog log;
    log.Listen("Pressed");
    auto* withNode = runtime.CreateGameObject("WithNode")->AddComponent<EventButtonHandler>();
    withNode->SetEventName("Pressed");
    withNode->SetEventCommand("a");
    // This node is what the event carries along. The log writes its name as the third part, and
    // "null" for the button that was given none.
    withNode->SetGameObjectHandler(withNode->gameObject()->AddComponent<GameObjectHandler>());
    auto* without = runtime.CreateGameObject("Without")->AddComponent<EventButtonHandler>();
    without->SetEventName("Pressed");

    withNode->OnTouch(InteractionSource::PRIMARY, std::nullopt);
    without->OnTouch(InteractionSource::PRIMARY, std::nullopt);
    // A tap from SECONDARY raises nothing, so three taps leave two entries. The second entry,
    // "Pressed::null", has an empty middle part because that button has no command.
    without->OnTouch(InteractionSource::SECONDARY, std::nullopt);

    EXPECT_EQ(log.events, (std::vector<std::string>{"Pressed:a:WithNode", "Pressed::null"}));
}

TEST_F(InputTest, ListenersRegisterWithTheRelayOfTheirObject) {
    engine::GameObject* object = runtime.CreateGameObject("Object");
    object->AddComponent<EventButtonHandler>();
    object->AddComponent<DragHandler>();
    auto* relay = object->GetComponent<InteractionRelayHandler>();
    ASSERT_NE(relay, nullptr) << "the first listener adds the relay";
    // Two listeners were added but there is one relay: the second listener found the relay that
    // the first had brought and joined it.
    EXPECT_EQ(relay->ListenerCount(), 2u);
    EXPECT_EQ(object->GetComponents<InteractionRelayHandler>().size(), 1u);
}

}  // namespace
}  // namespace zefo
