/*
 * Drives the level editor's procedure manager the way an author does, through its buttons,
 * toggles, inputs and touch events, and reads the outcome back from the panels, the saved list and
 * the game config. The fixture builds one manager from its template, and its helpers choose a
 * panel, tap a node and flatten the saved commands into short strings. Edits go to the active
 * panel, so a test chooses a panel before it adds or removes commands. The game config and the
 * engine's event manager are singletons, so the fixture resets the config before and after each
 * test.
 */
#include <any>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetTree.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/InteractableHandler.h"
#include "framework/SceneMode.h"
#include "framework/SpriteInteractableHandler.h"
#include "scene_common/PathsW4.h"
#include "tests/world4/play/PanelTestSupport.h"
#include "world4/editor/ProcedureManagerW4Admin.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/play/ActionSetPenWidthButtonHandlerW4.h"
#include "world4/play/ActionSetStampButtonHandlerW4.h"
#include "world4/task/CommandIconReferences.h"
#include "world4/task/GameConfigW4.h"
#include "world4/play/ProcedureButtonHandlerW4.h"
#include "world4/task/ProcedureRecord.h"

namespace zefo {
namespace {

using Paths = PathsW4::Paths;
using P = ProcedureNameEnum;

const std::string TEMPLATE = "SceneW4Admin/Prefabs/ProcedureManager/Primary";

// The count and the containers are independent here: Record("Proc1", true, false, false, 5) asks
// for five positions but brings an empty list. A count of -1 means no limit.
ConfigDict Record(const char* name, bool available, bool shown, bool editable, std::int32_t count,
                  ConfigList containers = {}) {
    return ConfigDict{{"is-available", available}, {"is-shown", shown},
                      {"is-editable", editable},   {"procedure-name", name},
                      {"containers-count", count}, {"containers", containers}};
}

// Key order aside: records are compared as values.
nlohmann::json Value(const ConfigDict& record) {
    // nlohmann::json keeps object keys sorted, so the trip through text puts both sides of a
    // comparison in the same key order.
    return nlohmann::json::parse(record.dump());
}

// Holds only the two fields that the commands in these tests share; a pen width or a procedure
// call gets its parameter fields added by the test.
ConfigDict Command(const char* action, const std::string& icon) {
    return ConfigDict{{"action-type", action}, {"icon-reference", icon}};
}

class ProcedureManagerTest : public testing::PlaySceneTest {
protected:
    // Admin mode and a clean config are set before the template is instantiated, so the manager
    // starts from known state. Initialize() with no list gives reset panels: no limit on
    // positions, not available, but shown and editable.
    ProcedureManagerTest() {
        GlobalData::INSTANCE().SetItem("scene-mode", SceneMode::Admin);
        GameConfigW4::INSTANCE().ResetAllVariables();
        manager = runtime.Instantiate(TEMPLATE)->GetComponent<ProcedureManagerW4Admin>();
        manager->Initialize();
        Frames(1);  // started: the widgets call the manager
    }
    // The config outlives the fixture, so a start procedure set by one test would otherwise reach
    // the next one.
    ~ProcedureManagerTest() override { GameConfigW4::INSTANCE().ResetAllVariables(); }

