/*
 * Exercises tiles and coulisses built from the game's own templates: placing, hiding, saving,
 * stacking, consuming and finally drawing them. The fixture starts a runtime, registers the
 * components, stores the scene mode and makes a root node; tests then feed records to Child, which
 * turns them into nodes under that root or under a tile. Much of it circles around one depth rule,
 * world z equals world y, by which things lower on the screen lie in front. Some effects need
 * frames to pass, so tests call Frame() before looking at them.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/input/InputModule.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameEngine.h"
#include "framework/GameException.h"
#include "framework/GameFrameworkEventManager.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/HandlerFactory.h"
#include "framework/SceneMode.h"
#include "scene_common/CoulisseHandlerW4.h"
#include "scene_common/PathsW4.h"
#include "scene_common/SceneCommonComponents.h"
#include "scene_common/TileHandlerAdmin.h"
#include "scene_common/TileHandlerW4.h"
#include "scene_common/VisualTileHandlerW4.h"
#include "tests/support/TemporaryFolder.h"

namespace zefo {
namespace {

using PathsW4::Paths;

// Given both to GameEngine and to the active scene, so the two agree on the names and the order of
// the layers.
const std::vector<std::string> PLAY_LAYERS = {"Background", "Tiles", "Carpet", "Coulisses",
                                              "Panels",     "Drag",  "Default"};

// Compares with a small tolerance because positions are sums of float offsets from parent nodes.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The game's own templates and art, in a scene of the given mode under a root node "Field".
class TilesTest : public ::testing::Test {
protected:
    // The mode comes in as a parameter because it is stored while the fixture is being built; a
    // derived fixture couldn't change it early enough from its own constructor body.
    explicit TilesTest(SceneMode mode = SceneMode::Play)
        : runtime(engine::RuntimeSettings{std::filesystem::path(ZEFO_SOURCE_DIR) / "resources",
                                          data.Path(), 1.0 / 60.0}) {
        // Component types are registered before the first template is loaded, since records refer
        // to them by type name, as in "TileHandlerW4".
        engine::RegisterRenderComponents(runtime.registry());
        engine::RegisterAnimComponents(runtime.registry());
        engine::RegisterInputComponents(runtime.registry());
        RegisterFrameworkComponents(runtime.registry());
        RegisterSceneCommonComponents(runtime.registry());
        GameEngine::INSTANCE().SetHandlerFactory(std::make_unique<HandlerFactory>());
        GameEngine::INSTANCE().SetEventManager(std::make_unique<GameFrameworkEventManager>());
        GameEngine::INSTANCE().SetSortingLayerList(PLAY_LAYERS);
        runtime.activeScene().SetSortingLayers(PLAY_LAYERS);
        // Stored before the tests create nodes. The records carry both a play and an admin
        // template, and the mode decides which one is used.
        GlobalData::INSTANCE().SetItem("scene-mode", mode);
        field = runtime.CreateGameObject("Field")->AddComponent<GameObjectHandler>();
    }

    // Builds a node from a record under the given parent, or under the field when there is none. A
    // node of another type gives a recorded failure and a null result. Exceptions from a bad
    // record pass through, which the tests for refused records depend on.
    template <class T>
    T* Child(const ConfigDict& record, GameObjectHandler* parent = nullptr) {
        auto* node = dynamic_cast<T*>((parent != nullptr ? parent : field)->ProcessChild(record));
        EXPECT_NE(node, nullptr);
        return node;
    }

    // Holds a position without z, so the z that tests see afterwards is worked out by the tile.
    // The name matches row 1, column 2.
    static ConfigDict TileRecord(float x, float y) {
        return {{"prefab-reference", Paths::TILE},
                {"prefab-admin-reference", Paths::TILE},
                {"name", "Tile(1,2)"},
                {"local-position", {{"x", x}, {"y", y}}},
                {"grid-position", {{"row", 1}, {"column", 2}}}};
    }
    // The picture is given relative to the coulisse set, so "Set02/Tree" names the sprite Tree in
    // Set02.
    static ConfigDict CoulisseRecord(const std::string& picture) {
        return {{"prefab-reference", Paths::COULISSE_PLAY},
                {"prefab-admin-reference", Paths::COULISSE_ADMIN},
                {"coulisse-sprite-reference", Paths::COULISSE_SET + "/" + picture}};
    }
    static ConfigDict VisualTileRecord(float x, float y, bool withSprite) {
        ConfigDict record = {{"prefab-reference", Paths::VISUAL_TILE},
                             {"local-position", {{"x", x}, {"y", y}}},
                             {"grid-position", {{"row", 0}, {"column", 0}}}};
        // Leaving the key out is the case of its own that hides a visual tile; it is not the same
        // as an empty text.
        if (withSprite) {
            record["sprite-reference"] = Paths::TILE_DOTS;
        }
        return record;
    }

    void Frame() { runtime.Step(); }

    // Declared before the runtime because members are built in this order and the runtime's
    // settings need the folder's path. It is also removed last, after the runtime is gone.
    engine::testing::TemporaryFolder data;
    engine::Runtime runtime;
    GameObjectHandler* field = nullptr;
};

// The same set-up in editor mode, where records resolve to their admin templates.
class TilesAdminTest : public TilesTest {
protected:
    TilesAdminTest() : TilesTest(SceneMode::Admin) {}
};

// Takes samples from the play, admin and shared roots, so a change to one root or to a middle part
// of a path shows up as a plain text difference.
TEST(PathsW4Test, PathsAreJoinedFromTheirRoots) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Paths::COULISSE_SET, "SceneW4/Textures/Coulisses"},
        {Paths::TILE_DASHED, "SceneW4/Textures/Tile/Primary"},
        {Paths::TILE_CORNERS, "SceneW4/Textures/Tile/Corners"},
        {Paths::TILE_DOTS, "SceneW4/Textures/Tile/Dots"},
        {Paths::ICON_TEXTURE_ROBOT_DRAG, "SceneW4/Textures/Controls/ActionIconRobotDrag"},
        {Paths::SHAPE_MESH, "SceneW4/Prefabs/ShapeMesh/ShapeMesh"},
        {Paths::TILE, "SceneW4/Prefabs/Tile/Primary"},
        {Paths::COMMAND_WITH_PARAM, "SceneW4/Prefabs/Procedure/Command/WithParam"},
        {Paths::COMMANDS_CONTAINER, "SceneW4/Prefabs/Procedure/CommandsContainer/Primary"},
        {Paths::COULISSE_PLAY, "SceneW4Play/Prefabs/Coulisse/Primary"},
        {Paths::HEADING_PICKER_PLAY, "SceneW4Play/Prefabs/Robot/HeadingPicker"},
        {Paths::ACTION_BUTTON_TURNLEFT, "SceneW4Play/Prefabs/ActionButtons/ButtonTurnLeft/Primary"},
        {Paths::ACTION_BUTTON_PROCEDURE3,
         "SceneW4Play/Prefabs/ActionButtons/ButtonProcedure3/Primary"},
        {Paths::TOGGLE_DRAWING_ADMIN, "SceneW4Admin/Prefabs/ToggleDrawingItem/Primary"},
        {Paths::TEMPLATE_COULISSE_ADMIN, "SceneW4Admin/Prefabs/Coulisse/TemplatePrimary"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(path, expected);
    }
}

TEST_F(TilesTest, ATileRecordTakesItsPlaceWithZEqualToYAndSavesItBack) {
    auto* tile = Child<TileHandlerW4>(TileRecord(2, -3));
    // The record gave only x = 2 and y = -3; z = -3 follows from the depth rule.
    ExpectNear(tile->Position(), {2, -3, -3});
    EXPECT_EQ(tile->Row(), 1);
    EXPECT_EQ(tile->Column(), 2);
    EXPECT_TRUE(tile->IsVisible());

    // A scale of 2 differs from the default, so the missing "local-scale" below shows that a tile
    // leaves its scale out on purpose and not because nothing changed.
    tile->SetScale(engine::Vector3{2, 2, 2});
    const ConfigDict saved = tile->SaveStatus();
    EXPECT_EQ(saved["name"], "Tile(1,2)");
    EXPECT_EQ(saved["grid-position"], (ConfigDict{{"row", 1}, {"column", 2}}));
    EXPECT_FALSE(saved.contains("local-scale"));
    EXPECT_FALSE(saved.contains("is-visible"));
    EXPECT_EQ(saved["prefab-reference"], Paths::TILE);
}

TEST_F(TilesTest, GridPositionNeedsBothRowAndColumn) {
    ConfigDict record = TileRecord(0, 0);
    // Replaces the whole grid position, so the row is present and the column is the first thing
    // missing.
    record["grid-position"] = {{"row", 4}};
    try {
        Child<TileHandlerW4>(record);
        // Reached only if the record was accepted. FAIL records the failure and returns; it
        // doesn't throw, so the handler below won't take it for the expected exception.
        FAIL() << "a grid position without column was accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("value under key (column) doesn't exist"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(TilesTest, HidingATileTurnsOffItsSpriteAndItsCollider) {
    ConfigDict record = TileRecord(0, 0);
    record["is-visible"] = false;
    auto* hidden = Child<TileHandlerW4>(record);
    // The collider sits on the sprite's node and not on the tile's own, so hiding has to switch
    // off two components there: otherwise an unseen tile would still take touches.
    auto* collider = hidden->TileSprite()->gameObject()->GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(hidden->TileSprite()->GetSpriteRenderer().enabled());

    // Goes from hidden to shown and back, which proves that the record's "is-visible" sets a
    // starting state and doesn't lock it.
    hidden->ShowTile();
    EXPECT_TRUE(hidden->IsVisible());
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(hidden->TileSprite()->GetSpriteRenderer().enabled());
    hidden->HideTile();
    EXPECT_FALSE(collider->enabled());
}

TEST_F(TilesTest, ATileTemplateWithoutItsSpriteIsRefused) {
    // Has to exist before the record is built. The refusal arrives as a log message here, not as
    // an exception.
    engine::LogCapture log;
    // The component is listed without a "tileSprite" reference, so the tile has nothing to show
    // its picture with.
    runtime.InstantiateRecord({{"name", "Broken"}, {"components", {{{"type", "TileHandlerW4"}}}}},
                              "test");
    EXPECT_TRUE(log.Contains("Variable (_tileSprite) can't be null"));
}

TEST_F(TilesTest, TileInitializedInCodeIsNamedAfterItsPlace) {
    auto* tile = GameObjectHandlerHelper::CreateAndGetFromPrefab<VisualTileHandlerW4>(
        Paths::VISUAL_TILE, std::nullopt);
    // Takes the parent, the place, then row and column: 2 and 5 end up in the name "Tile(2,5)". It
    // also attaches the tile, which was made without a parent.
    tile->Initialize(field, engine::Vector2{3, 1}, 2, 5);
    EXPECT_EQ(tile->gameObject()->name(), "Tile(2,5)");
    EXPECT_EQ(tile->gameObject()->parent(), field->gameObject());
    // Read before a frame has run, and local z is still 0 here although y is 1.
    ExpectNear(tile->LocalPosition(), {3, 1, 0});
    // No picture was passed in, so this is the one a visual tile starts with.
    EXPECT_EQ(tile->TileSprite()->SpriteReference(), Paths::TILE_DASHED);
}

// For visual tiles the picture reference decides visibility, and saving follows the same rule: the
// key is written for a shown tile and left out for a hidden one, so a reload gives the same state.
TEST_F(TilesTest, AVisualTileShowsItsReferenceOrIsHiddenWithout) {
    auto* shown = Child<VisualTileHandlerW4>(VisualTileRecord(1, -1, true));
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_EQ(shown->TileSprite()->GetSprite()->Name(), "Dots");
    EXPECT_EQ(shown->SaveStatus()["sprite-reference"], Paths::TILE_DOTS);
    ExpectNear(shown->Position(), {1, -1, -1});

    auto* hidden = Child<VisualTileHandlerW4>(VisualTileRecord(3, -1, false));
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_FALSE(hidden->TileSprite()->GetSpriteRenderer().enabled());
    EXPECT_FALSE(hidden->SaveStatus().contains("sprite-reference"));

    // A record with a picture but "is-visible" false still shows: the picture decides.
    ConfigDict both = VisualTileRecord(5, -1, true);
    both["is-visible"] = false;
    EXPECT_TRUE(Child<VisualTileHandlerW4>(both)->IsVisible());
}

TEST_F(TilesTest, GridColourAndEditorFadeKeepEachOther) {
    auto* tile = Child<VisualTileHandlerW4>(VisualTileRecord(0, 0, true));
    tile->SetGridColor({0.2f, 0.4f, 0.6f, 1});
    tile->TileSprite()->HideInAdmin();
    EXPECT_EQ(tile->TileSprite()->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    tile->TileSprite()->ShowInAdmin();
    EXPECT_EQ(tile->TileSprite()->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(TilesTest, EveryCoulissePositionSetterKeepsZEqualToY) {
    auto* coulisse = GameObjectHandlerHelper::CreateAndGetFromPrefab<CoulisseHandlerW4>(
        Paths::COULISSE_PLAY, Paths::COULISSE_ADMIN);
    // The field stands at the origin, so local and world positions are the same numbers and one
    // expected result serves all the cases.
    coulisse->SetParent(field, true);
    struct Case {
        const char* name;
        std::function<void()> move;
    };
    // The 3D cases pass z = 9 with y = 4. A setter that let z through would leave 9, so a result
    // of 4 can only come from the depth rule.
    const std::vector<Case> cases = {
        {"SetPosition",
         [&] {
             coulisse->SetPosition(engine::Vector3{1, 4, 9});
         }},
        {"SetLocalPosition",
         [&] {
             coulisse->SetLocalPosition(engine::Vector3{1, 4, 9});
         }},
        {"base SetPosition",
         [&] {
             // Called through the base type to show that the rule also holds for framework code
             // that knows only GameObjectHandler.
             static_cast<GameObjectHandler*>(coulisse)->SetPosition({1, 4, 9});
         }},
        {"2D SetPosition",
         [&] {
             coulisse->SetPosition(engine::Vector2{1, 4});
         }},
        {"2D SetLocalPosition",
         [&] {
             coulisse->SetLocalPosition(engine::Vector2{1, 4});
         }},
        {"Initialize",
         [&] {
             coulisse->Initialize(field, Paths::COULISSE_SET + "/Set02/Tree", {1, 4, 9});
         }},
        // Moved around the handler: corrected in the next frame.
        {"transform",
         [&] {
             coulisse->transform()->SetPosition({1, 4, 9});
             Frame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets through the transform, around the handler, so a case can't pass on the position
        // left by the one before.
        coulisse->transform()->SetPosition({0, 0, 0});
        c.move();
        ExpectNear(coulisse->Position(), {1, 4, 4});
    }
}

TEST_F(TilesTest, ACoulisseRecordStandsOnItsTileAndSavesOnlyItsPictureAndScale) {
    ConfigDict tileRecord = TileRecord(2, -3);
    ConfigDict coulisse = CoulisseRecord("Set02/Tree");
    // An offset from the tile, to tell the sum of both places from the tile's place alone.
    coulisse["local-position"] = {{"x", 0.5}, {"y", 0.25}};
    // The coulisse travels inside the tile's record, so one Child call builds both nodes.
    tileRecord["children"] = ConfigList{coulisse};
    auto* tile = Child<TileHandlerW4>(tileRecord);
    Frame();
    auto* placed = tile->GetCoulisse<CoulisseHandlerW4>();
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(tile->HasCoulisse());
    EXPECT_EQ(placed->gameObject()->name(), "Coulisse");
    EXPECT_EQ(placed->CoulisseSprite()->gameObject()->name(), "Sprite");
    EXPECT_EQ(placed->GetSprite()->Name(), "Tree");
    EXPECT_EQ(placed->GetSpriteReference(), Paths::COULISSE_SET + "/Set02/Tree");
    // x is 2 + 0.5 = 2.5 and y is -3 + 0.25 = -2.75. z follows the world y, not the local 0.25.
    ExpectNear(placed->Position(), {2.5f, -2.75f, -2.75f});

    ConfigDict saved = placed->SaveStatus();
    EXPECT_EQ(saved["coulisse-sprite-reference"], Paths::COULISSE_SET + "/Set02/Tree");
    // The offset of 0.5 and 0.25 is dropped on saving: a coulisse is stored as standing on its
    // tile. The scale is left out as long as it hasn't been changed.
    EXPECT_FALSE(saved.contains("local-position"));
    EXPECT_FALSE(saved.contains("local-scale"));

    placed->SetScale(engine::Vector3{1.2f, 1.2f, 1});
    saved = placed->SaveStatus();
    ASSERT_TRUE(saved.contains("local-scale"));
    // Read back as float, because 1.2f stored in JSON is not exactly the double 1.2.
    EXPECT_FLOAT_EQ(saved["local-scale"]["x"].get<float>(), 1.2f);
    EXPECT_FLOAT_EQ(saved["local-scale"]["y"].get<float>(), 1.2f);
    EXPECT_FLOAT_EQ(saved["local-scale"]["z"].get<float>(), 1.0f);
}

TEST_F(TilesTest, ACoulisseRecordWithoutAUsablePictureFailsWithAMessage) {
    struct Case {
        const char* name;
        ConfigDict value;  // null: the key is left out
        std::string message;
    };
    const std::vector<Case> cases = {
        {"missing", nullptr, "value under key (coulisse-sprite-reference) doesn't exist"},
        {"not a text", 7, "coulisse-sprite-reference"},
        {"unknown picture", Paths::COULISSE_SET + "/Set02/Nothing",
         "Can't find sprite with name (Nothing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigDict record = CoulisseRecord("Set02/Tree");
        // Null stands for a missing key in this table only. Writing null into the record would
        // test a key with a bad value instead.
        if (c.value.is_null()) {
            record.erase("coulisse-sprite-reference");
        } else {
            record["coulisse-sprite-reference"] = c.value;
        }
        try {
            Child<CoulisseHandlerW4>(record);
            // ADD_FAILURE doesn't return, so the remaining cases still run after one fails.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(TilesTest, TheFrontMostCoulisseIsTheLowestOnTheScreen) {
    auto* tile = Child<TileHandlerW4>(TileRecord(0, 0));
    auto* high = Child<CoulisseHandlerW4>(CoulisseRecord("Set02/Tree"), tile);
    auto* low = Child<CoulisseHandlerW4>(CoulisseRecord("Set01/Tulip"), tile);
    high->SetPosition(engine::Vector2{0, 0.5f});
    low->SetPosition(engine::Vector2{0, -0.2f});
    EXPECT_EQ(tile->GetTopCoulisse<CoulisseHandlerW4>(), low);
    EXPECT_EQ(tile->GetCoulisse<CoulisseHandlerW4>(), high);

    // A tie keeps the first found.
    low->SetPosition(engine::Vector2{0, 0.5f});
    EXPECT_EQ(tile->GetTopCoulisse<CoulisseHandlerW4>(), high);
}

TEST_F(TilesTest, AskingAnEmptyTileForItsTopCoulisseFails) {
    auto* tile = Child<TileHandlerW4>(TileRecord(0, 0));
    EXPECT_FALSE(tile->HasCoulisse());
    // GetCoulisse answers an empty tile with null, while GetTopCoulisse below throws, so callers
    // have to ask HasCoulisse() before using the latter.
    EXPECT_EQ(tile->GetCoulisse<CoulisseHandler>(), nullptr);
    try {
        tile->GetTopCoulisse<CoulisseHandler>();
        FAIL() << "no failure";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "Any coulisse on tile (Tile(1,2)) isn't exist.");
    }
}

TEST_F(TilesTest, AConsumedCoulisseShrinksFadesAndIsGone) {
    auto* tile = Child<TileHandlerW4>(TileRecord(0, 0));
    auto* coulisse = Child<CoulisseHandlerW4>(CoulisseRecord("Set01/Tulip"), tile);
    Frame();
    // Fetched while the coulisse exists, since its node is looked at halfway through the effect.
    // The pointer must not be used after the coulisse is gone.
    engine::GameObject* picture = coulisse->CoulisseSprite()->gameObject();
    coulisse->ConsumeMe();
    // 24 frames of 1/60 s are 0.4 s, in the middle of the effect: scale and alpha have both passed
    // below one half but the node is still on the tile.
    for (int frame = 0; frame < 24; ++frame) {
        Frame();
    }
    EXPECT_LT(picture->transform()->localScale().x, 0.5f);
    EXPECT_LT(picture->GetComponent<engine::SpriteRenderer>()->color().a, 0.5f);
    EXPECT_TRUE(tile->HasCoulisse()) << "still there while it plays";
    // 40 more frames make 64 in total, a little over one second, by which time the node must have
    // removed itself.
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
    }
    EXPECT_FALSE(tile->HasCoulisse());
}

TEST_F(TilesAdminTest, EditorTilesKeepTheDepthRuleEveryFrame) {
    // Built from a record written here instead of a template. "tileSprite" refers to the child
    // node by its name, "Sprite".
    const ConfigDict record = {
        {"name", "AdminTile"},
        {"components", {{{"type", "TileHandlerAdmin"}, {"tileSprite", "Sprite"}}}},
        {"children",
         {{{"name", "Sprite"},
           {"components", {{{"type", "SpriteRenderer"}}, {{"type", "TileSpritetHandler"}}}}}}}};
    engine::GameObject* object = runtime.InstantiateRecord(record, "test", field->gameObject());
    auto* tile = object->GetComponent<TileHandlerAdmin>();
    ASSERT_NE(tile, nullptr);
    // Parent and tile are both moved through their transforms, so no handler setter can apply the
    // rule; the frame has to. World y is 1 + 3 = 4, and z goes from 9 to 4.
    field->transform()->SetPosition({0, 1, 0});
    tile->transform()->SetLocalPosition({1, 3, 9});
    Frame();
    ExpectNear(tile->Position(), {1, 4, 4});
}

TEST_F(TilesAdminTest, TheEditorCoulissesComeFromTheirOwnTemplatesAndTakeTouches) {
    auto* tile = Child<TileHandlerW4>(TileRecord(0, 0));
    auto* placed = Child<CoulisseHandlerW4>(CoulisseRecord("Set03/Barn"), tile);
    EXPECT_EQ(placed->PrefabAdminReference(), Paths::COULISSE_ADMIN);
    // Has no play template at all, so it exists only in the editor. The placed coulisse above has
    // both and must choose its admin one by the scene mode.
    auto* palette = GameObjectHandlerHelper::CreateAndGetFromPrefab<CoulisseHandlerW4>(
        std::nullopt, Paths::TEMPLATE_COULISSE_ADMIN);
    // z is passed as 0 and must come out as 2, the same as y.
    palette->Initialize(field, Paths::COULISSE_SET + "/Set07/Kite", {5, 2, 0});
    Frame();
    for (CoulisseHandlerW4* coulisse : {placed, palette}) {
        EXPECT_TRUE(coulisse->CoulisseSprite()->Interactable());
        EXPECT_EQ(coulisse->CoulisseSprite()->GetSortingLayer(), "Coulisses");
    }
    EXPECT_EQ(palette->GetSprite()->Name(), "Kite");
    ExpectNear(palette->Position(), {5, 2, 2});
}

// A 3 x 3 grid of visual tiles on its grid points, with two coulisses, drawn headless from the
// game's templates. The picture goes to ZEFO_SCREENSHOT_DIR when set (to look at it).
TEST_F(TilesTest, ASmallGridWithScenery) {
    engine::GameObject* cameraObject = runtime.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({3, -3, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Half the height of the view: 8 units over the picture's 400 pixels give 50 pixels a unit.
    camera->SetOrthographicSize(4);
    camera->SetBackgroundColor({1, 1, 1, 1});

    auto* tiles = Child<GameObjectHandler>({{"cls", "game-object"}, {"name", "Tiles"}});
    auto* visualTiles = Child<GameObjectHandler>({{"cls", "game-object"}, {"name", "VisualTiles"}});
    // Filled row by row with four points in each, so the point at (row, column) has the index row
    // * 4 + column.
    std::vector<TileHandlerW4*> points;
    // Three tiles a side need four grid points a side. They lie 2 units apart, with rows going
    // down the screen, hence the negative y.
    for (int row = 0; row <= 3; ++row) {
        for (int column = 0; column <= 3; ++column) {
            ConfigDict record = TileRecord(2.0f * column, -2.0f * row);
            record["grid-position"] = {{"row", row}, {"column", column}};
            record["name"] =
                FormatMessage("Tile({0},{1})", {std::to_string(row), std::to_string(column)});
            points.push_back(Child<TileHandlerW4>(record, tiles));
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Moved by (1, -1) to the middle of four grid points: the tile at row 0, column 0 is
            // centred on (1, -1), between x = 0 and 2 and y = 0 and -2.
            ConfigDict record = VisualTileRecord(2.0f * column + 1, -2.0f * row - 1, false);
            // Added before Child is called, as a record without a picture would give a hidden
            // tile.
            record["sprite-reference"] = Paths::TILE_DASHED;
            Child<VisualTileHandlerW4>(record, visualTiles)->SetGridColor({0.55f, 0.7f, 0.9f, 1});
        }
    }
    // A tree behind a house: the house on the lower row covers the tree's foot.
    auto* tree = Child<CoulisseHandlerW4>(CoulisseRecord("Set02/Tree"), points[1 * 4 + 2]);
    auto* house = Child<CoulisseHandlerW4>(CoulisseRecord("Set03/Barn"), points[2 * 4 + 2]);
    Frame();
    Frame();
    // Checks the depth by number, since the pixels below don't show which of the two is in front.
    EXPECT_LT(house->Position().z, tree->Position().z);

    engine::HeadlessFrontend frontend(runtime, 640, 400);
    const engine::Bitmap picture = frontend.ReadPixels();
    // 50 px a unit, the camera at (3, -3) in the middle: world (x, y) is pixel
    // (320 + 50 (x - 3), 200 - 50 (y + 3)).
    const auto pixel = [&picture](float x, float y) {
        return picture.GetPixel(static_cast<int>(320 + 50 * (x - 3)),
                                static_cast<int>(200 - 50 * (y + 3)));
    };
    // Pixel (45, 200), left of the grid, where only the white background can be.
    const engine::Color32 paper = pixel(-2.5f, -3);
    EXPECT_EQ(paper.r, 255);
    // Pixel (170, 50). Any clear darkening counts, which leaves room for smoothed edges and small
    // changes to the art.
    const engine::Color32 gridPoint = pixel(0, 0);
    EXPECT_LT(gridPoint.r, 250) << "the grid point's ring is drawn";
    // About pixel (370, 230), a little above the barn's foot at y = -4. One channel other than 255
    // is enough.
    const engine::Color32 barn = pixel(4, -3.6f);
    EXPECT_FALSE(barn.r == 255 && barn.g == 255 && barn.b == 255) << "the barn is drawn";

    // Without the variable nothing is written, so ordinary runs leave no files behind.
    if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(
            frontend.SaveScreenshot(std::filesystem::path(folder) / "tiles-grid.png", error))
            << error;
    }
}

}  // namespace
}  // namespace zefo
