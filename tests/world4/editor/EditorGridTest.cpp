/*
 * Checks the editor's grid as rows and columns are added, removed, knocked out of place and
 * searched. NewGrid counts cells while the handler's Tiles are the points around them, so 3 x 4
 * cells give 4 x 5 points. Tests change the grid through the handler or the keyboard, step the
 * runtime, and then let ExpectWholeCentredGrid compare names, positions and counts with the
 * expected number of points. Pointers to points taken before a change are kept on purpose, to see
 * how the same point is renumbered.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/world4/editor/EditorTestSupport.h"
#include "world4/editor/RobotHandlerW4Admin.h"

namespace zefo {
namespace {

using TilesLine = FieldHandlerWAdmin::TilesLine;

// Holds the checks shared by the grid tests. Row and column numbers start at 1, with row 1 on top
// and column 1 on the left.
class EditorGridTest : public testing::EditorSceneTest {
protected:
    static std::string Name(int row, int column) {
        return "Tile(" + std::to_string(row) + "," + std::to_string(column) + ")";
    }

    // Every grid point is named after its place, stands where the geometry puts it in a grid of
    // rows x columns points, and the places are exactly that grid's.
    static void ExpectWholeCentredGrid(FieldHandlerW4Admin& root, int rows, int columns) {
        // A set drops duplicates, so it ends up smaller than Tiles() when two points claim the
        // same place.
        std::set<std::pair<int, int>> places;
        for (TileHandler* tile : root.Tiles()) {
            SCOPED_TRACE(tile->gameObject()->name());
            EXPECT_EQ(tile->gameObject()->name(), Name(tile->Row(), tile->Column()));
            // The expected place is worked out for the size the test asks for, not for the one the
            // grid reports, so a grid that was not centred again fails here.
            const engine::Vector2 expected =
                root.TileLocalPosition(tile->Row(), tile->Column(), rows, columns);
            EXPECT_NEAR(tile->LocalPosition().x, expected.x, 1e-4f);
            EXPECT_NEAR(tile->LocalPosition().y, expected.y, 1e-4f);
            places.insert({tile->Row(), tile->Column()});
        }
        EXPECT_EQ(places.size(), root.Tiles().size()) << "two grid points share a place";
        EXPECT_EQ(root.Tiles().size(), static_cast<std::size_t>(rows * columns));
        EXPECT_EQ(root.GetMaxRow(), rows);
        EXPECT_EQ(root.GetMaxColumn(), columns);
        // Cells lie between points, so there is one fewer each way: 4 x 5 points have 3 * 4 = 12.
        EXPECT_EQ(root.VisualTiles().size(), static_cast<std::size_t>((rows - 1) * (columns - 1)));
    }

    // Returns null when there is no robot, so callers check the result. EXPECT is used because
    // ASSERT can't be used in a function that returns a value.
    static TileHandler* RobotTile(FieldHandlerW4Admin& root) {
        const std::vector<RobotHandlerW4Admin*> robots = root.Robots();
        EXPECT_EQ(robots.size(), 1u);
        return robots.empty() ? nullptr : robots.front()->Robot()->GetParent<TileHandler>();
    }
};

TEST_F(EditorGridTest, ANewLevelHasGridPointsAroundItsCellsAndTheRobotOnTheSecondPoint) {
    FieldHandlerW4Admin& root = NewGrid(3, 4);
    ASSERT_EQ(root.Tiles().size(), 20u);
    std::vector<std::string> names;
    std::set<float> xs;
    std::set<float> ys;
    for (TileHandler* tile : root.Tiles()) {
        names.push_back(tile->gameObject()->name());
        xs.insert(tile->LocalPosition().x);
        ys.insert(tile->LocalPosition().y);
    }
    EXPECT_EQ(names.front(), "Tile(1,1)");
    // There are five points in a row, so index 5 is the first point of the second row.
    EXPECT_EQ(names[5], "Tile(2,1)") << "row by row";
    EXPECT_EQ(names.back(), "Tile(4,5)");
    // Points are 2 apart and centred on 0: five columns reach from -4 to 4, four rows from -3 to
    // 3. These whole numbers are exact as floats, so the sets can be compared directly.
    EXPECT_EQ(xs, (std::set<float>{-4, -2, 0, 2, 4}));
    EXPECT_EQ(ys, (std::set<float>{-3, -1, 1, 3}));

    const std::vector<VisualTileHandlerW4*> cells = root.VisualTiles();
    ASSERT_EQ(cells.size(), 12u);
    std::set<float> cellXs;
    std::set<float> cellYs;
    for (VisualTileHandlerW4* cell : cells) {
        cellXs.insert(cell->LocalPosition().x);
        cellYs.insert(cell->LocalPosition().y);
    }
    EXPECT_EQ(cellXs, (std::set<float>{-3, -1, 1, 3})) << "every cell between four points";
    EXPECT_EQ(cellYs, (std::set<float>{-2, 0, 2}));

    TileHandler* home = RobotTile(root);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->gameObject()->name(), "Tile(2,2)");
    // The robot is a child of its point, so zero means exactly on it.
    EXPECT_EQ(root.Robots().front()->Robot()->LocalPosition().x, 0.0f);
    EXPECT_EQ(root.Robots().front()->Robot()->LocalPosition().y, 0.0f);
    EXPECT_EQ(root.LastMessage(), "");
}

TEST_F(EditorGridTest, DeletingASideKeepsTheGridCentredNumberedAndTheRobotOnItsPoint) {
    const struct {
        TilesLine side;
        int rows;
        int columns;
        std::string robotTile;  // the robot's point, Tile(2,2) before
    } cases[] = {{TilesLine::Up, 3, 5, Name(1, 2)},
                 {TilesLine::Down, 3, 5, Name(2, 2)},
                 {TilesLine::Left, 4, 4, Name(2, 1)},
                 {TilesLine::Right, 4, 4, Name(2, 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        FieldHandlerW4Admin& root = NewGrid(3, 4);
        // At another playground scale the shift must still be half a gap on the grid.
        Widget<engine::Slider>("sliderPlaygroundSize").SetValue(0.5f);
        ASSERT_FLOAT_EQ(root.PlaygroundScale(), 0.5f);
        // Row 3 of 4 and column 3 of 5 touch no side, so none of the four deletes removes this
        // point.
        TileHandler* kept = root.GetTileAt<TileHandlerW4>(3, 3);
        root.DeleteRowOrColumn(static_cast<int>(c.side));
        runtime.Step();
        ExpectWholeCentredGrid(root, c.rows, c.columns);
        TileHandler* home = RobotTile(root);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->gameObject()->name(), c.robotTile);
        ASSERT_NE(kept, nullptr) << "an inner point survives any delete";
        // Its row number drops by one only when the top goes, its column number only when the left
        // goes.
        EXPECT_EQ(kept->gameObject()->name(),
                  c.side == TilesLine::Up ? Name(2, 3)
                                          : (c.side == TilesLine::Left ? Name(3, 2) : Name(3, 3)));
    }
}

TEST_F(EditorGridTest, InsertingASideAddsALineOneGapOutAndRenumbersTheOthers) {
    const struct {
        TilesLine side;
        int rows;
        int columns;
        std::string formerFirst;  // the name Tile(1,1) has afterwards
        std::string added;        // a new point beside it
        engine::Vector2 offset;   // the new point's world offset from it, at scale 0.5
    } cases[] = {{TilesLine::Up, 5, 5, Name(2, 1), Name(1, 1), {0, 1}},
                 {TilesLine::Down, 5, 5, Name(1, 1), Name(5, 1), {0, -4}},
                 {TilesLine::Left, 4, 6, Name(1, 2), Name(1, 1), {-1, 0}},
                 {TilesLine::Right, 4, 6, Name(1, 1), Name(1, 6), {5, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        FieldHandlerW4Admin& root = NewGrid(3, 4);
        Widget<engine::Slider>("sliderPlaygroundSize").SetValue(0.5f);
        // Keeps the point itself rather than its name, since the name Tile(1,1) passes to a new
        // point when a line is added on top or on the left.
        TileHandler* first = root.GetTileAt<TileHandlerW4>(1, 1);
        root.InsertRowOrColumn(static_cast<int>(c.side));
        runtime.Step();
        ExpectWholeCentredGrid(root, c.rows, c.columns);
        EXPECT_EQ(first->gameObject()->name(), c.formerFirst);
        TileHandler* added = nullptr;
        for (TileHandler* tile : root.Tiles()) {
            if (tile->gameObject()->name() == c.added) {
                added = tile;
            }
        }
        ASSERT_NE(added, nullptr);
        // World positions are compared here, as the local ones checked above would not show a
        // wrong scale.
        EXPECT_NEAR(added->Position().x - first->Position().x, c.offset.x, 1e-4f);
        EXPECT_NEAR(added->Position().y - first->Position().y, c.offset.y, 1e-4f);
        EXPECT_NEAR(added->gameObject()->transform()->lossyScale().x, 0.5f, 1e-5f)
            << "the new point is scaled like its neighbours";
    }
}

TEST_F(EditorGridTest, TheLastRowOrColumnOfCellsIsNotDeleted) {
    // One row of two cells, which is 2 x 3 points. Either row delete would leave points with no
    // cell between them, so both are refused with a message.
    FieldHandlerW4Admin& root = NewGrid(1, 2);
    for (const TilesLine side : {TilesLine::Up, TilesLine::Down}) {
        root.DeleteRowOrColumn(static_cast<int>(side));
        EXPECT_TRUE(root.LastMessageIsError());
    }
    // Two columns of cells allow one delete, leaving a single cell with 2 x 2 points. The next
    // column delete must then change nothing.
    root.DeleteRowOrColumn(static_cast<int>(TilesLine::Left));
    runtime.Step();
    ExpectWholeCentredGrid(root, 2, 2);
    root.DeleteRowOrColumn(static_cast<int>(TilesLine::Right));
    runtime.Step();
    ExpectWholeCentredGrid(root, 2, 2);
}

TEST_F(EditorGridTest, ShiftAndRPutEveryPointBackInPlace) {
    FieldHandlerW4Admin& root = NewGrid(2, 3);
    for (TileHandler* tile : root.Tiles()) {
        // Moves all points by the same amount, so they keep their distances but the grid is off
        // centre.
        tile->SetLocalPosition(tile->LocalPosition() + engine::Vector3{0.7f, -0.4f, 0.0f});
    }
    engine::Input& input = inputModule.input();
    input.InjectKeyDown(engine::Key::R);
    runtime.Step();
    // R is released before the second try, so that it counts as newly pressed once Shift is held.
    input.InjectKeyUp(engine::Key::R);
    runtime.Step();
    // The first of four columns belongs at x = -3 and was moved by 0.7, so it must still be at
    // -2.3.
    EXPECT_NEAR(root.Tiles().front()->LocalPosition().x, -2.3f, 1e-4f) << "R alone does nothing";
    input.InjectKeyDown(engine::Key::LeftShift);
    runtime.Step();
    input.InjectKeyDown(engine::Key::R);
    runtime.Step();
    input.InjectKeyUp(engine::Key::R);
    input.InjectKeyUp(engine::Key::LeftShift);
    runtime.Step();
    ExpectWholeCentredGrid(root, 3, 4);
}

// The reach lies between 1.43 and 1.45 at full size. The middle of a cell is about 1.414 from its
// four points, so a spot inside the grid has a point in reach.
TEST_F(EditorGridTest, TheNearestPointIsFoundWithinReachAndTheFirstWinsATie) {
    FieldHandlerW4Admin& root = NewGrid(2, 2);
    const engine::Vector3 corner = root.GetTileAt<TileHandlerW4>(1, 1)->Position();
    const struct {
        engine::Vector2 at;
        const char* found;  // nullptr: none
    } cases[] = {{{corner.x + 0.3f, corner.y - 0.2f}, "Tile(1,1)"},
                 {{corner.x + 1.0f, corner.y}, "Tile(1,1)"},  // halfway: a tie
                 {{corner.x - 1.43f, corner.y}, "Tile(1,1)"},
                 {{corner.x - 1.45f, corner.y}, nullptr},
                 {{corner.x + 1.2f, corner.y - 1.8f}, "Tile(2,2)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        TileHandlerW4* tile = root.GetNearestTile<TileHandlerW4>(c.at);
        if (c.found == nullptr) {
            EXPECT_EQ(tile, nullptr);
        } else {
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->gameObject()->name(), c.found);
        }
    }
}

}  // namespace
}  // namespace zefo
