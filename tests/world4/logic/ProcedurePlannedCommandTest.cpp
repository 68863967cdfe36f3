/*
 * Steps a ProcedurePlannedCommand and compares what it returns, and where its cursor stands, with
 * hand-written traces. A procedure is a list that normally starts with a header at entry 0; a
 * procedure stored as an entry is a call. The procedure being executed keeps the position for the
 * whole run, with one return point per open call, so the tests step that one object even inside
 * nested calls. Label() turns a returned command into text, Steps() collects these texts, and
 * ExpectSteps() also checks the cursor. Later tests edit the lists under a moving cursor and check
 * call depth, cycles and ownership.
 */
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameException.h"
#include "world4/logic/ActionPlannedCommand.h"
#include "world4/logic/ActionSetPenWidthPlannedCommand.h"
#include "world4/logic/CommandCast.h"
#include "world4/logic/HistoryUndoPlannedCommand.h"
#include "world4/logic/ProcedurePlannedCommand.h"

namespace zefo {
namespace {

using ProcedurePtr = std::shared_ptr<ProcedurePlannedCommand>;
using Name = std::optional<ProcedureNameEnum>;

// Both parent queries give this empty value while the cursor is in Main with no call open.
constexpr Name NONE = std::nullopt;
constexpr Name MAIN = ProcedureNameEnum::Main;
constexpr Name PROC1 = ProcedureNameEnum::Proc1;
constexpr Name PROC2 = ProcedureNameEnum::Proc2;

// The label is only the display name; the enum value is what the parent queries report. For a
// procedure made as Proc1 with the label "P", ActualProcedure().Name() is "P" while the first
// parent after Main is Proc1. The result is shared because a caller's list stores the procedure
// itself as the call.
ProcedurePtr MakeProcedure(ProcedureNameEnum name, std::string label) {
    return std::make_shared<ProcedurePlannedCommand>(name, std::move(label));
}

// The action kind matters only to the tests that count stickers or pen widths; elsewhere the name
// alone tells commands apart.
std::shared_ptr<ActionPlannedCommand> Act(std::string name,
                                          ActionEnum action = ActionEnum::Forward) {
    return std::make_shared<ActionPlannedCommand>(action, std::move(name));
}

// A readable name for what a step returned: headers as "header:<procedure>", calls (which must
// never be returned) as "call:<procedure>".
std::string Label(const std::shared_ptr<PlannedCommand>& command) {
    // Null is an ordinary result here: it means that no command follows at the moment.
    if (!command) {
        return "null";
    }
    if (Is<HistoryUndoPlannedCommand>(command)) {
        return "undo";
    }
    if (const auto call = As<ProcedurePlannedCommand>(command)) {
        return "call:" + call->Name();
    }
    // The cast result is used unchecked, so whatever reaches this point has to be an
    // ActionPlannedCommand. A command class outside that family needs its own branch above.
    const auto action = As<ActionPlannedCommand>(command);
    // A header is an ordinary action of kind Procedure, so only the action value tells it from
    // another action with the same name.
    if (action->Action() == ActionEnum::Procedure) {
        return "header:" + action->Name();
    }
    return action->Name();
}

// Null results count as steps too, so the returned list has exactly as many entries as steps were
// asked for. Several tests ignore the result and call this just to place the cursor.
std::vector<std::string> Steps(ProcedurePlannedCommand& procedure, int steps) {
    std::vector<std::string> labels;
    for (int i = 0; i < steps; ++i) {
        labels.push_back(Label(procedure.GetAndSetNextOrNull()));
    }
    return labels;
}

// What one step returns and where it leaves the cursor.
struct Step {
    std::string label;
    std::string procedure;  // ActualProcedure().Name()
    // Position in the list of ActualProcedure(), where 0 is the header. It is not a position in
    // the executed procedure unless no call is open.
    int index;
    // One return point for each open call: 0 in Main, 3 inside P3 of the nested tests.
    int savedStates;
    // The direct caller of the procedure the cursor is in.
    Name parent;
    // The procedure that Main itself called. It stays the same at any depth below that call, and
    // inside P1 it is P1 itself.
    Name firstParentAfterMain;
    // Entry of Main that is being executed. While a call is open this stays on the call, whatever
    // happens below it.
    int indexInMain;
};

// Goes on from wherever the cursor was left, so two calls in a row check one continuing run.
void ExpectSteps(ProcedurePlannedCommand& executed, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " expecting " + s.label);
        const auto command = executed.GetAndSetNextOrNull();
        EXPECT_EQ(Label(command), s.label);
        // A null step leaves the cursor on the last command, so ActualCommand() is compared only
        // when a command came back.
        if (command) {
            EXPECT_EQ(executed.ActualCommand(), command);
        }
        EXPECT_EQ(executed.ActualProcedure().Name(), s.procedure);
        EXPECT_EQ(executed.ActualCommandIndex(), s.index);
        EXPECT_EQ(executed.SavedStatesCount(), s.savedStates);
        EXPECT_EQ(executed.ParentProcedureName(), s.parent);
        EXPECT_EQ(executed.FirstParentProcedureNameAfterMain(), s.firstParentAfterMain);
        EXPECT_EQ(executed.ActualIndexInMainProcedure(), s.indexInMain);
    }
}