    // The name is relative to the ProcedureOptions object of the template. A missing object is
    // reported by name and gives nullptr.
    template <class W>
    W* Widget(const std::string& name) {
        engine::GameObject* object = manager->gameObject()->Find("ProcedureOptions/" + name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->GetComponent<W>() : nullptr;
    }
    // The enum value is the index, so this relies on Procedures() listing the panels in enum
    // order; the caption test checks that for the three sub-procedures.
    ProcedureHandlerW4* Panel(P name) {
        return manager->Procedures()[static_cast<std::size_t>(name)];
    }
    // Clicks the button whose name ends in the enum name, for example "buttonProcedureProc2", so
    // that the panel changes by the author's route and the option widgets follow. A failed ASSERT
    // leaves only this helper, not the calling test.
    void Choose(P name) {
        ASSERT_TRUE(
            Widget<engine::Button>("buttonProcedure" + std::string(EnumName(name)))->Click());
    }
    // The frame after Initialize lets the button start before a test taps it.
    template <class T>
    T* Button(const std::string& prefab, ConfigDict record = ConfigDict::object()) {
        auto* button = Make<T>(prefab);
        button->Initialize(record);
        Frames(1);
        return button;
    }
    // Sends one whole touch, from start to exit, to the interactable part found at the path below
    // the node. An empty path means the node's own object.
    static void Tap(GameObjectHandler* node, const std::string& path) {
        engine::GameObject* part =
            path.empty() ? node->gameObject() : node->gameObject()->Find(path);
        ASSERT_NE(part, nullptr) << path;
        auto* target = part->GetComponent<InteractableHandler>();
        ASSERT_NE(target, nullptr) << path;
        const engine::Vector2 at{0.0f, 0.0f};
        target->OnTouchStart(at, InteractionSource::PRIMARY, std::nullopt);
        target->OnTouchEnd(at, InteractionSource::PRIMARY, std::nullopt);
        target->OnTouch(InteractionSource::PRIMARY, std::nullopt);
        target->OnTouchExit(InteractionSource::PRIMARY, std::nullopt);
    }
    // The saved commands of one sub-procedure: "action" or "action:parameter picture".
    std::vector<std::string> Saved(P name) {
        // Commands come out in container order and then in stack order, without the borders
        // between containers. Two Forward commands read the same whether stacked or apart, so a
        // test that cares about stacking looks at the container sizes as well.
        std::vector<std::string> commands;
        for (const ConfigDict& record : manager->SaveStatus()) {
            if (record.value("procedure-name", "") != EnumName(name)) {
                continue;
            }
            for (const ConfigDict& container : record["containers"]) {
                for (const ConfigDict& command : container) {
                    std::string text = command["action-type"].get<std::string>();
                    if (command["action-type"] == "Procedure") {
                        text += ":" + command["procedure-name"].get<std::string>();
                    }
                    // Commands without a parameter picture, such as Forward, stay a bare action
                    // name.
                    if (command.contains("icon-param-reference")) {
                        text += ":" + command["icon-param-reference"].get<std::string>();
                    }
                    commands.push_back(text);
                }
            }
        }
        return commands;
    }

    ProcedureManagerW4Admin* manager = nullptr;
};

// The loaded list names Proc3 alone, so Proc1 and Proc2 are also checked as panels that a list
// leaves out. The manager is not reset between names: only the first pass sees the panels as the
// constructor left them.
TEST_F(ProcedureManagerTest, AResetPanelWearsItsOwnProcedure) {
    for (const P name : {P::Proc1, P::Proc2, P::Proc3}) {
        SCOPED_TRACE(EnumName(name));
        for (const bool loaded : {false, true}) {
            if (loaded) {
                manager->Initialize(ConfigList{Record("Proc3", true, true, true, 2)});
            }
            // The sprite name ends in the enum's number, which ties the picture to the same value
            // that Panel() uses as an index.
            const auto* caption =
                Panel(name)->gameObject()->Find("Caption")->GetComponent<engine::SpriteRenderer>();
            EXPECT_EQ(caption->sprite()->Name(),
                      "Caption_" + std::to_string(static_cast<int>(name)));
            EXPECT_EQ(Panel(name)->ProcedureName(), name);
        }
    }
}

// No two panels share the same three flags, so a widget still showing the options of the panel
// chosen before would fail the next row.
TEST_F(ProcedureManagerTest, AProcedureButtonShowsOnlyItsPanelAndItsOptions) {
    manager->Initialize(ConfigList{Record("Proc1", true, false, false, 5),
                                   Record("Proc2", false, true, true, -1),
                                   Record("Proc3", true, true, false, 12)});
    struct Case {
        P panel;
        bool available, shown, editable;
        std::string positions;
    };
    // Main is not in the loaded list: its row expects every option on and no limit.
    const std::vector<Case> cases = {{P::Proc1, true, false, false, "5"},
                                     {P::Proc2, false, true, true, "-1"},
                                     {P::Proc3, true, true, false, "12"},
                                     {P::Main, true, true, true, "-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.panel));
        Choose(c.panel);
        EXPECT_EQ(manager->ActiveProcedure(), Panel(c.panel));
        for (ProcedureHandlerW4* panel : manager->Procedures()) {
            const bool chosen = panel == Panel(c.panel);
            EXPECT_EQ(panel->gameObject()->activeSelf(), chosen) << "only the chosen one shows";
            EXPECT_EQ(panel->IsSelected(), chosen);
        }
        EXPECT_EQ(Widget<engine::Toggle>("toggleIsAvailable")->isOn(), c.available);
        EXPECT_EQ(Widget<engine::Toggle>("toggleIsShown")->isOn(), c.shown);
        EXPECT_EQ(Widget<engine::Toggle>("toggleIsEditable")->isOn(), c.editable);
        EXPECT_EQ(Widget<engine::InputField>("inputPositionsCount")->text(), c.positions);
    }
}

TEST_F(ProcedureManagerTest, TogglesSetOnlyTheActivePanelsOption) {
    struct Case {
        const char* toggle;
        const char* key;
    };
    const std::vector<Case> cases = {{"toggleIsAvailable", "is-available"},
                                     {"toggleIsShown", "is-shown"},
                                     {"toggleIsEditable", "is-editable"}};
    Choose(P::Proc2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        auto* toggle = Widget<engine::Toggle>(c.toggle);
        // A reset panel has every option but being offered: the author switches that on.
        const bool reset = std::string(c.key) != "is-available";
        ASSERT_EQ(toggle->isOn(), reset);
        // Starts and ends at off. For is-available the first step sets the value it already has,
        // and the call must still succeed. For is-shown the last step leaves Proc2 hidden, which
        // the checks after the loop rely on.
        for (const bool on : {false, true, false}) {
            ASSERT_TRUE(toggle->UserSetIsOn(on));
            const ConfigList saved = manager->SaveStatus();
            // Main is not saved, so the three records are Proc1, Proc2 and Proc3 in that order.
            // The ASSERT also guards the indexing below.
            ASSERT_EQ(saved.size(), 3u) << "the sub-procedures only";
            EXPECT_EQ(saved[0][c.key], reset) << "Proc1 untouched";
            EXPECT_EQ(saved[1][c.key], on);
            EXPECT_EQ(saved[2][c.key], reset) << "Proc3 untouched";
        }
        EXPECT_TRUE(Panel(P::Proc2)->gameObject()->activeSelf())
            << "a hidden procedure can still be edited";
    }
    // Going to Proc1 and back makes the toggle take its value from the panel again; the loop left
    // Proc2's is-shown off.
    Choose(P::Proc1);
    Choose(P::Proc2);
    EXPECT_FALSE(Widget<engine::Toggle>("toggleIsShown")->isOn()) << "kept by the panel";
}

TEST_F(ProcedureManagerTest, PositionsInputKeepsMinusOneAndOneToThirteen) {
    struct Case {
        std::string typed;
        std::string shown;
        std::int32_t count;
        std::size_t containers;
    };
    // The whole text has to be a number: "7x" and "+-5" fall back to 13, while a leading plus,
    // leading zeros and spaces around the digits are accepted. Numbers outside the range, or too
    // big for 32 bits, also become 13. The input then shows the resulting number, so "007" turns
    // into "7". With -1 the limit is off, yet 13 containers are shown.
    const std::vector<Case> cases = {
        {"0", "13", 13, 13},  {"14", "13", 13, 13}, {"x", "13", 13, 13},
        {"-1", "-1", -1, 13}, {"7", "7", 7, 7},     {"1", "1", 1, 1},
        {"13", "13", 13, 13}, {"7x", "13", 13, 13}, {"99999999999", "13", 13, 13},
        {"007", "7", 7, 7},   {"-2", "13", 13, 13}, {" 5", "5", 5, 5},
        {"+5", "5", 5, 5},    {"5 ", "5", 5, 5},    {"+-5", "13", 13, 13},
    };
    auto* input = Widget<engine::InputField>("inputPositionsCount");
    Choose(P::Proc1);
    for (const Case& c : cases) {
        SCOPED_TRACE("typed " + c.typed);
        // No row expects 3, so each row has to change the count itself and can't pass on what the
        // row before it left.
        Panel(P::Proc1)->SetContainersCount(3);
        ASSERT_TRUE(input->UserSubmit(c.typed));
        EXPECT_EQ(input->text(), c.shown);
        EXPECT_EQ(Panel(P::Proc1)->MaxContainersCount(), c.count);
        EXPECT_EQ(Panel(P::Proc1)->ShownContainers().size(), c.containers);
    }
    // The 13 checked below was left by the last row, "+-5". The text stays empty instead of going
    // back to that number.
    ASSERT_TRUE(input->UserSubmit(""));
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(Panel(P::Proc1)->MaxContainersCount(), 13) << "an empty input changes nothing";
    EXPECT_EQ(Panel(P::Main)->MaxContainersCount(), -1) << "only the active panel";
}

// A changed count rebuilds the panel and drops its commands, so the same count must be recognised
// as no change. The first submit goes from no limit to 4, which is why the commands are added
// after it.
TEST_F(ProcedureManagerTest, LeavingThePositionsInputUnchangedKeepsTheCommands) {
    auto* forward = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_FORWARD);
    auto* jump = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_JUMP);
    auto* input = Widget<engine::InputField>("inputPositionsCount");
    Choose(P::Proc3);
    ASSERT_TRUE(input->UserSubmit("4"));
    Tap(forward, "Background");
    Tap(jump, "Background");
    ASSERT_EQ(Saved(P::Proc3), (std::vector<std::string>{"Forward", "Jump"}));
    // Covers both ways of leaving the field as it was: ending the edit without typing, and
    // submitting the 4 it already holds.
    ASSERT_TRUE(input->UserEndEdit());
    ASSERT_TRUE(input->UserSubmit("4"));
    EXPECT_EQ(Saved(P::Proc3), (std::vector<std::string>{"Forward", "Jump"}));
    ASSERT_TRUE(input->UserSubmit("5"));
    EXPECT_EQ(Saved(P::Proc3), std::vector<std::string>{}) << "a new count starts the panel anew";
    EXPECT_EQ(Panel(P::Proc3)->ShownContainers().size(), 5u);
}

TEST_F(ProcedureManagerTest, TheStartProcedureSetsTheDropdownAndTheDropdownSetsIt) {
    struct Case {
        std::optional<P> start;
        int dropdown;
    };
    // Entry 0 is "None" and entries 1 to 3 are the sub-procedures. Main has no entry, so its row
    // expects the 3 that the loop sets beforehand.
    const std::vector<Case> cases = {
        {std::nullopt, 0}, {P::Proc1, 1}, {P::Proc2, 2}, {P::Proc3, 3}, {P::Main, 3}};
    auto* dropdown = Widget<engine::Dropdown>("dropdownActiveProcedure");
    ASSERT_EQ(dropdown->options(), (std::vector<std::string>{"None", "Proc1", "Proc2", "Proc3"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start ? std::string(EnumName(*c.start)) : "none");
        // Set without notifying, so that this step doesn't write to the config. The rows expecting
        // 0, 1 or 2 then prove that Initialize moved the dropdown.
        dropdown->SetValueWithoutNotify(3);
        GameConfigW4::INSTANCE().SetActiveProcedureOnStart(c.start);
        manager->Initialize(ConfigList{});
        EXPECT_EQ(dropdown->value(), c.dropdown);
        EXPECT_EQ(GameConfigW4::INSTANCE().ActiveProcedureOnStart(), c.start) << "only shown";
    }
    // Begins from a set procedure, so choosing "None" has something to clear.
    GameConfigW4::INSTANCE().SetActiveProcedureOnStart(P::Proc2);
    manager->Initialize(ConfigList{});
    ASSERT_TRUE(dropdown->UserSelect(0));
    EXPECT_EQ(GameConfigW4::INSTANCE().ActiveProcedureOnStart(), std::nullopt);
    ASSERT_TRUE(dropdown->UserSelect(3));
    EXPECT_EQ(GameConfigW4::INSTANCE().ActiveProcedureOnStart(), P::Proc3);
    EXPECT_EQ(GameConfigW4::INSTANCE().SaveStatus()["active-procedure-on-start"], "Proc3");
}

TEST_F(ProcedureManagerTest, ActionButtonsAddToTheActivePanelWithTheChosenParameter) {
    auto* forward = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_FORWARD);
    auto* call = Button<ProcedureButtonHandlerW4>(Paths::ACTION_BUTTON_PROCEDURE2);
    auto* width = Button<ActionSetPenWidthButtonHandlerW4>(Paths::ACTION_BUTTON_PEN_WIDTH);
    // The record carries random-color-option because the test taps the picker's RandomOption part.
    auto* color = Button<ActionSetPenColorButtonHandlerW4>(
        Paths::ACTION_BUTTON_PEN_COLOR, ConfigDict{{"random-color-option", true}});
    // Seven taps give five commands: for pen width and pen color, the tap on the background and
    // the tap on an option together add one.
    Choose(P::Proc1);
    Tap(forward, "Background");
    Tap(forward, "Background");
    Tap(call, "Background");
    Tap(width, "Background");
    Tap(width, "PenWidthPicker/Option_width-3");
    Tap(color, "Background");
    Tap(color, "PenColorPicker/RandomOption/Option_color-random");
    EXPECT_EQ(Saved(P::Proc1), (std::vector<std::string>{
                                   "Forward", "Forward", "Procedure:Proc2",
                                   "SetPenWidth:" + CommandIconReferences::PenWidthIconReference(3),
                                   "SetPenColor:" + CommandIconReferences::ColorIconReference(
                                                        ActionEnum::SetPenColor, true)}));
    const ConfigList saved = manager->SaveStatus();
    // The two Forward commands share container 0, the call is in 1, the pen width in 2 and the pen
    // color in 3, so the index 3 below is the color command.
    EXPECT_EQ(saved[0]["containers"][0].size(), 2u) << "equal moves stack";
    EXPECT_EQ(saved[0]["containers"][3][0]["icon-param-random-color"], true);
    EXPECT_NO_THROW(ProcedureRecord::ReadTaskProcedures(saved)) << "the play scene takes it";
    EXPECT_EQ(Saved(P::Proc2), std::vector<std::string>{});
    EXPECT_EQ(Panel(P::Main)->CommandsCount(), 0);

    // Main is the child's program: a task can't bring one, so nothing goes in, and the author
    // is told why.
    Choose(P::Main);
    // Captured from here on, after the first panel was filled, so the message found belongs to the
    // refused tap.
    engine::LogCapture log;
    Tap(forward, "Background");
    EXPECT_EQ(Panel(P::Main)->CommandsCount(), 0);
    EXPECT_TRUE(log.Contains(ProcedureManagerW4Admin::MAIN_NOT_EDITABLE));
    EXPECT_EQ(Saved(P::Proc1).size(), 5u) << "the first panel keeps its commands";
}

// With one position, the first Forward takes the only container and the second stacks in it. Jump
// can't join that stack and would need a second container, so it is refused and the saved commands
// stay as they were.
TEST_F(ProcedureManagerTest, AFullPanelRefusesACommandAndLogsIt) {
    auto* forward = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_FORWARD);
    auto* jump = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_JUMP);
    Choose(P::Proc1);
    ASSERT_TRUE(Widget<engine::InputField>("inputPositionsCount")->UserSubmit("1"));
    engine::LogCapture log;
    Tap(forward, "Background");
    Tap(forward, "Background");
    EXPECT_FALSE(log.Contains("Is not posibble add next command")) << "a move joins its stack";
    Tap(jump, "Background");
    EXPECT_TRUE(log.Contains("Is not posibble add next command"));
    EXPECT_EQ(Saved(P::Proc1), (std::vector<std::string>{"Forward", "Forward"}));
}

