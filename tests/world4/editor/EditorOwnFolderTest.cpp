/*
 * Runs the editor with a shipped data folder and a separate folder for the user's saves, and
 * checks which of the two each button changes. The tests fill in the input fields, click, and then
 * look at the message, the files and the task list. Snapshots of the data folder taken before and
 * after a click show whether anything in it was touched.
 */
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "scene_common/FileManager.h"
#include "tests/world4/editor/EditorTestSupport.h"

namespace zefo {
namespace {

// Every file below a folder with its text.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // The keys are paths relative to the folder, so two snapshots are equal exactly when the same
    // files hold the same text. Folders without files leave no trace in it.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), folder).string()] =
                engine::testing::TemporaryFolder::Slurp(entry.path());
        }
    }
    return files;
}

// The editor of an installed game: the data folder is shipped, saves go to the user's own.
class EditorOwnFolderTest : public testing::EditorSceneTest {
protected:
    // The member own is already initialised when this body runs, although it is declared further
    // down. Setting the folder here puts it in place before a test calls NewGrid.
    EditorOwnFolderTest() { runtime.settings().userDataRoot = own; }

    void Click(const std::string& button, const std::string& name, const std::string& text) {
        Widget<engine::InputField>("inputDirPath").SetText("world4/unitA");
        Widget<engine::InputField>("inputFileName").SetText(name);
        Widget<engine::InputField>("inputTaskText").SetText(text);
        // An ASSERT in a helper ends the helper and not the test, so the caller goes on to its own
        // checks after a failed click.
        ASSERT_TRUE(Widget<engine::Button>(button).Click());
    }

    const std::filesystem::path own = folder.Path() / "own";
};

TEST_F(EditorOwnFolderTest, SavesGoToTheOwnFolderAndOnlyACopyOfAShippedTaskIsDropped) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    // Taken after the grid is made and before the first save, so a difference later on comes from
    // the clicks.
    const std::map<std::string, std::string> shipped = Snapshot(folder.Path() / "data");

    Click("btnSaveToFile", "05", "Teacher's text.");
    ASSERT_FALSE(root.LastMessageIsError()) << root.LastMessage();
    EXPECT_TRUE(std::filesystem::is_regular_file(own / "world4/unitA/05.json"));
    EXPECT_EQ(engine::ReadJsonFile(engine::FileRoot(own), "Localization/text_en-gb.json"),
              ConfigDict::parse(R"({"(task-code)world4_A_05": "Teacher's text."})"))
        << "the own text file holds only what was written";
    EXPECT_EQ(Snapshot(folder.Path() / "data"), shipped) << "nothing shipped is written";
    EXPECT_EQ(FileManager::INSTANCE().FilesNames(), std::vector<std::string>{"05"});

    // Never shipped: dropping it would delete the teacher's work.
    Click("btnDropOwnCopy", "05", "Teacher's text.");
    EXPECT_TRUE(root.LastMessageIsError());
    EXPECT_NE(root.LastMessage().find("of your own"), std::string::npos) << root.LastMessage();
    EXPECT_TRUE(std::filesystem::is_regular_file(own / "world4/unitA/05.json"));

    // Task 06 was never saved, so there is nothing to drop, which has a message of its own.
    Click("btnDropOwnCopy", "06", "");
    EXPECT_TRUE(root.LastMessageIsError());
    EXPECT_NE(root.LastMessage().find("no own copy"), std::string::npos) << root.LastMessage();

    // The same task shipped: the copy and its texts go, the shipped files stay.
    std::filesystem::copy_file(own / "world4/unitA/05.json", DataPath("world4/unitA/05.json"));
    // A new snapshot is needed because the copy above has just added a file to the data folder.
    const std::map<std::string, std::string> withTask = Snapshot(folder.Path() / "data");
    Click("btnDropOwnCopy", "05", "Teacher's text.");
    // A drop that succeeds reloads the scene, so root must not be used after this; the refused
    // drops above left it in place.
    AfterReload(&root);
    EXPECT_FALSE(std::filesystem::exists(own / "world4/unitA/05.json"));
    // The own text file stays and becomes an empty object, since the dropped task's text was its
    // one entry.
    EXPECT_EQ(engine::ReadJsonFile(engine::FileRoot(own), "Localization/text_en-gb.json"),
              ConfigDict::object());
    EXPECT_EQ(Snapshot(folder.Path() / "data"), withTask);
    EXPECT_EQ(FileManager::INSTANCE().FilesNames(), std::vector<std::string>{"05"})
        << "the shipped task is still listed";
}

TEST_F(EditorOwnFolderTest, AFolderUsedAsItIsHasNoCopyToDrop) {
    // With no folder of the user's own the data folder is edited directly. The file there is the
    // task itself, and dropping it would leave no other copy to return to.
    runtime.settings().userDataRoot.clear();
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    folder.Put("data/world4/unitA/05.json", "{}");
    Click("btnDropOwnCopy", "05", "");
    EXPECT_TRUE(root.LastMessageIsError());
    EXPECT_NE(root.LastMessage().find("used as it is"), std::string::npos) << root.LastMessage();
    EXPECT_TRUE(std::filesystem::is_regular_file(DataPath("world4/unitA/05.json")));
}

}  // namespace
}  // namespace zefo