TEST(ProcedurePlannedCommandTest, NewProcedureHoldsOnlyItsHeader) {
    ProcedurePlannedCommand main(ProcedureNameEnum::Main);
    EXPECT_EQ(main.Name(), "Main");
    EXPECT_EQ(main.ProcedureName(), ProcedureNameEnum::Main);
    EXPECT_EQ(main.CommandsCount(), 1);
    EXPECT_EQ(main.StickersCount(), 0);
    EXPECT_EQ(main.ActualCommandIndex(), -1);
    EXPECT_EQ(main.ActualCommand(), nullptr);
    EXPECT_EQ(&main.ActualProcedure(), &main);

    const auto header = main.GetCommandOrNull(0);
    EXPECT_EQ(Label(header), "header:Main");
    // Comparing the shared pointers checks identity: looking ahead and stepping must give the very
    // same header object, not an equal copy.
    EXPECT_EQ(main.IfExistsNextReturnCommand(), header);
    EXPECT_EQ(main.ActualCommandIndex(), -1);  // looking ahead does not move
    EXPECT_EQ(main.GetAndSetNextOrNull(), header);
    EXPECT_EQ(main.ActualCommandIndex(), 0);

    // Without a second argument the display name comes from the enum value; with one, the given
    // text replaces it.
    EXPECT_EQ(ProcedurePlannedCommand(ProcedureNameEnum::Proc2).Name(), "Proc2");
    EXPECT_EQ(ProcedurePlannedCommand(ProcedureNameEnum::Proc2, "zigzag").Name(), "zigzag");
    EXPECT_EQ(ProcedurePlannedCommand(ProcedureNameEnum::Proc2, "zigzag").ToString(),
              "[ProcedurePlannedCommand]: zigzag");
}

// Main's list is [header, A, P, B]. The third step reaches entry 2 and returns P's header instead
// of the call, saving one return point while Main stays at 2. After D nothing is left in P, so the
// next step drops the return point and gives B at entry 3 at once. The last step finds nothing and
// stays on B.
TEST(ProcedurePlannedCommandTest, StepsThroughACallAndBack) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    const auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
    p->AddNext(Act("C"));
    p->AddNext(Act("D"));
    main->AddNext(Act("A"));
    main->AddNext(p);
    main->AddNext(Act("B"));
    EXPECT_EQ(main->GetCommandOrNull(2), p);  // the call is the procedure itself

    ExpectSteps(*main, {
                           {"header:Main", "Main", 0, 0, NONE, NONE, 0},
                           {"A", "Main", 1, 0, NONE, NONE, 1},
                           {"header:P", "P", 0, 1, MAIN, PROC1, 2},
                           {"C", "P", 1, 1, MAIN, PROC1, 2},
                           {"D", "P", 2, 1, MAIN, PROC1, 2},
                           {"B", "Main", 3, 0, NONE, NONE, 3},
                           {"null", "Main", 3, 0, NONE, NONE, 3},
                       });
    // The called procedure's own cursor is not used.
    EXPECT_EQ(p->ActualCommandIndex(), -1);
    EXPECT_EQ(p->SavedStatesCount(), 0);
}

