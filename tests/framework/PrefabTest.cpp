/*
 * Checks how node trees are built from prefab templates. The scene mode kept in the global data
 * decides between a play path and an admin path, the manager loads and caches the template for the
 * chosen path, and the helper makes a new copy and returns its node. Child records may name
 * templates too and add their own name and handlers on top. The scene mode therefore has to be set
 * before anything is created from a template, and failures arrive as exceptions with exact
 * messages.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/PrefabManager.h"
#include "framework/StateGameObjectHandler.h"
#include "tests/framework/TreeTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::HasSubstr;

using PrefabTest = TreeTest;

TEST_F(PrefabTest, TheSceneModeChoosesTheTemplate) {
    struct Case {
        SceneMode mode;
        std::optional<std::string> play;
        std::optional<std::string> admin;
        const char* built;
    };
    // Play takes the play path. Admin and Menu both prefer the admin path and fall back to the
    // play path when there is none, as rows four and five show.
    const Case cases[] = {
        {SceneMode::Play, "Prefabs/PlayButton", "Prefabs/AdminButton", "PlayButton"},
        {SceneMode::Admin, "Prefabs/PlayButton", "Prefabs/AdminButton", "AdminButton"},
        {SceneMode::Menu, "Prefabs/PlayButton", "Prefabs/AdminButton", "AdminButton"},
        {SceneMode::Admin, "Prefabs/PlayButton", std::nullopt, "PlayButton"},
        {SceneMode::Menu, "Prefabs/PlayButton", std::nullopt, "PlayButton"},
        {SceneMode::Admin, std::nullopt, "Prefabs/AdminButton", "AdminButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode) + " " + c.built);
        SetSceneMode(c.mode);
        GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGetFromPrefab(c.play, c.admin);
        EXPECT_EQ(node->gameObject()->name(), c.built);
        EXPECT_NE(dynamic_cast<TestNode*>(node), nullptr);
        EXPECT_EQ(node->PrefabReference(), c.play) << "both paths are kept as given";
        EXPECT_EQ(node->PrefabAdminReference(), c.admin);
    }
}

TEST_F(PrefabTest, ChildRecordsWithATemplateKeyNeedNoClass) {
    SetSceneMode(SceneMode::Admin);
    GameObjectHandler* root = GameObjectHandlerHelper::CreateAndGet("game-object");
    // The mode is Admin, so the admin template is used. The unknown class does no harm because a
    // template key makes "cls" unnecessary, the record's name replaces the template's, and the
    // extra handler is added and initialized.
    GameObjectHandler* child = root->ProcessChild(ConfigDict::parse(R"({
        "prefab-reference": "Prefabs/PlayButton",
        "prefab-admin-reference": "Prefabs/AdminButton",
        "cls": "no-such-class",
        "name": "Renamed",
        "handlers": [{"cls": "test-recorder", "id": "extra"}]
    })"));
    EXPECT_EQ(child->gameObject()->parent(), root->gameObject());
    EXPECT_EQ(child->gameObject()->name(), "Renamed");
    EXPECT_NE(child->gameObject()->Find("Label"), nullptr) << "the template's own children";
    EXPECT_EQ(Journal(), std::vector<std::string>{"extra.Initialize"});
    // The saved record keeps the name and both paths, so it can be built again in either mode. The
    // class and the extra handler from the input are not written.
    EXPECT_EQ(ToJsonText(child->SaveStatus()),
              R"({"name":"Renamed","prefab-reference":"Prefabs/PlayButton",)"
              R"("prefab-admin-reference":"Prefabs/AdminButton"})");

    SetSceneMode(SceneMode::Play);
    GameObjectHandler* played =
        root->ProcessChild(ConfigDict::parse(R"({"prefab-reference": "Prefabs/PlayButton"})"));
    // The record gives no position, so (3, 1, 0) can only come from the template; attaching to the
    // parent must not reset it.
    EXPECT_EQ(played->LocalPosition(), (engine::Vector3{3, 1, 0}))
        << "the template's local position survives attaching";
    EXPECT_EQ(played->InitLocalPosition(), (engine::Vector3{3, 1, 0}));
}

TEST_F(PrefabTest, TemplateFailuresHaveTheirMessages) {
    struct Case {
        std::optional<SceneMode> mode;
        std::optional<std::string> play;
        std::optional<std::string> admin;
        const char* message;
    };
    // The fallback works in one direction only: in Play mode an admin path alone is not used, and
    // the message shows the path as "null". In the last row the template does load, but its copy
    // has no node to return, so the failure comes later and has a different message.
    const Case cases[] = {
        {std::nullopt, "Prefabs/PlayButton", std::nullopt,
         "Value under key (scene-mode) doesn't exist in GlobalData dictionary."},
        {SceneMode::Play, "Prefabs/Missing", std::nullopt,
         "PrefabManager error - can't load prefab for path (Prefabs/Missing)"},
        {SceneMode::Play, "Prefabs/Broken", std::nullopt,
         "PrefabManager error - can't load prefab for path (Prefabs/Broken)"},
        {SceneMode::Play, "../Scenes/World4", std::nullopt,
         "PrefabManager error - can't load prefab for path (../Scenes/World4)"},
        {SceneMode::Play, std::nullopt, "Prefabs/AdminButton",
         "PrefabManager error - can't load prefab for path (null)"},
        {SceneMode::Play, "Prefabs/NoNode", std::nullopt,
         "GameObjectHandler (zefo::GameObjectHandler) doesn't exist"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.mode) {
            SetSceneMode(*c.mode);
        } else {
            // Without the key, looking up the mode fails before any path is chosen, although the
            // play path given is a good one.
            GlobalData::INSTANCE().RemoveItem("scene-mode");
        }
        try {
            GameObjectHandlerHelper::CreateAndGetFromPrefab(c.play, c.admin);
            ADD_FAILURE() << "no exception";
        } catch (const FrameworkException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_TRUE(log.Contains("Prefabs/Broken")) << "the parse error's detail is logged";
    // The copy made from the NoNode template is gone only once a step has run, so the lookup has
    // to wait for it.
    runtime.Step();
    EXPECT_EQ(runtime.Find("NoNode"), nullptr) << "a copy without a node is removed";
}

TEST_F(PrefabTest, AChildWithNeitherTemplateNorClassFails) {
    GameObjectHandler* root = GameObjectHandlerHelper::CreateAndGet("game-object");
    try {
        root->ProcessChild(ConfigDict::parse(R"({"name": "Orphan"})"));
        FAIL() << "no exception";
    } catch (const FrameworkException& error) {
        EXPECT_STREQ(error.what(),
                     R"(value under key (cls) doesn't exist in dictionary ({"name":"Orphan"}))");
    }
    // The failed record must not leave a half-built child under the parent.
    EXPECT_EQ(root->transform()->childCount(), 0u);
}

TEST_F(PrefabTest, TemplatesAreLoadedOncePerSceneAndCopiedEachTime) {
    SetSceneMode(SceneMode::Play);
    PrefabManager& prefabs = PrefabManager::INSTANCE();
    // This first request fills the cache. The two creations and the later request for the same
    // path then share the template, so the count stays at 1.
    const auto first = prefabs.GetOrLoadPrefab("Prefabs/PlayButton");
    GameObjectHandler* a = GameObjectHandlerHelper::CreateAndGetFromPrefab<TestNode>(
        std::string("Prefabs/PlayButton"), std::nullopt);
    GameObjectHandler* b = GameObjectHandlerHelper::CreateAndGetFromPrefab<TestNode>(
        std::string("Prefabs/PlayButton"), std::nullopt);
    // The template is shared but the objects are not: changing one copy must leave the other
    // alone.
    EXPECT_NE(a->gameObject(), b->gameObject());
    EXPECT_EQ(prefabs.GetOrLoadPrefab("Prefabs/PlayButton"), first) << "the cached one";
    EXPECT_EQ(prefabs.PrefabCount(), 1u);
    EXPECT_EQ(prefabs.ToString(),
              "[PrefabManager] - {\"Prefabs/PlayButton\":" + ToJsonText(*first) + "}");
    EXPECT_EQ(prefabs.gameObject()->name(), "PrefabManager");
}

TEST_F(PrefabTest, TypedCreationFailsForAnotherNodeClass) {
    SetSceneMode(SceneMode::Play);
    try {
        // The template's node is a TestNode, so it loads and is copied without trouble, and the
        // failure comes from asking for a class which that node does not have.
        GameObjectHandlerHelper::CreateAndGetFromPrefab<StateGameObjectHandler>(
            std::string("Prefabs/PlayButton"), std::nullopt);
        FAIL() << "no exception";
    } catch (const FrameworkException& error) {
        EXPECT_THAT(error.what(), HasSubstr("(zefo::StateGameObjectHandler) doesn't exist"));
    }
}

}  // namespace
}  // namespace zefo
