/*
 * Checks a tile grid's lookups, by point and by row and column, against a plain search over the
 * same tile list. The fixture builds a field of 3 rows and 4 columns, gathers its tiles and hands
 * them to the grid, so both sides see the tiles in the same order. A lookup by point has three
 * outcomes: a tile, a null tile from an empty grid, or no value once a tile has moved or gone
 * since the grid was built. After that last outcome the grid has to be built again.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameObjectHandlerHelper.h"
#include "scene_common/PathsW4.h"
#include "tests/world4/play/PlayFieldTestSupport.h"
#include "world4/play/TileGrid.h"

namespace zefo {
namespace {

using namespace zefo::testing;

// Tiles at (2 * column, -2 * row); Tile (1, 2) is a hole.
class TileGridTest : public PlayFieldTest {
protected:
    void SetUp() override {
        BuildField(3, 4, {0, 0}, {{1, 2}});
        tiles = area->gameObject()->GetComponentsInChildren<TileHandlerW4>();
        grid.Build(tiles);
    }

    // The plain search the grid stands for: nearest in the plane, the first of equals, the
    // first tile when every one is further than 1000.
    TileHandlerW4* Searched(engine::Vector3 point) const {
        TileHandlerW4* nearest = tiles.front();
        float best = 1000.0f;
        for (TileHandlerW4* tile : tiles) {
            const engine::Vector3 p = tile->Position();
            // z is left out: the point (2.3, -4.6, 7) is about 0.67 from the tile at (2, -4).
            const float distance = std::hypot(p.x - point.x, p.y - point.y);
            // The strict comparison keeps the earlier of two equals: (5, -4) is 1 away from the
            // tiles at x = 4 and x = 6.
            if (distance < best) {
                best = distance;
                nearest = tile;
            }
        }
        return nearest;
    }

    std::vector<TileHandlerW4*> tiles;
    TileGrid grid;
};

TEST_F(TileGridTest, FindsWhatASearchOfEveryTileFinds) {
    struct Case {
        const char* name;
        engine::Vector3 point;
    };
    const std::vector<Case> cases{
        {"on a tile", {2.0f, -4.0f, 0.0f}},
        {"a little off one", {2.3f, -4.6f, 7.0f}},
        {"half-way between two: the first", {5.0f, -4.0f, 0.0f}},
        {"amid four: the first", {3.0f, -1.0f, 0.0f}},
        {"on the hole: a neighbour a whole step away", {4.0f, -2.0f, 0.0f}},
        {"beside the grid", {-3.1f, 0.4f, 0.0f}},
        {"far beyond it: the first tile", {5000.0f, -5000.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TileHandlerW4*> found = grid.Nearest(c.point);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, Searched(c.point))
            << (*found != nullptr ? (*found)->gameObject()->name() : "none");
    }
    for (TileHandlerW4* tile : tiles) {
        EXPECT_EQ(grid.At(tile->Row(), tile->Column()), tile) << tile->gameObject()->name();
    }
    EXPECT_EQ(grid.At(1, 2), nullptr) << "the hole";
    EXPECT_EQ(grid.At(7, 7), nullptr);
}

TEST_F(TileGridTest, AMovedOrDestroyedTileAsksForANewGrid) {
    TileHandlerW4* moved = grid.At(2, 2);
    ASSERT_NE(moved, nullptr);
    const engine::Vector3 at = moved->Position();
    moved->SetPosition({at.x + 0.5f, at.y, at.z});
    // No value here means "build again", unlike a null tile, which means there is none.
    EXPECT_FALSE(grid.Nearest(at).has_value());
    grid.Build(tiles);
    EXPECT_EQ(grid.Nearest(at), moved);

    // Destroying takes effect in the frame that follows, so a step is run before the grid is asked
    // again.
    engine::Destroy(moved->gameObject());
    runtime.Step();
    EXPECT_FALSE(grid.Nearest(at).has_value());
    EXPECT_EQ(grid.At(2, 2), nullptr);
}

TEST_F(TileGridTest, OfTwoTilesInOnePlaceTheFirstIsFound) {
    auto* twin = GameObjectHandlerHelper::CreateAndGetFromPrefab<TileHandlerW4>(
        PathsW4::Paths::TILE, std::nullopt);
    twin->Initialize(area, {2.0f, -4.0f}, 2, 1);
    tiles = area->gameObject()->GetComponentsInChildren<TileHandlerW4>();
    grid.Build(tiles);
    const engine::Vector3 near{2.1f, -4.2f, 0.0f};
    // Both tiles are equally near, so the test tells something only if the twin is the later one
    // in the list.
    ASSERT_NE(Searched(near), twin);
    EXPECT_EQ(grid.Nearest(near), Searched(near));
    EXPECT_EQ(grid.At(2, 1), Searched(near));
}

TEST(EmptyTileGridTest, HasNoTile) {
    TileGrid grid;
    EXPECT_TRUE(grid.IsEmpty());
    EXPECT_EQ(grid.Nearest({0.0f, 0.0f, 0.0f}), std::optional<TileHandlerW4*>(nullptr));
    EXPECT_EQ(grid.At(0, 0), nullptr);
}

}  // namespace
}  // namespace zefo
