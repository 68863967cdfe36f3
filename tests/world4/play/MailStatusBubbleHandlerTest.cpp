/*
 * Checks the mail status bubble three ways: a handler put by hand on bare objects, the line
 * breaking as a plain function, and Show inside a headless play scene with the localized texts
 * loaded. The bubble's life is measured in simulated frames of a sixtieth of a second, with an
 * ObjectRef telling whether the object still exists. In the scene test the texts must be ready
 * before a bubble is asked for.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderComponents.h"
#include "framework/GlobalData.h"
#include "framework/SceneMode.h"
#include "scene_common/LocalizationManager.h"
#include "tests/support/HeadlessPlay.h"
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
    // DestroyMe starts a countdown and does not remove the bubble at once: 170 frames are about
    // 2.83 seconds and must leave it there, 20 more make about 3.17 and must not.
    handler->DestroyMe();
    runtime.RunFrames(170, 1.0 / 60.0);
    EXPECT_TRUE(alive) << "still shown before three seconds";
    runtime.RunFrames(20, 1.0 / 60.0);
    EXPECT_FALSE(alive);
}

TEST(MailStatusBubbleHandlerTest, LongTextsBreakIntoLinesAtSpaces) {
    struct Case {
        const char* text;
        const char* lines;
    };
    // With a limit of 22, "Sending was cancelled." has exactly 22 characters and stays whole,
    // while "Hoppla, das Bild" has 16 and " konnte" would make 23, so the line breaks there. Runs
    // of spaces shrink to one, and a word longer than the limit is kept whole on its own line.
    const Case cases[] = {
        {"Your picture has been sent!", "Your picture has been\nsent!"},
        {"Sending was cancelled.", "Sending was cancelled."},
        // Characters, not bytes: 22 letters with accents still make one line.
        {"Obrázok bol odoslaný!!", "Obrázok bol odoslaný!!"},
        {"  two   spaces ", "two spaces"},
        {"Hoppla, das Bild konnte nicht verschickt werden.",
         "Hoppla, das Bild\nkonnte nicht\nverschickt werden."},
        {"Unterschriftsberechtigungsnachweis ok", "Unterschriftsberechtigungsnachweis\nok"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zefo::MailStatusBubbleHandler::WrapLines(c.text, 22), c.lines);
    }
}

// What the representation does on "Mail-sent": one bubble over the paper with the text
// of that outcome only, gone after three seconds.
TEST(MailStatusBubbleHandlerTest, EachOutcomeShowsOneBubbleWithItsOwnText) {
    struct Case {
        const char* command;
        const char* text;
    };
    // The bubble breaks at a wider limit than the 22 above: the first line of the "error" text has
    // 30 characters. "other" still gets a bubble, with an empty text.
    const Case cases[] = {
        {"cancel", "Sending was cancelled."},
        {"error", "Oops, the picture could not be\nsent."},
        {"success", "Your picture has been sent!"},
        {"not-set-up", "E-mail is not set up yet. A\ngrown-up can set it up: see\nthe README."},
        {"other", ""},
    };
    zefo::testing::HeadlessPlay play({.mode = zefo::SceneMode::Play});
    engine::Runtime& runtime = play.runtime();
    zefo::LocalizationManager::SetSystemLanguageSource([] { return std::string("en-GB"); });
    zefo::LocalizationManager& texts = zefo::LocalizationManager::INSTANCE();
    texts.Initialize();
    // The wait is bounded, so texts that never finish loading fail the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 1000 && !texts.IsInitialize(); ++frame) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(texts.IsInitialize());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        zefo::MailStatusBubbleHandler* shown = zefo::MailStatusBubbleHandler::Show(c.command);
        ASSERT_NE(shown, nullptr);
        engine::ObjectRef<engine::GameObject> alive(shown->gameObject());
        auto bubbles = runtime.FindAllComponents<zefo::MailStatusBubbleHandler>();
        ASSERT_EQ(bubbles.size(), 1u) << "the outcome's bubble and no other";
        EXPECT_EQ(shown->Position(), zefo::MailStatusBubbleHandler::POSITION);
        auto* text = shown->gameObject()->GetComponentInChildren<engine::TextRenderer>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.text);
        // 185 frames are about 3.08 seconds. The bubble must be gone by then, or the next case
        // would count two.
        runtime.RunFrames(185, 1.0 / 60.0);
        EXPECT_FALSE(alive);
    }
    // The source is static and would outlast this test.
    zefo::LocalizationManager::SetSystemLanguageSource({});
}

}  // namespace
