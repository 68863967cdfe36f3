/*
 * Checks how held keys change what clicks, drags and wheel steps do to coulisses, the robot and
 * template drawings in the editor. Input is injected and a frame is run, so the click handlers
 * read it as they would in the editor; they then change their object or send an event, which the
 * tests record or follow to the registry. A key stays down until it is let go, so keys held one
 * after another combine within a test.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "framework/InteractableHandler.h"
#include "tests/world4/editor/EditorToolsTestSupport.h"
#include "world4/display/RobotHandler.h"
#include "world4/editor/ColorPickerW4Admin.h"
#include "world4/editor/CoulisseClickHandlerW4Admin.h"
#include "world4/editor/DrawingManagerW4Admin.h"
#include "world4/editor/RobotClickHandlerW4Admin.h"
#include "world4/editor/StampDrawingHandlerW4Admin.h"
#include "world4/editor/TemplateDrawingInputW4Admin.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keys held around the author's clicks and wheel steps, through engine::Input.
class EditorClickTest : public EditorTest {
protected:
    // The frame after the injection lets the input system take the key in before the next click.
    // The key remains held, so a second Hold adds to the first.
    void Hold(engine::Key key) {
        input().InjectKeyDown(key);
        Frame();
    }
    void Let(engine::Key key) {
        input().InjectKeyUp(key);
        Frame();
    }
    // A coulisse from the editor's template on a tile at (0, 0), with the editor's handler.
    CoulisseHandlerW4* PlaceCoulisse() {
        auto* coulisse = GameObjectHandlerHelper::CreateAndGetFromPrefab<CoulisseHandlerW4>(
            std::nullopt, "SceneW4Admin/Prefabs/Coulisse/Primary");
        // The template brings the coulisse without the editor's click handler, so it is added
        // here; the frame then lets it start before any input arrives.
        coulisse->gameObject()->AddComponent<CoulisseClickHandlerW4Admin>();
        Frame();
        return coulisse;
    }
};

// A step up multiplies the scale by 1.1 and a step down by 0.9: two up give 1.21, one down then
// 1.089. Up and down therefore do not cancel out, and the reset click is the way back to exactly
// 1.
TEST_F(EditorClickTest, ControlWheelResizesACoulisseAndControlClickResetsIt) {
    CoulisseHandlerW4* coulisse = PlaceCoulisse();
    const engine::Vector2 at{0.0f, 0.5f};
    Wheel(at, 1);
    EXPECT_FLOAT_EQ(coulisse->LocalScale().x, 1.0f) << "without Control the wheel does nothing";
    Hold(engine::Key::LeftControl);
    Wheel(at, 1);
    Wheel(at, 1);
    EXPECT_FLOAT_EQ(coulisse->LocalScale().x, 1.21f);
    EXPECT_FLOAT_EQ(coulisse->LocalScale().y, 1.21f);
    Wheel(at, -1);
    EXPECT_FLOAT_EQ(coulisse->LocalScale().x, 1.21f * 0.9f);
    // The left key is let go first, so the reset below proves that the right Control works alone.
    Let(engine::Key::LeftControl);
    Hold(engine::Key::RightControl);
    Tap(at);
    EXPECT_EQ(coulisse->LocalScale(), (engine::Vector3{1, 1, 1}));
}

// A D click sends a request and does not remove the coulisse itself, which is why later clicks can
// still hit it.
TEST_F(EditorClickTest, DClickAsksToDestroyTheCoulisseAndWithControlAlsoResetsIt) {
    CoulisseHandlerW4* coulisse = PlaceCoulisse();
    // Any size other than 1 will do; it makes the later reset visible.
    coulisse->transform()->SetLocalScale({2, 2, 2});
    EventLog log;
    log.Listen("Coulisse-destroy");
    const engine::Vector2 at{0.0f, 0.5f};
    Tap(at);
    EXPECT_THAT(log.events, IsEmpty());
    Hold(engine::Key::D);
    Tap(at);
    EXPECT_THAT(log.events, ElementsAre("Coulisse-destroy::Coulisse"));
    EXPECT_FLOAT_EQ(coulisse->LocalScale().x, 2.0f);
    // D is still down, so this click has to do both: send a second request and reset the scale.
    Hold(engine::Key::LeftControl);
    Tap(at);
    EXPECT_EQ(log.events.size(), 2u);
    EXPECT_FLOAT_EQ(coulisse->LocalScale().x, 1.0f);
}

TEST_F(EditorClickTest, TheEditorRobotKeepsItsDraggableFlagAndTakesTheScaleKeys) {
    // The robot's node stays the template's RobotHandler; the editor's handlers sit beside it.
    engine::GameObject* object = Hittable("Robot", {3, 0, 0}, {1, 1});
    object->AddComponent<RobotHandler>();
    // Adding the click handler is enough; it brings its own RobotHandlerW4Admin, which Robot()
    // returns.
    auto* click = object->AddComponent<RobotClickHandlerW4Admin>();
    RobotHandlerW4Admin* robot = click->Robot();
    ASSERT_NE(robot, nullptr) << "the handler adds the robot it needs";
    robot->Initialize(ConfigDict{{"draggable", true}});
    EXPECT_TRUE(robot->IsDraggable());
    EXPECT_EQ(robot->SaveStatus()["draggable"], true);
    // A configuration without the key must set the flag back to false and not keep the earlier
    // true.
    robot->Initialize(ConfigDict::object());
    EXPECT_FALSE(robot->SaveStatus()["draggable"].get<bool>());

    Frame();
    EXPECT_EQ(object->name(), "Zefo");
    // The depth of 7 is overwritten in the next frame by the y value, -2.
    object->transform()->SetPosition({3, -2, 7});
    Frame();
    EXPECT_EQ(object->transform()->position(), (engine::Vector3{3, -2, -2}))
        << "depth follows height";

    Hold(engine::Key::LeftControl);
    // The wheel and the click aim at the robot's new place; one step down from 1 gives 0.9.
    Wheel({3, -2}, -1);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.9f);
    Tap({3, -2});
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
}

// The template drawings' handlers and the events that reach the registry.
class TemplateDrawingClickTest : public EditorClickTest {
protected:
    // The registry is shared between tests, so it is emptied before a test adds drawings.
    TemplateDrawingClickTest() : drawings(DrawingManagerW4Admin::INSTANCE()) {
        drawings.Initialize();
    }
    DrawingManagerW4Admin& drawings;
};

// The stamp is created last and so starts selected; the plain click on the line's handle must
// leave it that way and send no event.
TEST_F(TemplateDrawingClickTest, SClickOnAHandleOrAStampSelectsItsDrawing) {
    LineHandlerW4Admin* line = drawings.AddNewLine(*toggleGroup, *container, {-3, 0});
    DrawningHandlerW4* stamp = drawings.CreateStamp(*toggleGroup, *container, {3, 0}, 2);
    Frame();
    EventLog log;
    log.Listen("Select-drawing");
    Tap({-3, 0});
    EXPECT_EQ(drawings.GetSelectedDrawing(), stamp) << "a plain click selects nothing";
    Hold(engine::Key::S);
    Tap({-3, 0});
    EXPECT_EQ(drawings.GetSelectedDrawing(), line);
    Tap({3, 0});
    EXPECT_EQ(drawings.GetSelectedDrawing(), stamp);
    EXPECT_THAT(log.events, ElementsAre("Select-drawing::Line", "Select-drawing::Stamp"));
}

TEST_F(TemplateDrawingClickTest, DraggingAHandleOrAStampMovesItsDrawingAndReportsIt) {
    LineHandlerW4Admin* line = drawings.AddNewLine(*toggleGroup, *container, {-3, 0});
    // Stored relative to the line's start at -3, so -1 becomes the point {2, 0}.
    drawings.AddNewPointForSelectedLine({-1, 0});
    DrawningHandlerW4* stamp = drawings.CreateStamp(*toggleGroup, *container, {3, 0}, 2);
    Frame();
    EventLog log;
    log.Listen("Line-drag-end");
    log.Listen("Stamp-drag-end");
    const struct {
        DrawningHandlerW4* drawing;
        engine::Vector2 from;
        engine::Vector2 to;
    } drags[] = {{line, {-3, 0}, {-3, 2}}, {stamp, {3, 0}, {2, -2}}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.drawing->name());
        Press(drag.from);
        // The pointer passes a halfway place first, so the drawing has to follow several moves and
        // still report a single drag end.
        MoveTo({(drag.from.x + drag.to.x) / 2, (drag.from.y + drag.to.y) / 2});
        MoveTo(drag.to);
        Release(drag.to);
        EXPECT_NEAR(drag.drawing->Position().x, drag.to.x, 1e-4);
        EXPECT_NEAR(drag.drawing->Position().y, drag.to.y, 1e-4);
    }
    EXPECT_THAT(log.events, ElementsAre("Line-drag-end::Line", "Stamp-drag-end::Stamp"));
    // Points are relative to the line, so a drag of the start handle changes the line's position
    // and leaves them as they were.
    EXPECT_THAT(line->Points(), ElementsAre(engine::Vector2{2, 0})) << "the line moves whole";
}

TEST_F(TemplateDrawingClickTest, ASelectedStampPulsesAndComesBackToItsSize) {
    drawings.CreateStamp(*toggleGroup, *container, {0, 0}, 1);
    auto* stamp = dynamic_cast<StampDrawingHandlerW4Admin*>(
        drawings.CreateStamp(*toggleGroup, *container, {2, 0}, 2));
    const float size = stamp->LocalScale().x;
    // Frames of 1/60 s: grown after 0.15 s, back after 0.3 s.
    Frame(6);
    EXPECT_FLOAT_EQ(stamp->LocalScale().x, size);
    Frame(4);
    EXPECT_FLOAT_EQ(stamp->LocalScale().x, size * 1.25f);
    // Selecting anew in mid-pulse must not take the grown size as the real one, or the stamp would
    // end 1.25 times too large. Thirty frames, 0.5 s, outlast a whole pulse.
    drawings.SelectDrawing(drawings.Drawings()[0]);
    drawings.SelectDrawing(stamp);  // again while grown: the real size is kept
    Frame(30);
    EXPECT_FLOAT_EQ(stamp->LocalScale().x, size);
}

TEST_F(TemplateDrawingClickTest, VAndDigitClicksOnAGridPointGrowTheLineAndPressStamps) {
    LineHandlerW4Admin* line =
        TemplateDrawingInputW4Admin::AddNewLine(drawings, *toggleGroup, *container, 1.0f);
    // Calls the grid point's entry directly with a position; the keys are still read from the
    // injected input.
    const auto press = [&](engine::Vector2 point) {
        TemplateDrawingInputW4Admin::OnGridPointPressed(drawings, *toggleGroup, *container, point);
    };
    press({2, 2});
    EXPECT_EQ(drawings.Drawings().size(), 1u) << "no key, nothing drawn";
    Hold(engine::Key::V);
    // The new line stands at height 3.75, so this press is level with its start and is stored as
    // {2, 0}.
    press({2, 3.75f});
    EXPECT_THAT(line->Points(), ElementsAre(engine::Vector2{0, 0}, engine::Vector2{2, 0}));
    Hold(engine::Key::Digit4);
    // V is still held. The line must get its point before the stamp is made, because the new stamp
    // takes the selection and points go to a selected line.
    press({4, 3.75f});
    ASSERT_EQ(drawings.Drawings().size(), 2u) << "V and a digit both apply";
    EXPECT_EQ(line->Points().size(), 3u);
    auto* stamp = dynamic_cast<StampDrawingHandlerW4*>(drawings.Drawings()[1]);
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->StampReference(), 4);
    EXPECT_EQ(stamp->LocalPosition(), (engine::Vector3{4, 3.75f, 0}));
    EXPECT_EQ(drawings.GetSelectedDrawing(), stamp);
}

TEST_F(TemplateDrawingClickTest, PickerEventsColourTheSelectedDrawingAndItsFilling) {
    LineHandlerW4Admin* line = drawings.AddNewLine(*toggleGroup, *container, {0, 0});
    auto* picker = runtime.Instantiate("SceneW4Admin/Prefabs/ColorPicker/Primary")
                       ->GetComponent<ColorPickerW4Admin>();
    Frame();
    const engine::Color red{1, 0, 0, 1};
    picker->SetActualColor(red);
    // The picker's event name decides which colour is set, so one picker can serve both the
    // drawing and its filling.
    for (const char* name : {"Set-selected-drawing-color", "Set-selected-filling-color"}) {
        picker->SetEventName(name);
        picker->OnButtonSetColorClick();
    }
    EXPECT_EQ(line->Color(), red);
    EXPECT_EQ(line->FillingColor(), red);

    DrawningHandlerW4* stamp = drawings.CreateStamp(*toggleGroup, *container, {2, 0}, 1);
    picker->SetActualColor(engine::Color{0, 0, 1, 1});
    // The loop left the picker on the filling event. With a stamp selected that event finds no
    // filling to colour, so neither drawing changes.
    picker->OnButtonSetColorClick();
    EXPECT_EQ(line->FillingColor(), red) << "a stamp has no filling and the line is not selected";
    EXPECT_EQ(stamp->Color(), engine::Color::White());
}

}  // namespace
}  // namespace zefo
