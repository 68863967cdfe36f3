/*
 * These tests fix the rules by which the event manager delivers named commands to registered
 * listeners. A RecordingListener writes each call into a log shared by the test, so one comparison
 * checks who was called, in what order and with what text. It can also run an action during the
 * call, which is how the tests register, destroy, throw or trigger again in the middle of a
 * dispatch. Listeners are registered by reference and may die before the manager, which must then
 * pass over them.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameFrameworkEventManager.h"
#include "framework/ObjectCommand.h"

namespace zefo {
namespace {

// Records every command it receives into a log shared by all listeners of a test.
class RecordingListener final : public EventCommandListener {
public:
    // The log is held by reference and must outlive the listener.
    RecordingListener(std::string name, std::vector<std::string>& log)
        : _name(std::move(name)), _log(log) {}

    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override {
        _log.push_back(_name + ":" + eventName + ":" + eventCommand);
        _lastObject = objectCommand;
        // Runs after the call is recorded, so an action that throws or triggers again still leaves
        // its own entry first.
        if (_action) {
            _action();
        }
    }

    void SetAction(std::function<void()> action) { _action = std::move(action); }
    const std::any& LastObject() const { return _lastObject; }

private:
    std::string _name;
    std::vector<std::string>& _log;
    // Starts as a string rather than empty, so a test can tell "received an empty object" from
    // "was not called".
    std::any _lastObject = std::string("never called");
    std::function<void()> _action;
};

class GameFrameworkEventManagerTest : public ::testing::Test {
protected:
    GameFrameworkEventManager _manager;
    std::vector<std::string> _log;
    // Declared after the log it refers to; being destroyed in reverse order, the listeners go
    // first, then the log, then the manager.
    RecordingListener _a{"A", _log};
    RecordingListener _b{"B", _log};
};

TEST_F(GameFrameworkEventManagerTest, TriggerWithoutListenersDoesNothing) {
    EXPECT_NO_THROW(_manager.TriggerEventCommand("Add-new-action", ""));
    _manager.RegisterEventCommandListener("Robot-click", _a);
    EXPECT_NO_THROW(_manager.TriggerEventCommand("Add-new-action", "x", 5));
    EXPECT_TRUE(_log.empty());
}

TEST_F(GameFrameworkEventManagerTest, CallsListenersInRegistrationOrderOnlyForTheirNames) {
    // B is registered before A, so the expected order cannot come from sorting or from the order
    // of declaration.
    _manager.RegisterEventCommandListener("Next-task", _b);
    _manager.RegisterEventCommandListener("Next-task", _a);
    _manager.RegisterEventCommandListener("Back-to-menu", _a);

    _manager.TriggerEventCommand("Next-task", "n");
    _manager.TriggerEventCommand("Back-to-menu", "m");

    EXPECT_EQ(_log,
              (std::vector<std::string>{"B:Next-task:n", "A:Next-task:n", "A:Back-to-menu:m"}));
}

TEST_F(GameFrameworkEventManagerTest, NamesAreCaseSensitive) {
    _manager.RegisterEventCommandListener("Mail-sent", _a);
    for (const char* other : {"mail-sent", "Mail-Sent", "MAIL-SENT", "Mail-sent "}) {
        SCOPED_TRACE(other);
        _manager.TriggerEventCommand(other, "");
    }
    EXPECT_TRUE(_log.empty());
    _manager.TriggerEventCommand("Mail-sent", "");
    EXPECT_EQ(_log.size(), 1u);
}

TEST_F(GameFrameworkEventManagerTest, ThrowingListenerStopsDispatchAndReachesCaller) {
    _manager.RegisterEventCommandListener("Error-feedback", _a);
    _manager.RegisterEventCommandListener("Error-feedback", _b);
    _a.SetAction([] { throw std::runtime_error("listener failed"); });

    try {
        _manager.TriggerEventCommand("Error-feedback", "");
        FAIL() << "the listener's exception must reach the caller";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "listener failed");
    }
    // A was recorded before it threw, and B, next in line, was not reached.
    EXPECT_EQ(_log, std::vector<std::string>{"A:Error-feedback:"});

    // The manager is still usable after a failed dispatch.
    _a.SetAction(nullptr);
    _manager.TriggerEventCommand("Error-feedback", "again");
    EXPECT_EQ(_log.back(), "B:Error-feedback:again");
}

// Registrations are not merged: the same listener under the same name gets one call for each.
TEST_F(GameFrameworkEventManagerTest, DoubleRegistrationCallsTwice) {
    _manager.RegisterEventCommandListener("Speed-button-click", _a);
    _manager.RegisterEventCommandListener("Speed-button-click", _a);
    _manager.TriggerEventCommand("Speed-button-click", "");
    EXPECT_EQ(_log.size(), 2u);
}

TEST_F(GameFrameworkEventManagerTest, TwoArgumentTriggerDeliversNullObject) {
    _manager.RegisterEventCommandListener("Robot-click", _a);
    _manager.TriggerEventCommand("Robot-click", "");
    // A trigger without an object hands over an empty std::any, replacing the listener's starting
    // string.
    EXPECT_FALSE(_a.LastObject().has_value());

    const int value = 7;
    _manager.TriggerEventCommand("Robot-click", "", value);
    // The type asked for must be the one stored, here int; the pointer is checked before it is
    // read.
    ASSERT_NE(ObjectAs<int>(_a.LastObject()), nullptr);
    EXPECT_EQ(*ObjectAs<int>(_a.LastObject()), 7);
}

TEST_F(GameFrameworkEventManagerTest, ListenerRegisteredDuringDispatchRunsFromNextTrigger) {
    // Registering for the name being dispatched grows the very list being walked, many times
    // over so that the list reallocates.
    RecordingListener late("L", _log);
    _manager.RegisterEventCommandListener("Procedure-refresh", _a);
    _manager.RegisterEventCommandListener("Procedure-refresh", _b);
    int registrations = 0;
    _a.SetAction([&] {
        // Registers on A's first call only; otherwise the second trigger would add another 64
        // entries.
        if (registrations++ == 0) {
            for (int i = 0; i < 64; ++i) {
                _manager.RegisterEventCommandListener("Procedure-refresh", late);
            }
            _manager.RegisterEventCommandListener("Other-name", late);
        }
    });

    _manager.TriggerEventCommand("Procedure-refresh", "1");
    EXPECT_EQ(_log, (std::vector<std::string>{"A:Procedure-refresh:1", "B:Procedure-refresh:1"}));

    _log.clear();
    _manager.TriggerEventCommand("Procedure-refresh", "2");
    // A and B once each, then the 64 late registrations; the one under "Other-name" does not count
    // here.
    ASSERT_EQ(_log.size(), 2u + 64u);
    EXPECT_EQ(_log[0], "A:Procedure-refresh:2");
    EXPECT_EQ(_log[1], "B:Procedure-refresh:2");
    EXPECT_EQ(_log[2], "L:Procedure-refresh:2");
}

// The inner dispatch runs to its end, reaching both listeners, before the outer one goes on to B.
// That is why B logs "inner" before "outer".
TEST_F(GameFrameworkEventManagerTest, NestedTriggerOfTheSameNameCompletesBothDispatches) {
    _manager.RegisterEventCommandListener("Set-pen-color", _a);
    _manager.RegisterEventCommandListener("Set-pen-color", _b);
    bool nested = false;
    _a.SetAction([&] {
        if (!nested) {
            // Set before the inner trigger, because that trigger calls A again and would otherwise
            // recurse without end.
            nested = true;
            _manager.TriggerEventCommand("Set-pen-color", "inner");
        }
    });
    _manager.TriggerEventCommand("Set-pen-color", "outer");
    EXPECT_EQ(_log, (std::vector<std::string>{"A:Set-pen-color:outer", "A:Set-pen-color:inner",
                                              "B:Set-pen-color:inner", "B:Set-pen-color:outer"}));
}

TEST_F(GameFrameworkEventManagerTest, DestroyedListenerIsSkippedNotCalled) {
    auto gone = std::make_unique<RecordingListener>("G", _log);
    _manager.RegisterEventCommandListener("Clean-drawings-click", *gone);
    _manager.RegisterEventCommandListener("Clean-drawings-click", _a);
    // Destroyed while its registration still stands, with no call to unregister it.
    gone.reset();

    _manager.TriggerEventCommand("Clean-drawings-click", "");
    EXPECT_EQ(_log, std::vector<std::string>{"A:Clean-drawings-click:"});
}

TEST_F(GameFrameworkEventManagerTest, ListenerDestroyedByAnEarlierListenerIsSkipped) {
    auto victim = std::make_unique<RecordingListener>("V", _log);
    _manager.RegisterEventCommandListener("Coulisse-destroy", _a);
    _manager.RegisterEventCommandListener("Coulisse-destroy", *victim);
    _manager.RegisterEventCommandListener("Coulisse-destroy", _b);
    // A runs first and destroys V, which is next in the same dispatch. V must be passed over
    // without being touched, and B after it must still be called.
    _a.SetAction([&] { victim.reset(); });

    _manager.TriggerEventCommand("Coulisse-destroy", "");
    EXPECT_EQ(_log, (std::vector<std::string>{"A:Coulisse-destroy:", "B:Coulisse-destroy:"}));
}

// Registers during a dispatch while a dead entry sits between A and B. If that entry were removed
// at once, B would move from the third place to the second and a walk by position could miss it.
TEST_F(GameFrameworkEventManagerTest, RegisteringBesideADestroyedListenerKeepsOrderAndCount) {
    RecordingListener late("L", _log);
    auto gone = std::make_unique<RecordingListener>("G", _log);
    _manager.RegisterEventCommandListener("Select-drawing", _a);
    _manager.RegisterEventCommandListener("Select-drawing", *gone);
    _manager.RegisterEventCommandListener("Select-drawing", _b);
    gone.reset();
    // Keeps A from registering L again during the second trigger.
    bool registered = false;
    _a.SetAction([&] {
        if (!registered) {
            registered = true;
            _manager.RegisterEventCommandListener("Select-drawing", late);
        }
    });

    _manager.TriggerEventCommand("Select-drawing", "1");
    EXPECT_EQ(_log, (std::vector<std::string>{"A:Select-drawing:1", "B:Select-drawing:1"}));

    // Outside a dispatch the dead entry is dropped; the live ones keep their order.
    _manager.RegisterEventCommandListener("Select-drawing", _a);
    _log.clear();
    _manager.TriggerEventCommand("Select-drawing", "2");
    // L's registration from the first dispatch precedes A's second one, so A is called both first
    // and last.
    EXPECT_EQ(_log, (std::vector<std::string>{"A:Select-drawing:2", "B:Select-drawing:2",
                                              "L:Select-drawing:2", "A:Select-drawing:2"}));
}

TEST_F(GameFrameworkEventManagerTest, CopyOfAListenerIsNotRegistered) {
    _manager.RegisterEventCommandListener("Unit-click", _a);
    // The copy writes to the same log, so if copying also copied the registration, the first
    // trigger would already leave two entries.
    auto copy = std::make_unique<RecordingListener>(_a);
    _manager.TriggerEventCommand("Unit-click", "");
    copy.reset();
    _manager.TriggerEventCommand("Unit-click", "");
    // Destroying the copy must not silence the original.
    EXPECT_EQ(_log.size(), 2u);
}

// Works through the EventManager base alone, as a caller that does not know the concrete type
// would. The listener is declared before the manager and so outlives both managers, the reverse of
// the fixture's order.
TEST(EventManagerInterfaceTest, ADispatchThroughTheInterfaceReachesListeners) {
    std::vector<std::string> log;
    RecordingListener listener("A", log);
    std::unique_ptr<EventManager> manager = std::make_unique<GameFrameworkEventManager>();
    manager->RegisterEventCommandListener("Quit-game", listener);
    manager->TriggerEventCommand("Quit-game", "now");
    EXPECT_EQ(log, std::vector<std::string>{"A:Quit-game:now"});

    // A fresh manager (a new scene) knows nothing of the old registrations.
    manager = std::make_unique<GameFrameworkEventManager>();
    manager->TriggerEventCommand("Quit-game", "again");
    // Still the single entry from the first manager, as registrations belong to the instance and
    // are not shared.
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace zefo