// Reaching the end is not remembered as a state. After two nulls the cursor is still on A at entry
// 1, so a command added at entry 2 is simply the next one.
TEST(ProcedurePlannedCommandTest, ExhaustedCursorFindsCommandsAddedLater) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    main->AddNext(Act("A"));
    EXPECT_EQ(Steps(*main, 4), (std::vector<std::string>{"header:Main", "A", "null", "null"}));
    EXPECT_EQ(main->ActualCommandIndex(), 1);
    EXPECT_EQ(main->IfExistsNextReturnCommand(), nullptr);
    main->AddNext(Act("B"));
    EXPECT_EQ(Label(main->IfExistsNextReturnCommand()), "B");
    EXPECT_EQ(Steps(*main, 2), (std::vector<std::string>{"B", "null"}));
}

// The step after E's header finds nothing more in E and goes back to Main within the same step, so
// no null appears between the two.
TEST(ProcedurePlannedCommandTest, CallOfEmptyProcedureYieldsItsHeaderOnly) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    const auto empty = MakeProcedure(ProcedureNameEnum::Proc2, "E");
    main->AddNext(Act("A"));
    main->AddNext(empty);
    main->AddNext(Act("B"));
    EXPECT_EQ(Steps(*main, 5),
              (std::vector<std::string>{"header:Main", "A", "header:E", "B", "null"}));
    EXPECT_EQ(main->SavedStatesCount(), 0);
}

// Both entries hold the same object. The second walk starts again at P's header because the
// position is kept by Main and not by P.
TEST(ProcedurePlannedCommandTest, SameProcedureCalledTwiceIsWalkedTwice) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    const auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
    p->AddNext(Act("C"));
    main->AddNext(p);
    main->AddNext(p);
    EXPECT_EQ(Steps(*main, 6),
              (std::vector<std::string>{"header:Main", "header:P", "C", "header:P", "C", "null"}));
}

// Main [call P1, B]; P1 [X, call P2]; P2 [Y, call P3]; P3 [Z]: each call is its caller's last.
class NestedCallsTest : public testing::Test {
protected:
    // The lists hold pointers to each other, so the order of filling them does not matter. Main
    // ends with the call here, which lets each test decide whether anything follows it.
    void SetUp() override {
        _p3->AddNext(Act("Z"));
        _p2->AddNext(Act("Y"));
        _p2->AddNext(_p3);
        _p1->AddNext(Act("X"));
        _p1->AddNext(_p2);
        _main->AddNext(_p1);
    }

    // The trace up to Z, the last command of the innermost procedure, where three return points
    // are saved.
    const std::vector<Step> _intoInnermost = {
        {"header:Main", "Main", 0, 0, NONE, NONE, 0},
        {"header:P1", "P1", 0, 1, MAIN, PROC1, 1},
        {"X", "P1", 1, 1, MAIN, PROC1, 1},
        {"header:P2", "P2", 0, 2, PROC1, PROC1, 1},
        {"Y", "P2", 1, 2, PROC1, PROC1, 1},
        {"header:P3", "P3", 0, 3, PROC2, PROC1, 1},
        {"Z", "P3", 1, 3, PROC2, PROC1, 1},
    };

