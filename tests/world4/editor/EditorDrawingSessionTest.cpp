#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "framework/ConfigDict.h"
#include "tests/world4/editor/EditorTestSupport.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/editor/ColorPickerW4Admin.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {
namespace {

// The author draws template drawings in the editor scene with the keys and the mouse, as in the
// editor window, saves, and the play scene reads them.
class EditorDrawingSessionTest : public testing::EditorSceneTest {
protected:
    engine::Input& Keys() { return inputModule.input(); }

    // A left click on the grid point at this world place, with a key held.
    void ClickWith(engine::Key key, engine::Vector2 world) {
        const engine::Vector2 screen = engine::WorldToScreen(world).value();
        Keys().InjectKeyDown(key);
        runtime.Step();
        Keys().InjectButtonDown(engine::MouseButton::Left, screen);
        runtime.Step();
        Keys().InjectButtonUp(engine::MouseButton::Left, screen);
        Keys().InjectKeyUp(key);
        runtime.Step();
    }

    engine::Vector2 PointAt(FieldHandlerW4Admin& root, int row, int column) {
        for (TileHandler* tile : root.Tiles()) {
            if (tile->Row() == row && tile->Column() == column) {
                const engine::Vector3 place = tile->Position();
                return {place.x, place.y};
            }
        }
        ADD_FAILURE() << "no grid point " << row << "," << column;
        return {};
    }

    // Sets the colour on the picker of that name and presses its set button.
    void SetPickerColor(const std::string& name, engine::Color color) {
        engine::GameObject* picker = runtime.Find("Field")->Find(FindPath(name));
        ASSERT_NE(picker, nullptr) << name;
        picker->GetComponent<ColorPickerW4Admin>()->SetActualColor(color);
        ASSERT_TRUE(picker->Find("SetColor")->GetComponent<engine::Button>()->Click()) << name;
        runtime.Step();
    }
    engine::Color PickerColor(const std::string& name) {
        return runtime.Find("Field")->Find(name)->GetComponent<ColorPickerW4Admin>()->ActualColor();
    }
    static std::string FindPath(const std::string& name) {
        return name == "ColorPicker" ? "panelDrawing/DrawingPanel/ColorPicker" : name;
    }

    static ConfigDict DrawingsOf(const ConfigDict& task) {
        for (const ConfigDict& container : task["scalable-area"]["children"]) {
            if (container["name"] == "DrawingsContainer") {
                return container["children"];
            }
        }
        return ConfigDict::array();
    }
};

TEST_F(EditorDrawingSessionTest, ALineDrawnPointByPointAndAStampAreSavedAndPlayed) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    ASSERT_TRUE(Widget<engine::Button>("btnAddNewLine").Click());
    runtime.Step();
    // The new line starts above the grid (its first point); V + click adds the grid points.
    const float top = FieldHandlerW4Admin::NEW_LINE_HEIGHT;
    ClickWith(engine::Key::V, PointAt(root, 1, 1));
    ClickWith(engine::Key::V, PointAt(root, 1, 1));  // the same point again is refused
    ClickWith(engine::Key::V, PointAt(root, 1, 3));
    ClickWith(engine::Key::V, PointAt(root, 3, 3));
    // New lines are round; only a sharp line offers the loop.
    ASSERT_TRUE(Widget<engine::Slider>("SliderRoundEnds").UserSetValue(1.0f));
    ASSERT_TRUE(Widget<engine::Toggle>("ToggleLoop").Click());
    ASSERT_TRUE(Widget<engine::Toggle>("ToggleShowFilling").Click());
    ClickWith(engine::Key::Digit3, PointAt(root, 3, 1));
    // The panel works on the selected drawing (the new stamp); its pickers open on demand.
    ASSERT_TRUE(Widget<engine::Slider>("SliderWidth").UserSetValue(5.0f));
    ASSERT_TRUE(Widget<engine::Button>("ButtonColorPickers").Click());
    runtime.Step();
    SetPickerColor("ColorPicker", {0.0f, 0.0f, 1.0f, 1.0f});
    // The pen colour picker of the settings panel sets the task's pen colour.
    ASSERT_TRUE(Widget<engine::Button>("btnColorPickers").Click());
    runtime.Step();
    EXPECT_EQ(PickerColor("colorPickerFillColor"), GameConfigW4::INSTANCE().FillColor())
        << "the pickers open on the task's colours";
    SetPickerColor("colorPickerPenColor", {1.0f, 0.0f, 0.0f, 1.0f});
    // A click without V or a digit draws nothing.
    ClickWith(engine::Key::A, PointAt(root, 2, 2));

    Widget<engine::InputField>("inputDirPath").SetText("world4/unitA");
    Widget<engine::InputField>("inputFileName").SetText("01");
    ASSERT_TRUE(Widget<engine::Button>("btnSaveToFile").Click());
    ASSERT_FALSE(root.LastMessageIsError()) << root.LastMessage();

    const ConfigDict task = ConfigDict::parse(DataText("world4/unitA/01.json"));
    const ConfigDict drawings = DrawingsOf(task);
    ASSERT_EQ(drawings.size(), 2u) << drawings.dump();
    const ConfigDict& line = drawings[0];
    EXPECT_EQ(line["prefab-reference"], "SceneW4Play/Prefabs/LineDrawing/Primary");
    EXPECT_EQ(line["local-position"], (ConfigDict{{"x", 0.0}, {"y", top}, {"z", 0.0}}));
    const auto point = [](double x, double y) { return ConfigDict{{"x", x}, {"y", y}}; };
    EXPECT_EQ(line["points"],
              (ConfigDict{point(0, 0), point(-2, 2 - top), point(2, 2 - top), point(2, -2 - top)}));
    EXPECT_EQ(line["sharp-line-loop"], true);
    EXPECT_EQ(line["has-filling"], true);
    const ConfigDict& stamp = drawings[1];
    EXPECT_EQ(stamp["prefab-reference"], "SceneW4Play/Prefabs/StampDrawing/Primary");
    EXPECT_EQ(stamp["stamp-reference"], 3);
    EXPECT_EQ(stamp["local-position"], (ConfigDict{{"x", -2.0}, {"y", -2.0}, {"z", 0.0}}));
    EXPECT_FALSE(stamp.contains("local-scale")) << "a stamp's size is its width's";
    EXPECT_EQ(stamp["width"], 5);
    EXPECT_EQ(stamp["color"], (ConfigDict{{"r", 0.0}, {"g", 0.0}, {"b", 1.0}}));
    EXPECT_EQ(task["game-config"]["pen-color"], (ConfigDict{{"r", 1.0}, {"g", 0.0}, {"b", 0.0}}));
    EXPECT_EQ(line["sorting-order"], 0);
    EXPECT_EQ(stamp["sorting-order"], 1) << "the newest drawing is in front";

    // The play scene opens the unit's first task: the saved one.
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    runtime.LoadSceneNow("World4");
    ASSERT_TRUE(testing::StepUntil(runtime, [this] {
        auto* field = runtime.FindFirstComponent<FieldHandlerW4Play>();
        return field != nullptr && field->IsLevelLoadEnded();
    }));
    runtime.Step();
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto lines = runtime.FindAllComponents<LineDrawingHandlerW4>(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Points().size(), 4u);
    EXPECT_TRUE(lines[0]->HasFilling());
    EXPECT_EQ(runtime.FindAllComponents<StampDrawingHandlerW4>(true).size(), 1u);
}

}  // namespace
}  // namespace zefo
