/*
 * Drives template instantiation from JSON record to live object tree, then reads back transforms,
 * component fields, references and the number of parsed templates. The fixture registers the test
 * components with its runtime before a test body runs, because records name components by type.
 * The tests go on to cover overrides of nested templates, the location data that a failed build
 * carries in its exception, and copies made from live objects. The last test uses no runtime and
 * checks the path filter alone.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateException.h"
#include "engine/core/TemplateStore.h"
#include "tests/engine/core/TestComponents.h"

namespace engine {
namespace {

using namespace engine::testing;

// A new fixture, and with it a new runtime, is built for each test, so the template and root
// counts below include nothing from another test.
class Templates : public ::testing::Test {
protected:
    // Members are initialised before the constructor body runs, so the registry is ready here
    // although the runtime is declared below.
    Templates() { RegisterTestComponents(runtime.registry()); }
    Runtime runtime{RuntimeSettings{DataRoot(), DataRoot(), 1.0 / 60.0}};
};

TEST_F(Templates, InstantiateBuildsTheTreeWithFieldsAndReferences) {
    GameObject* parent = runtime.CreateGameObject("Parent");
    parent->transform()->SetLocalPosition({100, 0, 0});
    GameObject* robot = runtime.Instantiate("Templates/Robot", parent);

    EXPECT_EQ(robot->name(), "Robot");
    EXPECT_EQ(robot->tag(), "Player");
    EXPECT_EQ(robot->parent(), parent);
    EXPECT_EQ(robot->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(robot->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(robot->transform()->localScale(), (Vector3{2, 2, 1}))
        << "a missing axis keeps its default";
    // World x is the parent's 100 plus the local 1. The parent is neither turned nor scaled, so
    // nothing else enters the sum.
    EXPECT_NEAR(robot->transform()->position().x, 101.0f, 1e-4f);

    auto* mover = robot->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->steps, 24);
    EXPECT_TRUE(mover->loop);
    EXPECT_EQ(mover->label, "zefo");
    EXPECT_EQ(mover->target, (Vector3{4, 5, 9})) << "a missing channel keeps its value";
    EXPECT_THAT(mover->names, ::testing::ElementsAre("forward", "jump"));
    EXPECT_EQ(mover->mode, Mode::Fast);

    GameObject* body = robot->Find("Body");
    // The arm is inactive, as checked below, so Find has to return inactive objects as well.
    GameObject* arm = robot->Find("Body/Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_EQ(mover->body.Get(), body);
    EXPECT_TRUE(mover->bodySeenInAwake) << "references are set before Awake";
    EXPECT_EQ(mover->armSprite.Get(), arm->GetComponent<Sprite>());
    // Fatal on a mismatch, because the two indexed reads that follow would otherwise run past the
    // end of the list.
    ASSERT_EQ(mover->sprites.size(), 2u);
    EXPECT_EQ(mover->sprites[0].Get(), body->GetComponent<Sprite>());
    EXPECT_EQ(mover->sprites[1].Get(), arm->GetComponent<Sprite>());

    auto* sprite = body->GetComponent<Sprite>();
    EXPECT_EQ(sprite->sprite, (SpriteRef{"SceneW4/Textures/Robot", "Body_0"}));
    EXPECT_EQ(sprite->tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(sprite->order, 3);
    EXPECT_EQ(sprite->owner.Get(), robot) << "'..' is the parent";

    EXPECT_EQ(runtime.templates().size(), 1u) << "parsed once and cached";
    runtime.Instantiate("Templates/Robot");
    EXPECT_EQ(runtime.templates().size(), 1u);
}

TEST_F(Templates, InstantiatingAParsedRecordNeedsNoFileOfItsOwn) {
    const auto record = nlohmann::ordered_json::parse(R"({
        "name": "Cached",
        "transform": {"position": {"x": 2}},
        "children": [{"template": "Templates/Tile", "name": "Inner"}]
    })");
    GameObject* parent = runtime.CreateGameObject("Parent");
    // The path acts as a label here. The same one serves for two separate objects, and the failing
    // record further down gets its own label back in the exception.
    GameObject* first = runtime.InstantiateRecord(record, "Cache/Entry", parent);
    GameObject* second = runtime.InstantiateRecord(record, "Cache/Entry");
    EXPECT_EQ(first->parent(), parent);
    EXPECT_EQ(first->transform()->localPosition().x, 2.0f);
    EXPECT_NE(first->Find("Inner"), nullptr) << "nested templates still come from the store";
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name(), "Cached");

    const auto broken = nlohmann::ordered_json::parse(R"({"name": "B", "colour": 1})");
    // A try block is used instead of EXPECT_THROW so that the path inside the exception can be
    // compared. ADD_FAILURE marks the test as failed if the call returns normally.
    try {
        runtime.InstantiateRecord(broken, "Cache/Broken");
        ADD_FAILURE() << "no exception";
    } catch (const TemplateException& e) {
        EXPECT_EQ(e.templatePath(), "Cache/Broken") << e.what();
    }
}

TEST_F(Templates, NestedTemplatesTakeOverrides) {
    GameObject* board = runtime.Instantiate("Templates/Board");
    GameObject* first = board->Find("First");
    GameObject* second = board->Find("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->transform()->localPosition(), (Vector3{5, 7, 0}))
        << "x overridden, y from the template";
    EXPECT_EQ(second->transform()->localPosition(), (Vector3{0, 7, 0}));
    EXPECT_FALSE(second->activeSelf());

    auto* sprite = first->GetComponent<Sprite>();
    EXPECT_EQ(sprite->sprite.name, "Tile_9") << "field overridden";
    EXPECT_EQ(sprite->order, 1) << "other fields from the template";
    // The second tile keeps the plain name, so the override given for the first one must not have
    // altered the shared template record.
    EXPECT_EQ(second->GetComponent<Sprite>()->sprite.name, "Tile_0");
    auto* mover = first->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr) << "a component the template lacks is added";
    // The target is a sibling of the tile, outside the tile's own subtree, so a reference in an
    // override can reach objects of the enclosing template.
    EXPECT_EQ(mover->body.Get(), second);
    EXPECT_NE(first->Find("Marker"), nullptr) << "children are appended";
    // The store holds the board and the one nested template its tiles are built from, however many
    // tiles use it.
    EXPECT_EQ(runtime.templates().size(), 2u);
}

// Three layers meet in one tile and merge field by field, not component by component. The outer
// record replaces the order of the sprite component, yet the name set by the inner record survives
// in that same component.
TEST_F(Templates, AnOverrideOfAnOverrideWins) {
    GameObject* board = runtime.Instantiate("Templates/RaisedBoard");
    GameObject* tile = board->Find("Raised");
    ASSERT_NE(tile, nullptr);
    auto* sprite = tile->GetComponent<Sprite>();
    EXPECT_EQ(sprite->order, 6) << "the outer override";
    EXPECT_EQ(sprite->sprite.name, "Tile_4") << "the inner override";
    EXPECT_EQ(sprite->tint, (Color{0, 0, 1, 1})) << "a field only the outer record gives";
    EXPECT_EQ(tile->transform()->localPosition(), (Vector3{0, 7, 0})) << "from the template";
}

TEST_F(Templates, BadTemplatesFailNamingTemplateObjectAndField) {
    // One expected failure: the path to instantiate, then where the exception must place the
    // problem. The field is either a component type with its field, such as Mover.steps, or a bare
    // record key, such as colour. The last member is a fragment of the message, not the whole
    // text.
    struct Case {
        const char* path;
        const char* objectPath;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {"Errors/UnknownType", "Root/Child", "components", "unknown component type \"Rocket\""},
        {"Errors/MistypedField", "Root/Child", "Mover.steps", "expected an integer"},
        {"Errors/UnknownField", "Root", "Sprite.sprit", "unknown field"},
        {"Errors/BadReference", "Root", "Mover.body", "no object at \"Nowhere\""},
        {"Errors/WrongComponentReference", "Root", "Mover.armSprite",
         "no component of the field's class"},
        {"Errors/UnknownKey", "Root", "colour", "unknown key"},
        {"Errors/DeepUnknownKey", "Root/Child/Leaf", "colour", "unknown key"},
        {"Errors/Cycle", "Root/GameObject", "template", "include each other"},
        {"Errors/BadOverride", "Root/T", "Sprite.order", "expected an integer"},
        {"Errors/UnknownOverrideField", "Root/T", "Sprite.colour", "unknown field"},
        {"Errors/Missing", "", "", "cannot read file"},
        {"Errors/MissingNested", "Root/Child", "template",
         "template 'Errors/NotThere': cannot read file"},
        {"../Templates/Tile", "", "", "not a relative path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            runtime.Instantiate(c.path);
            ADD_FAILURE() << "no exception";
        } catch (const TemplateException& e) {
            // The exception names the template that was asked for, even if the trouble lies
            // deeper. For Errors/MissingNested the object is Root/Child and the field is template,
            // while the unreadable Errors/NotThere shows up in the message text.
            EXPECT_EQ(e.templatePath(), c.path) << e.what();
            EXPECT_EQ(e.objectPath(), c.objectPath) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.problem));
            EXPECT_THAT(e.what(), ::testing::HasSubstr(std::string("template '") + c.path + "'"));
        }
    }
    // Checked once after the loop, as a root left over from any one of the cases would still be
    // counted here.
    EXPECT_EQ(runtime.activeScene().rootCount(), 0u) << "a failed build leaves nothing behind";
}

TEST_F(Templates, InstantiatingAnObjectCopiesFieldsAndRemapsInnerReferences) {
    GameObject* outside = runtime.CreateGameObject("Outside");
    GameObject* robot = runtime.Instantiate("Templates/Robot");
    robot->transform()->SetPosition({3, 4, 0});
    auto* original = robot->GetComponent<Mover>();
    // The template gives 24 steps, so finding 99 in the copy shows that live values are copied and
    // the template is not simply built again.
    original->steps = 99;
    original->SetEnabled(false);
    // The template made the robot itself the owner. Pointing it at an object outside the tree
    // gives the copy one reference that must not be remapped, next to the inner ones that must.
    robot->Find("Body")->GetComponent<Sprite>()->owner = outside;

    GameObject* copy = runtime.Instantiate(*robot);
    EXPECT_NE(copy, robot);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->transform()->position(), (Vector3{3, 4, 0}));
    auto* mover = copy->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->steps, 99);
    EXPECT_FALSE(mover->enabled());
    EXPECT_EQ(mover->mode, Mode::Fast);
    EXPECT_EQ(mover->body.Get(), copy->Find("Body")) << "inner references point into the copy";
    EXPECT_EQ(mover->armSprite.Get(), copy->Find("Body/Arm")->GetComponent<Sprite>());
    EXPECT_EQ(copy->Find("Body")->GetComponent<Sprite>()->owner.Get(), outside)
        << "outer ones stay";
    EXPECT_FALSE(copy->Find("Body/Arm")->activeSelf());

    // Written to the copy and then read from the original, to show that the two share no field
    // storage.
    mover->steps = 1;
    EXPECT_EQ(original->steps, 99);

    GameObject* holder = runtime.CreateGameObject("Holder");
    holder->transform()->SetLocalPosition({50, 0, 0});
    // A subtree can be copied too. Its local position is carried over unchanged under the new
    // parent, so the holder's 50 along x shifts the copy in the world.
    GameObject* placed = runtime.Instantiate(*robot->Find("Body"), holder);
    EXPECT_EQ(placed->transform()->localPosition(),
              robot->Find("Body")->transform()->localPosition());
    EXPECT_EQ(placed->GetComponent<Sprite>()->sprite.name, "Body_0");
}

TEST(TemplatePaths, OnlyPlainRelativePathsAreAccepted) {
    for (const char* good : {"A", "SceneW4Play/Prefabs/Robot/Primary", "a.b/c"}) {
        EXPECT_TRUE(TemplateStore::IsSafeRelativePath(good)) << good;
    }
    // Dots are fine within a longer segment, as in a.b above, but a segment that is just one or
    // two dots is refused. So are a leading slash, a doubled or trailing slash, and a backslash.
    for (const char* bad : {"", "/etc/passwd", "a/../b", "..", "a//b", "a/", "./a", "a\\b"}) {
        EXPECT_FALSE(TemplateStore::IsSafeRelativePath(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