    ProcedurePtr _main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    ProcedurePtr _p1 = MakeProcedure(ProcedureNameEnum::Proc1, "P1");
    ProcedurePtr _p2 = MakeProcedure(ProcedureNameEnum::Proc2, "P2");
    ProcedurePtr _p3 = MakeProcedure(ProcedureNameEnum::Proc3, "P3");
};

// After Z neither P3, P2 nor P1 has a command left, so one step has to drop all three return
// points before it can give B from Main.
TEST_F(NestedCallsTest, ReturnsThroughEveryLevelAtOnce) {
    _main->AddNext(Act("B"));
    ExpectSteps(*_main, _intoInnermost);

    // Looking ahead from the innermost procedure finds the main program's next command.
    EXPECT_EQ(Label(_main->IfExistsNextReturnCommand()), "B");
    // Looking ahead searched through three levels but dropped none of their return points.
    EXPECT_EQ(_main->SavedStatesCount(), 3);

    ExpectSteps(*_main, {
                            {"B", "Main", 2, 0, NONE, NONE, 2},
                            {"null", "Main", 2, 0, NONE, NONE, 2},
                        });
}

// When no level has a next command, the step returns null and leaves the cursor on Z with its
// three return points. The return to Main happens only once B is there to be found.
TEST_F(NestedCallsTest, MainExtendedWhileInsideTheInnermostCall) {
    ExpectSteps(*_main, _intoInnermost);
    ExpectSteps(*_main, {{"null", "P3", 1, 3, PROC2, PROC1, 1}});
    EXPECT_EQ(_main->IfExistsNextReturnCommand(), nullptr);

    _main->AddNext(Act("B"));
    ExpectSteps(*_main, {{"B", "Main", 2, 0, NONE, NONE, 2}});
}

// The open call is entry 1 of Main. A count of 0 closes all three levels and puts the cursor on
// entry 0, so the next step enters P1 again from its header.
TEST_F(NestedCallsTest, ErrorInsideNestedCallReturnsBeforeTheOutermostCall) {
    ExpectSteps(*_main, _intoInnermost);
    _main->RemoveCommandsAfterError(0);
    EXPECT_EQ(&_main->ActualProcedure(), _main.get());
    EXPECT_EQ(_main->ActualCommandIndex(), 0);
    EXPECT_EQ(_main->SavedStatesCount(), 0);
    EXPECT_EQ(Label(_main->GetAndSetNextOrNull()), "header:P1");
}

