#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/QuitRequest.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "engine/ui/Label.h"
#include "scene_common/FileManager.h"
#include "tests/world4/editor/EditorTestSupport.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/editor/EditorInputs.h"
#include "world4/editor/RobotHandlerW4Admin.h"
#include "world4/task/TaskFile.h"

namespace zefo {
namespace {

// Every file below the data folder with its text.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& data) {
    // The directory walk has no fixed order; the map sorts by relative path, so two snapshots of
    // the same tree compare equal.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string relative = std::filesystem::relative(entry.path(), data).string();
        // Folders are recorded too, so a save that leaves behind nothing but a new empty folder
        // still makes the snapshots differ.
        files[relative] = entry.is_regular_file()
                              ? engine::testing::TemporaryFolder::Slurp(entry.path())
                              : std::string("<folder>");
    }
    return files;
}

// The lines around the first place two texts differ.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // Stops at the first differing character, or at the end of the shorter text when that is a
    // prefix of the other.
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    // Starts 200 characters before the difference, or at 0 when it comes earlier, as the unsigned
    // subtraction would wrap around. With at = 450 the window is 250 to 549. It never starts
    // beyond either text's end, so substr can't throw.
    const std::size_t from = at < 200 ? 0 : at - 200;
    return "now: ..." + a.substr(from, 300) + "\nbefore: ..." + b.substr(from, 300);
}

// Adds the file panel to the editor scene fixture: Type and Save act as the author would, while
// SavedTask reads the result from disk, independent of what the scene holds.
class EditorFilesTest : public testing::EditorSceneTest {
protected:
    // The file panel; the task text only when given.
    void Type(const std::string& dir, const std::string& name,
              const std::optional<std::string>& text = std::nullopt) {
        Widget<engine::InputField>("inputDirPath").SetText(dir);
        Widget<engine::InputField>("inputFileName").SetText(name);
        // Without a text the field keeps what it shows, so a loaded task can be saved under
        // another name with its own text.
        if (text) {
            Widget<engine::InputField>("inputTaskText").SetText(*text);
        }
    }
    // A failed ASSERT here leaves only this helper, not the calling test. It says that the click
    // was taken, not that the save worked; callers check LastMessageIsError for that.
    void Save() { ASSERT_TRUE(Widget<engine::Button>("btnSaveToFile").Click()); }
    ConfigDict SavedTask(const std::string& name) const {
        return TaskFile::Read(engine::FileRoot(folder.Path() / "data"),
                              "world4/unitA/" + name + ".json");
    }
};

// Each pair is tried with Save and then with Read, and the whole data folder must be unchanged
// after both.
TEST_F(EditorFilesTest, HostileDirectoriesAndFileNamesAreRefusedBeforeAnythingIsWritten) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    // Taken after NewGrid, so that files written while the scene starts belong to the baseline.
    const std::map<std::string, std::string> before = Snapshot(folder.Path() / "data");
    const struct {
        const char* dir;
        const char* name;
    } cases[] = {{"world4/unitA", "../../Localization/text_en-gb"},
                 {"world4/unitA", "/tmp/05"},
                 {"world4/unitA", "05/06"},
                 {"world4/unitA", "05.json"},
                 {"world4/unitA", "Structure"},
                 {"world4/unitA", ""},
                 {"world4/../FilesStructure", "05"},
                 {"/etc", "05"},
                 {"world4/unitA/..", "05"},
                 {"..", "05"},
                 {"Localization/unitA", "05"},
                 {"", "05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dir) + " | " + c.name);
        Type(c.dir, c.name);
        for (const char* button : {"btnSaveToFile", "btnReadFile"}) {
            SCOPED_TRACE(button);
            ASSERT_TRUE(Widget<engine::Button>(button).Click());
            runtime.Step();
            // Save must refuse all the pairs with a message. Read is held to that only when both
            // fields are filled: for "world4/unitA" with an empty name it need only leave the
            // scene alone.
            if (std::string(button) == "btnSaveToFile" || (*c.dir != '\0' && *c.name != '\0')) {
                EXPECT_TRUE(root.LastMessageIsError());
                EXPECT_NE(root.LastMessage().find("refused"), std::string::npos)
                    << root.LastMessage();
            }
            // A load would bring a new handler, so the same address means that the scene was not
            // rebuilt.
            EXPECT_EQ(&Root(), &root) << "a refused read loads nothing";
        }
        EXPECT_EQ(Snapshot(folder.Path() / "data"), before);
    }
}