// Proc2 starts as a stack of two Forward commands followed by Jump, and each tap takes one command
// from the end: Jump, then one Forward, then the other. The last tap finds nothing left. Proc1
// gets its Jump first, to show that removal follows the active panel and not the order of adding.
TEST_F(ProcedureManagerTest, APanelOrContainerTapRemovesTheActivePanelsLastCommand) {
    auto* forward = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_FORWARD);
    auto* jump = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_JUMP);
    Choose(P::Proc1);
    Tap(jump, "Background");
    Choose(P::Proc2);
    Tap(forward, "Background");
    Tap(forward, "Background");
    Tap(jump, "Background");
    ProcedureHandlerW4* panel = Panel(P::Proc2);
    Tap(panel, "BackgroundHolder/Background");
    EXPECT_EQ(Saved(P::Proc2), (std::vector<std::string>{"Forward", "Forward"}));
    // The container click is sent as an event with the container as its object. Jump is gone by
    // now, so the first container holds the last command.
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Program-commands-container-click",
                                                              "", panel->ShownContainers().front());
    EXPECT_EQ(Saved(P::Proc2), (std::vector<std::string>{"Forward"}));
    Tap(panel, "BackgroundHolder/Background");
    Tap(panel, "BackgroundHolder/Background");
    EXPECT_EQ(Saved(P::Proc2), std::vector<std::string>{}) << "an empty panel stays empty";
    EXPECT_EQ(Panel(P::Proc1)->CommandsCount(), 1) << "other panels keep theirs";
}