TEST(ProcedurePlannedCommandTest, RemoveCommandsAfterError) {
    // Main [A, undo, call P, undo], P [C, D]; the labels are the steps taken before the error.
    struct Case {
        std::string name;
        int stepsBeforeError;
        int count;
        std::vector<std::string> next;  // what the following steps return
        int commandsAfter;
    };
    // Main has five entries: the header at 0, the call at 3 and an undo after each of A and P.
    // Count 1 takes a command together with its undo, so 5 entries become 3, and count 2 leaves 1.
    // Five steps end on C inside P; count 0 then moves the cursor to entry 2 of Main, just before
    // the call, so P's header and C come again.
    const Case cases[] = {
        {"zero in main re-reads the failed action", 2, 0, {"A", "undo", "header:P"}, 5},
        {"negative acts as zero", 2, -3, {"A"}, 5},
        {"zero inside a call re-enters the call", 5, 0, {"header:P", "C"}, 5},
        {"one inside a call removes the call", 5, 1, {"null"}, 3},
        {"two from main leaves the header", 2, 2, {"null"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
        const auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
        p->AddNext(Act("C"));
        p->AddNext(Act("D"));
        main->AddNext(Act("A"));
        main->AddHistoryUndoPlanndCommand();
        main->AddNext(p);
        main->AddHistoryUndoPlanndCommand();
        // The texts are not needed; the steps only bring the cursor to the place of the error.
        Steps(*main, c.stepsBeforeError);

        main->RemoveCommandsAfterError(c.count);
        EXPECT_EQ(main->CommandsCount(), c.commandsAfter);
        EXPECT_EQ(main->SavedStatesCount(), 0);
        EXPECT_EQ(Steps(*main, static_cast<int>(c.next.size())), c.next);
    }
}

TEST(ProcedurePlannedCommandTest, RemoveCommandsAfterErrorKeepsStickersAndRefusesTooMany) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    for (const char* name : {"s1", "s2"}) {
        main->AddNext(Act(name, ActionEnum::Sticker));
        main->AddHistoryUndoPlanndCommand();
    }
    Steps(*main, 4);  // the second sticker failed
    // With two entries taken per count, three would need six of the five entries. The refusal must
    // come before any change, so the list and the cursor are checked right after it.
    EXPECT_THROW(main->RemoveCommandsAfterError(3), GameException);
    EXPECT_EQ(main->CommandsCount(), 5);  // nothing changed
    EXPECT_EQ(main->ActualCommandIndex(), 3);

    // Takes the second sticker and its undo. The cursor goes from entry 3 to entry 2, the undo of
    // the first sticker, and the sticker count follows the list.
    main->RemoveCommandsAfterError(1);
    EXPECT_EQ(main->StickersCount(), 1);
    EXPECT_EQ(main->GetCountOfSelectedAction(ActionEnum::Sticker), 1);
    EXPECT_EQ(main->ActualCommandIndex(), 2);
}

TEST(ProcedurePlannedCommandTest, RemoveLastCommandKeepsStickerCount) {
    ProcedurePlannedCommand main(ProcedureNameEnum::Main);
    main.AddNext(Act("s1", ActionEnum::Sticker));
    main.AddHistoryUndoPlanndCommand();
    main.AddNext(Act("f"));
    main.AddNext(Act("s2", ActionEnum::Sticker));
    EXPECT_EQ(main.StickersCount(), 2);
    // Five steps put the cursor on the last entry, so every removal below has to pull it back by
    // one to keep it inside the list.
    Steps(main, 5);
    EXPECT_EQ(main.ActualCommandIndex(), 4);

    // The rows follow the removal of s2, f, the undo and s1. Only the two stickers lower the
    // sticker count, which goes from 2 to 1, stays there twice and ends at 0.
    const struct {
        int commands;
        int stickers;
        int index;
    } expected[] = {{4, 1, 3}, {3, 1, 2}, {2, 1, 1}, {1, 0, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.commands);
        main.RemoveLastCommand();
        EXPECT_EQ(main.CommandsCount(), e.commands);
        EXPECT_EQ(main.StickersCount(), e.stickers);
        EXPECT_EQ(main.ActualCommandIndex(), e.index);
    }
}

// Counting looks at the action value and not at the class, so both pen width commands count
// although they are made from different classes. The two stickers in P belong to P's list and do
// not show in Main.
TEST(ProcedurePlannedCommandTest, StickersAreCountedInTheOwnListOnly) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    const auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
    p->AddNext(Act("s", ActionEnum::Sticker));
    p->AddNext(Act("t", ActionEnum::Sticker));
    main->AddNext(p);
    main->AddNext(std::make_shared<ActionSetPenWidthPlannedCommand>(ActionEnum::SetPenWidth, 2));
    main->AddNext(Act("w", ActionEnum::SetPenWidth));
    EXPECT_EQ(p->StickersCount(), 2);
    EXPECT_EQ(main->StickersCount(), 0);
    EXPECT_EQ(main->GetCountOfSelectedAction(ActionEnum::Sticker), 0);
    EXPECT_EQ(main->GetCountOfSelectedAction(ActionEnum::SetPenWidth), 2);
    EXPECT_EQ(main->GetCountOfSelectedAction(ActionEnum::Procedure), 1);  // the header only
}

