#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ConfigDict.h"
#include "tests/engine/resources/TemporaryFolder.h"
#include "tests/world4/editor/EditorTestSupport.h"

namespace zefo {
namespace {

class EditorSampleTasksTest : public testing::EditorSceneTest {
protected:
    EditorSampleTasksTest() {
        // The shipped data folder, copied so the editor's saves cannot touch the real one.
        std::filesystem::copy(std::filesystem::path(ZEFO_SOURCE_DIR) / "data",
                              folder.Path() / "data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // Every task the structure file lists, as (unit folder, task number).
    std::vector<std::pair<std::string, std::string>> ShippedTasks() const {
        std::vector<std::pair<std::string, std::string>> tasks;
        const ConfigDict structure = ConfigDict::parse(DataText("FilesStructure/Structure.json"));
        for (const auto& [unit, names] : structure["world4"].items()) {
            for (const auto& name : names) {
                tasks.emplace_back("world4/" + unit, name.get<std::string>());
            }
        }
        return tasks;
    }
};

// An author who opens a shipped task and saves it without a change must not alter it: not the
// task file, not its texts, not the structure; nor is it taken for changed.
TEST_F(EditorSampleTasksTest, EveryShippedTaskReadAndSavedUnchangedStaysTheSame) {
    const auto tasks = ShippedTasks();
    ASSERT_FALSE(tasks.empty());
    const std::string texts = DataText("Localization/text_en-gb.json");
    const std::string structure = DataText("FilesStructure/Structure.json");

    FieldHandlerW4Admin* root = &NewGrid(2, 2);
    for (const auto& [unit, name] : tasks) {
        SCOPED_TRACE(unit + "/" + name);
        const std::string file = unit + "/" + name + ".json";
        const std::string before = DataText(file);

        Widget<engine::InputField>("inputDirPath").SetText(unit);
        Widget<engine::InputField>("inputFileName").SetText(name);
        ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
        root = &AfterReload(root);
        ASSERT_FALSE(root->LastMessageIsError()) << root->LastMessage();
        // Nothing changed yet: leaving it asks nothing.
        runtime.RunFrames(3);
        ASSERT_TRUE(root->ChangesTracked());
        EXPECT_FALSE(root->HasUnsavedChanges());

        Widget<engine::InputField>("inputDirPath").SetText(unit);
        Widget<engine::InputField>("inputFileName").SetText(name);
        ASSERT_TRUE(Widget<engine::Button>("btnSaveToFile").Click());
        ASSERT_FALSE(root->LastMessageIsError()) << root->LastMessage();

        const ConfigDict saved = ConfigDict::parse(DataText(file));
        const ConfigDict read = ConfigDict::parse(before);
        EXPECT_EQ(saved, read) << "saved - read: " << ConfigDict::diff(read, saved).dump();
    }
    EXPECT_EQ(ConfigDict::parse(DataText("Localization/text_en-gb.json")),
              ConfigDict::parse(texts));
    EXPECT_EQ(ConfigDict::parse(DataText("FilesStructure/Structure.json")),
              ConfigDict::parse(structure));
}

}  // namespace
}  // namespace zefo
