/*
 * Checks rotation and transform arithmetic against values worked out by hand, then the rules for
 * moving objects around the hierarchy. The transform tests construct a Runtime before creating
 * objects, because GameObject::Create is given no runtime; the objects then turn up in that
 * runtime's active scene. Steps inside a test build on each other, so moving or removing one
 * changes the numbers expected further down. Vectors are compared with a tolerance, and rotations
 * by the orientation they give.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The trace label is needed because failures are reported from inside this helper and would
// otherwise not show which check failed. EXPECT rather than ASSERT lets all three components be
// reported at once.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Quaternion, EulerAnglesRoundTripInZXYOrderAndNormalise) {
    struct Case {
        const char* name;
        Vector3 in;
        Vector3 out;
    };
    // Angles come back in the range from 0 up to but not including 360, so -90 is read as 270 and
    // 360 as 0.
    const Case cases[] = {
        {"identity", {0, 0, 0}, {0, 0, 0}},    {"negative z turn", {0, 0, -90}, {0, 0, 270}},
        {"z only", {0, 0, 45}, {0, 0, 45}},    {"all axes", {30, 60, 45}, {30, 60, 45}},
        {"full turn", {0, 0, 360}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, "euler");
    }
    // Where x is a quarter turn the angles are not unique, but they must give the same turn.
    for (const Vector3 in :
         {Vector3{90, 30, 40}, Vector3{-90, 10, 20}, Vector3{180, 0, 0}, Vector3{45, 200, 300}}) {
        const Quaternion q = Quaternion::Euler(in);
        // Compares turns rather than components, since a quaternion and its negation stand for the
        // same rotation and a different set of angles may describe it.
        EXPECT_TRUE(Quaternion::SameOrientation(Quaternion::Euler(q.EulerAngles()), q))
            << in.x << " " << in.y << " " << in.z;
    }
    // z is applied first, then x, then y.
    const Vector3 turned = Quaternion::Euler({90, 0, 90}) * Vector3{1, 0, 0};
    // The quarter turn about z takes (1,0,0) to (0,1,0), and the one about x takes that to
    // (0,0,1). With x first the vector would not move until the z turn and would end at (0,1,0).
    ExpectNear(turned, Vector3{0, 0, 1}, "z then x");
}

TEST(Transform, WorldPlacementComposesParentsAndConvertsPoints) {
    Runtime runtime;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", parent);
    child->transform()->SetLocalPosition({1, 0, 0});

    // Scale comes first, then rotation, then translation: (1,0,0) becomes (2,0,0), turns to
    // (0,2,0) and moves to (10,2,0).
    ExpectNear(child->transform()->position(), {10, 2, 0}, "child world position");
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 90}, "child world rotation");
    ExpectNear(child->transform()->lossyScale(), {2, 2, 1}, "child world scale");
    // By the same steps (0,1,0) becomes (0,2,0), then (-2,0,0), then (8,0,0). The inverse call
    // below has to undo them in reverse order.
    ExpectNear(parent->transform()->TransformPoint({0, 1, 0}), {8, 0, 0}, "TransformPoint");
    ExpectNear(parent->transform()->InverseTransformPoint({8, 0, 0}), {0, 1, 0},
               "InverseTransformPoint");

    child->transform()->SetPosition({10, 4, 0});
    // Relative to the parent the new place is (0,4,0); turning back by 90 degrees gives (4,0,0),
    // and dividing by the scale of 2 gives (2,0,0).
    ExpectNear(child->transform()->localPosition(), {2, 0, 0},
               "SetPosition goes through the parent");

    child->transform()->Rotate({0, 0, 30});
    child->transform()->Rotate({0, 0, 30});
    // The child's local rotation starts at zero, so two turns of 30 make 60. The parent's 90
    // degrees shows only in the world rotation.
    ExpectNear(child->transform()->localEulerAngles(), {0, 0, 60}, "Rotate adds about own axes");
}

TEST(Transform, ReparentingKeepsWorldPlacementWhenAsked) {
    Runtime runtime;
    GameObject* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({5, 5, 1});
    a->transform()->SetLocalEulerAngles({0, 0, 45});
    a->transform()->SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({-3, 1, 0});
    b->transform()->SetLocalEulerAngles({0, 0, -30});
    b->transform()->SetLocalScale({0.5f, 0.5f, 1});
    GameObject* item = GameObject::Create("Item", a);
    item->transform()->SetLocalPosition({1, 2, 0});
    item->transform()->SetLocalEulerAngles({0, 0, 10});
    // Item may be scaled unevenly because both parents scale x and y alike. An uneven parent scale
    // combined with a rotation would shear the item, and then no local scale could reproduce the
    // world scale.
    item->transform()->SetLocalScale({1, 3, 1});

    // These have to be read before the move, as they are what the item is held to afterwards. The
    // world scale here is (2,6,2).
    const Vector3 position = item->transform()->position();
    const Quaternion rotation = item->transform()->rotation();
    const Vector3 scale = item->transform()->lossyScale();
    // Under B, whose scale is (0.5,0.5,1), the local scale has to become (4,12,2) to keep the
    // world scale at (2,6,2).
    item->transform()->SetParent(b->transform(), true);
    EXPECT_EQ(item->parent(), b);
    ExpectNear(item->transform()->position(), position, "world position kept");
    EXPECT_TRUE(Quaternion::SameOrientation(item->transform()->rotation(), rotation));
    ExpectNear(item->transform()->lossyScale(), scale, "world scale kept");

    item->transform()->SetParent(nullptr, true);
    // A root has no parent to convert through, so its local values are its world values.
    ExpectNear(item->transform()->localPosition(), position, "to the root, still in place");
    ExpectNear(item->transform()->localScale(), scale, "root scale is the world scale");
    // A, B and now Item are roots.
    EXPECT_EQ(runtime.activeScene().rootCount(), 3u);

    const Vector3 local = item->transform()->localPosition();
    // With false the local values are left alone, so the item's world placement changes with its
    // new parent.
    item->transform()->SetParent(a->transform(), false);
    ExpectNear(item->transform()->localPosition(), local,
               "local values kept without worldPositionStays");

    // Has to exist before the call whose message it is to catch. Item is now a child of A, so
    // putting A under Item would close a loop; the call is refused with a log message and A stays
    // a root.
    LogCapture capture;
    a->transform()->SetParent(item->transform());
    EXPECT_EQ(a->parent(), nullptr) << "no cycles";
    EXPECT_TRUE(capture.Contains("under itself"));
}

TEST(Transform, SiblingOrderAndActivityFollowTheParent) {
    Runtime runtime;
    GameObject* panel = GameObject::Create("Panel");
    std::vector<GameObject*> icons;
    for (const char* name : {"A", "B", "C", "D"}) {
        icons.push_back(GameObject::Create(name, panel));
    }
    // Names are single letters, so the joined string reads directly as the sibling order. The
    // children are walked afresh on each call.
    auto order = [&] {
        std::string names;
        for (std::size_t i = 0; i < panel->transform()->childCount(); ++i) {
            names += panel->transform()->GetChild(i)->gameObject()->name();
        }
        return names;
    };
    icons[3]->transform()->SetAsFirstSibling();
    EXPECT_EQ(order(), "DABC");
    // The index counts places after the moved child has been taken out: without D the list is ABC,
    // and inserting at 2 gives ABDC.
    icons[3]->transform()->SetSiblingIndex(2);
    EXPECT_EQ(order(), "ABDC");
    // An index past the end means the last place, here 3.
    icons[0]->transform()->SetSiblingIndex(99);
    EXPECT_EQ(order(), "BDCA");
    EXPECT_EQ(icons[0]->transform()->GetSiblingIndex(), 3);
    icons[0]->transform()->SetAsFirstSibling();
    EXPECT_EQ(order(), "ABDC");

    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // B itself was never deactivated; it is inactive only through its new parent. Leaving the
    // panel also closes the gap it left among its siblings.
    icons[1]->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(icons[1]->activeInHierarchy());
    EXPECT_EQ(order(), "ADC");
}

}  // namespace
}  // namespace engine