// Four steps end on the sticker inside P, so the reset has to close an open call as well as move
// the cursor. The sticker count covers Main's own t and not the s in P.
TEST(ProcedurePlannedCommandTest, ResetAtStartKeepsTheListAndRecounts) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    const auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
    p->AddNext(Act("s", ActionEnum::Sticker));
    p->AddNext(Act("f"));
    main->AddNext(Act("t", ActionEnum::Sticker));
    main->AddNext(p);
    Steps(*main, 4);
    ASSERT_EQ(main->SavedStatesCount(), 1);

    main->ResetAtStart();
    EXPECT_EQ(main->CommandsCount(), 3);
    EXPECT_EQ(main->StickersCount(), 1);
    EXPECT_EQ(main->ActualCommandIndex(), -1);
    EXPECT_EQ(main->SavedStatesCount(), 0);
    EXPECT_EQ(&main->ActualProcedure(), main.get());
    EXPECT_EQ(Steps(*main, 3), (std::vector<std::string>{"header:Main", "t", "header:P"}));
}

// The third step enters P, so clearing happens with a call open. The procedure keeps its own name
// "Main", but the new header is built without a label and shows the name of its action,
// "Procedure".
TEST(ProcedurePlannedCommandTest, ClearLeavesAFreshUnnamedHeader) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    const auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
    main->AddNext(Act("s", ActionEnum::Sticker));
    main->AddNext(p);
    Steps(*main, 3);

    main->Clear();
    EXPECT_EQ(main->CommandsCount(), 1);
    EXPECT_EQ(main->StickersCount(), 0);
    EXPECT_EQ(main->SavedStatesCount(), 0);
    EXPECT_EQ(main->ActualCommandIndex(), -1);
    EXPECT_EQ(&main->ActualProcedure(), main.get());
    EXPECT_EQ(main->Name(), "Main");
    EXPECT_EQ(Steps(*main, 2), (std::vector<std::string>{"header:Procedure", "null"}));
}

// With the header and A the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside on
// each side.
TEST(ProcedurePlannedCommandTest, CommandsOutsideTheListAreNull) {
    ProcedurePlannedCommand main(ProcedureNameEnum::Main);
    main.AddNext(Act("A"));
    EXPECT_EQ(main.GetCommandOrNull(-1), nullptr);
    EXPECT_EQ(main.GetCommandOrNull(2), nullptr);
    EXPECT_EQ(Label(main.GetCommandOrNull(1)), "A");
}

TEST(ProcedurePlannedCommandTest, BadEditsThrow) {
    ProcedurePlannedCommand p(ProcedureNameEnum::Proc3, "P");
    // A try block is used because the text is checked too; it must carry the procedure's label to
    // tell which list refused the command.
    try {
        p.AddNext(nullptr);
        FAIL() << "no exception";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "a null command cannot be added to procedure (P)");
    }
    // The header can be removed like any other entry, which leaves an empty list. Stepping such a
    // list gives null, while removing from it throws.
    p.RemoveLastCommand();  // the header
    EXPECT_EQ(p.CommandsCount(), 0);
    EXPECT_THROW(p.RemoveLastCommand(), GameException);
    EXPECT_EQ(p.GetAndSetNextOrNull(), nullptr);
}

// A call is written as one line, without the commands of the called procedure. The sticker made
// without a name is shown by its action name.
TEST(ProcedurePlannedCommandTest, DebugLogWritesNameAndCommands) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    main->AddNext(std::make_shared<ActionPlannedCommand>(ActionEnum::Sticker));
    main->AddHistoryUndoPlanndCommand();
    main->AddNext(MakeProcedure(ProcedureNameEnum::Proc1, "P"));
    std::ostringstream log;
    main->DebugLog(log);
    EXPECT_EQ(log.str(),
              "********************* PROCEDURE: Main\n"
              "[ActionPlannedCommand]: Main\n"
              "[ActionPlannedCommand]: Sticker\n"
              "[HistoryUndoPlannedCommand]\n"
              "[ProcedurePlannedCommand]: P\n");
}