TEST_F(ProcedureManagerTest, AddNewActionWithoutAnActionButtonFails) {
    ProcedureHandlerW4* notAButton = Panel(P::Proc1);
    // std::any keeps the exact static type, so the cast makes the third case a well-typed node
    // pointer that merely isn't an action button. The first two hold no value and a value of
    // another type.
    const std::vector<std::pair<const char*, std::any>> cases = {
        {"nothing", std::any()},
        {"a number", std::any(5)},
        {"another node", std::any(static_cast<GameObjectHandler*>(notAButton))}};
    for (const auto& [what, object] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW(
            GameEngine::INSTANCE().EventManager().TriggerEventCommand("Add-new-action", "", object),
            GameException);
    }
    // No panel was chosen in this test, so this reads the one that is active after setup.
    EXPECT_EQ(manager->ActiveProcedure()->CommandsCount(), 0);
}

TEST_F(ProcedureManagerTest, SavedProceduresAreTheTaskListThatWasLoaded) {
    const std::string forward = CommandIconReferences::ActionIconReference(ActionEnum::Forward, {});
    ConfigDict width = Command(
        "SetPenWidth", CommandIconReferences::ActionIconReference(ActionEnum::SetPenWidth, {}));
    width["icon-param-reference"] = CommandIconReferences::PenWidthIconReference(4);
    width["icon-param-color"] = ConfigDict{{"r", 1.0}, {"g", 1.0}, {"b", 1.0}};
    ConfigDict call = Command(
        "Procedure", CommandIconReferences::ActionIconReference(ActionEnum::Procedure, P::Proc3));
    call["procedure-name"] = "Proc3";
    // Proc1 brings exactly as many containers as its count of 4, the last one empty, so its record
    // can be compared whole and an empty container must survive the round trip. The three records
    // also differ in their flags, which would reveal options saved under the wrong procedure.
    const ConfigList task = {
        Record("Proc1", true, true, false, 4,
               {ConfigList{Command("Forward", forward), Command("Forward", forward)},
                ConfigList{width}, ConfigList{call}, ConfigList{}}),
        Record("Proc2", false, false, true, -1),
        Record("Proc3", true, false, true, -1, {ConfigList{Command("Forward", forward)}})};
    manager->Initialize(task);
    // Loading a list makes Main the active panel, although the list names only sub-procedures.
    EXPECT_EQ(manager->ActiveProcedure(), Panel(P::Main));
    const ConfigList saved = manager->SaveStatus();
    ASSERT_EQ(saved.size(), task.size());
    for (std::size_t i = 0; i < task.size(); ++i) {
        SCOPED_TRACE(i);
        ConfigDict expected = task[i];
        if (expected["containers-count"] == -1) {
            // An unlimited panel saves the containers it shows.
            expected.erase("containers");
            ConfigDict got = saved[i];
            got.erase("containers");
            EXPECT_EQ(Value(got), Value(expected));
        } else {
            EXPECT_EQ(Value(saved[i]), Value(expected));
        }
    }
    // The loop left out Proc3's containers because it has no limit, so its one command is checked
    // here.
    EXPECT_EQ(Saved(P::Proc3), std::vector<std::string>{"Forward"});
    EXPECT_NO_THROW(ProcedureRecord::ReadTaskProcedures(saved)) << "the play scene takes it";

    // Without a list every panel goes back to its reset state, and nothing of the task loaded
    // above remains.
    manager->Initialize();
    for (const ConfigDict& record : manager->SaveStatus()) {
        EXPECT_EQ(record["containers-count"], -1);
        EXPECT_EQ(record["is-available"], false) << "off until the author switches it on";
    }
    EXPECT_EQ(Saved(P::Proc1), std::vector<std::string>{}) << "a new level starts empty";
}

