/*
 * Checks how a user's own data folder is laid over the shipped one: task lists are merged, the
 * user's copy of a file wins, and texts are replaced key by key. The fixture fills a small shipped
 * folder and points the runtime at a second, temporary folder; tests add files there with PutOwn
 * and only then start the managers, which read both. The last part works out the default user
 * folder from environment variables, changed and restored by a scope object.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/resources/JsonFile.h"
#include "scene_common/DataFolders.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "tests/scene_common/SceneCommonTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;

// The shipped data folder with a user's folder laid over it, as an installed game runs.
class UserDataFolderTest : public DataFolderTest {
protected:
    UserDataFolderTest() : DataFolderTest("shipped") {
        // The setting is changed after the base fixture has built the runtime, so it has to happen
        // before the managers start. Nothing is created in the folder here; a test without own
        // files runs with it missing.
        runtime.settings().userDataRoot = user.Path() / "zefo" / "data";
        Put("Localization/languages.json", R"({"en-gb": "English"})");
        Put("Localization/text_en-gb.json",
            R"({"world_email-to": "Send to", "(task-code)world4_A_01": "Shipped text."})");
        // Lists the two tasks written below, so the stored structure and the folders agree at the
        // start.
        Put("FilesStructure/Structure.json", R"({"world4": {"unitA": ["01", "02"]}})");
        Put("world4/unitA/01.json", "{}");
        Put("world4/unitA/02.json", "{}");
    }

    void PutOwn(const std::string& relative, const std::string& content) const {
        user.Put("zefo/data/" + relative, content);
    }

    // Starts localization first and the file manager second, then steps the runtime until the
    // structure has been read. Files meant to be seen at start-up must be written before this
    // call.
    static FileManager& StartFiles() {
        StartLocalization();
        FileManager& manager = FileManager::INSTANCE();
        manager.Initialize();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function must
        // return the manager.
        EXPECT_TRUE(StepUntil(engine::Runtime::Get(), [&manager] {
            return manager.IsInitialize();
        })) << "the structure was not read";
        return manager;
    }

    static std::vector<std::string> Names(const ConfigDict& list) {
        return list.get<std::vector<std::string>>();
    }

    engine::testing::TemporaryFolder user;
};

TEST_F(UserDataFolderTest, TheTaskListHoldsBothFoldersAndTheUsersCopyIsRead) {
    PutOwn("world4/unitA/01.json", R"({"own": true})");
    PutOwn("world4/unitA/03.json", "{}");
    PutOwn("world4/unitZ/01.json", "{}");
    // A text file beside the tasks, which must not turn up in the list.
    PutOwn("world4/unitZ/notes.txt", "not a task");
    FileManager& files = StartFiles();

    const ConfigDict& world = files.TasksStructure()["world4"];
    // 01 exists in both folders but is listed once; 02 comes from the shipped folder and 03 from
    // the user's.
    EXPECT_THAT(Names(world["unitA"]), ElementsAre("01", "02", "03"));
    EXPECT_THAT(Names(world["unitZ"]), ElementsAre("01"));
    EXPECT_THAT(files.GetUnitsNames(WorldEnum::World4), ElementsAre("unitA", "unitZ"))
        << "the user's own unit comes after the shipped ones";
    // With 02 as the current task the next name is 03, which exists only in the user's folder.
    files.SetTaskAndRefreshTasksNames("world4/unitA", "02");
    EXPECT_EQ(files.GetNameForNextFile(), "03") << "a task of the user's own follows on";

    // 01 is in both folders and resolves to the user's; 02 is only in the shipped one, so the
    // lookup falls back to it.
    EXPECT_EQ(DataFolders::Holding("world4/unitA/01.json").Absolute(),
              user.Path() / "zefo" / "data");
    EXPECT_EQ(DataFolders::Holding("world4/unitA/02.json").Absolute(), dataFolder);
    EXPECT_EQ(DataFolders::Writable().Absolute(), user.Path() / "zefo" / "data");
}

TEST_F(UserDataFolderTest, RefreshingScansBothAndLeavesTheShippedStructureFile) {
    FileManager& files = StartFiles();
    // Kept as text before the refresh, so a rewrite of the shipped file would be noticed.
    const std::string shipped = Slurp("FilesStructure/Structure.json");
    // One new unit in each folder, both added after start-up: neither can be in the list unless
    // the refresh scans both places.
    PutOwn("world4/unitB/01.json", "{}");
    Put("world4/unitC/01.json", "{}");
    files.RefreshStructureAndStructureFile();
    const ConfigDict& world = files.TasksStructure()["world4"];
    EXPECT_THAT(Names(world["unitA"]), ElementsAre("01", "02"));
    EXPECT_THAT(Names(world["unitB"]), ElementsAre("01"));
    EXPECT_THAT(Names(world["unitC"]), ElementsAre("01"));
    EXPECT_EQ(Slurp("FilesStructure/Structure.json"), shipped);
    // The merged result isn't stored in the user's folder either; it stays in memory.
    EXPECT_FALSE(std::filesystem::exists(user.Path() / "zefo/data/FilesStructure"));
}

TEST_F(UserDataFolderTest, TheUsersTextsOverlayTheShippedOnesKeyByKey) {
    struct Case {
        const char* name;
        std::optional<std::string> own;  // the user's text file; none: no file
        const char* taskText;
    };
    const std::vector<Case> cases = {
        {"no file of the user's", std::nullopt, "Shipped text."},
        {"the teacher's text", R"({"(task-code)world4_A_01": "Teacher's text."})",
         "Teacher's text."},
        {"a broken file leaves the shipped texts", R"({"(task-code)world4_A_01": )",
         "Shipped text."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and runtime for each case keep one case's texts from reaching the next. The
        // folder is declared first so that it outlives the runtime using it.
        engine::testing::TemporaryFolder caseUser;
        engine::Runtime caseRuntime(engine::RuntimeSettings{
            dataFolder, dataFolder, 1.0 / 60, caseUser.Path()});
        // Written before StartLocalization(), which is when the texts are read. Without a value no
        // file exists at all, which differs from an empty one.
        if (c.own) {
            caseUser.Put("Localization/text_en-gb.json", *c.own);
        }
        const LocalizationManager& texts = StartLocalization();
        EXPECT_EQ(texts.GetTaskText("(task-code)world4_A_01"), c.taskText);
        EXPECT_EQ(texts.GetInGameText("world_email-to"), "Send to")
            << "a key the user's file leaves out still shows the shipped text";
    }
}

// Sets environment variables for one scope and puts back what was there.
class Environment final {
public:
    void Set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // Copies the old value, since the pointer from getenv may become invalid once the variable
        // changes. No value means it was unset, which is kept apart from set but empty.
        _saved.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
        if (value == nullptr) {
            ::unsetenv(name);
        } else {
            ::setenv(name, value, 1);
        }
    }
    Environment() = default;
    // A copy would put the old values back a second time, possibly over later changes.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        // Goes backwards so that a variable set twice ends with its first value: from A to B to C,
        // the list holds A and B, and restoring B then A leaves A.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(DataFoldersTest, TheUsersFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    };
    // An absolute XDG_DATA_HOME is used directly. If it is unset, empty or relative, .local/share
    // under HOME takes its place, and without an absolute HOME the result is an empty path.
    const std::vector<Case> cases = {
        {"/x/share", "/home/t", "/x/share/zefo/data"},
        {nullptr, "/home/t", "/home/t/.local/share/zefo/data"},
        {"", "/home/t", "/home/t/.local/share/zefo/data"},
        {"relative/share", "/home/t", "/home/t/.local/share/zefo/data"},  // ignored
        {nullptr, nullptr, ""},
        {nullptr, "relative-home", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " +
                     (c.home ? c.home : "(unset)"));
        // Lives for one round of the loop, so the real variables are back before the next case
        // starts.
        Environment environment;
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        environment.Set("HOME", c.home);
        EXPECT_EQ(DataFolders::DefaultUserFolder(), std::filesystem::path(c.folder));
    }
}

}  // namespace
}  // namespace zefo
