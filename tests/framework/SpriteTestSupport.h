#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/FrameworkException.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/SpriteHandler.h"
#include "tests/framework/TreeTestSupport.h"

namespace zefo::testing {

// The node tree fixture with the render and input components, so templates may hold sprite
// renderers and colliders. Sprites come from tests/data/framework/Buttons.
class SpriteTest : public TreeTest {
protected:
    SpriteTest() {
        engine::RegisterRenderComponents(runtime.registry());
        engine::RegisterInputComponents(runtime.registry());
    }

    // A node built from its record, as a parent node builds its children.
    static GameObjectHandler* Build(const std::string& record) {
        const ConfigDict dict = ConfigDict::parse(record);
        GameObjectHandler* node = GameObjectHandlerHelper::CreateAndGet(
            IDictionaryExtension::GetOrThrow<std::string>(dict, "cls"));
        node->Initialize(dict);
        return node;
    }
    static SpriteHandler* BuildSprite(const std::string& record) {
        auto* sprite = dynamic_cast<SpriteHandler*>(Build(record));
        EXPECT_NE(sprite, nullptr) << "\"sprite\" builds a SpriteHandler";
        return sprite;
    }

    // The name of the shown sprite, or "none".
    static std::string Shown(const SpriteHandler& handler) {
        const engine::SpritePtr sprite = handler.GetSprite();
        return sprite ? sprite->Name() : "none";
    }

    // The message of the FrameworkException that call throws, or "" when it throws none.
    template <class Call>
    static std::string FailureOf(const Call& call) {
        try {
            call();
        } catch (const FrameworkException& error) {
            return error.what();
        }
        return "";
    }
};

}  // namespace zefo::testing
