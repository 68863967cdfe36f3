/*
 * Builds panels and consoles from their templates and from records, feeds them commands, and
 * checks stacking, scrolling, saving, selection, the run highlight, recursion and taps. Commands
 * go in through Add, which has NewCommand make a handler and offers it to a panel. The panel
 * stacks it on the last occupied container, puts it in the next one, or refuses it. Many expected
 * numbers rest on one rule: an unlimited panel keeps one empty spare container after the last
 * occupied one, while a fixed panel has just the slots its record lists.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "framework/EventCommandListener.h"
#include "framework/GameEngine.h"
#include "framework/ObjectCommand.h"
#include "framework/SpriteInteractableHandler.h"
#include "scene_common/PathsW4.h"
#include "tests/world4/play/PanelTestSupport.h"
#include "world4/task/CommandIconReferences.h"
#include "world4/play/CommandWithParamHandlerW4.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"
#include "world4/play/ProcedureHandlerW4.h"
#include "world4/task/ProcedureRecord.h"
#include "world4/play/ProcedureRecursionController.h"

namespace zefo {
namespace {

using Paths = PathsW4::Paths;
using A = ActionEnum;
using P = ProcedureNameEnum;

// One command to add: an action and, for calls, the procedure.
struct Cmd {
    A action;
    // Stays empty for anything but a call; NewCommand then leaves "procedure-name" out of the
    // record.
    std::optional<P> procedure = std::nullopt;
};

class ProcedurePanelTest : public testing::PlaySceneTest {
protected:
    // Fills a record from the action, then picks the handler type by whether that action takes a
    // parameter. The new command belongs to no panel yet, so the caller has to place it or destroy
    // it, as Add does.
    CommandHandlerW4* NewCommand(Cmd cmd) {
        ConfigDict record{{"action-type", std::string(EnumName(cmd.action))},
                          {"icon-reference",
                           CommandIconReferences::ActionIconReference(cmd.action, cmd.procedure)}};
        if (cmd.procedure) {
            record["procedure-name"] = std::string(EnumName(*cmd.procedure));
        }
        CommandHandlerW4* command = nullptr;
        if (CommandRecord::HasParameter(cmd.action)) {
            // Parameter commands all get the icon of pen width 1, even colours and stamps. The
            // tests here look at where such commands are placed, not at their values.
            record["icon-param-reference"] = CommandIconReferences::PenWidthIconReference(1);
            command = Make<CommandWithParamHandlerW4>(Paths::COMMAND_WITH_PARAM);
        } else {
            command = Make<CommandHandlerW4>(Paths::COMMAND);
        }
        // Initialize comes last because the record is complete only once the optional keys are in
        // it.
        command->Initialize(record);
        return command;
    }
    ConsoleHandlerW4* NewConsole() {
        auto* console = Make<ConsoleHandlerW4>(Paths::CONSOLE);
        console->Initialize(ConfigDict{{"procedure-name", "Main"}});
        return console;
    }
    ProcedureHandlerW4* NewProcedure(ConfigDict record) {
        auto* panel = Make<ProcedureHandlerW4>(Paths::PROCEDURE);
        panel->Initialize(record);
        return panel;
    }
    // Returns the panel's own answer, so a test can expect a refusal as well as an acceptance.
    bool Add(ProcedureHandlerW4* panel, Cmd cmd) {
        CommandHandlerW4* command = NewCommand(cmd);
        const bool added = panel->AddCommand(command);
        if (!added) {
            // No panel holds a refused command, so it is destroyed here; otherwise it would stay
            // behind in the scene as a stray object.
            engine::Destroy(command->gameObject());
        }
        return added;
    }
    // Sizes of the occupied slots from first to last. Empty slots are skipped, so the spare of an
    // unlimited panel and the unused slots of a fixed one do not appear: three forwards and a turn
    // give {3, 1}, not {3, 1, 0}.
    static std::vector<std::size_t> Stacks(const ProcedureHandlerW4* panel) {
        std::vector<std::size_t> sizes;
        for (const PanelSlot& slot : panel->Slots()) {
            if (!slot.commands.empty()) {
                sizes.push_back(slot.commands.size());
            }
        }
        return sizes;
    }
    // The panel scrolls by moving its commands holder, so the holder's local y is the scroll
    // offset. Compare it with the value of an unscrolled panel, not with zero.
    static float HolderY(const ProcedureHandlerW4* panel) {
        return panel->CommandsHolder()->transform()->localPosition().y;
    }
};

// A command joins the last occupied container only when it repeats that container's action, and
// for calls also the procedure. Actions with a parameter open a new container even when repeated,
// as do stickers.
TEST_F(ProcedurePanelTest, EqualSimpleCommandsAndCallsStackButParametersNever) {
    struct Case {
        const char* what;
        std::vector<Cmd> commands;
        std::vector<std::size_t> stacks;
    };
    const std::vector<Case> cases = {
        {"three forwards, then a turn in the next container",
         {{A::Forward}, {A::Forward}, {A::Forward}, {A::RotateLeft}},
         {3, 1}},
        {"turns and jumps each stack on their own",
         {{A::RotateRight}, {A::RotateRight}, {A::Jump}, {A::Jump}, {A::Forward}},
         {2, 2, 1}},
        {"two calls of one procedure stack",
         {{A::Procedure, P::Proc1}, {A::Procedure, P::Proc1}},
         {2}},
        {"calls of different procedures do not",
         {{A::Procedure, P::Proc2}, {A::Procedure, P::Proc1}},
         {1, 1}},
        {"pen colour after pen colour takes a new container each time",
         {{A::SetPenColor}, {A::SetPenColor}, {A::SetPenColor}},
         {1, 1, 1}},
        {"widths, stamps, fills and stickers never stack",
         {{A::SetPenWidth},
          {A::SetPenWidth},
          {A::SetStamp},
          {A::SetStamp},
          {A::SetFill},
          {A::SetFill},
          {A::Sticker},
          {A::Sticker}},
         {1, 1, 1, 1, 1, 1, 1, 1}},
        {"robot drags stack", {{A::RobotDrag}, {A::RobotDrag}}, {2}},
        {"a move after a parameter starts anew",
         {{A::Forward}, {A::SetPenWidth}, {A::Forward}},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConsoleHandlerW4* console = NewConsole();
        for (const Cmd& cmd : c.commands) {
            EXPECT_TRUE(Add(console, cmd));
        }
        EXPECT_EQ(Stacks(console), c.stacks);
        // CommandsCount counts commands, not containers: three forwards and a turn give 4 commands
        // in 2 stacks.
        EXPECT_EQ(console->CommandsCount(), static_cast<std::int32_t>(c.commands.size()));
        // The spare always follows the last occupied container.
        EXPECT_EQ(console->LastContainer()->CommandsCount(), 0u);
    }
    // A fresh console keeps the badge check apart from the cases. Three equal commands share the
    // first container, so its counter has to read 3.
    ConsoleHandlerW4* console = NewConsole();
    Add(console, {A::Forward});
    Add(console, {A::Forward});
    Add(console, {A::Forward});
    CommandsContainerCounterHandlerW4* badge = console->ShownContainers().front()->Counter();
    EXPECT_TRUE(badge->IsShown());
    EXPECT_EQ(badge->Text(), "3");
}

TEST_F(ProcedurePanelTest, UnlimitedPanelsScrollAtTheFirstContainerOutOfViewAndBack) {
    struct Case {
        const char* what;
        bool console;
        std::size_t shown;
    };
    // The console has room for one container more than a procedure panel, 14 against 13. An empty
    // unlimited panel already has as many slots as fit in view.
    for (const Case& c : {Case{"procedure panel", false, 13}, Case{"console", true, 14}}) {
        SCOPED_TRACE(c.what);
        ProcedureHandlerW4* panel =
            c.console ? NewConsole() : NewProcedure(ConfigDict{{"procedure-name", "Proc1"}});
        EXPECT_EQ(panel->SlotsCount(), static_cast<std::int32_t>(c.shown));
        EXPECT_EQ(panel->ShownContainers().size(), c.shown);
        EXPECT_EQ(panel->MaxContainersCount(), -1);
        const float start = HolderY(panel);
        // Alternating actions fill one container each.
        for (std::size_t i = 0; i + 1 < c.shown; ++i) {
            // Fills every container in view but the last: 12 commands for 13 containers, 13 for
            // 14. The last one is the spare, so nothing has to scroll yet.
            Add(panel, {i % 2 == 0 ? A::Forward : A::RotateLeft});
        }
        EXPECT_FLOAT_EQ(HolderY(panel), start) << "all in view, the spare included";
        EXPECT_FALSE(panel->TopGradient()->gameObject()->activeSelf());

        // A jump differs from both filling actions, so it cannot stack and has to use the spare.
        // One container height, 0.55, is then the whole scroll.
        Add(panel, {A::Jump});  // into the last shown container: a new spare is made below
        ASSERT_EQ(panel->SlotsCount(), static_cast<std::int32_t>(c.shown + 1));
        EXPECT_NEAR(HolderY(panel), start + 0.55f, 1e-5f);
        // ShownContainer takes the index of a slot in the program, not a place on the screen. Slot
        // 0 still exists after scrolling, but the result for it is null, so callers have to check.
        EXPECT_EQ(panel->ShownContainer(0), nullptr) << "scrolled out: no container of its own";
        ASSERT_EQ(panel->ShownContainers().size(), c.shown);
        EXPECT_EQ(panel->ShownContainers().back(), panel->LastContainer());
        EXPECT_TRUE(panel->LastContainer()->gameObject()->activeSelf());
        EXPECT_TRUE(panel->TopGradient()->gameObject()->activeSelf());

        Add(panel, {A::Jump});  // stacks: no new container
        EXPECT_NEAR(HolderY(panel), start + 0.55f, 1e-5f);
        // The jump container holds two commands here. Removing the first leaves it occupied and
        // the slots unchanged; removing the second empties it, which drops the extra spare and
        // scrolls back by one container.
        panel->RemoveLastCommand();
        EXPECT_EQ(panel->SlotsCount(), static_cast<std::int32_t>(c.shown + 1))
            << "the jump container still holds one";
        panel->RemoveLastCommand();
        EXPECT_EQ(panel->SlotsCount(), static_cast<std::int32_t>(c.shown));
        EXPECT_NEAR(HolderY(panel), start, 1e-5f);
        ASSERT_NE(panel->ShownContainer(0), nullptr) << "back in view";
        EXPECT_TRUE(panel->ShownContainer(0)->gameObject()->activeSelf());
        // Slots keep the command records even while no container shows them. A container that
        // returns to view has to be filled from its slot again, and this compares the two.
        EXPECT_EQ(panel->ShownContainer(0)->Records(), panel->Slots().front().commands);
        EXPECT_FALSE(panel->TopGradient()->gameObject()->activeSelf());
    }
}

TEST_F(ProcedurePanelTest, ClearingTheConsoleUndoesItsScroll) {
    ConsoleHandlerW4* console = NewConsole();
    const float start = HolderY(console);
    for (int i = 0; i < 20; ++i) {
        Add(console, {i % 2 == 0 ? A::Forward : A::RotateLeft});
    }
    // Twenty alternating commands occupy 20 containers, and the spare makes 21. With 14 in view, 7
    // are scrolled out.
    EXPECT_NEAR(HolderY(console), start + 0.55f * 7, 1e-4f);
    console->Clear();
    EXPECT_FLOAT_EQ(HolderY(console), start);

    ProcedureHandlerW4* panel = NewProcedure(ConfigDict{{"procedure-name", "Proc1"}});
    for (int i = 0; i < 16; ++i) {
        Add(panel, {i % 2 == 0 ? A::Forward : A::Jump});
    }
    // Sixteen commands and the spare make 17 slots, 4 more than the 13 in view, so this panel is
    // scrolled when it is saved.
    ASSERT_GT(HolderY(panel), start);
    const ConfigDict saved = panel->SaveStatus();
    // Sets up the same panel again with two fixed, empty containers. The old scroll offset and the
    // extra containers both have to go, or the two slots would lie out of view.
    panel->Initialize(ConfigDict{{"procedure-name", "Proc1"},
                                 {"containers-count", 2},
                                 {"containers", ConfigList{ConfigList{}, ConfigList{}}}});
    // A newly made panel gives the unscrolled position to compare with.
    EXPECT_FLOAT_EQ(HolderY(panel), HolderY(NewProcedure(ConfigDict{{"procedure-name", "Proc2"}})))
        << "a panel set up again starts unscrolled";
    EXPECT_EQ(panel->SlotsCount(), 2);
    EXPECT_EQ(panel->ShownContainers().size(), 2u);
    // Loading the saved record into the used panel has to bring back all 16 commands and the
    // scrolled view, so slot 0 has no container again.
    panel->Initialize(saved);
    EXPECT_EQ(panel->CommandsCount(), 16);
    EXPECT_TRUE(panel->LastContainer()->gameObject()->activeSelf());
    EXPECT_EQ(panel->ShownContainer(0), nullptr);
    // The cleared console is back to one full view of empty containers and still accepts commands,
    // so clearing leaves it usable.
    EXPECT_EQ(console->SlotsCount(), 14);
    EXPECT_EQ(console->ShownContainers().size(), 14u);
    EXPECT_EQ(console->CommandsCount(), 0);
    EXPECT_TRUE(Add(console, {A::Forward}));
}

TEST_F(ProcedurePanelTest, AFixedPanelRefusesANewContainerButTakesAStackingCommand) {
    // Three listed containers with a count of 3 make a fixed panel. The next three commands differ
    // from their neighbours, so each fills one container and no room is left.
    ProcedureHandlerW4* panel = NewProcedure(
        ConfigDict{{"procedure-name", "Proc2"},
                   {"containers-count", 3},
                   {"containers", ConfigList{ConfigList{}, ConfigList{}, ConfigList{}}}});
    EXPECT_EQ(panel->MaxContainersCount(), 3);
    EXPECT_TRUE(Add(panel, {A::Forward}));
    EXPECT_TRUE(Add(panel, {A::RotateLeft}));
    EXPECT_TRUE(Add(panel, {A::Forward}));
    struct Case {
        const char* what;
        Cmd cmd;
        bool accepted;
    };
    // The last container holds a forward. Only another forward can join it; the other commands
    // would need a fourth container, which a fixed panel does not make. The slot count stays 3
    // after each attempt.
    const std::vector<Case> cases = {{"a different move", {A::Jump}, false},
                                     {"a parameter", {A::SetPenColor}, false},
                                     {"a call", {A::Procedure, P::Proc1}, false},
                                     {"the same move stacks", {A::Forward}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Add(panel, c.cmd), c.accepted);
        EXPECT_EQ(panel->SlotsCount(), 3);
    }
    EXPECT_EQ(Stacks(panel), (std::vector<std::size_t>{1, 1, 2}));
    EXPECT_FALSE(panel->BottomGradient()->gameObject()->activeSelf()) << "only unlimited panels";
}

TEST_F(ProcedurePanelTest, ARecordIsSavedAsItWasRead) {
    const ConfigDict task = testing::LoadFixture("Task01.json");
    for (const ConfigDict& record : task["game-config"]["procedures"]) {
        SCOPED_TRACE(record.dump());
        ProcedureHandlerW4* panel = NewProcedure(record);
        const ConfigDict saved = panel->SaveStatus();
        // Both sides are read into a ProcedureRecord first, so the test compares what the records
        // mean rather than how their text is laid out.
        EXPECT_EQ(ProcedureRecord::Read(saved), ProcedureRecord::Read(record)) << saved.dump();
        EXPECT_EQ(panel->ProcedureName(), ProcedureRecord::Read(record).procedureName);
        // A record without "is-shown" counts as shown.
        EXPECT_EQ(panel->gameObject()->activeSelf(), record.value("is-shown", true));
    }
    // A count of 4 has no effect when no containers are listed: the panel becomes unlimited and
    // starts with the usual 13 slots.
    ProcedureHandlerW4* empty =
        NewProcedure(ConfigDict{{"procedure-name", "Proc3"}, {"containers-count", 4}});
    EXPECT_EQ(empty->MaxContainersCount(), -1) << "no containers listed: unlimited";
    EXPECT_EQ(empty->SlotsCount(), 13);

    ProcedureHandlerW4* untouched = NewProcedure(ConfigDict{{"procedure-name", "Proc1"}});
    Add(untouched, {A::Forward});
    // FailureMessage returns an empty text when nothing or the wrong kind of exception is thrown,
    // so a non-empty message shows that the game's own exception came out.
    EXPECT_NE(testing::FailureMessage(
                  [&] {
                      untouched->Initialize(ConfigDict{{"containers-count", -7}});
                  },
                  testing::Failure::Game),
              "");
    // Initialize has to reject the record before it touches the panel, or the forward added above
    // would be lost.
    EXPECT_EQ(untouched->CommandsCount(), 1) << "a bad record changes nothing";
}

TEST_F(ProcedurePanelTest, SelectingASubProcedureLiftsItAndSwapsItsButtons) {
    ProcedureHandlerW4* panel = NewProcedure(ConfigDict{{"procedure-name", "Proc1"}});
    EXPECT_TRUE(panel->EditIconButton()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->CleanButton()->gameObject()->activeSelf());
    // Selecting moves the panel to z -2 and swaps the edit icon for the clean button; deselecting
    // reverses both.
    panel->SetIsSelected(true);
    EXPECT_FLOAT_EQ(panel->Position().z, -2.0f);
    EXPECT_FALSE(panel->EditIconButton()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->CleanButton()->gameObject()->activeSelf());
    panel->SetIsSelected(false);
    EXPECT_FLOAT_EQ(panel->Position().z, 0.0f);
    EXPECT_TRUE(panel->EditIconButton()->gameObject()->activeSelf());
    // An unselected panel shows its edit icon only while it is editable.
    panel->SetIsEditable(false);
    EXPECT_FALSE(panel->EditIconButton()->gameObject()->activeSelf());

    ConsoleHandlerW4* console = NewConsole();
    // A console keeps its place at z 0 when selected, so code that needs to know has to ask
    // IsSelected and not read the position.
    console->SetIsSelected(true);
    EXPECT_TRUE(console->IsSelected());
    EXPECT_FLOAT_EQ(console->Position().z, 0.0f) << "the console only remembers it";

    // The panel is not selected at this point, yet its new container is on the "Drag" layer, while
    // the console's is on "Panels". The layer of new containers thus depends on the kind of panel.
    Add(panel, {A::Forward});
    EXPECT_EQ(panel->GetLastOccupiedContainer()->SortingLayer(), "Drag");
    Add(console, {A::Forward});
    EXPECT_EQ(console->GetLastOccupiedContainer()->SortingLayer(), "Panels");

    panel->SetSortingLayer("Drag");
    // Each sprite below the panel has to follow the change, including those in containers and
    // commands; a sprite left behind would be sorted apart from its panel.
    for (const auto* sprite :
         panel->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        EXPECT_EQ(sprite->sortingLayerName(), "Drag") << sprite->gameObject()->Path();
    }
    panel->SetSortingLayer("Panels");
    for (const auto* sprite :
         panel->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        EXPECT_EQ(sprite->sortingLayerName(), "Panels") << sprite->gameObject()->Path();
    }
}

// The seven commands give six containers: two forwards in 0, the turn in 1, the call in 2, the two
// colours in 3 and 4, and the last forward in 5.
TEST_F(ProcedurePanelTest, TheRunHighlightFollowsStacksCallsAndUndo) {
    ConsoleHandlerW4* console = NewConsole();
    for (const Cmd& cmd : std::vector<Cmd>{{A::Forward},
                                           {A::Forward},
                                           {A::RotateLeft},
                                           {A::Procedure, P::Proc1},
                                           {A::SetPenColor},
                                           {A::SetPenColor},
                                           {A::Forward}}) {
        Add(console, cmd);
    }
    struct Step {
        const char* what;
        // The first value is empty for the console's own commands and names the procedure while a
        // call's body runs. That is how a forward inside Proc1 keeps the highlight on the call in
        // container 2.
        SetSelectStruct executed;
        std::int32_t container;
    };
    const std::optional<P> none;
    // The order matters, because the console remembers its position between steps. The first two
    // steps are equal and stay on container 0, since its stack holds two forwards; the two equal
    // colour steps move from 3 to 4.
    const std::vector<Step> steps = {
        {"first forward", {none, P::Main, A::Forward}, 0},
        {"second forward of the stack", {none, P::Main, A::Forward}, 0},
        {"the turn", {none, P::Main, A::RotateLeft}, 1},
        {"the call's body", {P::Proc1, P::Proc1, A::Forward}, 2},
        {"still the call's body", {P::Proc1, P::Proc1, A::RotateLeft}, 2},
        {"a colour", {none, P::Main, A::SetPenColor}, 3},
        {"the next colour, on its own", {none, P::Main, A::SetPenColor}, 4},
        {"the last forward", {none, P::Main, A::Forward}, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        console->CheckAndSelectNextCommand(step.executed, false);
        EXPECT_EQ(console->ActualSelectedContainerIndex(), step.container);
        const std::vector<CommandsContainerHandlerW4*> containers = console->ShownContainers();
        for (std::size_t i = 0; i < containers.size(); ++i) {
            // Only the top command of a container is checked. The empty spare has none, so the
            // null test skips it.
            const CommandHandlerW4* top = containers[i]->GetLastCommandOrNull();
            if (top != nullptr) {
                EXPECT_EQ(top->Select(), static_cast<std::int32_t>(i) == step.container) << i;
            }
        }
    }
    console->StopSelection();
    for (const CommandsContainerHandlerW4* container : console->ShownContainers()) {
        const CommandHandlerW4* top = container->GetLastCommandOrNull();
        EXPECT_TRUE(top == nullptr || !top->Select());
    }
    // Removing the last forward leaves container 4 as the last occupied one. The flag has to be
    // set before the next check, which then goes to that container rather than counting on from
    // where the run stopped.
    console->RemoveLastCommand();
    console->SetFirstCheckAfterUndo(true);
    console->CheckAndSelectNextCommand({none, P::Main, A::SetPenColor}, true);
    EXPECT_EQ(console->ActualSelectedContainerIndex(), 4) << "the last occupied after an undo";
    // The animator is read one frame later, and the command that was wrong has to carry
    // "onIncorrect".
    Frames(1);
    EXPECT_TRUE(
        console->ShownContainer(4)->GetLastCommandOrNull()->Animator()->GetBool("onIncorrect"));
    // Resetting the counter does not move the selected index back to the start.
    console->ResetCounterForSelectingExecutingCommand();
    EXPECT_EQ(console->ActualSelectedContainerIndex(), 4);
}

// Each case asks whether a call of one procedure, added to another, would close a circle. The
// question itself adds nothing to the panels.
TEST_F(ProcedurePanelTest, RecursionIsFoundThroughOneOrTwoOtherProcedures) {
    ConsoleHandlerW4* console = NewConsole();
    ProcedureHandlerW4* p1 = NewProcedure(ConfigDict{{"procedure-name", "Proc1"}});
    ProcedureHandlerW4* p2 = NewProcedure(ConfigDict{{"procedure-name", "Proc2"}});
    ProcedureHandlerW4* p3 = NewProcedure(ConfigDict{{"procedure-name", "Proc3"}});
    ProcedureHandlerW4* panels[] = {console, p1, p2, p3};
    // The controller is built once, before any call exists, so its answers have to come from what
    // the panels hold when it is asked.
    const ProcedureRecursionController controller({console, p1, p2, p3});
    struct Case {
        const char* what;
        // Calls already in the panels: {caller, callee} by index in panels.
        std::vector<std::pair<int, int>> calls;
        // The caller that would get the new call, and the procedure it would call, as indexes in
        // panels; 0 is the console.
        int proc;
        int added;
        bool recursion;
    };
    // In the fourth case Proc1 would call Proc2, which calls Proc3, which calls Proc1 again: a
    // circle over two others. Calls made by the main program close no circle, since no procedure
    // here calls Main.
    const std::vector<Case> cases = {
        {"a procedure calling itself", {}, 1, 1, true},
        {"no calls yet", {}, 1, 2, false},
        {"Proc2 calls Proc1", {{2, 1}}, 1, 2, true},
        {"Proc2 calls Proc3, which calls Proc1", {{2, 3}, {3, 1}}, 1, 2, true},
        {"Proc2 calls Proc3, which calls nothing", {{2, 3}}, 1, 2, false},
        {"the main program calls everything", {{0, 1}, {0, 2}}, 1, 2, false},
        {"Proc3 calls Proc1, but Proc2 does not call Proc3", {{3, 1}}, 1, 2, false},
        {"adding to Proc3 a call of Proc1, which calls Proc2, which calls Proc3",
         {{1, 2}, {2, 3}},
         3,
         1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the panels, so calls left from the case before would give false circles.
        for (ProcedureHandlerW4* panel : panels) {
            panel->RemoveAllCommands();
        }
        for (const auto& [caller, callee] : c.calls) {
            Add(panels[caller], {A::Procedure, panels[callee]->ProcedureName()});
        }
        EXPECT_EQ(controller.IsExistsRecursionAfterAdd(panels[c.proc], panels[c.added]),
                  c.recursion);
    }
}

// Which node each tap target of the panel templates reports, by event name.
class TapRecorder final : public EventCommandListener {
public:
    // Keeps the taps in order of arrival. The tests clear it before each touch, so its size tells
    // how many events one tap caused.
    std::vector<std::pair<std::string, GameObjectHandler*>> taps;
    void OnCommand(const std::string& eventName, const std::string&,
                   const std::any& objectCommand) override {
        taps.emplace_back(eventName, ObjectPointerAs<GameObjectHandler>(objectCommand));
    }
};

TEST_F(ProcedurePanelTest, TapsOnPanelPartsReportTheirNode) {
    TapRecorder recorder;
    // The container click is listened for too, although no tap here should cause it: a tap that
    // also reached a container would show up as a second entry.
    for (const char* name :
         {"Program-commands-container-click", "Procedure-edit-button-click", "Procedure-refresh",
          "Procedure-panel-click", "Procedure-background-consumer-click"}) {
        GameEngine::INSTANCE().EventManager().RegisterEventCommandListener(name, recorder);
    }
    ProcedureHandlerW4* panel = NewProcedure(ConfigDict{{"procedure-name", "Proc2"}});
    Add(panel, {A::Forward});
    auto* consumer =
        Make<ProcedureBackgroundConsumerHandlerW4>(Paths::PROCEDURE_BACKGROUND_CONSUMER);
    // The catcher's position is read only after a frame. A lifted panel is at z -2, so -1 puts the
    // catcher behind it and in front of the panels at z 0.
    Frames(1);
    EXPECT_FLOAT_EQ(consumer->Position().z, -1.0f) << "between the lifted panel and the scene";
    ConsoleHandlerW4* console = NewConsole();
    struct Case {
        const char* what;
        engine::GameObject* part;
        std::string event;
        GameObjectHandler* node;
    };
    panel->SetIsSelected(true);  // the clean button shows while editing
    const std::vector<Case> cases = {
        {"the console's undo mark", console->UndoMark()->gameObject(), "Procedure-panel-click",
         console},
        {"the panel's face", panel->gameObject()->Find("BackgroundHolder/Background"),
         "Procedure-panel-click", panel},
        {"the clean button", panel->CleanButton()->gameObject(), "Procedure-refresh", panel},
        {"the catcher", consumer->gameObject(), "Procedure-background-consumer-click", consumer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.part, nullptr);
        recorder.taps.clear();
        auto* target = c.part->GetComponent<InteractableHandler>();
        // Stops the test here if the part has no tap target, since the next line calls through the
        // pointer.
        ASSERT_NE(target, nullptr);
        target->OnTouch(InteractionSource::PRIMARY, std::nullopt);
        // The size has to be checked with ASSERT, because the lines below read the first entry.
        ASSERT_EQ(recorder.taps.size(), 1u) << "one event, the tap goes no further";
        EXPECT_EQ(recorder.taps[0].first, c.event);
        EXPECT_EQ(recorder.taps[0].second, c.node);
    }
    // The edit icon is hidden while the panel is selected, so its tap is tested after deselecting.
    panel->SetIsSelected(false);
    recorder.taps.clear();
    panel->EditIconButton()->gameObject()->GetComponent<InteractableHandler>()->OnTouch(
        InteractionSource::PRIMARY, std::nullopt);
    ASSERT_EQ(recorder.taps.size(), 1u);
    EXPECT_EQ(recorder.taps[0],
              (std::pair<std::string, GameObjectHandler*>{"Procedure-edit-button-click", panel}));
}

}  // namespace
}  // namespace zefo