TEST_F(EditorFilesTest, BadGridSizesAreRefusedWithAMessage) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    const struct {
        const char* rows;
        const char* columns;
    } cases[] = {{"0", "3"}, {"3", "0"}, {"-1", "2"}, {"abc", "2"},
                 {"", "2"},  {"2", ""},  {"101", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rows) + " x " + c.columns);
        Widget<engine::InputField>("inputRows").SetText(c.rows);
        Widget<engine::InputField>("inputColumns").SetText(c.columns);
        ASSERT_TRUE(Widget<engine::Button>("btnCreateTiles").Click());
        runtime.Step();
        EXPECT_TRUE(root.LastMessageIsError());
        EXPECT_NE(root.LastMessage().find("Grid size"), std::string::npos) << root.LastMessage();
        // A refused size must not leave the request for a new level in the global data, where a
        // later scene load would find it. A missing entry counts as false.
        EXPECT_FALSE(GlobalData::INSTANCE().GetItemOrDefault("create-new-level", false));
        EXPECT_EQ(&Root(), &root);
    }
    // The smallest valid size goes through straight after the refusals, so a refusal doesn't block
    // the panel. One cell needs (1 + 1) * (1 + 1) = 4 points.
    Widget<engine::InputField>("inputRows").SetText("1");
    Widget<engine::InputField>("inputColumns").SetText("1");
    ASSERT_TRUE(Widget<engine::Button>("btnCreateTiles").Click());
    FieldHandlerW4Admin& created = AfterReload(&root);
    EXPECT_EQ(created.Tiles().size(), 4u) << "one cell between four points";
}

