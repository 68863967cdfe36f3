/*
 * Checks sprite nodes from their JSON record to the picture they show, together with the manager
 * that loads and caches textures. A reference such as Buttons/Sheet/play names a texture and,
 * after the last slash, a sprite in it; the manager resolves it and the node hands the sprite to
 * its renderer. The tests cover records, failures, later changes, copies, and how hiding and
 * interaction reach the nodes below. Most build nodes from records, then read the renderer, the
 * collider or the manager's text to see the result.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "framework/SpriteManager.h"
#include "framework/TypeMismatchException.h"
#include "tests/framework/SpriteTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::HasSubstr;

using SpriteHandlerTest = SpriteTest;

TEST_F(SpriteHandlerTest, RecordShowsTheSpriteOnItsLayerAndKeepsTheEnvelopeName) {
    // The sorting order is 4294967296 + 3, which is 2 to the power 32 plus 3, so keeping the low
    // 32 bits leaves 3.
    SpriteHandler* sprite = BuildSprite(R"({
        "cls": "sprite", "name": "PlayButton",
        "sprite-reference": "Buttons/Sheet/play",
        "sorting-layer-name": "Panels",
        "sorting-order": 4294967299,
        "local-position": {"x": 1, "y": 2}
    })");
    EXPECT_EQ(Shown(*sprite), "play");
    EXPECT_EQ(sprite->gameObject()->name(), "PlayButton") << "the name is the envelope's";
    EXPECT_EQ(sprite->SpriteReference(), "Buttons/Sheet/play");
    EXPECT_EQ(sprite->GetSortingLayer(), "Panels");
    EXPECT_EQ(sprite->GetSortingOrder(), 3) << "the low 32 bits of the record's integer";
    EXPECT_EQ(sprite->gameObject()->GetComponents<engine::SpriteRenderer>().size(), 1u);

    // The missing z is filled in as 0.0, and neither the cls key nor the sprite's own keys appear
    // in the result.
    const ConfigDict saved = sprite->SaveStatus();
    EXPECT_EQ(ToJsonText(saved),
              R"({"name":"PlayButton","local-position":{"x":1.0,"y":2.0,"z":0.0}})")
        << "the envelope only: the sprite keys are not written back";

    SpriteHandler* plain =
        BuildSprite(R"({"cls": "sprite", "sprite-reference": "Buttons/Sheet/pause"})");
    EXPECT_EQ(plain->GetSortingLayer(), "Default") << "no layer key leaves the renderer's";
    EXPECT_EQ(plain->GetSortingOrder(), 0);
}

TEST_F(SpriteHandlerTest, BadRecordsFailWithTheirMessages) {
    struct Case {
        const char* name;
        const char* record;
        const char* message;
    };
    // The reference is split at its last slash: Buttons/Sheet/stop looks for stop in the texture
    // Buttons/Sheet. A reference without a slash has no texture part and fails before any lookup.
    // The messages tell a missing texture from a missing sprite in a texture that was found.
    const Case cases[] = {
        {"no reference", R"({"cls": "sprite", "name": "A"})",
         R"(value under key (sprite-reference) doesn't exist in dictionary ({"cls":"sprite","name":"A"}))"},
        {"no slash", R"({"cls": "sprite", "sprite-reference": "play"})",
         "Sprite reference (play) doesn't contain a texture path"},
        {"unknown sprite", R"({"cls": "sprite", "sprite-reference": "Buttons/Sheet/stop"})",
         "Can't find sprite with name (stop) in texture (Buttons/Sheet)"},
        {"case matters", R"({"cls": "sprite", "sprite-reference": "Buttons/Sheet/Play"})",
         "Can't find sprite with name (Play) in texture (Buttons/Sheet)"},
        {"no texture", R"({"cls": "sprite", "sprite-reference": "Buttons/None/play"})",
         "Can't find texture in path (Buttons/None)"},
        {"texture without pictures",
         R"({"cls": "sprite", "sprite-reference": "Buttons/NoSprites/README"})",
         "Can't find texture in path (Buttons/NoSprites)"},
        {"leaves the resources",
         R"({"cls": "sprite", "sprite-reference": "../framework/Buttons/Sheet/play"})",
         "Can't find texture in path (../framework/Buttons/Sheet)"},
    };
    engine::LogCapture log;  // the store reports the path that leaves the resources
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf([&] { Build(c.record); }), c.message);
    }
    // A wrong type is an error, not a conversion: 2.5 is not cut to 2, and the number 3 is not
    // turned into a layer name.
    EXPECT_THROW(Build(R"({"cls": "sprite", "sprite-reference": "Buttons/Sheet/play",
                           "sorting-order": 2.5})"),
                 TypeMismatchException);
    EXPECT_THROW(Build(R"({"cls": "sprite", "sprite-reference": "Buttons/Sheet/play",
                           "sorting-layer-name": 3})"),
                 TypeMismatchException);
}

TEST_F(SpriteHandlerTest, SetSpriteByReferenceNamesTheObjectAndUsesTheSceneCache) {
    SpriteHandler* sprite = BuildSprite(R"({"cls": "sprite", "name": "Button",
                                            "sprite-reference": "Buttons/Sheet/play"})");
    SpriteManager& manager = SpriteManager::INSTANCE();
    // Kept so that the later switch back to play can be compared by pointer, which shows that the
    // sprite came from the cache and was not built again.
    const engine::SpritePtr play = sprite->GetSprite();

    sprite->SetSprite("Buttons/Sheet/pause", false);
    EXPECT_EQ(Shown(*sprite), "pause");
    EXPECT_EQ(sprite->gameObject()->name(), "Button") << "not renamed without setName";
    sprite->SetSprite("Buttons/Sheet/play", true);
    EXPECT_EQ(sprite->gameObject()->name(), "play");
    EXPECT_EQ(sprite->GetSprite(), play) << "the same sprite from the cache";
    EXPECT_EQ(manager.TextureCount(), 1u) << "one texture loaded for both references";
    EXPECT_EQ(manager.ToString(), R"([SpriteManager] - {"Buttons/Sheet":["pause","play"]})");

    // A failed change leaves picture, reference and name as they were.
    EXPECT_EQ(FailureOf([&] { sprite->SetSprite("Buttons/Sheet/stop", true); }),
              "Can't find sprite with name (stop) in texture (Buttons/Sheet)");
    EXPECT_EQ(Shown(*sprite), "play");
    EXPECT_EQ(sprite->SpriteReference(), "Buttons/Sheet/play");
    EXPECT_EQ(sprite->gameObject()->name(), "play");

    // A sprite given directly is named after itself and leaves the reference alone.
    sprite->SetSprite(manager.GetOrLoadSprite("off", "Buttons/Radio"), true);
    EXPECT_EQ(sprite->gameObject()->name(), "off");
    EXPECT_EQ(sprite->SpriteReference(), "Buttons/Sheet/play");
    // The typed empty pointer selects the overload that takes a sprite, not the one that takes a
    // reference text.
    sprite->SetSprite(engine::SpritePtr{}, true);
    EXPECT_EQ(Shown(*sprite), "none") << "null shows nothing";
    EXPECT_EQ(sprite->gameObject()->name(), "off") << "and names nothing";
}

TEST_F(SpriteHandlerTest, ManagerListsATextureAndStartsEmptyInEveryScene) {
    SpriteManager& manager = SpriteManager::INSTANCE();
    std::vector<std::string> names;
    for (const engine::SpritePtr& sprite : manager.GetOrLoadSprites("Buttons/Radio")) {
        names.push_back(sprite->Name());
    }
    // The sprites are expected in alphabetical order, so the comparison is exact.
    EXPECT_EQ(names, (std::vector<std::string>{"hover", "off", "on"}));
    EXPECT_EQ(FailureOf([&] { manager.GetOrLoadSprites("Buttons/None"); }),
              "Can't load sprites for path (Buttons/None)");
    EXPECT_EQ(manager.TextureCount(), 1u) << "a texture that failed is not cached";

    SetSceneMode(SceneMode::Menu);
    runtime.LoadSceneNow("Plain");
    // The manager is asked for again after the load, so the check does not rely on the reference
    // taken in the previous scene.
    EXPECT_EQ(SpriteManager::INSTANCE().ToString(), "[SpriteManager] - {}");
}

// A sprite node of a subclass that asks for its own layer at creation.
class CarpetSprite final : public SpriteHandler {
protected:
    // This hook supplies the layer at creation, before any record is read, so a layer in the
    // record replaces it.
    std::optional<std::string> OnGetSortingLayerName() override { return "Carpet"; }
};

TEST_F(SpriteHandlerTest, SubclassLayerAppliesAtCreationAndTheRecordStillWins) {
    engine::GameObject* object = engine::GameObject::Create("Carpet");
    // Creation runs inside AddComponent, so the subclass layer is already set without a record.
    auto* carpet = object->AddComponent<CarpetSprite>();
    EXPECT_EQ(carpet->GetSortingLayer(), "Carpet");

    carpet->Initialize(ConfigDict::parse(
        R"({"sprite-reference": "Buttons/Sheet/play", "sorting-layer-name": "Drag"})"));
    EXPECT_EQ(carpet->GetSortingLayer(), "Drag");
}

TEST_F(SpriteHandlerTest, SizeIsTheSpritesOwnAndColorReplacesTheTint) {
    SpriteHandler* sprite =
        BuildSprite(R"({"cls": "sprite", "sprite-reference": "Buttons/Sheet/play",
                                            "local-scale": {"x": 3, "y": 3, "z": 1}})");
    // The width is pixels divided by pixels per unit: 100 / 100 = 1. The local scale of 3 would
    // make it 3 if it counted. The second picture comes to 2 units at 50 pixels per unit.
    EXPECT_FLOAT_EQ(sprite->GetWidth(), 1.0f) << "100 px at 100 per unit; scale not applied";
    EXPECT_FLOAT_EQ(sprite->GetHeight(), 0.5f);
    sprite->SetSprite("Buttons/Sheet/pause", false);
    EXPECT_FLOAT_EQ(sprite->GetWidth(), 2.0f) << "its sidecar says 50 px per unit";
    sprite->SetSprite(engine::SpritePtr{}, false);
    // Without a sprite the width is zero, not an error.
    EXPECT_FLOAT_EQ(sprite->GetWidth(), 0.0f);

    sprite->AddColor({1.0f, 0.0f, 0.0f, 1.0f});
    sprite->AddColor({0.0f, 0.5f, 0.0f, 0.5f});
    // The result is the second colour alone. Adding the two would have kept the red at 1.
    EXPECT_EQ(sprite->GetColor(), (engine::Color{0.0f, 0.5f, 0.0f, 0.5f}));
}

TEST_F(SpriteHandlerTest, InteractableIsTheFirstColliderOfTheActiveSubtree) {
    SpriteHandler* sprite =
        BuildSprite(R"({"cls": "sprite", "sprite-reference": "Buttons/Sheet/play",
        "children": [{"cls": "game-object", "name": "Hidden"}, {"cls": "game-object", "name": "Hit"}]})");
    EXPECT_FALSE(sprite->Interactable()) << "no collider";
    // With no collider to switch there is nothing to enable, so the call has no effect and the
    // node stays non-interactable.
    sprite->SetInteractable(true);
    EXPECT_FALSE(sprite->Interactable());

    engine::GameObject* hidden = sprite->gameObject()->Find("Hidden");
    // Hidden is the first child, so its collider would be found before the other one if inactive
    // objects were searched. That makes the later checks tell the two apart.
    auto* inactiveBox = hidden->AddComponent<engine::BoxCollider2D>();
    hidden->SetActive(false);
    auto* box = sprite->gameObject()->Find("Hit")->AddComponent<engine::BoxCollider2D>();
    EXPECT_TRUE(sprite->Interactable()) << "the collider of the active child";
    sprite->SetInteractable(false);
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(inactiveBox->enabled()) << "inactive descendants are not searched";
    // The collider is still there but disabled, which counts as not interactable.
    EXPECT_FALSE(sprite->Interactable());
}

TEST_F(SpriteHandlerTest, HideAndShowReachTheSpritesOfActiveDescendants) {
    GameObjectHandler* panel = Build(R"({"cls": "game-object", "name": "Panel", "children": [
        {"cls": "sprite", "name": "Button", "sprite-reference": "Buttons/Sheet/play",
         "local-position": {"x": 2, "y": 0},
         "children": [{"cls": "game-object", "name": "Shine"}]},
        {"cls": "sprite", "name": "Closed", "sprite-reference": "Buttons/Sheet/pause"}
    ]})");
    engine::GameObject* button = panel->gameObject()->Find("Button");
    // Placed on the button, which sits at (2, 0), so that the overlap query at that point has
    // something to hit.
    button->AddComponent<engine::BoxCollider2D>();
    // A plain renderer under the sprite node, with no node of its own.
    auto* shine =
        button->transform()->Find("Shine")->gameObject()->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* closed = panel->gameObject()->Find("Closed");
    // Deactivated before Hide(), so its renderer shows whether inactive nodes are skipped.
    closed->SetActive(false);
    auto* buttonRenderer = button->GetComponent<engine::SpriteRenderer>();
    auto* closedRenderer = closed->GetComponent<engine::SpriteRenderer>();
    const engine::Vector2 onButton{2.0f, 0.0f};
    // A precondition: without a hit before hiding, the empty result afterwards would prove
    // nothing.
    ASSERT_EQ(engine::Physics2D::OverlapPointAll(onButton).size(), 1u);

    panel->Hide();
    EXPECT_FALSE(buttonRenderer->enabled());
    EXPECT_FALSE(shine->enabled()) << "the sprite node's own descendants";
    EXPECT_TRUE(engine::Physics2D::OverlapPointAll(onButton).empty()) << "untouchable";
    EXPECT_TRUE(closedRenderer->enabled()) << "an inactive node is not reached";

    panel->Show();
    EXPECT_TRUE(buttonRenderer->enabled());
    EXPECT_TRUE(shine->enabled());
    // Show() has to bring back the collider as well as the pictures, or the button would be
    // visible but out of reach.
    EXPECT_EQ(engine::Physics2D::OverlapPointAll(onButton).size(), 1u);
}

TEST_F(SpriteHandlerTest, TheSpriteKeyCreatesASpriteNodeForBothOperations) {
    engine::GameObject* object = engine::GameObject::Create("Keyed");
    HandlerFactory& factory = GameEngine::INSTANCE().HandlerFactory();
    // The cast checks the concrete class, since a plain node created for this key would also be
    // non-null.
    EXPECT_NE(dynamic_cast<SpriteHandler*>(factory.Create(*object, "sprite")), nullptr);
    EXPECT_NE(dynamic_cast<SpriteHandler*>(factory.CreateForGameObject(*object, "sprite")),
              nullptr);
}

TEST_F(SpriteHandlerTest, CopiesKeepTheReferenceAndThePicture) {
    SpriteHandler* sprite = BuildSprite(R"({"cls": "sprite", "name": "Original",
                                            "sprite-reference": "Buttons/Sheet/pause"})");
    engine::GameObject* copy = runtime.Instantiate(*sprite->gameObject());
    auto* copied = copy->GetComponent<SpriteHandler>();
    ASSERT_NE(copied, nullptr);
    // The reference must travel with the copy, as no record is read for it.
    EXPECT_EQ(copied->SpriteReference(), "Buttons/Sheet/pause");
    EXPECT_EQ(Shown(*copied), "pause");
    // The copy already has a renderer from the original, so its own creation must use that one and
    // not add a second.
    EXPECT_EQ(copy->GetComponents<engine::SpriteRenderer>().size(), 1u);
}

}  // namespace
}  // namespace zefo
