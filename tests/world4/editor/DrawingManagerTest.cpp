/*
 * Tests how the editor keeps its template drawings: their list, front-to-back orders, selection
 * and settings, and then the panel that shows and changes them. A drawing made through the
 * registry becomes the selected one, and calls for the selected drawing act on it until the
 * selection changes, so the order of creating and selecting matters. Both fixtures take the
 * registry from INSTANCE() and initialize it before the test body runs.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/FrameworkException.h"
#include "tests/world4/editor/EditorToolsTestSupport.h"
#include "world4/editor/DrawingManagerW4Admin.h"
#include "world4/editor/StampDrawingHandlerW4Admin.h"
#include "world4/editor/TemplateDrawingInputW4Admin.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The registry of template drawings with its list, over the editor's templates.
class DrawingManagerTest : public EditorTest {
protected:
    // The registry is shared and not owned by the fixture. Initialize empties it; the first test
    // calls it again for each case so that the orders start from 0.
    DrawingManagerTest() : drawings(DrawingManagerW4Admin::INSTANCE()) { drawings.Initialize(); }

    LineHandlerW4Admin* NewLine(engine::Vector2 position = {0, 0}) {
        return drawings.AddNewLine(*toggleGroup, *container, position);
    }
    DrawningHandlerW4* NewStamp(engine::Vector2 position = {0, 0}, int stamp = 1) {
        return drawings.CreateStamp(*toggleGroup, *container, position, stamp);
    }
    // The place in the result is the place in the registry's list, and the value is the drawing
    // order, 0 at the back. Moving a drawing changes values, not places: {2, 0, 1} means the first
    // drawing is now in front.
    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const DrawningHandlerW4* drawing : drawings.Drawings()) {
            orders.push_back(drawing->Order());
        }
        return orders;
    }
    std::vector<float> ItemHeights() const {
        std::vector<float> heights;
        for (const ToggleDrawingHandlerW4Admin* item : drawings.Items()) {
            heights.push_back(item->LocalPosition().y);
        }
        return heights;
    }

    DrawingManagerW4Admin& drawings;
};

TEST_F(DrawingManagerTest, BringingToTheFrontOrBackKeepsTheOthersInTheirOrder) {
    struct Case {
        int moved;
        bool top;
        std::vector<int> orders;
    };
    // From {0, 1, 2}, bringing drawing 0 to the front gives it 2 and lowers the others by one: {2,
    // 0, 1}. Sending drawing 2 to the back gives it 0 and raises the others: {1, 2, 0}. The last
    // row moves the front drawing to the front, which must change nothing, and leaves {0, 1, 2}
    // for the steps after the loop.
    const std::vector<Case> cases = {
        {0, true, {2, 0, 1}},  {2, false, {1, 2, 0}}, {1, true, {0, 2, 1}},
        {1, false, {1, 0, 2}}, {2, true, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.moved << (c.top ? " to the front" : " to the back"));
        drawings.Initialize();
        NewLine();
        NewStamp();
        NewLine();
        ASSERT_EQ(Orders(), (std::vector<int>{0, 1, 2})) << "each new drawing goes in front";
        drawings.BringTo(drawings.Drawings()[static_cast<std::size_t>(c.moved)], c.top);
        EXPECT_EQ(Orders(), c.orders);
    }
    // The buttons of the selected item do the same; the stamp shows its new order.
    drawings.SelectDrawing(drawings.Drawings()[1]);
    ToggleDrawingHandlerW4Admin* item = drawings.Items()[1];
    item->ButtonBringToBottom()->Click();
    EXPECT_EQ(drawings.Drawings()[1]->Order(), 0);
    item->ButtonBringToTop()->Click();
    // From {1, 0, 2} the stamp takes 2, the first line returns to 0 and the last one drops to 1.
    EXPECT_EQ(Orders(), (std::vector<int>{0, 2, 1}));
    auto* stamp = dynamic_cast<StampDrawingHandlerW4*>(drawings.Drawings()[1]);
    EXPECT_EQ(stamp->GetSpriteHandler().GetSpriteRenderer().sortingOrder(), 2);
}

TEST_F(DrawingManagerTest, APointRepeatingTheLastIsRefusedOnceAndLoggedOnce) {
    LineHandlerW4Admin* line = NewLine({2, 2});
    engine::LogCapture log;
    drawings.AddNewPointForSelectedLine({4, 2});
    drawings.AddNewPointForSelectedLine({4, 2});
    // Points are kept relative to the line's position: world (4, 2) on a line at (2, 2) is stored
    // as (2, 0). The registry's own AddNewLine gives the line no first point.
    EXPECT_THAT(line->Points(), ElementsAre(engine::Vector2{2, 0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Info,
                        "Can't add new point for the same position, like last added point"),
              1);
    drawings.AddNewPointForSelectedLine({2, 4});
    drawings.AddNewPointForSelectedLine({4, 2});
    EXPECT_THAT(line->Points(),
                ElementsAre(engine::Vector2{2, 0}, engine::Vector2{0, 2}, engine::Vector2{2, 0}))
        << "only the last point counts as a repeat";
    drawings.DestroyLastPointOnSelectedLine();
    EXPECT_EQ(line->Points().size(), 2u);

    NewStamp();
    drawings.AddNewPointForSelectedLine({6, 6});
    EXPECT_EQ(line->Points().size(), 2u) << "with a stamp selected no line grows";
}

TEST_F(DrawingManagerTest, ANewLineAtHalfScaleStartsHigherWithOnePointAtItsOrigin) {
    GameConfigW4::INSTANCE().SetPlaygroundScale(0.5f);
    container->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    // Unlike the registry's AddNewLine, this entry point also puts a first point at the line's
    // origin.
    LineHandlerW4Admin* line =
        TemplateDrawingInputW4Admin::AddNewLine(drawings, *toggleGroup, *container, 0.5f);
    EXPECT_EQ(line->LocalPosition(), (engine::Vector3{0, 7.5f, 0}));
    EXPECT_THAT(line->Points(), ElementsAre(engine::Vector2{0, 0}));
    EXPECT_EQ(line->gameObject()->parent(), container);
    // The line itself stays at scale 1, because the container above it already carries the 0.5.
    EXPECT_EQ(line->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(line->HasSharpEnds()) << "round joints, as the child's line has";
    EXPECT_EQ(drawings.GetSelectedDrawing(), line);
    EXPECT_EQ(line->PrefabAdminReference(), "SceneW4Admin/Prefabs/LineDrawing/Primary");
}

TEST_F(DrawingManagerTest, ALoadedLineStampAndLineListThreeItemsWithTheThirdSelected) {
    std::vector<DrawningHandlerW4*> loaded;
    // The drawings come straight from the editor prefabs, so the registry doesn't know them before
    // the load. The cast to the base type gives both branches of the conditional a common type.
    for (const bool stamp : {false, true, false}) {
        DrawningHandlerW4* drawing =
            stamp ? static_cast<DrawningHandlerW4*>(
                        GameObjectHandlerHelper::CreateAndGetFromPrefab<StampDrawingHandlerW4Admin>(
                            std::nullopt, "SceneW4Admin/Prefabs/StampDrawing/Primary"))
                  : GameObjectHandlerHelper::CreateAndGetFromPrefab<LineHandlerW4Admin>(
                        std::nullopt, "SceneW4Admin/Prefabs/LineDrawing/Primary");
        loaded.push_back(drawing);
    }
    NewLine();  // forgotten by the load
    drawings.LoadFromStructure(*toggleGroup, loaded);
    ASSERT_EQ(drawings.Items().size(), 3u);
    EXPECT_EQ(drawings.Drawings(), loaded);
    EXPECT_EQ(drawings.Items()[1]->Toggle()->text(), "S");
    EXPECT_NE(drawings.Items()[0]->Toggle()->text(), "S");
    EXPECT_THAT(ItemHeights(), ElementsAre(0.0f, -30.0f, -60.0f));
    EXPECT_EQ(drawings.GetSelectedDrawing(), loaded[2]);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(drawings.Items()[k]->ButtonBringToTop()->gameObject()->activeSelf(), k == 2)
            << "only the selected item shows its buttons";
    }
    auto* selectedLine = dynamic_cast<LineHandlerW4Admin*>(loaded[2]);
    auto* otherLine = dynamic_cast<LineHandlerW4Admin*>(loaded[0]);
    // The start handle shows the selection: 1.5 times the size and coloured when selected, size 1
    // and white again once another drawing is selected.
    EXPECT_FLOAT_EQ(selectedLine->StartPoint()->LocalScale().x, 1.5f);
    EXPECT_EQ(selectedLine->StartPoint()->GetColor(), LineHandlerW4Admin::SELECTED_HANDLE_COLOR);
    EXPECT_FLOAT_EQ(otherLine->StartPoint()->LocalScale().x, 1.0f);

    // A click on the first item selects it; the handles follow.
    drawings.Items()[0]->Toggle()->Click();
    EXPECT_EQ(drawings.GetSelectedDrawing(), loaded[0]);
    EXPECT_FLOAT_EQ(selectedLine->StartPoint()->LocalScale().x, 1.0f);
    EXPECT_EQ(selectedLine->StartPoint()->GetColor(), engine::Color::White());
    EXPECT_FLOAT_EQ(otherLine->StartPoint()->LocalScale().x, 1.5f);
}

TEST_F(DrawingManagerTest, RemovingTheMiddleDrawingClosesTheListAndTheOrders) {
    NewLine();
    DrawningHandlerW4* middle = NewStamp({2, 0}, 3);
    LineHandlerW4Admin* last = NewLine({4, 0});
    drawings.SelectDrawing(middle);
    ASSERT_EQ(drawings.GetSelectedDrawing(), middle);
    // Removes the selected stamp. The line after it moves up from -60 to -30, its order drops from
    // 2 to 1, and it becomes the selected drawing.
    drawings.DestroyDrawing();
    EXPECT_EQ(drawings.Drawings().size(), 2u);
    EXPECT_THAT(ItemHeights(), ElementsAre(0.0f, -30.0f));
    EXPECT_EQ(Orders(), (std::vector<int>{0, 1}));
    EXPECT_EQ(drawings.GetSelectedDrawing(), last);
    EXPECT_EQ(drawings.GetDictForSaveToFile().size(), 2u);
    EXPECT_EQ(container->transform()->childCount(), 2u) << "out of the container at once";
    // The container is checked before this frame, but the toggle group and its children only after
    // it, so list items may last until then.
    Frame();
    EXPECT_EQ(toggleGroup->toggles().size(), 2u);
    EXPECT_EQ(toggleGroup->gameObject()->transform()->childCount(), 2u);

    drawings.DestroyDrawing();
    drawings.DestroyDrawing();
    drawings.DestroyDrawing();  // nothing left, nothing happens
    EXPECT_TRUE(drawings.Drawings().empty());
    EXPECT_EQ(drawings.GetSelectedDrawing(), nullptr);
}

TEST_F(DrawingManagerTest, WidthSixFitsALineButNotAStamp) {
    // A width is a step number, not a length: step 6 of a line stands for 2 units. The playground
    // scale comes on top, so the renderer below gets 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(DrawingManagerW4Admin::GetRealLineWidth(6), 2.0f);
    GameConfigW4::INSTANCE().SetPlaygroundScale(0.5f);
    LineHandlerW4Admin* line = NewLine();
    drawings.ChangeWidthOnSelectedLine(6);
    EXPECT_EQ(line->Width(), 6);
    EXPECT_FLOAT_EQ(line->SharpLineRenderer()->Renderer().startWidth(), 2.0f * 0.5f);

    DrawningHandlerW4* stamp = NewStamp();
    drawings.ChangeWidthOnSelectedLine(3);
    // The stamp's width table has no step 6, so the lookup throws. Only the start of the message
    // is compared, and the width 3 set just before must survive the failed call.
    std::string failure;
    try {
        drawings.ChangeWidthOnSelectedLine(6);
    } catch (const FrameworkException& error) {
        failure = error.what();
    }
    EXPECT_THAT(failure, HasSubstr("Value under key (6) doesn't exist in dictionary ({\"1\":0.9,"));
    EXPECT_EQ(stamp->Width(), 3) << "the stamp keeps its width";
}

TEST_F(DrawingManagerTest, SettingsReachOnlyTheSelectedDrawingAndItsKind) {
    LineHandlerW4Admin* line = NewLine();
    drawings.AddNewPointForSelectedLine({0, 0});
    drawings.AddNewPointForSelectedLine({2, 0});
    drawings.AddNewPointForSelectedLine({2, 2});
    // The flag asks for removal: false adds the filling, true takes it away.
    drawings.SetOrRemoveFillingForSelectedLine(false);
    EXPECT_TRUE(line->HasFilling());
    // A filling may consist of several meshes, so their corners are summed. They are read anew on
    // each call, which lets the count follow a filling that changes with the points.
    const auto filledCorners = [&] {
        std::size_t corners = 0;
        for (const MeshHandlerW4* piece : line->ShapeMesh()->Meshes()) {
            corners += piece->Vertices().size();
        }
        return corners;
    };
    EXPECT_EQ(filledCorners(), 3u);
    // The fourth point turns the triangle (0, 0), (2, 0), (2, 2) into a square, so the corners go
    // from 3 to 4.
    drawings.AddNewPointForSelectedLine({0, 2});
    EXPECT_TRUE(line->HasFilling());
    EXPECT_EQ(filledCorners(), 4u) << "the filling follows the new outline";
    drawings.DestroyLastPointOnSelectedLine();
    EXPECT_EQ(filledCorners(), 3u);
    drawings.AddNewPointForSelectedLine({0, 2});
    drawings.SetUnderTilesSelectedDrawing(true);
    drawings.ShowHideSelectedLine(false);
    drawings.SetLoopForSharpSelectedLine(true);
    EXPECT_TRUE(line->IsUnderTiles());
    EXPECT_FALSE(line->IsShowLine());
    EXPECT_TRUE(line->HasLoopForSharpLine());

    DrawningHandlerW4* stamp = NewStamp();
    // Both values are the opposite of the line's state, which is filled and hidden, so a call that
    // reached the line despite the selected stamp would show.
    drawings.SetOrRemoveFillingForSelectedLine(true);
    drawings.ShowHideSelectedLine(true);
    EXPECT_TRUE(line->HasFilling()) << "line settings pass a selected stamp by";
    EXPECT_FALSE(line->IsShowLine());
    drawings.SetColorForSelectedDrawing(engine::Color{1, 0, 0, 1});
    EXPECT_EQ(stamp->Color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(line->Color(), engine::Color::White());

    drawings.SelectDrawing(line);
    drawings.SetOrRemoveFillingForSelectedLine(true);
    EXPECT_FALSE(line->HasFilling()) << "true removes the filling";

    const ConfigDict saved = drawings.GetDictForSaveToFile();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].contains("points"));
    EXPECT_TRUE(saved[1].contains("stamp-reference"));
}

}  // namespace
}  // namespace zefo

namespace zefo {
namespace {

using namespace zefo::testing;

// The settings panel from its template, holding the registry, its list and two pickers.
class DrawingPanelTest : public EditorTest {
protected:
    // The panel is made before INSTANCE() is asked, since the registry under test is the component
    // on that panel. The members are pointers because there is nothing to bind until this body
    // runs.
    DrawingPanelTest() {
        panel = runtime.Instantiate("SceneW4Admin/Prefabs/DrawingPanel/Primary");
        Frame();
        drawings = &DrawingManagerW4Admin::INSTANCE();
        list = panel->Find("List")->GetComponent<engine::ToggleGroup>();
        drawings->Initialize();
    }
    template <class T>
    T* Widget(const char* path) const {
        return panel->Find(path)->GetComponent<T>();
    }

    engine::GameObject* panel = nullptr;
    DrawingManagerW4Admin* drawings = nullptr;
    engine::ToggleGroup* list = nullptr;
};

TEST_F(DrawingPanelTest, ThePanelShowsTheSelectedDrawingAndItsControlsChangeIt) {
    ASSERT_EQ(drawings->gameObject(), panel) << "the registry is the panel's";
    LineHandlerW4Admin* line = drawings->AddNewLine(*list, *container, {0, 0});
    // These setters act on the drawings directly, not through the registry. Selecting the stamp
    // and then the line further down makes the panel show the new values.
    line->SetSharpEndings(true);
    line->SetWidth(7, 1.0f);
    line->SetFillingColor(engine::Color{0, 1, 0, 1});
    DrawningHandlerW4* stamp = drawings->CreateStamp(*list, *container, {2, 0}, 1);
    stamp->SetColor(engine::Color{1, 0, 0, 1});
    stamp->SetUnderTiles(true);
    stamp->SetWidth(4, 1.0f);
    auto* width = Widget<engine::Slider>("SliderWidth");
    auto* under = Widget<engine::Slider>("SliderZPosition");
    auto* sharp = Widget<engine::Slider>("SliderRoundEnds");
    auto* loop = Widget<engine::Toggle>("ToggleLoop");
    auto* filling = Widget<engine::Toggle>("ToggleShowFilling");
    auto* picker = Widget<ColorPickerW4Admin>("ColorPicker");
    auto* fillingPicker = Widget<ColorPickerW4Admin>("ColorPickerFilling");

    drawings->SelectDrawing(stamp);
    drawings->SelectDrawing(line);
    EXPECT_EQ(width->value(), 7.0f);
    EXPECT_EQ(width->maxValue(), 7.0f);
    EXPECT_EQ(sharp->value(), 1.0f);
    EXPECT_TRUE(loop->gameObject()->activeSelf()) << "a sharp line may loop";
    EXPECT_EQ(fillingPicker->ActualColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(line->Width(), 7) << "showing a drawing changes nothing in it";

    drawings->SelectDrawing(stamp);
    EXPECT_EQ(width->value(), 4.0f);
    EXPECT_EQ(width->maxValue(), 5.0f) << "a stamp has five steps";
    EXPECT_EQ(under->value(), 1.0f);
    EXPECT_EQ(picker->ActualColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Widget<engine::Image>("ImageColor")->color(), (engine::Color{1, 0, 0, 1}));
    // Going from the line to the stamp shrinks the slider's range from 7 to 5, and that must not
    // write a changed width into either drawing.
    EXPECT_EQ(line->Width(), 7);
    EXPECT_EQ(stamp->Width(), 4);

    // Acts as the user moving the slider, so the value reaches the selected stamp. SliderZPosition
    // works as a switch: 1 is under the tiles, 0 is not.
    width->UserSetValue(2.0f);
    under->UserSetValue(0.0f);
    EXPECT_EQ(stamp->Width(), 2);
    EXPECT_FALSE(stamp->IsUnderTiles());

    drawings->SelectDrawing(line);
    // On this slider 1 means sharp ends and 0 round ones, despite its name.
    sharp->UserSetValue(0.0f);
    EXPECT_FALSE(line->HasSharpEnds());
    EXPECT_FALSE(loop->gameObject()->activeSelf()) << "a round line has no loop";
    filling->Click();
    EXPECT_TRUE(line->HasFilling()) << "the filling toggle on means filled";
    filling->Click();
    EXPECT_FALSE(line->HasFilling());

    // The colour is first set on the picker; the click on its SetColor button then has to bring it
    // to the selected line and to the panel's colour image. The filling picker works the same way,
    // and the unselected stamp must stay red throughout.
    picker->SetActualColor(engine::Color{0, 0, 1, 1});
    panel->Find("ColorPicker/SetColor")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(line->Color(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(Widget<engine::Image>("ImageColor")->color(), (engine::Color{0, 0, 1, 1}));
    fillingPicker->SetActualColor(engine::Color{1, 1, 0, 1});
    panel->Find("ColorPickerFilling/SetColor")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(line->FillingColor(), (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(Widget<engine::Image>("ImageFillingColor")->color(), (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(stamp->Color(), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace zefo