// Loading is all or nothing: a list is refused as a whole even when its first records are good.
TEST_F(ProcedureManagerTest, ABadListChangesNoPanel) {
    manager->Initialize(ConfigList{Record("Proc2", true, true, true, 3)});
    // The text of the whole saved list is the reference, so a change in any saved option, count or
    // command shows up.
    const std::string before = ConfigDict(manager->SaveStatus()).dump();
    ConfigDict nameless = Record("Proc1", true, true, true, 2);
    nameless.erase("procedure-name");
    // Each list opens with a valid Proc1 record and fails on the second. A manager that applied
    // records while reading would leave Proc1 with 2 positions instead of no limit, and the saved
    // text would differ. The last case shows that -1 is the only negative count in these tests
    // that a list may carry.
    const std::vector<std::pair<const char*, ConfigList>> cases = {
        {"a record without a name", {Record("Proc1", true, true, true, 2), nameless}},
        {"the main program",
         {Record("Proc1", true, true, true, 2), Record("Main", true, true, true, 2)}},
        {"one procedure twice",
         {Record("Proc1", false, true, true, 2), Record("Proc1", false, true, true, 5)}},
        {"a bad count",
         {Record("Proc1", true, true, true, 2), Record("Proc3", true, true, true, -7)}},
    };
    for (const auto& [what, list] : cases) {
        SCOPED_TRACE(what);
        // Accepts any standard exception, so the kind of error may differ from case to case; what
        // counts is that the saved state stays the same.
        EXPECT_THROW(manager->Initialize(list), std::exception);
        EXPECT_EQ(ConfigDict(manager->SaveStatus()).dump(), before);
    }
}

}  // namespace
}  // namespace zefo
