/*
 * Checks that task files are read, composed and written without loss, and that a faulty one is
 * refused with a message that helps to find the fault. TaskFile::Read takes a path below a
 * FileRoot, Parse takes the text together with the path to name in messages, and Compose joins the
 * four sections that Write then stores. Whatever goes wrong inside, the failure comes out as a
 * Game failure that begins with the path of the task file.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/task/TaskFile.h"

namespace zefo {
namespace {

using namespace zefo::testing;

TEST(TaskFileTest, ATaskFileReadAndWrittenAgainIsTheSameText) {
    const engine::FileRoot root(PlayDataRoot());
    const ConfigDict task = TaskFile::Read(root, "Task01.json");
    // Compares text and not values, so key order, indentation and number format must all survive.
    // The fixture therefore has to be stored exactly as DumpJson formats it.
    EXPECT_EQ(engine::DumpJson(task), ReadFixtureText("Task01.json"));
    // Integers stay integers and reals reals.
    EXPECT_TRUE(task["game-config"]["pen-width"].is_number_integer());
    EXPECT_TRUE(task["game-config"]["zefos-home-position"]["x"].is_number_float());
}

TEST(TaskFileTest, WrittenAndReadBack) {
    // Declared before the root that points into it, so the folder is still there for as long as
    // the root is in use.
    const engine::testing::TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    // The unit's folder is made before the file is written into it.
    std::filesystem::create_directories(folder / "world4/unitA");
    const engine::FileRoot root(folder);
    const ConfigDict task = TaskFile::Read(engine::FileRoot(PlayDataRoot()), "Task02.json");
    const ConfigDict composed = TaskFile::Compose(task["scalable-area"], task["background-paper"],
                                                  task["game-config"], task["action-buttons"]);
    // The comparison of dumps makes the order of the keys count: Compose has to put its four
    // sections in the same order as the fixture.
    EXPECT_EQ(composed.dump(), task.dump()) << "the editor's key order";
    TaskFile::Write(root, "world4/unitA/01.json", composed);
    EXPECT_EQ(TaskFile::Read(root, "world4/unitA/01.json"), task);
    // The path leads out of the root, so Write must fail. Finding the prefix at position 0 means
    // the message starts with it; the reason after it is left open.
    EXPECT_EQ(FailureMessage([&] { TaskFile::Write(root, "../outside.json", task); }, Failure::Game)
                  .rfind("task file (../outside.json) can't be written: ", 0),
              0u);
}

TEST(TaskFileTest, EveryFaultOfATaskNamesTheFileTheKeyAndTheValue) {
    const ConfigDict good = LoadFixture("Task01.json");
    using Change = std::function<void(ConfigDict&)>;
    const struct {
        const char* name;
        // Makes one fault in a copy of the good task, so that the fault is the only thing that can
        // cause the failure.
        Change change;
        // Rows that end in "({" stop there because the message goes on with the text of the whole
        // dictionary.
        std::string message;  // after "task file (world4/unitA/03.json) can't be loaded: "
    } cases[] = {
        {"no game-config", [](ConfigDict& t) { t.erase("game-config"); },
         "value under key (game-config) doesn't exist in dictionary ({"},
        {"no action buttons", [](ConfigDict& t) { t.erase("action-buttons"); },
         "value under key (action-buttons) doesn't exist in dictionary ({"},
        {"paper of text", [](ConfigDict& t) { t["background-paper"] = "paper"; },
         R"(value under key (background-paper) has the wrong kind, expected (dictionary), found ("paper"))"},
        {"game-config without procedures",
         [](ConfigDict& t) { t["game-config"].erase("procedures"); },
         "value under key (procedures) doesn't exist in dictionary ({"},
        {"pen width 9", [](ConfigDict& t) { t["game-config"]["pen-width"] = 9; },
         "value under key (pen-width) is out of range, expected (1 to 5), found (9)"},
        {"stamp 8", [](ConfigDict& t) { t["game-config"]["stamp-number-ref"] = 8; },
         "value under key (stamp-number-ref) is out of range, expected (0 to 7), found (8)"},
        {"unknown heading", [](ConfigDict& t) { t["game-config"]["zefos-heading"] = "Up"; },
         R"(value under key (zefos-heading) is not a member name of enum (zefo::RobotHeadingEnum), found ("Up"))"},
        {"wrong type", [](ConfigDict& t) { t["game-config"]["email"] = "no"; },
         R"(value under key (email) has the wrong kind, expected (boolean), found ("no"))"},
        {"unknown action",
         [](ConfigDict& t) {
             // The third container of Proc2, well inside the task, shows that commands are checked
             // when the file is loaded and not when they are first run.
             t["game-config"]["procedures"][1]["containers"][2][0]["action-type"] = "Hop";
         },
         R"(value under key (action-type) is not a member name of enum (zefo::ActionEnum), found ("Hop"))"},
        {"robot drag in a procedure",
         [](ConfigDict& t) {
             t["game-config"]["procedures"][0]["containers"][3][0]["action-type"] = "RobotDrag";
         },
         R"(value under key (action-type) can't be used in procedure (Proc1), found ("RobotDrag"))"},
        {"cycle",
         [](ConfigDict& t) {
             // Proc1 already calls Proc2, so this one call back to Proc1 is enough to close the
             // loop.
             t["game-config"]["procedures"][1]["containers"][8] = ConfigDict::parse(
                 R"([{"action-type":"Procedure","procedure-name":"Proc1","icon-reference":"p"}])");
         },
         "procedures call each other in a cycle (Proc1 -> Proc2 -> Proc1)"},
        {"unknown button",
         [](ConfigDict& t) { t["action-buttons"]["children"][0]["toggle-name"] = "Spin"; },
         R"(value under key (toggle-name) is not an action button, found ("Spin"))"},
        {"button option of text",
         [](ConfigDict& t) { t["action-buttons"]["children"][7]["set-stamp"] = 1; },
         "value under key (set-stamp) has the wrong kind, expected (boolean), found (1)"},
    };
    const std::string prefix = "task file (world4/unitA/03.json) can't be loaded: ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, otherwise the faults would pile up and an earlier one could be
        // reported in place of the one meant.
        ConfigDict task = good;
        c.change(task);
        // Game is expected for every row, including missing keys and wrong kinds, which are
        // Framework failures when ProcedureRecord reports them directly: Parse passes them on as
        // its own kind.
        const std::string message = FailureMessage(
            [&] { TaskFile::Parse(task.dump(), "world4/unitA/03.json"); }, Failure::Game);
        // The key path of the record comes between the file and the fault.
        EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
        // Searched anywhere after the prefix, since the key path in between differs from case to
        // case.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

TEST(TaskFileTest, BrokenOrMissingFilesFailNamingTheFile) {
    const std::string broken = FailureMessage(
        [] { TaskFile::Parse(R"({"scalable-area": {)", "world4/unitB/02.json"); }, Failure::Game);
    // The path appears twice, first from the task file's message and then from the JSON error it
    // wraps.
    EXPECT_EQ(broken.rfind("task file (world4/unitB/02.json) can't be loaded: JSON file "
                           "(world4/unitB/02.json) is broken: ",
                           0),
              0u)
        << broken;
    // Valid JSON is not enough, the top level must be an object. The value is printed in compact
    // form, so "[1, 2]" is reported as [1,2].
    EXPECT_EQ(
        FailureMessage([] { TaskFile::Parse("[1, 2]", "a.json"); }, Failure::Game),
        "task file (a.json) can't be loaded: the file must hold a JSON object, found ([1,2])");
    // A file that is not there fails with the same opening and the same kind as a broken one, so a
    // caller can handle both alike.
    const std::string missing = FailureMessage(
        [] { TaskFile::Read(engine::FileRoot(PlayDataRoot()), "Missing.json"); }, Failure::Game);
    EXPECT_EQ(missing.rfind("task file (Missing.json) can't be loaded: ", 0), 0u) << missing;
}

}  // namespace
}  // namespace zefo