// A chain Main -> c[0] -> c[1] -> ... -> c[depth - 1], the last holding one action "end".
std::vector<ProcedurePtr> MakeChain(const ProcedurePtr& main, int depth) {
    // The depth must be at least 1, because the final action goes into the last link. All links
    // are Proc1 and differ only in their labels, c0, c1 and so on.
    std::vector<ProcedurePtr> chain;
    for (int i = 0; i < depth; ++i) {
        chain.push_back(MakeProcedure(ProcedureNameEnum::Proc1, "c" + std::to_string(i)));
        (i == 0 ? main : chain[static_cast<std::size_t>(i) - 1])->AddNext(chain.back());
    }
    chain.back()->AddNext(Act("end"));
    return chain;
}

// Steps the way the interpreter does, skipping headers, and gives what came after them.
std::string StepSkippingHeaders(ProcedurePlannedCommand& main, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        const std::string label = Label(main.GetAndSetNextOrNull());
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        if (label.rfind("header:", 0) != 0) {
            return label;
        }
    }
    return "gave up";
}

// The first run takes 66 steps with a limit of 64: Main's header, one header per link and the
// final action. The bound of 1000 only keeps a failing search finite.
TEST(ProcedurePlannedCommandTest, NestingUpToTheLimitIsFollowed) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    const auto chain = MakeChain(main, ProcedurePlannedCommand::MAX_CALL_DEPTH);
    EXPECT_EQ(StepSkippingHeaders(*main, 1000), "end");
    EXPECT_EQ(main->SavedStatesCount(), ProcedurePlannedCommand::MAX_CALL_DEPTH);
    EXPECT_EQ(main->FirstParentProcedureNameAfterMain(), PROC1);
    EXPECT_EQ(main->ActualIndexInMainProcedure(), 1);
    EXPECT_EQ(StepSkippingHeaders(*main, 10), "null");
}

TEST(ProcedurePlannedCommandTest, NestingBeyondTheLimitThrowsAndKeepsTheCursor) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    const auto chain = MakeChain(main, ProcedurePlannedCommand::MAX_CALL_DEPTH + 1);
    // These 65 steps return the headers of Main and of c0 to c63, which opens 64 levels. The next
    // step would open one more.
    for (int i = 0; i <= ProcedurePlannedCommand::MAX_CALL_DEPTH; ++i) {
        main->GetAndSetNextOrNull();
    }
    ASSERT_EQ(main->SavedStatesCount(), ProcedurePlannedCommand::MAX_CALL_DEPTH);
    const std::string lastName = main->ActualProcedure().Name();
    try {
        main->GetAndSetNextOrNull();
        FAIL() << "no exception";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(),
                     "procedure calls nest deeper than 64 levels at the call of (c64) in (c63); "
                     "the procedures call each other in a cycle");
    }
    // The failed step must leave everything as it was: still on the header of c63, with all 64
    // return points.
    EXPECT_EQ(main->SavedStatesCount(), ProcedurePlannedCommand::MAX_CALL_DEPTH);
    EXPECT_EQ(main->ActualProcedure().Name(), lastName);
    EXPECT_EQ(main->ActualCommandIndex(), 0);
}

