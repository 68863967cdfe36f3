/*
 * Checks how HandlerFactory turns class keys into components on a game object. CreateForGameObject
 * knows the node keys; Create accepts those and the handler-only keys, and reaches scene-specific
 * nodes through the virtual CreateForGameObject. Node classes can be registered at run time in a
 * table shared by all factories, and a scene can install its own factory in GameEngine, which
 * GameObjectHandlerHelper and Initialize then use.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/StateGameObjectHandler.h"
#include "tests/framework/TreeTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;

using HandlerFactoryTest = TreeTest;

// Stands for a later module's node class, registered under a key of the factory's table.
class LateNode : public GameObjectHandler {};

TEST_F(HandlerFactoryTest, ClassKeysCreateTheirClasses) {
    HandlerFactory& factory = GameEngine::INSTANCE().HandlerFactory();
    struct Case {
        const char* cls;
        // The check compares the exact dynamic type. A dynamic_cast would also accept a subclass,
        // so game-object could yield a TestNode unnoticed.
        bool (*isExpected)(Handler*);
    };
    const Case cases[] = {
        {"field", [](Handler* h) { return typeid(*h) == typeid(GameObjectHandler); }},
        {"game-object", [](Handler* h) { return typeid(*h) == typeid(GameObjectHandler); }},
        {"state-game-object",
         [](Handler* h) { return typeid(*h) == typeid(StateGameObjectHandler); }},
        {"test-node", [](Handler* h) { return typeid(*h) == typeid(TestNode); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        engine::GameObject* object = engine::GameObject::Create();
        EXPECT_TRUE(c.isExpected(factory.CreateForGameObject(*object, c.cls)));
        EXPECT_TRUE(c.isExpected(factory.Create(*object, c.cls))) << "node keys are handler keys";
        // Both calls add a component, neither reuses an existing one, so the object ends up with
        // two. The count includes subclasses of GameObjectHandler.
        EXPECT_EQ(object->GetComponents<GameObjectHandler>().size(), 2u);
    }
    engine::GameObject* object = engine::GameObject::Create();
    EXPECT_NE(dynamic_cast<RecordingHandler*>(factory.Create(*object, "test-recorder")), nullptr);
}

TEST_F(HandlerFactoryTest, UnknownKeysFailWithTheClassInTheMessage) {
    HandlerFactory& factory = GameEngine::INSTANCE().HandlerFactory();
    engine::GameObject* object = engine::GameObject::Create();
    struct Case {
        const char* cls;
        bool create;
    };
    // The flag chooses the entry point. The key test-recorder works with Create but is refused as
    // a node, and Game-Object fails because keys are case-sensitive.
    for (const Case c : {Case{"robot", true}, Case{"robot", false}, Case{"test-recorder", false},
                         Case{"Game-Object", true}}) {
        SCOPED_TRACE(c.cls);
        try {
            if (c.create) {
                factory.Create(*object, c.cls);
            } else {
                factory.CreateForGameObject(*object, c.cls);
            }
            ADD_FAILURE() << "no exception";
        } catch (const FrameworkException& error) {
            EXPECT_EQ(error.what(),
                      std::string("unknown class (") + c.cls + "), unable to create handler");
        }
    }
    // The object outlives all four failed calls, so zero components means that none of them
    // attached something before throwing.
    EXPECT_EQ(object->componentCount(), 0u) << "a handler-only key makes no node";

    // The count is taken beforehand because earlier steps have already put objects in the scene;
    // what matters is that the failing call leaves it unchanged.
    const std::size_t roots = runtime.activeScene().rootCount();
    EXPECT_THROW(GameObjectHandlerHelper::CreateAndGet("robot"), FrameworkException);
    EXPECT_EQ(runtime.activeScene().rootCount(), roots) << "no empty object is left behind";
}

TEST_F(HandlerFactoryTest, LaterModulesRegisterKeysThatEveryFactoryKnows) {
    // Has to come before the registration, since the table is static and keeps the key from then
    // on.
    EXPECT_FALSE(HandlerFactory::IsNodeClass("late-node"));
    HandlerFactory::RegisterNodeClass<LateNode>("late-node");
    HandlerFactory::RegisterNodeClass<LateNode>("late-node");  // again: nothing changes
    EXPECT_TRUE(HandlerFactory::IsNodeClass("late-node"));
    // A key stays bound to its first class. Repeating the same pair is harmless, but another class
    // under the key throws.
    EXPECT_THROW(HandlerFactory::RegisterNodeClass<TestNode>("late-node"), std::logic_error);

    HandlerFactory fresh;  // as a scene would install it
    engine::GameObject* object = engine::GameObject::Create();
    // The fresh factory was given no keys of its own and still creates the class, as does the
    // engine's installed factory on the next line.
    EXPECT_NE(dynamic_cast<LateNode*>(fresh.Create(*object, "late-node")), nullptr);
    EXPECT_NE(dynamic_cast<LateNode*>(GameObjectHandlerHelper::CreateAndGet("late-node")), nullptr);
}

// A scene may install a factory of its own that knows more keys.
class SceneFactory final : public HandlerFactory {
public:
    GameObjectHandler* CreateForGameObject(engine::GameObject& gameObject,
                                           const std::string& cls) override {
        if (cls == "scene-only") {
            return gameObject.AddComponent<TestNode>();
        }
        // Keys this class does not know must be passed on, or ordinary nodes such as game-object
        // could no longer be created while it is installed.
        return HandlerFactory::CreateForGameObject(gameObject, cls);
    }
};

// SceneFactory overrides node creation alone, yet its key also works in a handlers list, which
// shows that Create ends in the virtual call. The handler entry lands on the root's own object,
// the child entry on a new one below it.
TEST_F(HandlerFactoryTest, CreateFallsBackToTheVirtualNodeCreation) {
    // Ownership passes to the engine. The installation precedes the first node because creation
    // goes through whichever factory is installed at that moment.
    GameEngine::INSTANCE().SetHandlerFactory(std::make_unique<SceneFactory>());
    GameObjectHandler* root = GameObjectHandlerHelper::CreateAndGet("game-object");
    root->Initialize(ConfigDict::parse(
        R"({"children": [{"cls": "scene-only"}], "handlers": [{"cls": "scene-only"}]})"));
    EXPECT_NE(root->gameObject()->GetComponent<TestNode>(), nullptr);
    EXPECT_NE(root->transform()->GetChild(0)->gameObject()->GetComponent<TestNode>(), nullptr);
}

}  // namespace
}  // namespace zefo
