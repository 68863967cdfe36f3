/*
 * Checks a handler that fits a collider to its object's sprite when it starts and then passes
 * pointer input to listeners together with a text. The tests put it on an object showing one
 * triangular sprite and start it either directly with InitStart or through Frame. They then read
 * the object's colliders, or the shared Journal the probe writes to. The type has to be set before
 * the start, because the collider is chosen there. The last two tests reach the handler through
 * templates and through the factory's class keys.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/TemplateException.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "framework/DragHandler.h"
#include "framework/DropHandler.h"
#include "framework/NotProcessedEnumTypeException.h"
#include "framework/SpriteInteractableHandler.h"
#include "tests/framework/InputTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;

// 2 x 1 units, a right triangle filling the lower-left half.
engine::SpritePtr Triangle() {
    // SVG y runs downwards, so the path joins the top-left, bottom-left and bottom-right corners.
    // With 100 pixels to a unit and the origin in the middle, these are (-1, 0.5), (-1, -0.5) and
    // (1, -0.5), and the slanted edge is the line y = -x / 2.
    return engine::Sprite::FromSvg(
        "Triangle", "Test",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
        R"(<path d="M0 0 L0 100 L200 100 Z" fill="#ff0000"/></svg>)",
        {});
}

class SpriteInteractableHandlerTest : public InputTest {
protected:
    // The sprite is in place before the caller adds the handler, since the handler's start needs
    // it to fit a collider.
    engine::GameObject* SpriteObject(const std::string& name) {
        engine::GameObject* object = runtime.CreateGameObject(name);
        object->AddComponent<engine::SpriteRenderer>()->SetSprite(Triangle());
        return object;
    }
};

TEST_F(SpriteInteractableHandlerTest, ItFitsABoxOrTheOutlineToTheSpriteWhenStarted) {
    struct Case {
        SpriteInteractableType type;
        // The corner point (0.8, 0.4) lies inside the 2 x 1 box but above the slanted edge, which
        // is at y = -0.4 there, so it tells the two shapes apart.
        bool hitsTheEmptyCorner;
    };
    for (const Case c :
         {Case{SpriteInteractableType::BOX, true}, Case{SpriteInteractableType::POLYGON, false}}) {
        SCOPED_TRACE(EnumToString(c.type));
        engine::GameObject* object = SpriteObject("Sprite");
        auto* interactable = object->AddComponent<SpriteInteractableHandler>();
        interactable->SetType(c.type);
        interactable->InitStart();
        interactable->InitStart();
        const auto colliders = object->GetComponents<engine::Collider2D>();
        // An assertion rather than an expectation, because the checks below index the first
        // collider.
        ASSERT_EQ(colliders.size(), 1u) << "a second start adds nothing";
        EXPECT_EQ(dynamic_cast<engine::PolygonCollider2D*>(colliders[0]) != nullptr,
                  c.type == SpriteInteractableType::POLYGON);
        // At x = -0.8 the slanted edge is at y = 0.4, so this point is inside both shapes.
        EXPECT_TRUE(colliders[0]->OverlapPoint({-0.8f, -0.4f}));
        EXPECT_EQ(colliders[0]->OverlapPoint({0.8f, 0.4f}), c.hitsTheEmptyCorner);
        // Just past the half width of 1, which shows that the box is no wider than the sprite.
        EXPECT_FALSE(colliders[0]->OverlapPoint({1.2f, 0.0f}));
        runtime.DestroyImmediate(object);
    }
}

TEST_F(SpriteInteractableHandlerTest, AColliderTheObjectAlreadyHasIsKept) {
    engine::GameObject* object = SpriteObject("Sprite");
    // Added before the start, when the handler decides whether a collider is needed. A count of 1
    // afterwards means it added none of its own.
    object->AddComponent<engine::PolygonCollider2D>();
    object->AddComponent<SpriteInteractableHandler>()->InitStart();
    EXPECT_EQ(object->GetComponents<engine::Collider2D>().size(), 1u);
}

TEST_F(SpriteInteractableHandlerTest, AnUnknownTypeFailsWhenStarted) {
    auto* interactable = SpriteObject("Sprite")->AddComponent<SpriteInteractableHandler>();
    // The cast gives a value that is neither BOX nor POLYGON. SetType takes it without complaint,
    // and the failure comes only when the start has to choose a collider.
    interactable->SetType(static_cast<SpriteInteractableType>(7));
    try {
        interactable->InitStart();
        FAIL() << "no exception";
    } catch (const NotProcessedEnumTypeException& e) {
        EXPECT_STREQ(e.what(), "unknown enum (zefo::SpriteInteractableType) value: (7)");
    }
}

TEST_F(SpriteInteractableHandlerTest, ItsListenersHearItsTextOnTouchesOnly) {
    engine::GameObject* object = SpriteObject("Part");
    auto* interactable = object->AddComponent<SpriteInteractableHandler>();
    interactable->SetTextCommand("left-wing");
    AddProbe(object, "part", {"OnTouchStart", "OnTouchEnd"});
    Frame();  // started: the collider is there

    // The point lies inside the triangle, so the tap lands whether the collider is a box or the
    // outline.
    Tap({-0.8f, -0.4f});

    // The order and the number of calls must match exactly. OnDragStart carries no text, while the
    // four touch calls do. The names given to AddProbe do not limit what is noted, as OnTouch and
    // OnTouchExit appear too.
    EXPECT_THAT(Journal(), ElementsAre("part.OnTouchStart PRIMARY 'left-wing'", "part.OnDragStart",
                                       "part.OnTouchEnd PRIMARY 'left-wing'",
                                       "part.OnTouch PRIMARY 'left-wing'",
                                       "part.OnTouchExit PRIMARY 'left-wing'"));
}

TEST_F(SpriteInteractableHandlerTest, ATemplateSetsTheTypeAndTextAndACopyKeepsThem) {
    const ConfigDict record = ConfigDict::parse(R"({
        "name": "FromTemplate",
        "components": [
            {"type": "SpriteRenderer"},
            {"type": "SpriteInteractableHandler", "interactableType": "POLYGON", "textCommand": "x"}
        ]})");
    engine::GameObject* built = runtime.InstantiateRecord(record, "test record");
    // The copy is made from the live object and not from the record, so the type and text must be
    // carried over by the component itself.
    engine::GameObject* copy = runtime.Instantiate(*built);
    for (const engine::GameObject* object : {built, copy}) {
        const auto* interactable = object->GetComponent<SpriteInteractableHandler>();
        ASSERT_NE(interactable, nullptr);
        EXPECT_EQ(interactable->Type(), SpriteInteractableType::POLYGON);
        EXPECT_EQ(interactable->TextCommand(), "x");
    }
    // A name outside the enum is refused while the template is being built, earlier than the
    // unknown number above, which fails only at the start.
    const ConfigDict bad = ConfigDict::parse(R"({"components": [
        {"type": "SpriteInteractableHandler", "interactableType": "CIRCLE"}]})");
    EXPECT_THROW(runtime.InstantiateRecord(bad, "bad record"), engine::TemplateException);
}

TEST_F(SpriteInteractableHandlerTest, TheHandlerClassKeysMakeTheirClasses) {
    engine::GameObject* object = runtime.CreateGameObject("Keys");
    HandlerFactory& factory = GameEngine::INSTANCE().HandlerFactory();
    EXPECT_NE(dynamic_cast<SpriteInteractableHandler*>(
                  factory.Create(*object, "sprite-interactable-handler")),
              nullptr);
    // A cast to a base class also succeeds on a derived object, so the second cast is needed to
    // show that this key does not make the sprite variant.
    Handler* plain = factory.Create(*object, "interactable-handler");
    EXPECT_NE(dynamic_cast<InteractableHandler*>(plain), nullptr);
    EXPECT_EQ(dynamic_cast<SpriteInteractableHandler*>(plain), nullptr);
    EXPECT_NE(dynamic_cast<DragHandler*>(factory.Create(*object, "drag-handler")), nullptr);
    EXPECT_NE(dynamic_cast<DropHandler*>(factory.Create(*object, "drop-handler")), nullptr);
}

}  // namespace
}  // namespace zefo