TEST(ProcedurePlannedCommandTest, CycleOfCallsEndsInAnErrorNotAnEndlessSearch) {
    struct Case {
        std::string name;
        // Builds the cycle under main and returns every procedure, to break the cycle afterwards.
        std::vector<ProcedurePtr> (*build)(const ProcedurePtr& main);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const Case cases[] = {
        {"calls itself",
         [](const ProcedurePtr& main) {
             auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
             p->AddNext(p);
             main->AddNext(p);
             return std::vector<ProcedurePtr>{p};
         }},
        {"two call each other",
         [](const ProcedurePtr& main) {
             auto p1 = MakeProcedure(ProcedureNameEnum::Proc1, "P1");
             auto p2 = MakeProcedure(ProcedureNameEnum::Proc2, "P2");
             p1->AddNext(p2);
             p2->AddNext(Act("between"));
             p2->AddNext(p1);
             main->AddNext(p1);
             return std::vector<ProcedurePtr>{p1, p2};
         }},
        {"headerless procedure calls itself in one step",
         [](const ProcedurePtr& main) {
             auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
             // Without a header P has nothing to return before its call of itself, so a single
             // step goes down level after level and only the depth limit ends it.
             p->RemoveLastCommand();
             p->AddNext(p);
             main->AddNext(p);
             return std::vector<ProcedurePtr>{p};
         }},
        {"main calls itself",
         [](const ProcedurePtr& main) {
             main->AddNext(main);
             return std::vector<ProcedurePtr>{main};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
        auto procedures = c.build(main);
        // The longest case, the two procedures calling each other, returns fewer than a hundred
        // commands before it throws, so the loop bound is ample.
        EXPECT_THROW(
            {
                for (int i = 0; i < 10'000; ++i) {
                    main->GetAndSetNextOrNull();
                }
            },
            GameException);
        EXPECT_LE(main->SavedStatesCount(), ProcedurePlannedCommand::MAX_CALL_DEPTH);
        EXPECT_THROW(main->GetAndSetNextOrNull(), GameException);  // and again, not a hang

        // The lists own each other in a cycle; clearing them is what frees them.
        std::vector<std::weak_ptr<ProcedurePlannedCommand>> watched(procedures.begin(),
                                                                    procedures.end());
        // Main is watched as well, since in the last case it is part of the cycle itself.
        watched.push_back(main);
        for (const auto& p : procedures) {
            p->Clear();
        }
        main->Clear();
        procedures.clear();
        main.reset();
        for (const auto& w : watched) {
            EXPECT_TRUE(w.expired());
        }
    }
}

TEST(ProcedurePlannedCommandTest, CursorNeverOwnsItsOwnProcedure) {
    // Executing P, which calls itself: the cursor is inside P's call of P, below a return point
    // in P.
    auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
    p->AddNext(Act("A"));
    p->AddNext(p);
    EXPECT_EQ(Steps(*p, 4), (std::vector<std::string>{"header:P", "A", "header:P", "A"}));
    // One return point is saved although caller and called procedure are the same object, so depth
    // is counted by calls and not by distinct procedures.
    ASSERT_EQ(p->SavedStatesCount(), 1);
    EXPECT_EQ(&p->ActualProcedure(), p.get());

    p->RemoveLastCommand();  // the list no longer holds P; only the cursor could
    const std::weak_ptr<ProcedurePlannedCommand> watched = p;
    p.reset();
    EXPECT_TRUE(watched.expired());
}

TEST(ProcedurePlannedCommandTest, CursorKeepsTheProcedureItWalksAlive) {
    const auto main = MakeProcedure(ProcedureNameEnum::Main, "Main");
    auto p = MakeProcedure(ProcedureNameEnum::Proc1, "P");
    p->AddNext(Act("C"));
    main->AddNext(p);
    Steps(*main, 3);  // on C inside P
    const std::weak_ptr<ProcedurePlannedCommand> watched = p;
    p.reset();
    main->RemoveLastCommand();  // the call goes while the cursor is inside it

    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(main->ActualProcedure().Name(), "P");
    // Removing Main's last entry also moved the cursor back by one: from C at entry 1 of P to P's
    // header at entry 0.
    EXPECT_EQ(Label(main->ActualCommand()), "header:P");

    // Closing the call drops the cursor's hold on P, which was the last one. Main now has only its
    // header, so the following step gives null.
    main->RemoveCommandsAfterError(0);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(main->ActualCommandIndex(), 0);
    EXPECT_EQ(main->GetAndSetNextOrNull(), nullptr);
}

}  // namespace
}  // namespace zefo
