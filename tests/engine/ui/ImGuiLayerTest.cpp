#include <memory>

#include <imgui.h>

#include <gtest/gtest.h>

#include "engine/ui/ImGuiLayer.h"
#include "tests/engine/ui/OffscreenTarget.h"

namespace engine {
namespace {

using testing::OffscreenTarget;

// Runs one frame with a full-screen window holding a button; true when it was clicked.
bool ButtonFrame(ImGuiLayer& layer, const Input& input) {
    layer.BeginFrame(input, 1.0f / 60.0f);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({320, 240});
    ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::SetCursorScreenPos({40, 40});
    const bool clicked = ImGui::Button("Ďakujem Ж", {200, 80});
    ImGui::End();
    layer.EndFrame();
    return clicked;
}

TEST(ImGuiLayerTest, InjectedTapClicksAndTheFontCoversCentralEuropeAndCyrillic) {
    OffscreenTarget target(320, 240);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    ImGuiLayer layer(target.renderer());
    Input input;

    input.BeginFrame();
    EXPECT_FALSE(ButtonFrame(layer, input));
    ASSERT_TRUE(layer.fontLoaded());
    EXPECT_GT(layer.lastVertexCount(), 0);
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
    // The font has the letters of every language of the game.
    for (const ImWchar c : {0x010E, 0x0141, 0x0150, 0x0416, 0x0161, 0x00E9}) {
        EXPECT_NE(layer.font()->FindGlyphNoFallback(c), nullptr) << std::hex << c;
    }

    // Pressed and released within one frame: ImGui still sees a click.
    input.InjectButtonDown(MouseButton::Left, {100, 80});
    input.InjectButtonUp(MouseButton::Left, {100, 80});
    bool clicked = false;
    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        clicked = ButtonFrame(layer, input) || clicked;
    }
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(layer.wantsPointer());
}

TEST(ImGuiLayerTest, TwoLayersKeepTheirOwnContexts) {
    OffscreenTarget first(64, 64);
    OffscreenTarget second(64, 64);
    auto a = std::make_unique<ImGuiLayer>(first.renderer());
    ImGuiLayer b(second.renderer());
    Input input;
    input.BeginFrame();
    a->BeginFrame(input, 0.0f);
    ImGuiContext* inA = ImGui::GetCurrentContext();
    a->EndFrame();
    b.BeginFrame(input, 0.0f);
    EXPECT_NE(ImGui::GetCurrentContext(), inA);
    b.EndFrame();
    // Destroying one in the middle of the other's frame leaves the other current.
    b.BeginFrame(input, 0.0f);
    ImGuiContext* inB = ImGui::GetCurrentContext();
    a.reset();
    EXPECT_EQ(ImGui::GetCurrentContext(), inB);
    b.EndFrame();
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

TEST(ImGuiLayerTest, MissingFontFallsBackToTheBuiltInOne) {
    OffscreenTarget target(64, 64);
    ImGuiLayer layer(target.renderer(), nullptr, "/nonexistent/font.ttf");
    Input input;
    input.BeginFrame();
    layer.BeginFrame(input, 0.0f);
    EXPECT_FALSE(layer.fontLoaded());
    EXPECT_NE(layer.font(), nullptr);
    layer.EndFrame();
}

}  // namespace
}  // namespace engine
