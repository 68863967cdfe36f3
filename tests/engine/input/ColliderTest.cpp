/*
 * Tests point queries against box and polygon colliders, the fitting of their shapes to sprites,
 * and input injected into a frame. Objects are created and queried through static calls that take
 * no runtime, so each test constructs a Runtime before making them. Shapes come from three
 * sources: set by hand through Box, derived from a generated sprite through Fitted, or read from a
 * template. Queries go either to the whole scene through Physics2D or to a single collider, and
 * both take world points.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateException.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/InputModule.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The position is local to the parent, if one is given. Setting the size by hand also takes the
// box out of sprite fitting, so it keeps this shape.
BoxCollider2D* Box(const char* name, Vector3 position, Vector2 size, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
}

TEST(Physics2DTest, OverlapPointAllFollowsTheWorldTransform) {
    Runtime runtime;
    // A 2x1 box turned by 90 degrees stands upright: 1 wide, 2 high.
    BoxCollider2D* turned = Box("Turned", {10, 0, 0}, {2, 1});
    turned->transform()->SetLocalEulerAngles({0, 0, 90});
    // Scaled by a parent, and moved by an offset.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({3, 0.5f, 1});
    BoxCollider2D* scaled = Box("Scaled", {0, 0, 0}, {1, 1}, parent);
    scaled->SetOffset({1, 0});
    // Mirrored by a negative scale.
    BoxCollider2D* mirrored = Box("Mirrored", {-10, 0, 0}, {1, 1});
    mirrored->SetOffset({1, 0});
    mirrored->transform()->SetLocalScale({-1, 1, 1});

    struct Case {
        const char* name;
        Vector2 point;
        std::vector<Collider2D*> hits;
    };
    // The turned box spans x 9.5 to 10.5 and y -1 to 1. The parent's scale also stretches the
    // offset of the scaled box, so its centre is at x 3 and it spans x 1.5 to 4.5 and y -0.25 to
    // 0.25. The mirrored box has its offset of 1 negated, which puts its centre at x -11 instead
    // of -9.
    const Case cases[] = {
        {"turned box, up high", {10, 0.9f}, {turned}},
        {"turned box, no longer wide", {10.9f, 0}, {}},
        {"scaled box, stretched along x", {4.4f, 0}, {scaled}},
        {"scaled box, squeezed along y", {3, 0.3f}, {}},
        {"mirrored box lies left of its object", {-11, 0}, {mirrored}},
        {"mirrored box is not right of it", {-9, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics2D::OverlapPointAll(c.point), c.hits);
    }
    EXPECT_FALSE(turned->OverlapPoint({10, 1.2f}));

    // Squashed to nothing, a box has no area.
    parent->transform()->SetLocalScale({0, 1, 1});
    // The point lies exactly on the line the box collapses to, x 0 and y -0.5 to 0.5, so this is
    // where a flattened box would be most likely to report a hit.
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), IsEmpty());
}

TEST(Physics2DTest, OnlyEnabledCollidersOfActiveObjectsAreHit) {
    Runtime runtime;
    BoxCollider2D* back = Box("Back", {0, 0, 1}, {4, 4});
    BoxCollider2D* front = Box("Front", {0, 0, 0}, {2, 2});
    GameObject* group = GameObject::Create("Group");
    BoxCollider2D* child = Box("Child", {0, 0, 0}, {1, 1}, group);
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), ElementsAre(back, front, child));

    front->SetEnabled(false);
    // Only the parent is switched off. The child's own active flag is untouched, so the query has
    // to respect the state of its ancestors.
    group->SetActive(false);
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), ElementsAre(back));
    back->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

// Enabled and disabled in any order, destroyed in bulk: the hits are in scene order, and two
// colliders on one object in the order of its components.
TEST(Physics2DTest, HitsStayInSceneOrderAsCollidersComeAndGo) {
    Runtime runtime;
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < 40; ++i) {
        boxes.push_back(Box(("Box" + std::to_string(i)).c_str(), {0, 0, 0}, {1, 1}));
    }
    // A second collider on the same object covers the same point, so the object must appear twice
    // in the hits, once for each component.
    BoxCollider2D* second = boxes[5]->gameObject()->AddComponent<BoxCollider2D>();
    second->SetSize({1, 1});
    for (int i = 0; i < 40; i += 2) {
        boxes[static_cast<std::size_t>(i)]->SetEnabled(false);
    }
    // Brings back 38, 34 and so on down to 2, the indices with i % 4 == 2. Going from last to
    // first means that a list kept in order of enabling would fail the comparison.
    for (int i = 38; i >= 0; i -= 4) {
        boxes[static_cast<std::size_t>(i)]->SetEnabled(true);
    }
    // Its neighbour on the same object stays enabled meanwhile, so box 5 has to return to its
    // place ahead of it instead of joining at the end.
    boxes[5]->SetEnabled(false);
    boxes[5]->SetEnabled(true);
    // The range mixes enabled boxes, such as 30 and 31, with disabled ones, such as 32 and 36, so
    // both kinds are removed.
    for (int i = 30; i < 40; ++i) {
        DestroyImmediate(boxes[static_cast<std::size_t>(i)]->gameObject());
    }
    std::vector<Collider2D*> expected;
    for (int i = 0; i < 30; ++i) {
        // Odd boxes end up enabled, and even ones only if the second loop reached them: 2, 6 and
        // 10 are hit, while 0, 4 and 8 are not.
        if (i % 2 == 1 || i % 4 == 2) {
            expected.push_back(boxes[static_cast<std::size_t>(i)]);
        }
        if (i == 5) {
            expected.push_back(second);
        }
    }
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), expected);
}

// A sprite 200x100 pixels at 100 pixels per unit (2 x 1 units) with its pivot at the lower
// left: the opaque part is an L, the upper right quarter clear.
SpritePtr LSprite() {
    Bitmap picture(200, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Row 0 is the top of the picture, whereas y points up in world units. The pixels
            // skipped here, x from 100 and y below 50, therefore become the upper right quarter.
            if (x < 100 || y >= 50) {
                picture.SetPixel(x, y, {20, 120, 220, 255});
            }
        }
    }
    return Sprite::FromBitmap("L", "Test", std::move(picture), {100.0f, {0.0f, 0.0f}});
}

// A ring 100x100 pixels (1 x 1 units) around its centre with a hole of half its size.
SpritePtr RingSprite() {
    Bitmap picture(100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Measured from the centre of the pixel to the centre of the picture; the added half
            // keeps the ring symmetric. Opaque pixels lie from 25 up to 50 pixels out, which is
            // 0.25 to 0.5 units.
            const float d = std::hypot(x + 0.5f - 50.0f, y + 0.5f - 50.0f);
            if (d < 50.0f && d >= 25.0f) {
                picture.SetPixel(x, y, {250, 200, 0, 255});
            }
        }
    }
    return Sprite::FromBitmap("Ring", "Test", std::move(picture), {});
}

class FittedColliderTest : public ::testing::Test {
protected:
    // The renderer has its sprite before the collider is added, and no size or points are set, so
    // the collider takes its shape from the picture.
    template <class T>
    T* Fitted(const char* name, const SpritePtr& sprite) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        return object->AddComponent<T>();
    }

    Runtime runtime;
};

TEST_F(FittedColliderTest, BoxAndPolygonOnANonRectangularSprite) {
    auto* box = Fitted<BoxCollider2D>("Box", LSprite());
    auto* outline = Fitted<PolygonCollider2D>("Outline", LSprite());
    auto* hull = Fitted<PolygonCollider2D>("Hull", LSprite());
    hull->SetShape(PolygonCollider2D::Shape::ConvexHull);

    EXPECT_EQ(box->size(), Vector2(2, 1));
    struct Case {
        const char* name;
        // The objects stay at the origin without rotation or scale, so local points can be passed
        // to OverlapPoint as world points.
        Vector2 local;
        bool box, outline, hull;
    };
    // The hull closes the corner of the L with a straight edge from (1, 1) to (2, 0.5). At x 1.1
    // that edge is at y 0.95, so (1.1, 0.6) is inside the hull. At x 1.9 it is at 0.55, so (1.9,
    // 0.9) is outside.
    const Case cases[] = {
        {"in the foot of the L", {1.5f, 0.25f}, true, true, true},
        {"in the stem", {0.25f, 0.75f}, true, true, true},
        {"clear corner, far out", {1.9f, 0.9f}, true, false, false},
        {"clear corner, near the bend", {1.1f, 0.6f}, true, false, true},
        {"outside the picture", {2.1f, 0.5f}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box->OverlapPoint(c.local), c.box);
        EXPECT_EQ(outline->OverlapPoint(c.local), c.outline);
        EXPECT_EQ(hull->OverlapPoint(c.local), c.hull);
    }
}

TEST_F(FittedColliderTest, FlipsMirrorTheShapeAndANewSpriteRefits) {
    auto* outline = Fitted<PolygonCollider2D>("Outline", LSprite());
    auto* box = Fitted<BoxCollider2D>("Box", LSprite());
    auto* renderer = outline->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(outline->OverlapPoint({1.5f, 0.25f}));

    // Mirrored about the pivot (the object's origin): the L now reaches to the left.
    renderer->SetFlipX(true);
    box->GetComponent<SpriteRenderer>()->SetFlipX(true);
    EXPECT_FALSE(outline->OverlapPoint({1.5f, 0.25f}));
    EXPECT_TRUE(outline->OverlapPoint({-1.5f, 0.25f}));
    EXPECT_FALSE(outline->OverlapPoint({-1.9f, 0.9f}));
    EXPECT_TRUE(box->OverlapPoint({-1.9f, 0.9f}));
    Vector2 min;
    Vector2 max;
    ASSERT_TRUE(box->LocalBounds(min, max));
    // The pivot is at the lower left, so flipping turns the x range 0 to 2 into -2 to 0 and leaves
    // y alone.
    EXPECT_EQ(min, Vector2(-2, 0));
    EXPECT_EQ(max, Vector2(0, 1));

    // Another sprite: the shape follows it.
    renderer->SetFlipX(false);
    renderer->SetSprite(RingSprite());
    // The ring's pivot is its centre, which puts the origin in the hole. The point at 0.4 falls
    // between the inner radius of 0.25 and the outer one of 0.5.
    EXPECT_FALSE(outline->OverlapPoint({0, 0}));
    EXPECT_TRUE(outline->OverlapPoint({0.4f, 0}));

    // An explicit shape stays put whatever the sprite does.
    box->SetSize({0.5f, 0.5f});
    box->GetComponent<SpriteRenderer>()->SetSprite(RingSprite());
    EXPECT_EQ(box->size(), Vector2(0.5f, 0.5f));
    // Half of the set size is 0.25, so -0.3 is outside. A box refitted to the ring would reach to
    // -0.5 and be hit.
    EXPECT_FALSE(box->OverlapPoint({-0.3f, 0}));
}

TEST_F(FittedColliderTest, TheCentreOfAShapeWithAHoleIsStillOnTheShape) {
    auto* ring = Fitted<PolygonCollider2D>("Ring", RingSprite());
    ring->transform()->SetLocalPosition({5, 5, 0});
    ring->transform()->SetLocalScale({2, 2, 1});
    const auto centre = ring->WorldCenter();
    ASSERT_TRUE(centre.has_value());
    EXPECT_TRUE(ring->OverlapPoint(*centre));
    // Only y is held near the middle. After the scale of 2 the hole has a radius of 0.5 around (5,
    // 5), so the point must move aside along x to be on the ring.
    EXPECT_NEAR(centre->y, 5.0f, 0.2f);

    auto* box = Box("Box", {1, 2, 0}, {1, 1});
    box->SetOffset({0.5f, 0});
    EXPECT_EQ(box->WorldCenter(), Vector2(1.5f, 2));

    // A clear picture gives an empty outline: no centre, never hit.
    auto* clear =
        Fitted<PolygonCollider2D>("Clear", Sprite::FromBitmap("Clear", "Test", Bitmap(10, 10), {}));
    EXPECT_EQ(clear->WorldCenter(), std::nullopt);
    EXPECT_FALSE(clear->OverlapPoint({0, 0}));
}

TEST(ColliderTemplateTest, ShapesFromTheTemplateAndCopiesKeepFitting) {
    // Declared before the runtime so that it is destroyed after it, and the folder outlives the
    // runtime that reads from it.
    testing::TemporaryFolder folder;
    Runtime runtime(RuntimeSettings{.resourcesRoot = folder.Path()});
    // Has to come before Instantiate, because the records below name the collider types and the
    // registry must know them by then.
    RegisterInputComponents(runtime.registry());
    folder.Put("Shapes.json", R"({
      "name": "Shapes",
      "children": [
        {"name": "Box", "components": [{"type": "BoxCollider2D", "size": {"x": 2, "y": 4},
                                        "offset": {"x": 1, "y": 0}}]},
        {"name": "Triangle", "components": [{"type": "PolygonCollider2D", "points": [
            {"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": 0, "y": 2}]}]},
        {"name": "Fitted", "components": [{"type": "BoxCollider2D", "enabled": false}]}
      ]
    })");
    GameObject* shapes = runtime.Instantiate("Shapes");
    auto* box = shapes->Find("Box")->GetComponent<BoxCollider2D>();
    // A size in the record is enough to turn fitting off. The box named Fitted gives none, and its
    // copy still fits, as checked below.
    EXPECT_FALSE(box->autoFit());
    // With size 2 by 4 and offset (1, 0), the box spans x 0 to 2 and y -2 to 2.
    EXPECT_TRUE(box->OverlapPoint({1.9f, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({-0.1f, 0}));
    auto* triangle = shapes->Find("Triangle")->GetComponent<PolygonCollider2D>();
    EXPECT_TRUE(triangle->OverlapPoint({0.5f, 0.5f}));
    // The slanted side is the line x + y = 2. This point sums to 3 and is outside, although it is
    // within the triangle's bounding square.
    EXPECT_FALSE(triangle->OverlapPoint({1.5f, 1.5f}));
    EXPECT_FALSE(shapes->Find("Fitted")->GetComponent<BoxCollider2D>()->enabled());

    GameObject* copy = runtime.Instantiate(*shapes);
    EXPECT_EQ(copy->Find("Box")->GetComponent<BoxCollider2D>()->size(), Vector2(2, 4));
    EXPECT_TRUE(
        copy->Find("Triangle")->GetComponent<PolygonCollider2D>()->OverlapPoint({0.5f, 0.5f}));
    EXPECT_TRUE(copy->Find("Fitted")->GetComponent<BoxCollider2D>()->autoFit());

    folder.Put(
        "Bad.json",
        R"({"name": "Bad", "components": [{"type": "PolygonCollider2D", "shape": "Star"}]})");
    EXPECT_THROW(runtime.Instantiate("Bad"), TemplateException);
}

TEST(InputModuleTest, InjectedInputIsSeenInTheSameFramesUpdate) {
    Runtime runtime;
    InputModule module(runtime);
    class Reader final : public Component {
    public:
        // Not owned. It must be set before the first Step, because Update writes through it
        // without a null check.
        std::vector<std::string>* seen = nullptr;
        void Update() override {
            const Input& input = Input::Get();
            // Down is tested before up, so when both hold in one frame the recorded order comes
            // from this method.
            if (input.GetMouseButtonDown(MouseButton::Left)) {
                seen->push_back("down");
            }
            if (input.GetMouseButtonUp(MouseButton::Left)) {
                seen->push_back("up");
            }
        }
    };
    std::vector<std::string> seen;
    GameObject::Create("Reader")->AddComponent<Reader>()->seen = &seen;
    // Press and release are both injected before the frame runs, so a click shorter than a frame
    // must still be seen as both.
    module.input().InjectButtonDown(MouseButton::Left, {1, 1});
    module.input().InjectButtonUp(MouseButton::Left, {1, 1});
    runtime.Step();
    EXPECT_THAT(seen, ElementsAre("down", "up"));
    // Nothing new is injected, so a second frame must add no entries: each edge is reported for
    // one frame.
    runtime.Step();
    EXPECT_THAT(seen, ElementsAre("down", "up"));
}

}  // namespace
}  // namespace engine
