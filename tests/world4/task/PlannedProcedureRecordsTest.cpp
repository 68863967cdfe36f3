/*
 * Checks the conversion between a task's procedure records and planned procedures, in both
 * directions. Records go in through AddPlannedProcedures, which takes a task's whole list, or
 * InitializePlannedProcedure, which fills one procedure already in the list; ToProcedureRecord
 * turns a planned procedure back into a record. A call is a pointer to another procedure of the
 * same list, so the callee has to be in that list for the call to be planned. Most results are
 * compared as the text lines Describe makes, while Program holds the list and takes the calls
 * apart at the end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/task/PlannedProcedureRecords.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using namespace zefo::PlannedProcedureRecords;

// Returns a list of its own, so a test can change records in it freely. The section is first
// copied into a local because begin and end must come from one object that lives until the list is
// built.
ConfigList Task01Procedures() {
    const ConfigDict procedures = LoadFixture("Task01.json")["game-config"]["procedures"];
    return ConfigList(procedures.begin(), procedures.end());
}

// One line per command of the procedure's own list after the header: the action, and its
// parameter or the called procedure.
std::vector<std::string> Describe(const ProcedurePlannedCommand& procedure) {
    std::vector<std::string> lines;
    // Index 0 is the header, which CommandsCount includes: a procedure without commands has a
    // count of 1 and gives no lines.
    for (std::int32_t i = 1; i < procedure.CommandsCount(); ++i) {
        const auto command = procedure.GetCommandOrNull(i);
        // The general ActionPlannedCommand is tried after the types with parameters, so a command
        // that matches both still gets the line that shows its parameter.
        if (const auto call = As<ProcedurePlannedCommand>(command)) {
            lines.push_back("call " + call->Name());
        } else if (const auto width = As<ActionSetPenWidthPlannedCommand>(command)) {
            lines.push_back("SetPenWidth " + std::to_string(width->Width()));
        } else if (const auto stamp = As<ActionSetStampPlannedCommand>(command)) {
            lines.push_back("SetStamp " + std::to_string(stamp->SpriteRefNumber()));
        } else if (const auto pen = As<ActionSetPenColorPlannedCommand>(command)) {
            const engine::Color c = pen->Color();
            // std::to_string prints reals with six decimals, so a red of 0.9 becomes 0.900000 and
            // tiny float errors do not reach the expected text.
            lines.push_back("SetPenColor " + std::to_string(c.r) + " " + std::to_string(c.g) + " " +
                            std::to_string(c.b) + (pen->RandomColor() ? " random" : ""));
        } else if (const auto fill = As<ActionSetFillPlannedCommand>(command)) {
            lines.push_back(std::string("SetFill") + (fill->RandomColor() ? " random" : ""));
        } else if (const auto action = As<ActionPlannedCommand>(command)) {
            lines.push_back(std::string(EnumName(action->Action())));
        } else {
            // Neither a call nor an action. It still gets a line, so an unexpected extra command
            // makes a comparison fail instead of going unseen.
            lines.push_back("marker");
        }
    }
    return lines;
}

// Breaks the calls between the procedures, which share ownership of each other.
struct Program {
    // Main takes index 0, so the first procedure added from a task is at index 1.
    PlannedProcedureList procedures{
        std::make_shared<ProcedurePlannedCommand>(ProcedureNameEnum::Main)};
    // The body runs before the list member is destroyed, so the procedures are all still alive
    // while they are emptied. It also runs when a failed ASSERT leaves the test early.
    ~Program() {
        for (const auto& procedure : procedures) {
            procedure->Clear();
        }
    }
};

TEST(PlannedProcedureRecordsTest, ATasksProceduresBecomeThePlannedProcedures) {
    Program program;
    AddPlannedProcedures(program.procedures, Task01Procedures());
    // An ASSERT, because the lines below index the list up to 2 and must not run on a shorter one.
    ASSERT_EQ(program.procedures.size(), 3u) << "Main, then the available Proc1 and Proc2";
    const ProcedurePlannedCommand& proc1 = *program.procedures[1];
    const ProcedurePlannedCommand& proc2 = *program.procedures[2];
    EXPECT_EQ(proc1.ProcedureName(), ProcedureNameEnum::Proc1);
    EXPECT_EQ(proc1.Name(), "Proc1");
    EXPECT_EQ(Describe(proc1), (std::vector<std::string>{"Forward", "Forward", "RotateLeft",
                                                         "SetPenColor 0.900000 0.100000 0.100000",
                                                         "Forward", "call Proc2"}));
    // Proc1 has six commands after the header, so the call is at index 6. The comparison is of
    // pointers: an equal copy of Proc2 would fail.
    EXPECT_EQ(proc1.GetCommandOrNull(6), program.procedures[2])
        << "a call is the called procedure itself, though it is listed later";
    EXPECT_EQ(Describe(proc2), (std::vector<std::string>{"SetPenWidth 3", "SetStamp 4", "Jump",
                                                         "Sticker", "RotateRight", "RotateRight",
                                                         "Forward", "Sticker", "SetFill random"}));
    // Agrees with the two Sticker lines above; the stamp and the other actions do not count.
    EXPECT_EQ(proc2.StickersCount(), 2);
    EXPECT_EQ(Describe(*program.procedures[0]), std::vector<std::string>{}) << "Main untouched";
}

// Adding is all or nothing. The fault is put in the second record, behind a valid Proc1, so a
// version that added procedures while still checking would leave Proc1 in the list and fail here.
TEST(PlannedProcedureRecordsTest, ABadListAddsNothing) {
    Program program;
    ConfigList procedures = Task01Procedures();
    procedures[1]["containers"][0][0]["action-type"] = "RobotDrag";
    EXPECT_THROW(AddPlannedProcedures(program.procedures, procedures), GameException);
    EXPECT_EQ(program.procedures.size(), 1u);
    // The count of 1 is Main's header alone.
    EXPECT_EQ(program.procedures[0]->CommandsCount(), 1);
}

TEST(PlannedProcedureRecordsTest, MissingProceduresAreLoggedAndSkipped) {
    engine::LogCapture log;
    Program program;
    ConfigList procedures = Task01Procedures();
    AddPlannedProcedures(program.procedures, procedures);
    // Emptied first, so that the lines counted below come from the changed record and not from the
    // first filling.
    program.procedures[1]->Clear();
    // A kept record (after a reload) is not read as a task's: Proc1 calls Proc3, which the task
    // does not have.
    procedures[0]["containers"][5] = ConfigDict::parse(
        R"([{"action-type":"Procedure","procedure-name":"Proc3","icon-reference":"p"}])");
    // Proc1 keeps its six commands, and the seventh, the call of Proc3 in container 5, is dropped
    // with a log entry. Nothing is thrown, unlike the failure of a bad task list.
    InitializePlannedProcedure(program.procedures, ProcedureRecord::Read(procedures[0]));
    EXPECT_EQ(Describe(*program.procedures[1]).size(), 6u) << "the call is not added";
    EXPECT_TRUE(log.Contains("Procedure with name (Proc3) doesn't exist in planned procedures."));

    // Here the procedure to fill is itself absent, since the list holds just Main, Proc1 and
    // Proc2. This too ends in a log entry and not an exception.
    InitializePlannedProcedure(program.procedures,
                               ProcedureRecord::Read(procedures[2]));  // Proc3 again
    EXPECT_TRUE(log.Contains("Procedure with name Proc3 can't be find in procedures list"));
}

// Clear empties the procedure but leaves the object in the list, so it can be filled again from
// its record, and the new call finds the very Proc2 object that was there before.
TEST(PlannedProcedureRecordsTest, RefillingAProcedureAfterClear) {
    Program program;
    const ConfigList procedures = Task01Procedures();
    AddPlannedProcedures(program.procedures, procedures);
    program.procedures[1]->Clear();
    InitializePlannedProcedure(program.procedures, ProcedureRecord::Read(procedures[0]));
    EXPECT_EQ(Describe(*program.procedures[1]).size(), 6u);
    EXPECT_EQ(program.procedures[1]->GetCommandOrNull(6), program.procedures[2]);
}

TEST(PlannedProcedureRecordsTest, PlannedProceduresWriteRecordsThatReadBackTheSame) {
    Program program;
    AddPlannedProcedures(program.procedures, Task01Procedures());
    for (std::size_t i = 1; i < program.procedures.size(); ++i) {
        SCOPED_TRACE(program.procedures[i]->Name());
        const ProcedureRecord record = ToProcedureRecord(*program.procedures[i]);
        Program again;
        // Both procedures are added whichever one is being read back: Proc1's call needs Proc2 as
        // its target, and the same order as in the first program lets index i mean the same
        // procedure in both.
        again.procedures.push_back(
            std::make_shared<ProcedurePlannedCommand>(ProcedureNameEnum::Proc1));
        again.procedures.push_back(
            std::make_shared<ProcedurePlannedCommand>(ProcedureNameEnum::Proc2));
        InitializePlannedProcedure(again.procedures, record);
        EXPECT_EQ(Describe(*again.procedures[i]), Describe(*program.procedures[i]));
    }
    // Stacking as on a panel: equal moves, turns and calls share a container; stickers and
    // parameter commands never do.
    const ProcedureRecord proc2 = ToProcedureRecord(*program.procedures[2]);
    // The optional is dereferenced below, so the test has to stop here if there are no containers.
    ASSERT_TRUE(proc2.containers);
    std::vector<std::size_t> sizes;
    for (const auto& container : *proc2.containers) {
        sizes.push_back(container.size());
    }
    // Follows Proc2's nine commands: SetPenWidth, SetStamp, Jump and Sticker take one container
    // each, the two RotateRight share the fifth, then Forward, Sticker and SetFill take one each,
    // which makes eight.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1, 1, 1, 2, 1, 1, 1}));
    EXPECT_EQ(proc2.containersCount, -1);
    // Container 1 holds SetStamp 4 and container 7, the last, holds the random SetFill; the
    // indices depend on the sizes checked above.
    const CommandRecord& stamp = (*proc2.containers)[1][0];
    EXPECT_EQ(stamp.iconParamReference, "SceneW4/Textures/Controls/ActionIcons/ActionIcons_25");
    const CommandRecord& fill = (*proc2.containers)[7][0];
    EXPECT_EQ(fill.iconParamReference, "SceneW4/Textures/Controls/ActionIcons/ActionIcons_16");
    EXPECT_TRUE(fill.iconParamRandomColor);
}

TEST(PlannedProcedureRecordsTest, MarkersAreLeftOutAndCallsOfOneProcedureStack) {
    Program program;
    auto proc1 = std::make_shared<ProcedurePlannedCommand>(ProcedureNameEnum::Proc1);
    auto proc3 = std::make_shared<ProcedurePlannedCommand>(ProcedureNameEnum::Proc3);
    program.procedures.push_back(proc1);
    program.procedures.push_back(proc3);
    ProcedurePlannedCommand& main = *program.procedures[0];
    // The commands after each call separate the two calls of Proc1, yet the record has both in one
    // container: what is left out does not break a stack. The call of Proc3 starts a new
    // container, as stacked calls must have the same callee.
    main.AddNext(proc1);
    main.AddHistoryUndoPlanndCommand();
    main.AddNext(proc1);
    main.AddHistoryUndoPlanndCommand();
    main.AddNext(proc3);
    main.AddHistoryUndoPlanndCommand();
    // Two pen colours with the same components, one fixed and one random. They stay in separate
    // containers, and the random one is written as white with its own parameter icon and the
    // random flag, not with the components given here.
    main.AddNext(std::make_shared<ActionSetPenColorPlannedCommand>(
        ActionEnum::SetPenColor, engine::Color(0.5f, 0.25f, 1.0f), false));
    main.AddNext(std::make_shared<ActionSetPenColorPlannedCommand>(
        ActionEnum::SetPenColor, engine::Color(0.5f, 0.25f, 1.0f), true));
    const ProcedureRecord record = ToProcedureRecord(main);
    // Compared as text, so the order of the keys counts too, as does leaving out
    // icon-param-random-color for the fixed colour.
    EXPECT_EQ(
        record.Write()["containers"].dump(),
        R"([[{"action-type":"Procedure","procedure-name":"Proc1","icon-reference":"SceneW4/Textures/Controls/ActionIcons/ActionIcons_19"},)"
        R"({"action-type":"Procedure","procedure-name":"Proc1","icon-reference":"SceneW4/Textures/Controls/ActionIcons/ActionIcons_19"}],)"
        R"([{"action-type":"Procedure","procedure-name":"Proc3","icon-reference":"SceneW4/Textures/Controls/ActionIcons/ActionIcons_21"}],)"
        R"([{"action-type":"SetPenColor","icon-reference":"SceneW4/Textures/Controls/ActionIcons/ActionIcons_11",)"
        R"("icon-param-reference":"SceneW4/Textures/Controls/ActionIcons/ActionIcons_12","icon-param-color":{"r":0.5,"g":0.25,"b":1.0}}],)"
        R"([{"action-type":"SetPenColor","icon-reference":"SceneW4/Textures/Controls/ActionIcons/ActionIcons_11",)"
        R"("icon-param-reference":"SceneW4/Textures/Controls/ActionIcons/ActionIcons_13","icon-param-color":{"r":1.0,"g":1.0,"b":1.0},"icon-param-random-color":true}]])");

    // Main was written without failure just before, so the exception can come only from this added
    // command.
    main.AddNext(std::make_shared<ActionDragRobotPlannedCommand>(ActionEnum::RobotDrag, nullptr));
    EXPECT_THROW(ToProcedureRecord(main), GameException) << "a drag's tile has no record form";
}

TEST(PlannedProcedureRecordsTest, RecordsThatCantBePlannedFail) {
    const PlannedProcedureList none;
    // Sets just the action and the called procedure; the other fields keep the defaults of
    // CommandRecord.
    const auto command = [](ActionEnum action, std::optional<ProcedureNameEnum> procedure) {
        CommandRecord record;
        record.actionType = action;
        record.procedureName = procedure;
        return record;
    };
    EXPECT_THROW(ToPlannedCommand(command(ActionEnum::RobotDrag, std::nullopt), none),
                 GameException);
    // A call needs a name, and the name has to be a sub-procedure's, so both a missing name and
    // Main throw. A call of Proc3 that is merely absent from the list was logged and skipped in
    // the test above.
    EXPECT_THROW(ToPlannedCommand(command(ActionEnum::Procedure, std::nullopt), none),
                 GameException);
    EXPECT_THROW(ToPlannedCommand(command(ActionEnum::Procedure, ProcedureNameEnum::Main), none),
                 GameException);
}

}  // namespace
}  // namespace zefo
