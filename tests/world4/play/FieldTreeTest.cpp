/*
 * Builds a small field straight from Field01.json, without loading the play scene, and compares
 * the resulting nodes with the record. The fixture creates a root, lets it process the area and
 * the paper, and then fills the shared configuration; each test reads that tree anew. The checks
 * cover places, visibility, depth order, configuration defaults and saving back to records. The
 * last test renders the tree through a camera and samples single pixels.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/FileRoot.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandler.h"
#include "framework/GlobalData.h"
#include "framework/SceneMode.h"
#include "scene_common/CoulisseHandlerW4.h"
#include "scene_common/TileHandlerW4.h"
#include "scene_common/VisualTileHandlerW4.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/drawing/LineHandlerW4Play.h"
#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/TaskFile.h"

namespace zefo {
namespace {

using testing::PlayDataRoot;

// Field01.json built as the play scene builds it: the play services from the scene handler,
// the playground area and the paper as children of one root, then the configuration.
class FieldTreeTest : public ::testing::Test {
protected:
    FieldTreeTest() {
        task = TaskFile::Read(engine::FileRoot(PlayDataRoot()), "Field01.json");
        root = runtime.CreateGameObject("Playground")->AddComponent<GameObjectHandler>();
        // The root builds a node tree from each record and returns the handler at its top, which
        // the tests use as their way into the tree.
        area = root->ProcessChild(task["scalable-area"]);
        paper = root->ProcessChild(task["background-paper"]);
        GameConfigW4::INSTANCE().Initialize(task["game-config"]);
    }

    std::vector<TileHandlerW4*> Tiles() const {
        return area->gameObject()->GetComponentsInChildren<TileHandlerW4>(true);
    }
    // Finds a tile by object name. A missing one is recorded as a failure and null is returned,
    // because the fatal assertions of GoogleTest can't be used in a function that returns a value;
    // callers check for null where they go on to use the tile.
    TileHandlerW4* Tile(const std::string& name) const {
        for (TileHandlerW4* tile : Tiles()) {
            if (tile->gameObject()->name() == name) {
                return tile;
            }
        }
        ADD_FAILURE() << "no tile " << name;
        return nullptr;
    }

    // Members are initialised in the order they are declared, so this must stay above the
    // reference to its runtime. Both are then ready when the constructor body starts to create
    // objects.
    testing::HeadlessPlay play{{.data = PlayDataRoot(),
                                .services = testing::HeadlessPlay::Services::SceneHandler,
                                .mode = SceneMode::Play}};
    engine::Runtime& runtime = play.runtime();
    ConfigDict task;
    // The fixture does not own these three; they point to handlers on game objects in the runtime
    // and are set in the constructor body.
    GameObjectHandler* root = nullptr;
    GameObjectHandler* area = nullptr;
    GameObjectHandler* paper = nullptr;
};

TEST_F(FieldTreeTest, TilesAreNamedAfterTheirPlaceAndStandWithZEqualToY) {
    const std::vector<TileHandlerW4*> tiles = Tiles();
    // One row of two cells needs a grid point at every corner, that is 1 + 1 rows and 2 + 1
    // columns, so 6 points.
    ASSERT_EQ(tiles.size(), 6u) << "2 x 3 grid points around 1 x 2 cells";
    for (TileHandlerW4* tile : tiles) {
        SCOPED_TRACE(tile->gameObject()->name());
        EXPECT_EQ(tile->gameObject()->name(), "Tile(" + std::to_string(tile->Row()) + "," +
                                                  std::to_string(tile->Column()) + ")");
        const engine::Vector3 position = tile->Position();
        // Columns count from 1 and lie 2 units apart, so columns 1, 2 and 3 stand at x = -2, 0 and
        // 2.
        EXPECT_FLOAT_EQ(position.x, -2.0f + 2.0f * static_cast<float>(tile->Column() - 1));
        // Rows count downwards: row 1 is at y = 1 and row 2 at y = -1.
        EXPECT_FLOAT_EQ(position.y, 1.0f - 2.0f * static_cast<float>(tile->Row() - 1));
        EXPECT_FLOAT_EQ(position.z, position.y);
        // Tile(1,3) is the one hidden grid point in the file; the other five must be visible.
        EXPECT_EQ(tile->IsVisible(), tile->gameObject()->name() != "Tile(1,3)");
    }
    // The visual tiles belong to the cells and not to the grid points, hence 2 and not 6.
    EXPECT_EQ(area->gameObject()->GetComponentsInChildren<VisualTileHandlerW4>(true).size(), 2u);
}

TEST_F(FieldTreeTest, TheDrawingTemplatesAndThePaperAreBuilt) {
    EXPECT_EQ(area->gameObject()->GetComponentsInChildren<LineHandlerW4Play>(true).size(), 1u);
    EXPECT_EQ(area->gameObject()->GetComponentsInChildren<StampDrawingHandlerW4>(true).size(), 1u);
    const auto sprites = paper->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites.front()->sortingLayerName(), "Background");
    EXPECT_EQ(paper->gameObject()->name(), "BackgroundPaper");
}

TEST_F(FieldTreeTest, TheHiddenTileKeepsItsPlaceButShowsNothing) {
    TileHandlerW4* hidden = Tile("Tile(1,3)");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsVisible());
    // Either way of hiding is accepted, an inactive object or a disabled renderer. The check fails
    // only if the sprite is both active in the hierarchy and enabled.
    EXPECT_FALSE(
        hidden->TileSprite()->gameObject()->activeInHierarchy() &&
        hidden->TileSprite()->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled())
        << "the hidden tile's sprite must not be drawn";
    EXPECT_TRUE(Tile("Tile(1,2)")->IsVisible());
}

TEST_F(FieldTreeTest, CoulissesStandOnTheirTileAndTheFirstOfATieIsInFront) {
    TileHandlerW4* tile = Tile("Tile(1,1)");
    ASSERT_NE(tile, nullptr);
    // The list follows the order of the records, so index 1 is the second piece of the tile. The
    // steps below rely on that.
    const auto coulisses = tile->gameObject()->GetComponentsInChildren<CoulisseHandlerW4>(true);
    ASSERT_EQ(coulisses.size(), 2u);
    for (CoulisseHandlerW4* coulisse : coulisses) {
        // A coulisse record has no position: the piece stands on the tile's point.
        EXPECT_NEAR(coulisse->Position().x, -2.0f, 1e-5f);
        EXPECT_NEAR(coulisse->Position().y, 1.0f, 1e-5f);
        EXPECT_NEAR(coulisse->Position().z, 1.0f, 1e-5f);
    }
    // Both pieces have the same depth of 1 here, and the tie goes to the one listed first.
    CoulisseHandlerW4* front = tile->GetTopCoulisse<CoulisseHandlerW4>();
    EXPECT_EQ(front->SaveStatus()["coulisse-sprite-reference"],
              "SceneW4/Textures/Coulisses/Set01/Bush");
    // Moved below its neighbour, the second piece comes to the front.
    coulisses[1]->SetLocalPosition(engine::Vector2{0.3f, -0.4f});
    EXPECT_EQ(tile->GetTopCoulisse<CoulisseHandlerW4>(), coulisses[1]);
    // The tile is at y = 1 and the piece was moved by -0.4, so its y is 0.6 and its depth follows.
    // The smaller z is in front of the neighbour at 1.
    EXPECT_NEAR(coulisses[1]->Position().z, 0.6f, 1e-5f);
    EXPECT_FALSE(Tile("Tile(1,2)")->HasCoulisse());
}

TEST_F(FieldTreeTest, TheRobotStandsOnItsHomeTile) {
    const auto robots = area->gameObject()->GetComponentsInChildren<RobotHandlerW4Play>(true);
    ASSERT_EQ(robots.size(), 1u);
    RobotHandlerW4Play* robot = robots.front();
    ASSERT_NE(robot->gameObject()->transform()->parent(), nullptr);
    EXPECT_EQ(robot->gameObject()->transform()->parent()->gameObject()->name(), "Tile(2,2)");
    // The home position comes from the configuration and the robot's from the tree. Tile(2,2) is
    // at x = 0 and y = -1, and both have to agree on that point.
    const engine::Vector2 home = GameConfigW4::INSTANCE().ZefosHomePosition();
    EXPECT_NEAR(robot->Position().x, home.x, 1e-5f);
    EXPECT_NEAR(robot->Position().y, home.y, 1e-5f);
}

TEST_F(FieldTreeTest, TheConfigurationTakesTheTaskValuesAndItsDefaults) {
    const GameConfigW4& config = GameConfigW4::INSTANCE();
    EXPECT_EQ(config.PenColor(), (engine::Color{0.85f, 0.2f, 0.15f, 1}));
    EXPECT_EQ(config.FillColor(), (engine::Color{0.2f, 0.6f, 0.9f, 1}));
    EXPECT_EQ(config.PenWidth(), 3);
    EXPECT_EQ(config.RobotHeading(), RobotHeadingEnum::East);
    EXPECT_FLOAT_EQ(config.PlaygroundScale(), 1.0f);
    EXPECT_TRUE(config.WorkbookConnection());
    EXPECT_EQ(config.TileTexture(), "Dashed");
    // Left out of the file: no grid colour, no procedure opened first, no e-mail button, stamp 1.
    EXPECT_FALSE(config.GridColor().has_value());
    EXPECT_FALSE(config.ActiveProcedureOnStart().has_value());
    EXPECT_FALSE(config.EmailButton());
    EXPECT_EQ(config.InitialStamp(), 1);
    EXPECT_EQ(config.Procedures().size(), 1u);
}

// Saving is the reverse of building: a node made from a record must give the same record back,
// apart from the two keys that a tile leaves out.
TEST_F(FieldTreeTest, SavingTheNodesGivesTheRecordsOfTheFile) {
    const ConfigDict& tilesRecord = task["scalable-area"]["children"][0]["children"];
    for (const ConfigDict& expected : tilesRecord) {
        const std::string name = expected["name"];
        SCOPED_TRACE(name);
        TileHandlerW4* tile = Tile(name);
        ASSERT_NE(tile, nullptr);
        ConfigDict saved = tile->SaveStatus();
        // The expected record is copied so that keys can be removed without changing the task,
        // which is used again further down.
        ConfigDict envelope = expected;
        // Visibility is not written back by the node, and the children are written by the
        // saver of the area; they are compared below.
        envelope.erase("is-visible");
        envelope.erase("children");
        EXPECT_EQ(saved, envelope) << saved.dump(1);
    }
    const ConfigDict& coulisses = tilesRecord[0]["children"];
    const auto saved =
        Tile("Tile(1,1)")->gameObject()->GetComponentsInChildren<CoulisseHandlerW4>(true);
    ASSERT_EQ(saved.size(), coulisses.size());
    // Records and pieces are compared by index, so a change in the order of the children fails
    // here too.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i]->SaveStatus(), coulisses[i]) << saved[i]->SaveStatus().dump(1);
    }
    EXPECT_EQ(paper->SaveStatus(), task["background-paper"]);
    const auto robots = area->gameObject()->GetComponentsInChildren<RobotHandlerW4Play>(true);
    ASSERT_EQ(robots.size(), 1u);
    // The tiles are listed row by row with three in a row, so Tile(2,2) is at (2 - 1) * 3 + (2 -
    // 1) = 4. The robot is its first child.
    EXPECT_EQ(robots.front()->SaveStatus(), tilesRecord[4]["children"][0])
        << robots.front()->SaveStatus().dump(1);
}

// The field as the play camera sees it: 10.8 units high at 16:10. With ZEFO_SCREENSHOT_DIR set
// the picture is saved there as Field01.png.
TEST_F(FieldTreeTest, TheFieldRendersOnThePaper) {
    constexpr int WIDTH = 960;
    constexpr int HEIGHT = 600;
    constexpr float SIZE = 5.4f;
    engine::GameObject* holder = engine::GameObject::Create("Main Camera");
    holder->SetTag("MainCamera");
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(SIZE);
    camera->SetBackgroundColor(engine::Color{0.2f, 0.25f, 0.35f, 1});
    // One frame runs before the picture is taken, so the new nodes and the camera have been
    // through an update.
    runtime.Step();
    const engine::Bitmap shot = camera->RenderToBitmap(WIDTH, HEIGHT);
    if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(shot.SavePng(std::string(folder) + "/Field01.png", error)) << error;
    }
    const auto at = [&](float x, float y) {
        // Pixels per world unit: 600 / 10.8 is about 55.6. The point (-5, -3.5) becomes pixel
        // (202, 494); y is subtracted because pixel rows count downwards from the top.
        const float perUnit = HEIGHT / (2.0f * SIZE);
        return shot.GetPixel(static_cast<int>(WIDTH / 2.0f + x * perUnit),
                             static_cast<int>(HEIGHT / 2.0f - y * perUnit));
    };
    // Compares each colour channel on its own within the tolerance and ignores alpha.
    const auto near = [](engine::Color32 actual, engine::Color32 expected, int tolerance) {
        return std::abs(actual.r - expected.r) <= tolerance &&
               std::abs(actual.g - expected.g) <= tolerance &&
               std::abs(actual.b - expected.b) <= tolerance;
    };
    const engine::Color32 PAPER{255, 252, 245, 255};
    // The sheet is 12 x 8.4 units around the centre, the camera's background beyond it.
    EXPECT_TRUE(near(at(-5.0f, -3.5f), PAPER, 12));
    // The sheet ends at x = -6 and the picture at about -8.6, so -7.5 lies between them. The
    // expected colour is the camera's background times 255: 0.2 gives 51, 0.25 gives 64 and 0.35
    // gives 89.
    EXPECT_TRUE(near(at(-7.5f, 0.0f), engine::Color32{51, 64, 89, 255}, 3));
    // A visible grid point is drawn over the paper; the stamp shows its yellow.
    EXPECT_FALSE(near(at(-2.0f, -1.0f), PAPER, 12)) << "grid point of Tile(2,1)";
    // This is the grid point of Tile(2,3). Much red with little blue is enough to tell the stamp
    // from the almost white paper, whose blue is 245.
    const engine::Color32 stamp = at(2.0f, -1.0f);
    EXPECT_GT(stamp.r, 200);
    EXPECT_LT(stamp.b, 120);
}

}  // namespace
}  // namespace zefo