TEST_F(EditorFilesTest, AFailedSaveLeavesTheTaskTheTextsAndTheStructureAsTheyWere) {
    // An earlier version of the task, its text and a listed structure.
    folder.Put("data/world4/unitA/05.json", "old task\n");
    folder.Put("data/Localization/text_en-gb.json",
               R"({"world_next": "Next", "(task-code)world4_A_05": "old text"})");
    FieldHandlerW4Admin& root = NewGrid(2, 3);
    const struct {
        const char* blocked;  // made a folder, so that it can't be written
        const char* step;
    } cases[] = {{"FilesStructure/Structure.json", "structure"},
                 {"world4/unitA/05.json", "task"},
                 {"Localization/text_en-gb.json", "texts"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const std::filesystem::path blocked = DataPath(c.blocked);
        const std::string kept = DataText(c.blocked);
        std::filesystem::remove(blocked);
        std::filesystem::create_directories(blocked / "in-the-way");
        const std::map<std::string, std::string> before = Snapshot(folder.Path() / "data");
        Type("world4/unitA", "05", "new text");
        // 05 is not the task open (a new grid): where it is a file, the first press asks
        // before replacing it.
        Save();
        if (std::string(c.step) != "task") {
            EXPECT_NE(root.LastMessage().find("Save again to replace it"), std::string::npos)
                << root.LastMessage();
            Save();
        }
        EXPECT_TRUE(root.LastMessageIsError());
        EXPECT_EQ(root.LastMessage().find("put back"), std::string::npos) << root.LastMessage();
        EXPECT_NE(root.LastMessage().find("Saving failed"), std::string::npos)
            << root.LastMessage();
        EXPECT_EQ(Snapshot(folder.Path() / "data"), before);
        std::filesystem::remove_all(blocked);
        folder.Put(std::string("data/") + c.blocked, kept);
    }
}

TEST_F(EditorFilesTest, ASavedTaskIsListedReadBackAndSavesToTheSameText) {
    FieldHandlerW4Admin& root = NewGrid(3, 4);
    // Scenery on one point, the robot moved to another, a few settings.
    TileHandlerW4* scenery = root.GetTileAt<TileHandlerW4>(1, 4);
    TileHandlerW4* home = root.GetTileAt<TileHandlerW4>(3, 2);
    CoulisseHandlerW4* palette = nullptr;
    for (CoulisseHandlerW4* coulisse : runtime.FindAllComponents<CoulisseHandlerW4>()) {
        if (root.ScalableArea() != nullptr &&
            !coulisse->gameObject()->transform()->IsChildOf(root.ScalableArea()->transform())) {
            palette = coulisse;
            break;
        }
    }
    ASSERT_NE(palette, nullptr) << "the palette is laid out";
    palette->SetPosition(scenery->Position() + engine::Vector3{0.4f, -0.3f, 0});
    root.OnTemplateCoulisseDragEnd(*palette);
    GameObjectHandler* robot = root.Robots().front()->Robot();
    robot->SetPosition(home->Position() + engine::Vector3{-0.5f, 0.6f, 0});
    root.OnRobotDragEnd(*robot);
    Widget<engine::Slider>("sliderPenWidth").SetValue(3);
    Widget<engine::Toggle>("toggleDraggableZefo").SetIsOn(true);
    Widget<engine::Dropdown>("dropDownZefosHeading").SetValue(1);
    Widget<engine::Toggle>("ToggleActionForward").SetIsOn(true);
    ASSERT_TRUE(Widget<engine::Toggle>("ToggleStamp1").isOn()) << "a new task starts with stamp 1";
    Widget<engine::Toggle>("ToggleStamp1").SetIsOn(false);
    Widget<engine::InputField>("inputPlaygroundSize").UserSubmit("75");
    Type("world4/unitA", "05", "Draw a house");
    Save();
    ASSERT_FALSE(root.LastMessageIsError()) << root.LastMessage();

    const ConfigDict task = SavedTask("05");
    const ConfigDict& area = task["scalable-area"];
    EXPECT_EQ(area["local-scale"], (ConfigDict{{"x", 0.75}, {"y", 0.75}, {"z", 0.75}}));
    const ConfigDict& tiles = area["children"][0];
    EXPECT_EQ(tiles["name"], "Tiles");
    ASSERT_EQ(tiles["children"].size(), 20u);
    for (const ConfigDict& tile : tiles["children"]) {
        SCOPED_TRACE(tile["name"].get<std::string>());
        ASSERT_TRUE(tile.contains("children")) << "written even when empty";
        const std::string name = tile["name"];
        const std::size_t expected = name == "Tile(1,4)" || name == "Tile(3,2)" ? 1u : 0u;
        EXPECT_EQ(tile["children"].size(), expected);
        if (name == "Tile(3,2)") {
            EXPECT_EQ(tile["children"][0]["draggable"], true);
            EXPECT_EQ(tile["children"][0]["prefab-admin-reference"],
                      "SceneW4Admin/Prefabs/Robot/Primary");
        }
    }
    EXPECT_EQ(area["children"][1]["name"], "VisualTiles");
    EXPECT_EQ(area["children"][1]["children"].size(), 12u);
    EXPECT_EQ(area["children"][2]["name"], "DrawingsContainer");
    const ConfigDict& config = task["game-config"];
    EXPECT_EQ(config["pen-width"], 3);
    EXPECT_EQ(config["zefos-heading"], "East");
    EXPECT_EQ(config["stamp-number-ref"], 0) << "no stamp toggle on";
    EXPECT_EQ(config["zefos-home-position"], (ConfigDict{{"x", 0.0}, {"y", 0.0}}));
    ASSERT_EQ(task["action-buttons"]["children"].size(), 1u);
    EXPECT_EQ(task["action-buttons"]["children"][0]["toggle-name"], "ToggleActionForward");

    const ConfigDict texts = ConfigDict::parse(DataText("Localization/text_en-gb.json"));
    EXPECT_EQ(texts["(task-code)world4_A_05"], "Draw a house");
    EXPECT_EQ(texts["world_next"], "Next") << "the other texts are kept";
    const ConfigDict structure = ConfigDict::parse(DataText("FilesStructure/Structure.json"));
    EXPECT_EQ(structure["world4"]["unitA"], (ConfigDict{"05"}));

    // Read back: the scene is built again from the file, and saves the very same text.
    const std::string saved = DataText("world4/unitA/05.json");
    Type("world4/unitA", "05");
    ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
    FieldHandlerW4Admin& read = AfterReload(&root);
    EXPECT_EQ(Widget<engine::InputField>("inputTaskText").text(), "Draw a house");
    EXPECT_EQ(Widget<engine::InputField>("inputPlaygroundSize").text(), "75");
    EXPECT_EQ(Widget<engine::InputField>("inputRows").text(), "3") << "cells, as New grid reads";
    EXPECT_EQ(Widget<engine::InputField>("inputColumns").text(), "4");
    EXPECT_FLOAT_EQ(read.PlaygroundScale(), 0.75f);
    EXPECT_EQ(Widget<engine::Slider>("sliderPenWidth").value(), 3.0f);
    EXPECT_EQ(Widget<engine::Dropdown>("dropDownZefosHeading").captionText(), "East");
    EXPECT_TRUE(Widget<engine::Toggle>("ToggleActionForward").isOn());
    EXPECT_FALSE(Widget<engine::Toggle>("ToggleActionJump").isOn());
    EXPECT_TRUE(Widget<engine::Toggle>("toggleDraggableZefo").isOn());
    ASSERT_EQ(read.Robots().size(), 1u);
    EXPECT_EQ(read.Robots().front()->Robot()->GetParent<TileHandler>()->gameObject()->name(),
              "Tile(3,2)");
    ASSERT_EQ(read.PlacedCoulisses().size(), 1u);
    EXPECT_EQ(read.PlacedCoulisses().front()->GetParent<TileHandler>()->gameObject()->name(),
              "Tile(1,4)");
    Save();
    ASSERT_FALSE(read.LastMessageIsError()) << read.LastMessage();
    const std::string again = DataText("world4/unitA/05.json");
    EXPECT_TRUE(again == saved) << FirstDifference(again, saved);

    // The play scene builds the same file from its own templates.
    GlobalData::INSTANCE().SetItem("scene-mode", SceneMode::Play);
    auto* playground = runtime.CreateGameObject("PlayCheck")->AddComponent<GameObjectHandler>();
    GameObjectHandler* playArea = playground->ProcessChild(SavedTask("05")["scalable-area"]);
    const auto robots = playArea->gameObject()->GetComponentsInChildren<RobotHandlerW4Play>(true);
    ASSERT_EQ(robots.size(), 1u);
    EXPECT_TRUE(robots.front()->IsDraggable());
    EXPECT_EQ(robots.front()->GetParent<TileHandler>()->gameObject()->name(), "Tile(3,2)");
    EXPECT_EQ(playArea->gameObject()->GetComponentsInChildren<CoulisseHandlerW4>(true).size(), 1u);
    GlobalData::INSTANCE().SetItem("scene-mode", SceneMode::Admin);
}

// Asks for 05_de-de, which was never saved. With only 05 listed that one opens; with 05_en-gb
// listed as well, the variant of the current language is preferred to the plain task.
TEST_F(EditorFilesTest, ReadingAnotherLanguagesVariantOpensThePlainTaskOrThisLanguages) {
    // The run without the variant has to come first: NewGrid keeps the files in the data folder,
    // so 05_en-gb would still be listed afterwards.
    for (const bool variantListed : {false, true}) {
        SCOPED_TRACE(variantListed ? "05_en-gb listed" : "only 05");
        FieldHandlerW4Admin& root = NewGrid(2, 2);
        Type("world4/unitA", "05", "plain");
        Save();
        if (variantListed) {
            Type("world4/unitA", "05_en-gb", "variant");
            Save();
        }
        ASSERT_FALSE(root.LastMessageIsError()) << root.LastMessage();
        Type("world4/unitA", "05_de-de");
        ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
        AfterReload(&root);
        EXPECT_EQ(FileManager::INSTANCE().GetTrimFileName(false),
                  variantListed ? "05_en-gb" : "05");
        // The field must show the name that was opened, as the next save goes to whatever stands
        // there.
        EXPECT_EQ(Widget<engine::InputField>("inputFileName").text(),
                  variantListed ? "05_en-gb" : "05");
    }
}

}  // namespace
}  // namespace zefo

