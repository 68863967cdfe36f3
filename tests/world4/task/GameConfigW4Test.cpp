/*
 * Checks how GameConfigW4 loads, keeps, resets and saves the settings of a task. Initialize reads
 * a game-config record, SaveStatus writes some of its keys, and GameConfigEditorEntries adds the
 * rest, so the two together rebuild the record. A load either succeeds as a whole or leaves the
 * previous task in place. ChangeTypesForProceduresIList is tested apart from that: it turns
 * enumeration numbers in saved procedures into member names, so that they can be read like a
 * task's own. The final test uses the shared instance inside an engine Runtime, while the loading
 * and saving tests work on local objects.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/task/GameConfigEditorEntries.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/ProcedureRecord.h"

namespace zefo {
namespace {

using namespace zefo::testing;

ConfigDict Task01Config() {
    return LoadFixture("Task01.json")["game-config"];
}

TEST(GameConfigW4Test, InitializeTakesEveryValueOfTheRecord) {
    GameConfigW4 config;
    const ConfigDict record = Task01Config();
    config.Initialize(record);
    // The colours in the record have only r, g and b, so the alpha of 1 is filled in by the load.
    EXPECT_EQ(config.PenColor(), engine::Color(0.85f, 0.2f, 0.15f, 1.0f));
    EXPECT_EQ(config.FillColor(), engine::Color(0.2f, 0.6f, 0.9f, 1.0f));
    EXPECT_EQ(config.GridColor(), engine::Color(0.6f, 0.7f, 0.85f, 1.0f));
    EXPECT_EQ(config.PenWidth(), 2);
    EXPECT_EQ(config.TaskType(), 2);
    EXPECT_EQ(config.StampNumberRef(), 4);
    // For a chosen stamp the initial stamp equals the stored number. The two differ when the
    // stored number is 0, which has its own test below.
    EXPECT_EQ(config.InitialStamp(), 4);
    EXPECT_EQ(config.ActiveProcedureOnStart(), ProcedureNameEnum::Proc1);
    EXPECT_EQ(config.RobotHeading(), RobotHeadingEnum::East);
    EXPECT_FLOAT_EQ(config.PlaygroundScale(), 0.8f);
    EXPECT_EQ(config.ZefosHomePosition(), engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(config.EmailButton());
    EXPECT_TRUE(config.WorkbookConnection());
    EXPECT_EQ(config.TileTexture(), "Dashed");
    // The record itself is kept beside the values taken from it, and it must equal the input key
    // for key.
    EXPECT_EQ(config.GameConfigDict(), record);
    EXPECT_EQ(config.Procedures().size(), 3u);
    const auto proc2 = config.FindProcedureRecord(ProcedureNameEnum::Proc2);
    // The assertion ends the test if the record was not found, because the next line dereferences
    // the optional and that is undefined when it is empty.
    ASSERT_TRUE(proc2);
    EXPECT_EQ((*proc2)["is-editable"], false);
    // Main is not among the three procedures of this task, and looking it up gives an empty
    // result, not an exception.
    EXPECT_EQ(config.FindProcedureRecord(ProcedureNameEnum::Main), std::nullopt);
}

TEST(GameConfigW4Test, SavingWhatWasLoadedGivesTheRecordBack) {
    GameConfigW4 config;
    const ConfigDict record = Task01Config();
    config.Initialize(record);
    // On its own this writes six keys. Pen width, heading, procedures and the other remaining keys
    // are left to the editor entries.
    ConfigDict saved = config.SaveStatus();
    EXPECT_EQ(saved.dump(),
              R"({"pen-color":{"r":0.85,"g":0.2,"b":0.15},"fill-color":{"r":0.2,"g":0.6,"b":0.9},)"
              R"("grid-color":{"r":0.6,"g":0.7,"b":0.85},"active-procedure-on-start":"Proc1",)"
              R"("playground-scale":0.8,"zefos-home-position":{"x":0.0,"y":0.0}})");
    // AddTo extends the same node, so it has to run after SaveStatus: the comparison is by text,
    // and the order of the keys counts.
    GameConfigEditorEntries::FromConfig(config).AddTo(saved);
    EXPECT_EQ(saved.dump(2), record.dump(2));
}

TEST(GameConfigW4Test, OptionalKeysTakeTheirDefaultsAndSaveNormalised) {
    GameConfigW4 config;
    // These two values are set before the load so that the test can tell whether they linger:
    // after Initialize the task type must be 0 and the mail button off again.
    config.SetTaskType(5);
    config.SetEmailButton(true);
    config.Initialize(LoadFixture("Task02.json")["game-config"]);
    EXPECT_EQ(config.GridColor(), std::nullopt);
    EXPECT_EQ(config.TaskType(), 0);
    EXPECT_EQ(config.StampNumberRef(), 1);
    EXPECT_EQ(config.ActiveProcedureOnStart(), std::nullopt);
    EXPECT_FLOAT_EQ(config.PlaygroundScale(), 1.0f);
    EXPECT_FALSE(config.EmailButton());
    EXPECT_FALSE(config.WorkbookConnection());
    EXPECT_EQ(config.TileTexture(), "Dashed");
    EXPECT_FLOAT_EQ(config.CoulissesScale(), 1.0f);

    // Floats written as integers come back as reals; the procedure as a panel saves it.
    ConfigDict saved = config.SaveStatus();
    GameConfigEditorEntries::FromConfig(config).AddTo(saved);
    // The grid colour and the active procedure have no value here and are left out, while other
    // settings such as task type 0 and stamp 1 are written in full. Loading and saving once can
    // therefore add keys to a short record.
    EXPECT_EQ(saved.dump(),
              R"({"pen-color":{"r":0.0,"g":0.0,"b":1.0},"fill-color":{"r":1.0,"g":0.5,"b":0.0},)"
              R"("playground-scale":1.0,"zefos-home-position":{"x":0.0,"y":0.0},)"
              R"("pen-width":1,"zefos-heading":"North","workbook-connection":false,"email":false,)"
              R"("task-type":0,"stamp-number-ref":1,"tile-texture":"Dashed","procedures":)"
              R"([{"is-available":true,"is-shown":true,"is-editable":true,)"
              R"("procedure-name":"Proc1","containers-count":-1}]})");
}

TEST(GameConfigW4Test, ResetKeepsTaskTypeHomeCoulissesAndMail) {
    GameConfigW4 config;
    // Task01 makes the outcome visible: its pen width 2, stamp 4 and heading East all differ from
    // the reset values 1, 1 and South, while its task type 2 and mail button have to survive.
    config.Initialize(Task01Config());
    // A value other than the default 1, so that keeping it can be told from resetting it.
    config.SetCoulissesScale(0.5f);
    config.ResetAllVariables();
    EXPECT_EQ(config.PenColor(), engine::Color::White());
    EXPECT_EQ(config.FillColor(), engine::Color::White());
    EXPECT_EQ(config.GridColor(), std::nullopt);
    EXPECT_EQ(config.PenWidth(), 1);
    EXPECT_EQ(config.StampNumberRef(), 1);
    EXPECT_EQ(config.RobotHeading(), RobotHeadingEnum::South);
    EXPECT_FLOAT_EQ(config.PlaygroundScale(), 1.0f);
    EXPECT_EQ(config.ActiveProcedureOnStart(), std::nullopt);
    // The stored record goes as well, so after a reset there is no dictionary left to look
    // settings up in.
    EXPECT_TRUE(config.GameConfigDict().is_null());
    EXPECT_EQ(config.TaskType(), 2);
    EXPECT_TRUE(config.EmailButton());
    EXPECT_FLOAT_EQ(config.CoulissesScale(), 0.5f);
    // Task01 had this switched on, and unlike the mail button it does not outlast the reset.
    EXPECT_FALSE(config.WorkbookConnection()) << "no record: the default";
}

TEST(GameConfigW4Test, ABadRecordFailsNamingKeyAndValueAndChangesNothing) {
    const ConfigDict good = Task01Config();
    // Every case spoils a single key in a fresh copy of a record known to load, so the failure it
    // reports can only come from that key.
    const auto with = [&](const char* key, ConfigDict value) {
        ConfigDict record = good;
        record[key] = std::move(value);
        return record;
    };
    const auto without = [&](const char* key) {
        ConfigDict record = good;
        record.erase(key);
        return record;
    };
    // A missing key or a wrong kind is a Framework failure, and a value of the right kind that
    // cannot be used is a Game failure. So pen width 3.0 fails on its kind, because a real is not
    // an integer even when it is whole, whereas an integer 0 counts as a number for the scale and
    // fails only for not being above 0.
    const struct {
        const char* name;
        ConfigDict record;
        Failure failure;
        // The missing key messages go on to quote the whole dictionary, so comparing the start
        // avoids repeating the fixture in the table.
        std::string message;  // its start
    } cases[] = {
        {"no pen colour", without("pen-color"), Failure::Framework,
         "value under key (pen-color) doesn't exist in dictionary ({"},
        {"colour as text", with("fill-color", "blue"), Failure::Framework,
         R"(value under key (fill-color) has the wrong kind, expected (dictionary or null), found ("blue"))"},
        {"grid colour without b", with("grid-color", ConfigDict::parse(R"({"r":1,"g":1})")),
         Failure::Framework, R"(value under key (b) doesn't exist in dictionary ({"r":1,"g":1}))"},
        {"no pen width", without("pen-width"), Failure::Framework,
         "value under key (pen-width) doesn't exist in dictionary ({"},
        {"pen width 9", with("pen-width", 9), Failure::Game,
         "value under key (pen-width) is out of range, expected (1 to 5), found (9)"},
        {"pen width 0", with("pen-width", 0), Failure::Game,
         "value under key (pen-width) is out of range, expected (1 to 5), found (0)"},
        {"pen width real", with("pen-width", 3.0), Failure::Framework,
         "value under key (pen-width) has the wrong kind, expected (integer), found (3.0)"},
        {"stamp 8", with("stamp-number-ref", 8), Failure::Game,
         "value under key (stamp-number-ref) is out of range, expected (0 to 7), found (8)"},
        {"stamp -1", with("stamp-number-ref", -1), Failure::Game,
         "value under key (stamp-number-ref) is out of range, expected (0 to 7), found (-1)"},
        {"task type text", with("task-type", "2"), Failure::Framework,
         R"(value under key (task-type) has the wrong kind, expected (integer), found ("2"))"},
        {"no heading", without("zefos-heading"), Failure::Framework,
         "value under key (zefos-heading) doesn't exist in dictionary ({"},
        {"heading Up", with("zefos-heading", "Up"), Failure::Game,
         R"(value under key (zefos-heading) is not a member name of enum (zefo::RobotHeadingEnum), found ("Up"))"},
        {"heading lower case", with("zefos-heading", "east"), Failure::Game,
         R"(value under key (zefos-heading) is not a member name of enum (zefo::RobotHeadingEnum), found ("east"))"},
        {"active procedure Proc9", with("active-procedure-on-start", "Proc9"), Failure::Game,
         R"(value under key (active-procedure-on-start) is not a member name of enum (zefo::ProcedureNameEnum), found ("Proc9"))"},
        {"scale 0", with("playground-scale", 0), Failure::Game,
         "value under key (playground-scale) must be above 0, found (0)"},
        {"scale negative", with("playground-scale", -0.5), Failure::Game,
         "value under key (playground-scale) must be above 0, found (-0.5)"},
        {"scale text", with("playground-scale", "big"), Failure::Framework,
         R"(value under key (playground-scale) has the wrong kind, expected (number), found ("big"))"},
        {"no home", without("zefos-home-position"), Failure::Framework,
         "value under key (zefos-home-position) doesn't exist in dictionary ({"},
        {"home without y", with("zefos-home-position", ConfigDict::parse(R"({"x":1})")),
         Failure::Framework, R"(value under key (y) doesn't exist in dictionary ({"x":1}))"},
        {"mail as text", with("email", "yes"), Failure::Framework,
         R"(value under key (email) has the wrong kind, expected (boolean), found ("yes"))"},
        {"workbook as number", with("workbook-connection", 1), Failure::Framework,
         "value under key (workbook-connection) has the wrong kind, expected (boolean), found (1)"},
        {"texture as number", with("tile-texture", 2), Failure::Framework,
         "value under key (tile-texture) has the wrong kind, expected (string or null), found (2)"},
        {"no procedures", without("procedures"), Failure::Framework,
         "value under key (procedures) doesn't exist in dictionary ({"},
        {"procedures not a list", with("procedures", ConfigDict::object()), Failure::Framework,
         "value under key (procedures) has the wrong kind, expected (list or null), found ({})"},
        {"bad procedure", with("procedures", ConfigDict::parse(R"([{"procedure-name":"Proc1"}])")),
         Failure::Framework,
         R"(value under key (is-available) doesn't exist in dictionary ({"procedure-name":"Proc1"}))"},
        {"not a record", ConfigDict("game-config"), Failure::Framework,
         R"(value under key (pen-color) doesn't exist in dictionary ("game-config"))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfigW4 config;
        // Each case loads a good task first, so there is an earlier state that the failing load
        // could damage.
        config.Initialize(LoadFixture("Task02.json")["game-config"]);
        const std::string message = FailureMessage([&] { config.Initialize(c.record); }, c.failure);
        // If the message is shorter than expected, substr returns what there is and the comparison
        // fails normally. The full text is then printed, as the compared part may be cut off.
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
        // Most cases are built from Task01, whose heading is East. Finding North from Task02 shows
        // that a failure in a later key, such as a bad procedure, does not leave the new heading
        // behind.
        EXPECT_EQ(config.RobotHeading(), RobotHeadingEnum::North) << "the old task stays";
        EXPECT_EQ(config.GameConfigDict(), LoadFixture("Task02.json")["game-config"]);
    }
}

TEST(GameConfigW4Test, NoStampChosenIsKeptAndStartsWithStampOne) {
    ConfigDict record = Task01Config();
    record["stamp-number-ref"] = 0;  // what the editor saves when no stamp toggle is on
    GameConfigW4 config;
    config.Initialize(record);
    EXPECT_EQ(config.StampNumberRef(), 0);
    // The stored 0 has to stay 0 so that saving does not invent a choice, yet a task must begin
    // with a real stamp, so the initial stamp becomes 1.
    EXPECT_EQ(config.InitialStamp(), 1);
    EXPECT_EQ(GameConfigEditorEntries::FromConfig(config).stampNumberRef, 0);
}

TEST(GameConfigW4Test, SavedProceduresGetTheirMemberNamesBack) {
    // What a reload keeps in memory: enumeration values as numbers, some names already texts.
    ConfigList procedures = {ConfigDict::parse(R"({
        "procedure-name": 2, "is-available": true, "containers": [
            [{"action-type": 9, "procedure-name": 1, "icon-reference": "p"}],
            [{"action-type": "SetPenColor", "procedure-name": 0, "icon-reference": "c",
              "icon-param-reference": "q"}],
            [{"action-type": 0, "icon-reference": "f"}], []]})"),
                             ConfigDict::parse(R"({"procedure-name": "Proc3"})")};
    // The list is converted in place and returned by reference, so the caller's own records change
    // and a copy must be made first if the numbers are still needed.
    ConfigList& result = GameConfigW4::ChangeTypesForProceduresIList(procedures);
    EXPECT_EQ(&result, &procedures);
    // The numbers become names: action 9 is Procedure and 0 is Forward, while procedures 0, 1 and
    // 2 are Main, Proc1 and Proc2. Handled keys move to the end of their dictionary, even one that
    // was already text, as action-type in the second command shows. A Forward command without a
    // procedure-name does not gain one, and an empty container stays empty.
    EXPECT_EQ(procedures[0].dump(),
              R"({"is-available":true,"containers":[)"
              R"([{"icon-reference":"p","action-type":"Procedure","procedure-name":"Proc1"}],)"
              R"([{"icon-reference":"c","icon-param-reference":"q","action-type":"SetPenColor",)"
              R"("procedure-name":"Main"}],)"
              R"([{"icon-reference":"f","action-type":"Forward"}],[]],"procedure-name":"Proc2"})");
    // A name that is already text is left as it is, and a record without containers is accepted.
    EXPECT_EQ(procedures[1].dump(), R"({"procedure-name":"Proc3"})");
    EXPECT_NO_THROW(ProcedureRecord::ReadTaskProcedures(
        {procedures[0], ConfigDict::parse(R"({"procedure-name": "Proc1", "is-available": true})")}))
        << "read again like a task's procedures";
}

TEST(GameConfigW4Test, SavedProceduresLackingTheirKeysFail) {
    // A Procedure command must name what it calls, unlike the Forward command in the test above.
    // The message for that case already quotes the action as Procedure and not as 9, so the action
    // is converted before the name is looked up. The number 4 is one past Proc3, and 1.0 is
    // refused although it equals a valid number; both count as Game failures.
    const struct {
        const char* name;
        const char* record;
        Failure failure;
        const char* message;
    } cases[] = {
        {"no procedure name", R"({"is-available": true})", Failure::Framework,
         R"(value under key (procedure-name) doesn't exist in dictionary ({"is-available":true}))"},
        {"no action", R"({"procedure-name": 1, "containers": [[{"icon-reference": "p"}]]})",
         Failure::Framework,
         R"(value under key (action-type) doesn't exist in dictionary ({"icon-reference":"p"}))"},
        {"call without name", R"({"procedure-name": 1, "containers": [[{"action-type": 9}]]})",
         Failure::Framework,
         R"(value under key (procedure-name) doesn't exist in dictionary ({"action-type":"Procedure"}))"},
        {"number beyond the members", R"({"procedure-name": 4})", Failure::Game,
         "value under key (procedure-name) is not a member name of enum "
         "(zefo::ProcedureNameEnum), found (4)"},
        {"real", R"({"procedure-name": 1.0})", Failure::Game,
         "value under key (procedure-name) is not a member name of enum "
         "(zefo::ProcedureNameEnum), found (1.0)"},
        {"containers not lists", R"({"procedure-name": 1, "containers": [3]})", Failure::Framework,
         "value under key (containers) has the wrong kind, expected (list of command lists), "
         "found (3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list is built for each case because the conversion works on the list it is given.
        ConfigList procedures = {ConfigDict::parse(c.record)};
        EXPECT_EQ(FailureMessage([&] { GameConfigW4::ChangeTypesForProceduresIList(procedures); },
                                 c.failure),
                  c.message);
    }
}

TEST(GameConfigW4Test, TheInstanceLivesOnItsOwnKeptObject) {
    // The runtime has to exist before INSTANCE is first called here, because the instance sits on
    // a game object that belongs to one of the runtime's scenes.
    engine::Runtime runtime(engine::RuntimeSettings{PlayDataRoot(), PlayDataRoot(), 1.0 / 60.0});
    GameConfigW4& config = GameConfigW4::INSTANCE();
    EXPECT_EQ(config.gameObject()->name(), "GameConfigW4");
    config.Initialize(Task01Config());
    // A step passes between the load and the checks, so what follows shows that the instance
    // outlasts it: the address is the same and the pen width of 2 is still there.
    runtime.Step();
    EXPECT_EQ(&GameConfigW4::INSTANCE(), &config);
    EXPECT_EQ(config.gameObject()->scene(), &runtime.persistentScene());
    EXPECT_EQ(GameConfigW4::INSTANCE().PenWidth(), 2);
}

}  // namespace
}  // namespace zefo
