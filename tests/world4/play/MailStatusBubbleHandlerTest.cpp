#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderComponents.h"
#include "world4/play/MailStatusBubbleHandler.h"

namespace {

TEST(MailStatusBubbleHandlerTest, ShowsItsMessageAndGoesAfterThreeSeconds) {
    engine::Runtime runtime;
    engine::RegisterRenderComponents(runtime.registry());
    engine::GameObject* bubble = runtime.CreateGameObject("MailStatusBubble");
    engine::GameObject* label = runtime.CreateGameObject("Text", bubble);
    auto* text = label->AddComponent<engine::TextRenderer>();
    auto* handler = bubble->AddComponent<zefo::MailStatusBubbleHandler>();
    engine::ObjectRef<engine::GameObject> alive(bubble);

    handler->SetMessage("Mail sent");
    EXPECT_EQ(text->text(), "Mail sent");
    handler->DestroyMe();
    runtime.RunFrames(170, 1.0 / 60.0);
    EXPECT_TRUE(alive) << "still shown before three seconds";
    runtime.RunFrames(20, 1.0 / 60.0);
    EXPECT_FALSE(alive);
}

}  // namespace
