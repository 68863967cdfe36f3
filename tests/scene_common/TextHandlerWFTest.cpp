/*
 * Covers word wrapping and the component that puts wrapped text on screen. The table test calls
 * SplitTextToLines by itself; the scene tests build a node from a JSON record, set a text and look
 * at the TextRenderer behind the handler. SetText reaches the renderer at once, while the layer
 * and order of the record arrive with the first Step.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextRenderer.h"
#include "framework/FrameworkComponents.h"
#include "scene_common/SceneCommonComponents.h"
#include "scene_common/TextHandlerWF.h"

namespace zefo {
namespace {

TEST(TextHandlerWFTest, WrapsAtWordsWithinTheWidth) {
    struct Case {
        int width;
        const char* text;
        const char* lines;
    };
    // A word longer than the width stays whole, and a width of zero or less turns wrapping off.
    // The Slovak text has 9 letters in 11 bytes and still fits 9. An emoji counts for more than
    // one: at two each, the pair and " ab" make 7, which is over 5.
    for (const Case& c : {
             // "one two" takes 7 and adding " three" would make 13, so the line breaks; "three
             // four" is exactly 10 and fits.
             Case{10, "one two three four", "one two\nthree four"},
             Case{10, "extraordinarily long", "extraordinarily\nlong"},
             Case{7, "one two", "one two"},  // exactly the width
             Case{6, "one two", "one\ntwo"},
             Case{3, "a  b", "a \nb"},  // two spaces: an empty word, kept
             Case{10, "", ""},
             Case{0, "one two three four", "one two three four"},
             Case{-1, "one two", "one two"},
             Case{9, "ďaleko ťa", "ďaleko ťa"},  // letters, not bytes
             Case{5, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 ab", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\nab"},
             Case{4, "line\nbreak", "line\nbreak"},
         }) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.text);
        EXPECT_EQ(TextHandlerWF::SplitTextToLines(c.text, c.width), c.lines);
    }
}

class TextHandlerWFSceneTest : public ::testing::Test {
protected:
    TextHandlerWFSceneTest() {
        RegisterFrameworkComponents(runtime.registry());
        engine::RegisterRenderComponents(runtime.registry());
        RegisterSceneCommonComponents(runtime.registry());
    }
    engine::Runtime runtime;
};

TEST_F(TextHandlerWFSceneTest, ShowsTheWrappedTextCentredOnItsLayer) {
    engine::GameObject* placed = runtime.InstantiateRecord(
        nlohmann::ordered_json::parse(R"({"name": "Caption", "components": [
            {"type": "TextHandlerWF", "sortingLayer": "Panels", "orderInLayer": 3,
             "maxCharPerLine": 10}]})"),
        "test");
    auto* handler = placed->GetComponent<TextHandlerWF>();
    ASSERT_NE(handler, nullptr);
    engine::TextRenderer* renderer = handler->TextRenderer();
    ASSERT_NE(renderer, nullptr) << "added with the node";
    EXPECT_EQ(placed->GetComponent<engine::TextRenderer>(), renderer);
    // Set to other values first, so the checks below show that SetText itself centres the text.
    renderer->SetAnchor(engine::TextAnchor::UpperLeft);
    renderer->SetAlignment(engine::TextAlignment::Left);

    handler->SetText("one two three four");
    // The handler keeps the text as given; the line breaks go to the renderer alone.
    EXPECT_EQ(handler->Text(), "one two three four");
    EXPECT_EQ(renderer->text(), "one two\nthree four");
    EXPECT_EQ(renderer->anchor(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(renderer->alignment(), engine::TextAlignment::Center);

    EXPECT_EQ(renderer->sortingLayerName(), "Default") << "until the start step";
    runtime.Step();
    // The start step also renames the node, so looking it up as "Caption" stops working after the
    // first frame.
    EXPECT_EQ(placed->name(), "TextHandler");
    EXPECT_EQ(renderer->sortingLayerName(), "Panels");
    EXPECT_EQ(renderer->sortingOrder(), 3);

    handler->SetSortingLayer("Drag");
    EXPECT_EQ(renderer->sortingLayerName(), "Drag");
}

// A layer or order left out of the handler's record means "leave it alone", so the values of a
// TextRenderer already on the node survive the start step.
TEST_F(TextHandlerWFSceneTest, AnEmptyLayerAndOrderZeroKeepTheRenderersOwn) {
    engine::GameObject* placed = runtime.InstantiateRecord(
        nlohmann::ordered_json::parse(R"({"name": "Caption", "components": [
            {"type": "TextRenderer", "sortingLayerName": "Tiles", "sortingOrder": 5},
            {"type": "TextHandlerWF"}]})"),
        "test");
    auto* handler = placed->GetComponent<TextHandlerWF>();
    runtime.Step();
    EXPECT_EQ(placed->GetComponents<engine::TextRenderer>().size(), 1u) << "the template's is used";
    EXPECT_EQ(handler->TextRenderer()->sortingLayerName(), "Tiles");
    EXPECT_EQ(handler->TextRenderer()->sortingOrder(), 5);
    // The record sets no maxCharPerLine, so these 34 characters aren't wrapped.
    handler->SetText("a long text that stays on one line");
    EXPECT_EQ(handler->TextRenderer()->text(), "a long text that stays on one line");
}

}  // namespace
}  // namespace zefo