namespace zefo {
namespace {

// Reading a task, a new grid, another language and Alt + Ctrl + A would drop what the author has
// not saved: each first warns, and goes ahead only when asked again in time.
TEST_F(EditorFilesTest, UnsavedChangesAreDroppedOnlyWhenAskedTwice) {
    // A pointer, because it is set to the new handler after each reload.
    FieldHandlerW4Admin* root = &NewGrid(2, 2);
    Type("world4/unitA", "05", "Draw");
    Save();
    runtime.RunFrames(3);
    // Checked first, since "no unsaved changes" would mean nothing while changes are not tracked
    // yet. The frames above give tracking time to start.
    ASSERT_TRUE(root->ChangesTracked());
    EXPECT_FALSE(root->HasUnsavedChanges());

    Type("world4/unitA", "05", "Draw a house");
    EXPECT_TRUE(root->HasUnsavedChanges()) << "the text counts";
    ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
    runtime.RunFrames(3);
    EXPECT_EQ(&Root(), root) << "the first Read keeps the scene";
    EXPECT_TRUE(root->LastMessageIsError());
    EXPECT_NE(root->LastMessage().find("unsaved changes"), std::string::npos);
    // Another language would read the task again: the choice goes back.
    engine::Dropdown& languages = Widget<engine::Dropdown>("dropDownLanguage");
    // Entry 1 is de-de. The frames after it let the editor refuse the choice and set the dropdown
    // back to en-gb.
    ASSERT_TRUE(languages.UserSelect(1));
    runtime.RunFrames(30);
    EXPECT_EQ(languages.captionText(), "en-gb");
    EXPECT_EQ(LocalizationManager::INSTANCE().LanguageCode(), "en-gb");
    EXPECT_EQ(&Root(), root);
    // Too late: a second Read after the time asks again.
    runtime.RunFrames(static_cast<int>(FieldHandlerWAdmin::DROP_CONFIRM_SECONDS * 60) + 10);
    // The earlier warning has run out, so this click only warns again. The next one, three frames
    // later, is in time and reads the file.
    ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
    runtime.RunFrames(3);
    EXPECT_EQ(&Root(), root);
    ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
    root = &AfterReload(root);
    EXPECT_EQ(Widget<engine::InputField>("inputTaskText").text(), "Draw") << "read from the file";
    runtime.RunFrames(3);
    EXPECT_FALSE(root->HasUnsavedChanges());

    // A new grid, the same way.
    root->InsertRowOrColumn(static_cast<int>(FieldHandlerWAdmin::TilesLine::Up));
    runtime.Step();
    EXPECT_TRUE(root->HasUnsavedChanges());
    ASSERT_TRUE(Widget<engine::Button>("btnCreateTiles").Click());
    runtime.RunFrames(3);
    EXPECT_EQ(&Root(), root);
    ASSERT_TRUE(Widget<engine::Button>("btnCreateTiles").Click());
    root = &AfterReload(root);
    runtime.RunFrames(3);

    // Closing the window, then Alt + Ctrl + A to the play scene.
    Type("world4/unitA", "05", "changed");
    // The order matters: the first call asks and answers no, the second within the time lets the
    // window close.
    EXPECT_FALSE(engine::QuitRequest::MayClose());
    EXPECT_TRUE(engine::QuitRequest::MayClose());
    engine::Input& keys = inputModule.input();
    // Both modifiers are held for a step before A goes down, so that A is seen as pressed while
    // they are held. The last frames leave time for a scene change.
    const auto altCtrlA = [&] {
        keys.InjectKeyDown(engine::Key::LeftAlt);
        keys.InjectKeyDown(engine::Key::LeftControl);
        runtime.Step();
        keys.InjectKeyDown(engine::Key::A);
        runtime.Step();
        keys.InjectKeyUp(engine::Key::A);
        keys.InjectKeyUp(engine::Key::LeftControl);
        keys.InjectKeyUp(engine::Key::LeftAlt);
        runtime.RunFrames(3);
    };
    // Agreeing to close the window above doesn't count as agreeing to leave the scene: the first
    // press still only warns.
    altCtrlA();
    EXPECT_EQ(runtime.activeScene().name(), "World4Admin");
    altCtrlA();
    EXPECT_EQ(runtime.activeScene().name(), "World4");
}

// The task has just been saved, so a single choice is enough to reload it, unlike in the test
// above.
TEST_F(EditorFilesTest, ChoosingALanguageReloadsTheTaskInIt) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    Type("world4/unitA", "05", "Draw");
    Save();
    ASSERT_FALSE(root.LastMessageIsError()) << root.LastMessage();
    engine::Dropdown& languages = Widget<engine::Dropdown>("dropDownLanguage");
    EXPECT_EQ(languages.options(), (std::vector<std::string>{"en-gb", "de-de"}));
    EXPECT_EQ(languages.captionText(), "en-gb");
    ASSERT_TRUE(languages.UserSelect(1));
    AfterReload(&root);
    EXPECT_EQ(LocalizationManager::INSTANCE().LanguageCode(), "de-de");
    // Looked up again because the reload has built a new panel; the reference taken before it
    // belongs to the old scene.
    EXPECT_EQ(Widget<engine::Dropdown>("dropDownLanguage").captionText(), "de-de");
    EXPECT_EQ(Widget<engine::InputField>("inputFileName").text(), "05");
    EXPECT_EQ(Widget<engine::InputField>("inputTaskText").text(), "")
        << "the task has no German text yet";
}

}  // namespace
}  // namespace zefo

