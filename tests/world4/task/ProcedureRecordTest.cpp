/*
 * Checks how procedure records are read from a task's JSON, validated and written again.
 * ProcedureRecord::Read takes one record leniently, filling in defaults, while ReadTaskProcedures
 * takes a task's whole list, requires more keys and also checks the records against each other for
 * duplicates, cycles and calls of procedures that are not offered. WithoutGaps works on the JSON
 * itself and closes empty containers between commands, which Read does as well. The faulty inputs
 * are kept in tables whose rows pair a list with the exact message expected.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world4/play/PlayTestSupport.h"
#include "world4/task/ProcedureRecord.h"

namespace zefo {
namespace {

using namespace zefo::testing;

// Parses into a named local, because begin and end must belong to the same object and it has to
// live until the list has been copied from it.
ConfigList Procedures(const char* text) {
    const ConfigDict list = ConfigDict::parse(text);
    return ConfigList(list.begin(), list.end());
}

TEST(ProcedureRecordTest, ARecordWithoutKeysIsAnEmptyUnlimitedPanel) {
    // An empty dictionary is valid for Read, so a default shows for each field checked below. The
    // -1 stands for no limit on the containers.
    const ProcedureRecord procedure = ProcedureRecord::Read(ConfigDict::object());
    EXPECT_EQ(procedure.procedureName, std::nullopt);
    EXPECT_TRUE(procedure.isAvailable);
    EXPECT_TRUE(procedure.isShown);
    EXPECT_TRUE(procedure.isEditable);
    EXPECT_EQ(procedure.containersCount, -1);
    EXPECT_EQ(procedure.maxShownContainers, 13);
    EXPECT_EQ(procedure.containers, std::nullopt);
    // The name and the containers are absent from the text because their optionals are empty, not
    // written as null or as an empty list.
    EXPECT_EQ(procedure.Write().dump(),
              R"({"is-available":true,"is-shown":true,"is-editable":true,"containers-count":-1})");
    // Read treats an empty name like a missing one. ReadTaskProcedures is stricter and fails on
    // either, as the cases further down show.
    EXPECT_EQ(ProcedureRecord::Read(ConfigDict::parse(R"({"procedure-name":""})")).procedureName,
              std::nullopt)
        << "an empty name keeps the panel's own";
}

TEST(ProcedureRecordTest, WritesInThePanelsOrderWithoutMaxShownContainers) {
    // The keys are deliberately in another order than the one Write uses, so the expected text
    // proves that the order comes from Write and not from the input.
    const ConfigDict record = ConfigDict::parse(R"({
        "procedure-name": "Proc2", "max-shown-containers": 5, "containers-count": 3,
        "is-editable": false, "is-shown": false, "is-available": true,
        "containers": [[{"action-type": "Forward", "icon-reference": "f"},
                        {"action-type": "Forward", "icon-reference": "f"}], [], []]})");
    const ProcedureRecord procedure = ProcedureRecord::Read(record);
    // The value is read but not written, so a record that is written and read again falls back to
    // the default of 13.
    EXPECT_EQ(procedure.maxShownContainers, 5);
    ASSERT_TRUE(procedure.containers);
    EXPECT_EQ(procedure.containers->size(), 3u) << "empty containers are kept";
    // Commands joins the containers into one list: sizes 2, 0 and 0 give two commands, while the
    // three containers themselves remain.
    EXPECT_EQ(procedure.Commands().size(), 2u);
    EXPECT_EQ(procedure.Write().dump(),
              R"({"is-available":true,"is-shown":false,"is-editable":false,)"
              R"("procedure-name":"Proc2","containers-count":3,"containers":)"
              R"([[{"action-type":"Forward","icon-reference":"f"},)"
              R"({"action-type":"Forward","icon-reference":"f"}],[],[]]})");
}

TEST(ProcedureRecordTest, TaskProceduresAcceptCallsForwardAndUnavailableRecords) {
    // Proc1 calls Proc2 before Proc2 is listed, so calls can be checked only once the whole list
    // is known. Proc3 appears twice, which is accepted because neither record is available.
    const auto records = ProcedureRecord::ReadTaskProcedures(Procedures(R"([
        {"procedure-name": "Proc1", "is-available": true, "containers": [
            [{"action-type": "Procedure", "procedure-name": "Proc2", "icon-reference": "p"}]]},
        {"procedure-name": "Proc2", "is-available": true},
        {"procedure-name": "Proc3", "is-available": false, "containers": [
            [{"action-type": "Procedure", "procedure-name": "Proc1", "icon-reference": "p"}]]},
        {"procedure-name": "Proc3", "is-available": false}])"));
    // Unavailable records are kept in the result, in the order of the list, so a caller has to
    // look at isAvailable before using one.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].procedureName, ProcedureNameEnum::Proc3);
    EXPECT_FALSE(records[2].isAvailable);
}

TEST(ProcedureRecordTest, BadTaskProceduresFailBeforeTheTaskStarts) {
    // Each of these strings is a whole container with a single call in it, ready to be joined into
    // a containers list.
    const std::string call2 =
        R"([{"action-type": "Procedure", "procedure-name": "Proc2", "icon-reference": "p"}])";
    const std::string call1 =
        R"([{"action-type": "Procedure", "procedure-name": "Proc1", "icon-reference": "p"}])";
    const std::string call3 =
        R"([{"action-type": "Procedure", "procedure-name": "Proc3", "icon-reference": "p"}])";
    // A missing key or a value of the wrong kind is a Framework failure; a value of the right kind
    // that breaks a rule is a Game failure. Some rules hold for unavailable records too: Main and
    // RobotDrag are refused there as well. The limits are tested just outside their ranges, -2 for
    // a count that starts at -1 and 0 for one that starts at 1.
    const struct {
        const char* name;
        // A std::string, since the cycle cases join their lists from the call strings above at run
        // time.
        std::string list;
        Failure failure;
        // The whole message. For a cycle it names the loop alone: with Proc1 calling Proc2, Proc2
        // calling Proc3 and Proc3 calling Proc2, the path is Proc2 -> Proc3 -> Proc2, without the
        // Proc1 that leads into it. When the first procedure is part of the loop, the path starts
        // there, as with Proc3.
        std::string message;
    } cases[] = {
        {"no name", R"([{"is-available": true}])", Failure::Framework,
         R"(value under key (procedure-name) doesn't exist in dictionary ({"is-available":true}))"},
        {"empty name", R"([{"procedure-name": "", "is-available": true}])", Failure::Game,
         R"(value under key (procedure-name) is not a member name of enum (zefo::ProcedureNameEnum), found (""))"},
        {"no availability", R"([{"procedure-name": "Proc1"}])", Failure::Framework,
         R"(value under key (is-available) doesn't exist in dictionary ({"procedure-name":"Proc1"}))"},
        {"main as a sub-procedure", R"([{"procedure-name": "Main", "is-available": false}])",
         Failure::Game,
         R"(value under key (procedure-name) must name a sub-procedure, found ("Main"))"},
        {"robot drag", R"([{"procedure-name": "Proc2", "is-available": false, "containers":
             [[], [{"action-type": "RobotDrag", "icon-reference": "d"}]]}])",
         Failure::Game,
         R"(value under key (action-type) can't be used in procedure (Proc2), found ("RobotDrag"): )"
         "a procedure's commands have no tile to drag the robot to"},
        {"call without name", R"([{"procedure-name": "Proc1", "is-available": true, "containers":
             [[{"action-type": "Procedure", "icon-reference": "p"}]]}])",
         Failure::Framework,
         R"(value under key (procedure-name) doesn't exist in dictionary )"
         R"(({"action-type":"Procedure","icon-reference":"p"}))"},
        {"call of main", R"([{"procedure-name": "Proc1", "is-available": true, "containers":
             [[{"action-type": "Procedure", "procedure-name": "Main", "icon-reference": "p"}]]}])",
         Failure::Game,
         R"(value under key (procedure-name) must name a sub-procedure, found ("Main"))"},
        {"twice available", R"([{"procedure-name": "Proc1", "is-available": true},
             {"procedure-name": "Proc1", "is-available": true}])",
         Failure::Game,
         R"(value under key (procedure-name) is given to two available procedures, found ("Proc1"))"},
        {"calls itself",
         R"([{"procedure-name": "Proc1", "is-available": true, "containers": [)" + call1 + "]}]",
         Failure::Game,
         "procedures call each other in a cycle (Proc1 -> Proc1); the program would never end"},
        {"cycle of three",
         R"([{"procedure-name": "Proc3", "is-available": true, "containers": [[], )" + call1 +
             R"(]}, {"procedure-name": "Proc1", "is-available": true, "containers": [)" + call2 +
             R"(]}, {"procedure-name": "Proc2", "is-available": true, "containers": [)" + call3 +
             "]}]",
         Failure::Game,
         "procedures call each other in a cycle (Proc3 -> Proc1 -> Proc2 -> Proc3); the program "
         "would never end"},
        {"cycle below the first",
         R"([{"procedure-name": "Proc1", "is-available": true, "containers": [)" + call2 +
             R"(]}, {"procedure-name": "Proc2", "is-available": true, "containers": [)" + call3 +
             R"(]}, {"procedure-name": "Proc3", "is-available": true, "containers": [)" + call2 +
             "]}]",
         Failure::Game,
         "procedures call each other in a cycle (Proc2 -> Proc3 -> Proc2); the program would "
         "never end"},
        {"fewer than unlimited", R"([{"procedure-name": "Proc1", "is-available": true,
             "containers-count": -2}])",
         Failure::Game,
         "value under key (containers-count) is out of range, expected (-1 to 100), found "
         "(-2)"},
        {"nothing shown", R"([{"procedure-name": "Proc1", "is-available": true,
             "max-shown-containers": 0}])",
         Failure::Game,
         "value under key (max-shown-containers) is out of range, expected (1 to 100), "
         "found (0)"},
        {"container not a list", R"([{"procedure-name": "Proc1", "is-available": true,
             "containers": [{"action-type": "Forward"}]}])",
         Failure::Framework,
         R"(value under key (containers) has the wrong kind, expected (list of command lists), )"
         R"(found ({"action-type":"Forward"}))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed outside FailureMessage, so a typing mistake in a row's JSON can't pass for the
        // failure under test.
        const ConfigList procedures = Procedures(c.list.c_str());
        EXPECT_EQ(
            FailureMessage([&] { ProcedureRecord::ReadTaskProcedures(procedures); }, c.failure),
            c.message);
    }
}

TEST(ProcedureRecordTest, ACallOfAProcedureTheTaskDoesNotOfferIsRefused) {
    // The program would have no procedure for the call, and the panel would show one.
    const struct {
        const char* name;
        const char* list;
        const char* message;  // empty: accepted
    } cases[] = {
        {"the callee is not available", R"([
            {"procedure-name": "Proc1", "is-available": true, "containers": [
                [{"action-type": "Procedure", "procedure-name": "Proc2", "icon-reference": "p"}]]},
            {"procedure-name": "Proc2", "is-available": false, "containers": [
                [{"action-type": "Procedure", "procedure-name": "Proc1", "icon-reference": "p"}]]}])",
         "procedure (Proc1) calls (Proc2), which the task does not offer: no available procedure "
         "has that name"},
        {"the callee is not listed", R"([
            {"procedure-name": "Proc2", "is-available": true, "containers": [[],
                [{"action-type": "Procedure", "procedure-name": "Proc3", "icon-reference": "p"}]]}])",
         "procedure (Proc2) calls (Proc3), which the task does not offer: no available procedure "
         "has that name"},
        {"a procedure that is not played may call anything", R"([
            {"procedure-name": "Proc1", "is-available": false, "containers": [
                [{"action-type": "Procedure", "procedure-name": "Proc3", "icon-reference": "p"}]]}])",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConfigList procedures = Procedures(c.list);
        // An empty message marks the accepted case, which must run through without any exception.
        if (std::string(c.message).empty()) {
            EXPECT_NO_THROW(ProcedureRecord::ReadTaskProcedures(procedures));
        } else {
            EXPECT_EQ(FailureMessage([&] { ProcedureRecord::ReadTaskProcedures(procedures); },
                                     Failure::Game),
                      c.message);
        }
    }
}

TEST(ProcedureRecordTest, EmptyContainersBetweenCommandsAreClosedWhenRead) {
    // The two commands differ, so a change in their order would show as well as a lost container.
    const char* f = R"({"action-type": "Forward", "icon-reference": "f"})";
    // Has no icon-reference, and Read below still accepts it.
    const char* l = R"({"action-type": "RotateLeft"})";
    // An empty container goes away only if a command follows it. In "[[], [F], [], [], [L], []]"
    // the first, third and fourth are dropped and the last stays, which gives "[[F],[L],[]]". With
    // no commands at all there is nothing to close up to, so every place stays.
    const struct {
        const char* name;
        std::string containers;
        std::string closed;
    } cases[] = {
        {"a gap between two", "[[F], [], [L]]", "[[F],[L]]"},
        {"gaps first and twice", "[[], [F], [], [], [L], []]", "[[F],[L],[]]"},
        {"places after the last command stay", "[[F], [], []]", "[[F],[],[]]"},
        {"all empty", "[[], []]", "[[],[]]"},
    };
    // Replaces each F and L of the shorthand with its full command and copies the other characters
    // as they are, so "[[F], []]" becomes a list with one Forward container and one empty one.
    const auto expand = [&](const std::string& text) {
        std::string full;
        for (const char part : text) {
            full += part == 'F'   ? std::string(f)
                    : part == 'L' ? std::string(l)
                                  : std::string(1, part);
        }
        return full;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of 6 differs from the number of containers in each case, so a WithoutGaps that
        // recalculated it would be caught.
        const ConfigDict record = ConfigDict::parse(
            R"({"procedure-name": "Proc1", "containers-count": 6, "containers": )" +
            expand(c.containers) + "}");
        const ConfigDict closed = ProcedureRecord::WithoutGaps(record);
        // Both sides are parsed values, so the spaces in the shorthand do not matter.
        EXPECT_EQ(closed["containers"], ConfigDict::parse(expand(c.closed)));
        EXPECT_EQ(closed["containers-count"], 6) << "the rest of the record stays";
        // Read closes the gaps by itself: the record with gaps and the closed one must read as
        // equal.
        EXPECT_EQ(ProcedureRecord::Read(record), ProcedureRecord::Read(closed));
    }
}

}  // namespace
}  // namespace zefo
