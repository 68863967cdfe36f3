/*
 * Drives the editor's settings panels through their widgets, drag handlers and events, and checks
 * that the scene and the task configuration follow. Each test begins with NewGrid and then
 * compares several places that hold the same setting, such as the slider, the input text, the
 * scaled object and GameConfigW4. Drops are played by moving an object and calling the root's
 * drag-end method. A frame is run where objects may have been removed, so that counts are taken
 * afterwards.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "engine/ui/Label.h"
#include "framework/GameEngine.h"
#include "scene_common/ProgressStore.h"
#include "tests/world4/editor/EditorTestSupport.h"
#include "world4/display/RobotHandler.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/editor/ColorPickerW4Admin.h"
#include "world4/editor/RobotHandlerW4Admin.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {
namespace {

class EditorSettingsTest : public testing::EditorSceneTest {
protected:
    engine::GameObject* Anchor(const std::string& set) {
        engine::GameObject* anchor = runtime.Find("Field")->Find("Palette/" + set);
        // ASSERT can't be used in a function that returns a value, so a missing anchor is reported
        // with EXPECT.
        EXPECT_NE(anchor, nullptr) << set;
        return anchor;
    }
    std::vector<CoulisseHandlerW4*> PaletteOf(const std::string& set) {
        // The argument true takes in inactive objects, which is needed because the slider leaves
        // just one set active at a time.
        return Anchor(set)->GetComponentsInChildren<CoulisseHandlerW4>(true);
    }
    // A placed coulisse from the first palette picture on the point, as a drop makes it.
    CoulisseHandlerW4* PlaceCoulisse(FieldHandlerW4Admin& root, TileHandlerW4& tile) {
        // The palette picture is moved onto the point, handed to the drag-end method and put back,
        // so the next call finds it where it was. The result is read from the point, not from the
        // drop: if the point was already taken, it is the piece that stood there before, and it is
        // null if nothing was placed.
        CoulisseHandlerW4* palette = PaletteOf("Set01").front();
        const engine::Vector3 home = palette->Position();
        palette->SetPosition(tile.Position());
        root.OnTemplateCoulisseDragEnd(*palette);
        palette->SetPosition(home);
        return tile.GetCoulisse<CoulisseHandlerW4>();
    }
    // Far enough from every point of the small grids used here to count as a drop beside the grid.
    static engine::Vector3 Far() { return {40.0f, 40.0f, 0.0f}; }
};

TEST_F(EditorSettingsTest, TheSceneListsUnderTilesAfterTheBackgroundAndNamesWidgetsAfterFields) {
    // The scene file is read as plain JSON from the source tree, so its entries can be compared
    // with the objects the running scene has built from it.
    const ConfigDict scene =
        engine::ReadJsonFile(engine::FileRoot(std::filesystem::path(ZEFO_SOURCE_DIR) / "resources"),
                             "Scenes/World4Admin.json");
    const ConfigDict& layers = scene["sorting-layers"];
    ASSERT_GE(layers.size(), 2u);
    EXPECT_EQ(layers[0], "Background");
    EXPECT_EQ(layers[1], "UnderTiles");
    NewGrid(2, 2);
    EXPECT_EQ(GameEngine::INSTANCE().SortingLayerList(),
              scene["sorting-layers"].get<std::vector<std::string>>())
        << "hit-testing ranks the same layers";

    // Every single-widget field of the root names an object after itself.
    const ConfigDict& root = scene["objects"][1]["components"][0];
    // The root is picked by its place in the file, and this check stops the test if another object
    // or component comes to stand there.
    ASSERT_EQ(root["type"], "FieldHandlerW4Admin");
    int widgets = 0;
    for (const auto& [field, value] : root.items()) {
        // Left out are fields that are no strings, and strings that name no single widget: the
        // type, the mode, the level defaults and the holders. The rfind call with position 0 tests
        // whether the name starts with the prefix.
        if (!value.is_string() || field == "type" || field == "sceneMode" ||
            field.rfind("levelDefault", 0) == 0 || field == "playgroundContainer" ||
            field == "proceduresHolder" || field == "actionButtonsHolder" || field == "palette" ||
            field == "robotPalette") {
            continue;
        }
        SCOPED_TRACE(field);
        const std::string path = value;
        // Takes the part after the last slash, so
        // "panelSelectionOfActionButtons/ToggleActionStamp" gives "ToggleActionStamp". Without a
        // slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
        const std::string name = path.substr(path.rfind('/') + 1);
        // These two toggles are the exceptions, whose objects are not called exactly like their
        // fields.
        if (field == "toggleSetStamp" || field == "toggleActionSetFill") {
            EXPECT_EQ(name,
                      field == "toggleSetStamp" ? "ToggleActionSetStamp" : "ToggleActionSetFill");
        } else {
            EXPECT_EQ(name, field);
        }
        EXPECT_NE(runtime.Find("Field")->Find(path), nullptr);
        ++widgets;
    }
    // Without a lower bound the test would also pass if the loop had skipped every field.
    EXPECT_GT(widgets, 40) << "the file, grid and settings panels are all wired";
    // The loop skips this field because it is an array and not a string, so its length and one of
    // its entries are checked by themselves.
    ASSERT_EQ(root["toggleActionButtons"].size(), 12u);
    EXPECT_EQ(root["toggleActionButtons"][7], "panelSelectionOfActionButtons/ToggleActionStamp");
}

TEST_F(EditorSettingsTest, TheScenerySetsAreLaidOutAndTheSliderShowsOneOfThem) {
    NewGrid(2, 2);
    const struct {
        const char* set;
        std::size_t pictures;  // the files of the set's folder
        std::size_t columns;  // of two rows at most: the palette fits the strip beside the paper
    } sets[] = {{"Set01", 5, 3}, {"Set02", 4, 2}, {"Set03", 6, 3}, {"Set04", 6, 3},
                {"Set05", 4, 2}, {"Set06", 4, 2}, {"Set07", 5, 3}};
    // With two rows the number of columns is half the pictures, rounded up: 5 pictures need 3
    // columns, 4 need 2 and 6 need 3.
    for (const auto& s : sets) {
        SCOPED_TRACE(s.set);
        const std::vector<CoulisseHandlerW4*> palette = PaletteOf(s.set);
        ASSERT_EQ(palette.size(), s.pictures);
        std::set<float> xs;
        std::set<float> ys;
        for (CoulisseHandlerW4* picture : palette) {
            // Positions are rounded to thousandths before they go into the set, so tiny float
            // differences do not split one column in two. The set drops repeats, and its size is
            // the number of different columns.
            xs.insert(std::round(picture->LocalPosition().x * 1000.0f));
            ys.insert(std::round(picture->LocalPosition().y * 1000.0f));
            ASSERT_TRUE(picture->GetSpriteReference().has_value());
            // Finding the prefix at position 0 means that the picture comes from the folder of its
            // own set.
            EXPECT_EQ(picture->GetSpriteReference()->rfind(
                          "SceneW4/Textures/Coulisses/" + std::string(s.set) + "/", 0),
                      0u);
        }
        EXPECT_EQ(xs.size(), s.columns);
        EXPECT_EQ(ys.size(), 2u);
    }
    engine::Slider& slider = Widget<engine::Slider>("sliderCoulisses");
    // The order jumps about and returns to the first set, so each step has to hide the set shown
    // before as well as show the new one.
    for (const int shown : {3, 7, 1}) {
        SCOPED_TRACE(shown);
        slider.SetValue(static_cast<float>(shown));
        for (const auto& s : sets) {
            EXPECT_EQ(Anchor(s.set)->activeSelf(), s.set == "Set0" + std::to_string(shown));
        }
    }
}

TEST_F(EditorSettingsTest, DropsSnapToTheNearestPointOrRemoveWhatWasPlaced) {
    FieldHandlerW4Admin& root = NewGrid(3, 3);
    TileHandlerW4& a = *root.GetTileAt<TileHandlerW4>(1, 1);
    TileHandlerW4& b = *root.GetTileAt<TileHandlerW4>(3, 3);

    // The piece becomes a child of its point, and the checks below use the parent to tell where it
    // stands.
    CoulisseHandlerW4* onA = PlaceCoulisse(root, a);
    ASSERT_NE(onA, nullptr);
    EXPECT_EQ(onA->GetParent<TileHandler>(), &a);
    EXPECT_NE(onA->PrefabAdminReference(), std::nullopt);
    // A second palette drop on the same point makes nothing.
    PlaceCoulisse(root, a);
    // Any piece the second drop might have made or removed has settled after this frame, so the
    // count is the final one.
    runtime.Step();
    EXPECT_EQ(root.PlacedCoulisses().size(), 1u);

    // A placed piece moved near another point moves there and stands on its point.
    onA->SetPosition(b.Position() + engine::Vector3{0.5f, 0.5f, 0.0f});
    root.OnCoulisseDragEnd(*onA);
    EXPECT_EQ(onA->GetParent<TileHandler>(), &b);
    // The local position is relative to the point, so zero means exactly on it and the offset of
    // 0.5 from the drop is gone.
    EXPECT_EQ(onA->LocalPosition().x, 0.0f);
    EXPECT_EQ(onA->LocalPosition().y, 0.0f);

    // Dropped on a point that holds another piece, or far from every point, it goes.
    CoulisseHandlerW4* second = PlaceCoulisse(root, a);
    ASSERT_NE(second, nullptr);
    second->SetPosition(b.Position());
    root.OnCoulisseDragEnd(*second);
    runtime.Step();
    EXPECT_EQ(root.PlacedCoulisses().size(), 1u);
    // The piece that already stood on the point stays, and the one dropped onto it is removed.
    EXPECT_EQ(b.GetCoulisse<CoulisseHandlerW4>(), onA);
    onA->SetPosition(Far());
    root.OnCoulisseDragEnd(*onA);
    runtime.Step();
    EXPECT_TRUE(root.PlacedCoulisses().empty());

    // The palette robot replaces the robot; the placed robot far away goes.
    Widget<engine::Slider>("sliderPlaygroundSize").SetValue(0.5f);
    engine::GameObject* template_ = runtime.Find("Field/RobotPalette/TemplateRobot");
    ASSERT_NE(template_, nullptr);
    auto* paletteRobot = template_->GetComponent<GameObjectHandler>();
    paletteRobot->SetPosition(Far());
    root.OnTemplateRobotDragEnd(*paletteRobot);
    runtime.Step();
    // A new grid already has its robot, so the count stays at one here and not at zero.
    ASSERT_EQ(root.Robots().size(), 1u) << "a far drop of the palette robot makes nothing";
    paletteRobot->SetPosition(b.Position());
    root.OnTemplateRobotDragEnd(*paletteRobot);
    runtime.Step();
    ASSERT_EQ(root.Robots().size(), 1u) << "one robot per task";
    // Fetched after the drop, because the drop has replaced the robot that was there before.
    GameObjectHandler* robot = root.Robots().front()->Robot();
    EXPECT_EQ(robot->GetParent<TileHandler>(), &b);
    EXPECT_NEAR(robot->gameObject()->transform()->lossyScale().x, 0.5f, 1e-5f);
    robot->SetPosition(Far());
    // Unlike the palette robot, the placed one is removed by a far drop, and the task is left
    // without a robot.
    root.OnRobotDragEnd(*robot);
    runtime.Step();
    EXPECT_TRUE(root.Robots().empty());
}

TEST_F(EditorSettingsTest, SizeInputsOutsideOneToHundredBecomeFullSize) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    // The piece is placed first so that the size input has something to scale.
    CoulisseHandlerW4* coulisse = PlaceCoulisse(root, *root.GetTileAt<TileHandlerW4>(2, 2));
    ASSERT_NE(coulisse, nullptr);
    const struct {
        const char* typed;
        float scale;
        const char* shown;
    } cases[] = {{"40", 0.4f, "40"},   {"0", 1.0f, "100"}, {"150", 1.0f, "100"},
                 {"abc", 1.0f, "100"}, {"7", 0.07f, "7"},  {"100", 1.0f, "100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Setting the text without notifying and then ending the edit imitates typing: the value
        // takes effect when the edit ends. "40" gives 0.4 in the slider, the scaled area, the root
        // and the configuration alike.
        Widget<engine::InputField>("inputPlaygroundSize").SetTextWithoutNotify(c.typed);
        Widget<engine::InputField>("inputPlaygroundSize").UserEndEdit();
        EXPECT_FLOAT_EQ(Widget<engine::Slider>("sliderPlaygroundSize").value(), c.scale);
        EXPECT_FLOAT_EQ(root.ScalableArea()->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(root.PlaygroundScale(), c.scale);
        EXPECT_FLOAT_EQ(GameConfigW4::INSTANCE().PlaygroundScale(), c.scale);
        // The corrected value is written back into the field, so "150" is shown as "100" and the
        // author sees the size in use.
        EXPECT_EQ(Widget<engine::InputField>("inputPlaygroundSize").text(), c.shown);

        Widget<engine::InputField>("inputCoulissesSize").SetTextWithoutNotify(c.typed);
        Widget<engine::InputField>("inputCoulissesSize").UserEndEdit();
        // The local scale does not include the playground's scale, which the lines above have set
        // to the same number; otherwise 0.4 would show up here as 0.16.
        EXPECT_FLOAT_EQ(coulisse->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(GameConfigW4::INSTANCE().CoulissesScale(), c.scale);
        EXPECT_EQ(Widget<engine::InputField>("inputCoulissesSize").text(), c.shown);
    }
}

TEST_F(EditorSettingsTest, ActionTogglesShowTheirOptionsAndFillOffHidesAllFillOptions) {
    NewGrid(2, 2);
    engine::Toggle& fill = Widget<engine::Toggle>("ToggleActionFill");
    engine::Toggle& setFill = Widget<engine::Toggle>("ToggleActionSetFill");
    engine::Toggle& fillRandom = Widget<engine::Toggle>("ToggleFillRandomColor");
    // activeSelf is the object's own switch and does not depend on its parents, so a closed panel
    // around the widget does not disturb the check.
    const auto shown = [](const engine::Component& widget) {
        return widget.gameObject()->activeSelf();
    };
    // The toggle for setting the fill is shown whenever fill is on, but the random colour needs
    // both toggles on. In the third row it is hidden although setFillOn is true.
    const struct {
        bool fillOn;
        bool setFillOn;
        bool setFillShown;
        bool randomShown;
    } cases[] = {{true, true, true, true},
                 {true, false, true, false},
                 {false, true, false, false},
                 {false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fillOn) + std::to_string(c.setFillOn));
        // Fill is on while the second toggle is set. It then goes to the opposite value and back,
        // so the last call is a real change that has to update the options, whatever state the
        // previous row left behind.
        fill.SetIsOn(true);
        setFill.SetIsOn(c.setFillOn);
        fill.SetIsOn(!c.fillOn);
        fill.SetIsOn(c.fillOn);
        EXPECT_EQ(shown(setFill), c.setFillShown);
        EXPECT_EQ(shown(Widget<engine::Widget>("fillColor")), c.fillOn);
        EXPECT_EQ(shown(fillRandom), c.randomShown);
    }
    engine::Toggle& stamp = Widget<engine::Toggle>("ToggleActionStamp");
    engine::Toggle& penColor = Widget<engine::Toggle>("ToggleActionPenColor");
    // On comes before off, so the second pass has to hide what the first has shown.
    for (const bool on : {true, false}) {
        stamp.SetIsOn(on);
        penColor.SetIsOn(on);
        EXPECT_EQ(shown(Widget<engine::Panel>("setOfStampParams")), on);
        EXPECT_EQ(shown(Widget<engine::Toggle>("ToggleActionSetStamp")), on);
        EXPECT_EQ(shown(Widget<engine::Toggle>("TogglePenRandomColor")), on);
    }
}

TEST_F(EditorSettingsTest, TextureAndColoursReachEveryCellAndTheConfiguration) {
    FieldHandlerW4Admin& root = NewGrid(2, 3);
    engine::Dropdown& texture = Widget<engine::Dropdown>("dropdownTypeTexture");
    // The rows depend on their order: "None" hides the cells but leaves their sprite alone, so it
    // still expects the "Corners" of the row above. The caption and the sprite name can differ, as
    // "Dashed" and "Primary" do.
    const struct {
        const char* caption;
        bool visible;
        const char* sprite;
    } cases[] = {{"Corners", true, "Corners"},
                 {"None", false, "Corners"},
                 {"Dots", true, "Dots"},
                 {"Dashed", true, "Primary"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(texture.UserSelect(*texture.IndexOf(c.caption)));
        for (VisualTileHandlerW4* cell : root.VisualTiles()) {
            EXPECT_EQ(cell->IsVisible(), c.visible);
            EXPECT_EQ(cell->TileSprite()->GetSprite()->Name(), c.sprite);
        }
    }
    // Cells added later take the task's look, and the look chosen again is applied again.
    ASSERT_TRUE(texture.UserSelect(*texture.IndexOf("Dots")));
    // The grid of 2 by 3 becomes 3 by 3 with the new row and 3 by 4 with the new column, hence the
    // 12 cells below.
    root.InsertRowOrColumn(static_cast<int>(FieldHandlerWAdmin::TilesLine::Up));
    root.InsertRowOrColumn(static_cast<int>(FieldHandlerWAdmin::TilesLine::Left));
    ASSERT_EQ(root.VisualTiles().size(), 12u);
    for (VisualTileHandlerW4* cell : root.VisualTiles()) {
        EXPECT_EQ(cell->TileSprite()->GetSprite()->Name(), "Dots");
    }
    // One cell is hidden by hand behind the dropdown's back. Choosing the entry that is already
    // selected must still reach the cells and show it again.
    root.VisualTiles().front()->HideTile();
    ASSERT_TRUE(texture.UserSelect(*texture.IndexOf("Dots")));
    EXPECT_TRUE(root.VisualTiles().front()->IsVisible());

    EventManager& events = GameEngine::INSTANCE().EventManager();
    const engine::Color green{0.1f, 0.8f, 0.2f, 1.0f};
    // The colour travels in a std::any, which gives back exactly the type that was put in, so an
    // engine::Color has to be passed.
    events.TriggerEventCommand("Set-grid-color", "", std::any(green));
    EXPECT_EQ(GameConfigW4::INSTANCE().GridColor(), green);
    for (VisualTileHandlerW4* cell : root.VisualTiles()) {
        EXPECT_EQ(cell->TileSprite()->GetColor(), green);
    }
    // The alpha of 0.5 differs from a full one, so a colour that lost it on the way would not
    // compare equal.
    const engine::Color red{0.9f, 0.1f, 0.1f, 0.5f};
    events.TriggerEventCommand("Set-pen-color", "", std::any(red));
    EXPECT_EQ(GameConfigW4::INSTANCE().PenColor(), red) << "alpha is kept";
    EXPECT_EQ(Widget<engine::Image>("imagePenColor").color(), red);
    engine::Dropdown& heading = Widget<engine::Dropdown>("dropDownZefosHeading");
    // The dropdown sets the start heading, and the robot already in the scene must turn at once:
    // "West" gives the animation "onIdleLeft".
    ASSERT_TRUE(heading.UserSelect(*heading.IndexOf("West")));
    auto* robot = dynamic_cast<RobotHandler*>(root.Robots().front()->Robot());
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->ActualAnimation(), "onIdleLeft") << "the robot faces the start heading";
    events.TriggerEventCommand("Set-init-fill-color", "", std::any(green));
    EXPECT_EQ(GameConfigW4::INSTANCE().FillColor(), green);
    EXPECT_EQ(Widget<engine::Image>("imageInitFillColor").color(), green);
}

// Zefo draws on cream paper: a new task must not start with white on it, or with empty
// procedure panels that squeeze the tools.
TEST_F(EditorSettingsTest, ANewTaskStartsWithAVisiblePenAndNoProcedures) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    // A reference to the shared configuration, so the later checks read its present values and not
    // a copy from this moment.
    const GameConfigW4& config = GameConfigW4::INSTANCE();
    EXPECT_EQ(config.PenColor(), FieldHandlerW4Admin::NEW_TASK_PEN_COLOR);
    EXPECT_EQ(config.FillColor(), FieldHandlerW4Admin::NEW_TASK_FILL_COLOR);
    EXPECT_EQ(Widget<engine::Image>("imagePenColor").color(), config.PenColor());
    EXPECT_EQ(Widget<engine::Slider>("sliderPenWidth").value(), 3.0f);
    // Parses the text that would go into the task file, which checks the saved form without
    // writing anything to disk.
    const ConfigDict task = ConfigDict::parse(root.GetJsonForSaveToFile());
    EXPECT_EQ(task["game-config"]["pen-width"], 3);
    for (const ConfigDict& procedure : task["game-config"]["procedures"]) {
        SCOPED_TRACE(procedure.value("procedure-name", ""));
        EXPECT_EQ(procedure["is-available"], false);
    }
    // The line is added with no colour chosen beforehand, so it has to take the one the new task
    // starts with.
    ASSERT_TRUE(Widget<engine::Button>("btnAddNewLine").Click());
    runtime.Step();
    const auto lines = runtime.FindAllComponents<LineDrawingHandlerW4>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->Color(), config.PenColor()) << "the template line in the pen colour";
}

TEST_F(EditorSettingsTest, ThePickersSayWhatTheySetAndEachCloses) {
    NewGrid(2, 2);
    // One click opens both pickers, and the loop below closes them one after the other.
    ASSERT_TRUE(Widget<engine::Button>("btnColorPickers").Click());
    runtime.Step();
    const struct {
        const char* picker;
        const char* title;
    } cases[] = {{"colorPickerPenColor", "Pen at the start"},
                 {"colorPickerFillColor", "Fill at the start"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        engine::GameObject* object = nullptr;
        // Both pickers have the same component, so the object's name tells them apart. Inactive
        // ones are searched too; that way a picker that failed to open is found and reported by
        // the activeSelf check.
        for (ColorPickerW4Admin* candidate : runtime.FindAllComponents<ColorPickerW4Admin>(true)) {
            if (candidate->gameObject()->name() == c.picker) {
                object = candidate->gameObject();
            }
        }
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeSelf());
        auto* label = object->Find("LabelTitle")->GetComponent<engine::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.title);
        ASSERT_TRUE(object->Find("Close")->GetComponent<engine::Button>()->Click());
        // Checked with no frame in between, so the picker must be hidden by the click itself.
        EXPECT_FALSE(object->activeSelf());
    }
}

TEST_F(EditorSettingsTest, TheResetButtonForgetsWhichTasksWereDone) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    const std::filesystem::path file = ProgressStore::DefaultFile();
    // The store below needs a real path, so an empty one ends the test here.
    ASSERT_FALSE(file.empty());
    std::string error;
    ProgressStore progress(file);
    // Marks a task as done to get a progress file on disk.
    ASSERT_TRUE(progress.MarkDone("world4/unitA/01", error)) << error;
    // The file must exist before the click, or its absence afterwards would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(file));

    ASSERT_TRUE(Widget<engine::Button>("resetProgressButton").Click());
    runtime.Step();
    // The reset deletes the file; an empty file left in its place would fail here.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_NE(root.LastMessage().find("reset"), std::string::npos) << root.LastMessage();
}

}  // namespace
}  // namespace zefo