namespace zefo {
namespace {

// Checks that parts of a task the editor was only given, not used to make, survive reading and
// saving: drawings, procedures and grid colour.
TEST_F(EditorFilesTest, ATaskWithTemplateDrawingsAndScenerySavesThemBack) {
    // A task made by hand: two coulisses on one point, a line and a stamp, a grid colour.
    ConfigDict task = ConfigDict::parse(engine::testing::TemporaryFolder::Slurp(
        std::filesystem::path(ZEFO_SOURCE_DIR) / "tests/data/world4/play/Field01.json"));
    task["game-config"]["grid-color"] = ConfigDict{{"r", 0.5}, {"g", 0.25}, {"b", 0.75}};
    folder.Put("data/world4/unitA/03.json", task.dump(2));
    // The task is put on disk by hand, so it also has to be listed by hand, as a save would have
    // done.
    folder.Put("data/FilesStructure/Structure.json", R"({"world4": {"unitA": ["03"]}})");
    GlobalData::INSTANCE().SetItem("create-new-level", false);
    runtime.LoadSceneNow("World4Admin");
    FieldHandlerW4Admin* root = nullptr;
    // The handler is looked up at each step, as it may not exist right after the load, and the
    // wait ends only once its level is loaded.
    ASSERT_TRUE(testing::StepUntil(runtime, [&] {
        root = runtime.FindFirstComponent<FieldHandlerW4Admin>();
        return root != nullptr && root->IsLevelLoadEnded();
    }));
    Type("world4/unitA", "03");
    ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
    FieldHandlerW4Admin& read = AfterReload(root);
    EXPECT_FALSE(read.LastMessageIsError()) << read.LastMessage();
    ASSERT_EQ(read.Tiles().size(), 6u);
    for (VisualTileHandlerW4* cell : read.VisualTiles()) {
        // The file gives only r, g and b; the cell gets an alpha of 1.
        EXPECT_EQ(cell->TileSprite()->GetColor(), (engine::Color{0.5f, 0.25f, 0.75f, 1.0f}));
    }
    // Saved under a new name without giving a text, so nothing but the name changes.
    Type("world4/unitA", "04");
    Save();
    ASSERT_FALSE(read.LastMessageIsError()) << read.LastMessage();

    const ConfigDict saved = SavedTask("04");
    EXPECT_EQ(saved["scalable-area"]["children"][2], task["scalable-area"]["children"][2])
        << "the template drawings come back as they were";
    // Points are written row by row, so the first one is Tile(1,1), where the hand-made task has
    // two coulisses.
    const ConfigDict& first = saved["scalable-area"]["children"][0]["children"][0];
    ASSERT_EQ(first["name"], "Tile(1,1)");
    ASSERT_EQ(first["children"].size(), 1u) << "one coulisse per point is written";
    EXPECT_EQ(first["children"][0]["coulisse-sprite-reference"],
              "SceneW4/Textures/Coulisses/Set01/Bush");
    EXPECT_EQ(saved["game-config"]["grid-color"], task["game-config"]["grid-color"]);
    EXPECT_EQ(saved["game-config"]["procedures"], task["game-config"]["procedures"]);

    // A row added on top moves the grid down by half a gap; the drawings go with their points.
    read.InsertRowOrColumn(static_cast<int>(FieldHandlerWAdmin::TilesLine::Up));
    runtime.Step();
    Type("world4/unitA", "05");
    Save();
    ASSERT_FALSE(read.LastMessageIsError()) << read.LastMessage();
    const ConfigDict moved = SavedTask("05")["scalable-area"]["children"][2]["children"];
    ASSERT_EQ(moved.size(), 2u);
    // The gap is 2, so the shift is 1: the drawings stood at y = 1 and y = -1 before and now stand
    // at 0 and -2. No column was added, so x stays at 2.
    EXPECT_FLOAT_EQ(moved[0]["local-position"]["y"].get<float>(), 0.0f);
    EXPECT_FLOAT_EQ(moved[1]["local-position"]["y"].get<float>(), -2.0f);
    EXPECT_FLOAT_EQ(moved[1]["local-position"]["x"].get<float>(), 2.0f);
}

}  // namespace
}  // namespace zefo

