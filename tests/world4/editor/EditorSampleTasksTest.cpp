#include <cctype>
#include <exception>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ConfigDict.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/world4/editor/EditorTestSupport.h"

namespace zefo {
namespace {

// A shipped task as (unit folder, task number).
struct SampleTask {
    std::string unit;
    std::string name;
};

// How a failing case names its task.
void PrintTo(const SampleTask& task, std::ostream* out) {
    *out << task.unit << "/" << task.name;
}

// Every task the shipped structure file lists; none when it can't be read (and
// EditorShippedStructureTest fails), read while the tests are registered.
std::vector<SampleTask> ShippedTasks() {
    std::vector<SampleTask> tasks;
    try {
        const ConfigDict structure = ConfigDict::parse(engine::testing::TemporaryFolder::Slurp(
            testing::HeadlessPlay::ShippedData() / "FilesStructure/Structure.json"));
        for (const auto& [unit, names] : structure["world4"].items()) {
            for (const auto& name : names) {
                tasks.push_back({"world4/" + unit, name.get<std::string>()});
            }
        }
    } catch (const std::exception&) {
        tasks.clear();
    }
    return tasks;
}

std::string TestName(const ::testing::TestParamInfo<SampleTask>& info) {
    std::string name =
        info.param.unit.substr(info.param.unit.rfind('/') + 1) + "_" + info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

class EditorSampleTasksTest : public testing::EditorSceneTest,
                              public ::testing::WithParamInterface<SampleTask> {
protected:
    EditorSampleTasksTest() {
        // The shipped data folder, copied so the editor's saves cannot touch the real one.
        std::filesystem::copy(testing::HeadlessPlay::ShippedData(), folder.Path() / "data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
};

TEST(EditorShippedStructureTest, ListsTasks) {
    EXPECT_FALSE(ShippedTasks().empty());
}

// An author who opens a shipped task and saves it without a change must not alter it: not the
// task file, not its texts, not the structure; nor is it taken for changed.
TEST_P(EditorSampleTasksTest, ReadAndSavedUnchangedStaysTheSame) {
    const auto& [unit, name] = GetParam();
    const std::string texts = DataText("Localization/text_en-gb.json");
    const std::string structure = DataText("FilesStructure/Structure.json");
    const std::string file = unit + "/" + name + ".json";
    const std::string before = DataText(file);

    FieldHandlerW4Admin* root = &NewGrid(2, 2);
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
    EXPECT_EQ(ConfigDict::parse(DataText("Localization/text_en-gb.json")),
              ConfigDict::parse(texts));
    EXPECT_EQ(ConfigDict::parse(DataText("FilesStructure/Structure.json")),
              ConfigDict::parse(structure));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EditorSampleTasksTest, ::testing::ValuesIn(ShippedTasks()),
                         TestName);

}  // namespace
}  // namespace zefo