namespace zefo {
namespace {

// Ways a task was lost or broken without a word: Save wrote another task, a task the game
// refuses was saved, a read-only file was replaced.
class EditorSaveGuardTest : public EditorFilesTest {
protected:
    std::string Message() { return Root().LastMessage(); }
    void Read() {
        ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
        runtime.RunFrames(3);
    }
    bool Has(const std::string& text) { return Message().find(text) != std::string::npos; }
};

TEST_F(EditorSaveGuardTest, SaveWritesTheOpenTaskAndAsksBeforeReplacingAnother) {
    FieldHandlerW4Admin* root = &NewGrid(2, 2);
    Type("world4/unitA", "01", "first");
    Save();
    Type("world4/unitA", "02", "second");
    Save();
    ASSERT_FALSE(root->LastMessageIsError()) << "a new number is no other task: " << Message();
    const std::string second = DataText("world4/unitA/02.json");

    Type("world4/unitA", "01");
    ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
    root = &AfterReload(root);
    runtime.RunFrames(3);
    root->InsertRowOrColumn(static_cast<int>(FieldHandlerWAdmin::TilesLine::Up));
    Type("world4/unitA", "02", "first, changed");
    Read();
    EXPECT_TRUE(Has("world4/unitA/01.json")) << "the warning names the open task: " << Message();
    Save();
    EXPECT_TRUE(root->LastMessageIsError());
    EXPECT_TRUE(Has("Save again to replace it")) << Message();
    EXPECT_EQ(DataText("world4/unitA/02.json"), second);
    EXPECT_EQ(ConfigDict::parse(DataText("Localization/text_en-gb.json"))["(task-code)world4_A_02"],
              "second");
    Save();
    ASSERT_FALSE(root->LastMessageIsError()) << Message();
    EXPECT_NE(DataText("world4/unitA/02.json"), second) << "asked twice, it is replaced";
    Save();
    EXPECT_FALSE(root->LastMessageIsError()) << "02 is the open task now: " << Message();

    // A failed read leaves the panel on the task the scene shows.
    Type("world4/unitA", "09");
    Read();
    EXPECT_TRUE(Has("Reading failed")) << Message();
    EXPECT_EQ(&Root(), root);
    EXPECT_EQ(Widget<engine::InputField>("inputFileName").text(), "02");
    EXPECT_EQ(Widget<engine::InputField>("inputDirPath").text(), "world4/unitA");
}

TEST_F(EditorSaveGuardTest, ATaskTheGameWouldRefuseIsNotSaved) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    // The robot dropped off the grid goes.
    GameObjectHandler* robot = root.Robots().front()->Robot();
    robot->SetPosition({40.0f, 40.0f, 0.0f});
    root.OnRobotDragEnd(*robot);
    runtime.Step();
    const std::map<std::string, std::string> before = Snapshot(folder.Path() / "data");
    Type("world4/unitA", "05", "no robot");
    Save();
    EXPECT_TRUE(root.LastMessageIsError());
    EXPECT_TRUE(Has("the game would refuse this task")) << Message();
    EXPECT_TRUE(Has("no robot")) << Message();
    EXPECT_EQ(Snapshot(folder.Path() / "data"), before);
}

TEST_F(EditorSaveGuardTest, AReadOnlyFileIsNotReplaced) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    Type("world4/unitA", "05", "kept");
    Save();
    for (const char* file : {"world4/unitA/05.json", "Localization/text_en-gb.json"}) {
        SCOPED_TRACE(file);
        std::filesystem::permissions(DataPath(file), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read);
        const std::map<std::string, std::string> before = Snapshot(folder.Path() / "data");
        Type("world4/unitA", "05", "changed");
        Save();
        EXPECT_TRUE(root.LastMessageIsError());
        EXPECT_TRUE(Has("read-only")) << Message();
        EXPECT_TRUE(Has(file)) << Message();
        EXPECT_EQ(Snapshot(folder.Path() / "data"), before);
        std::filesystem::permissions(DataPath(file), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

// A teacher typing in a field still gets out: the keys work whatever has the keyboard, and the
// Play button and the keys are one action, so the second press of either goes ahead.
TEST_F(EditorSaveGuardTest, LeavingWorksWhileAFieldHasTheKeyboardAndTakesTwoPresses) {
    NewGrid(2, 2);
    runtime.RunFrames(3);
    Type("world4/unitA", "05", "unsaved");
    engine::Input& keys = inputModule.input();
    keys.InjectKeyDown(engine::Key::LeftAlt);
    keys.InjectKeyDown(engine::Key::LeftControl);
    runtime.Step();
    keys.InjectKeyDown(engine::Key::A);
    keys.SetKeyboardTakenByUi(true);
    runtime.Step();
    keys.SetKeyboardTakenByUi(false);
    keys.InjectKeyUp(engine::Key::A);
    keys.InjectKeyUp(engine::Key::LeftControl);
    keys.InjectKeyUp(engine::Key::LeftAlt);
    runtime.RunFrames(2);
    EXPECT_TRUE(Has("unsaved changes")) << "the keys were heard: " << Message();
    EXPECT_EQ(runtime.activeScene().name(), "World4Admin");
    ASSERT_TRUE(Widget<engine::Button>("btnPlay").Click());
    runtime.RunFrames(3);
    EXPECT_EQ(runtime.activeScene().name(), "World4");
}

// Nothing the author types or a task holds is cut: a text too long is kept in the field, told
// while typing and refused by Save; a file name too long is refused whole, not cut into another.
TEST_F(EditorSaveGuardTest, NothingIsCutSilentlyAndATooLongTextIsRefusedBySave) {
    FieldHandlerW4Admin* root = &NewGrid(2, 2);
    engine::InputField& text = Widget<engine::InputField>("inputTaskText");
    const std::string longest(EditorInputs::MAX_TASK_TEXT_CHARACTERS, 'a');
    text.UserEdit(longest);
    EXPECT_FALSE(root->LastMessageIsError()) << "at the limit: " << Message();
    const std::string tooLong = longest + std::string(100, 'b');
    text.UserEdit(tooLong);
    EXPECT_EQ(text.text(), tooLong) << "kept whole";
    EXPECT_TRUE(root->LastMessageIsError());
    EXPECT_TRUE(Has("700 characters")) << Message();
    EXPECT_TRUE(Has("at most 600")) << Message();
    // While typed, the whole text shows wrapped beside the field; done typing, it goes.
    engine::Panel& preview = Widget<engine::Panel>("taskTextPreview");
    EXPECT_TRUE(preview.IsVisible());
    EXPECT_EQ(Widget<engine::Label>("labelTaskTextPreview").text(), tooLong);
    text.UserEndEdit();
    EXPECT_FALSE(preview.IsVisible());

    const std::map<std::string, std::string> before = Snapshot(folder.Path() / "data");
    Type("world4/unitA", "01");
    Save();
    EXPECT_TRUE(root->LastMessageIsError());
    EXPECT_TRUE(Has("shorten it")) << Message();
    EXPECT_EQ(Snapshot(folder.Path() / "data"), before) << "nothing written";

    Type("world4/unitA", "0123456789012345678");
    EXPECT_EQ(Widget<engine::InputField>("inputFileName").text(), "0123456789012345678");
    Save();
    EXPECT_TRUE(root->LastMessageIsError());
    EXPECT_EQ(Snapshot(folder.Path() / "data"), before) << "no task under a cut name";

    // The author's own line breaks are kept through a save and a read, and a text longer than
    // a field would take (one written by hand) is read whole.
    Type("world4/unitA", "01", "Walk\nthen draw");
    Save();
    ASSERT_FALSE(root->LastMessageIsError()) << Message();
    const std::string textFile = DataText("Localization/text_en-gb.json");
    EXPECT_NE(textFile.find("Walk\\nthen draw"), std::string::npos) << textFile;
    ConfigDict texts = ConfigDict::parse(textFile);
    for (auto& [code, value] : texts.items()) {
        if (value == "Walk\nthen draw") {
            value = tooLong;
        }
    }
    folder.Put("data/Localization/text_en-gb.json", texts.dump());
    LocalizationManager::INSTANCE().Reinitialize(std::string("en-gb"));
    runtime.RunFrames(3);
    ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
    root = &AfterReload(root);
    runtime.RunFrames(3);
    EXPECT_EQ(Widget<engine::InputField>("inputTaskText").text(), tooLong);
}

TEST_F(EditorSaveGuardTest, ASaveTellsAGapInTheNumbersAndTheLanguagesStillWithoutText) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    Type("world4/unitA", "01", "one");
    Save();
    ASSERT_FALSE(root.LastMessageIsError()) << Message();
    EXPECT_TRUE(Has("No text yet in: de-de")) << Message();
    EXPECT_FALSE(Has("Note:")) << Message();
    Type("world4/unitA", "03", "three");
    Save();
    ASSERT_FALSE(root.LastMessageIsError()) << Message();
    EXPECT_TRUE(Has("no task 02")) << Message();
    // Reading the task tells it as well.
    ASSERT_TRUE(Widget<engine::Button>("btnReadFile").Click());
    AfterReload(&root);
    EXPECT_TRUE(Has("No text yet in: de-de")) << Message();
}

}  // namespace
}  // namespace zefo
