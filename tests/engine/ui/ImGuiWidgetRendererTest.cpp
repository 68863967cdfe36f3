#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ImGuiWidgetRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/OffscreenTarget.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::OffscreenTarget;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

template <class T>
T* Place(const std::string& name, Vector2 topLeft, Vector2 size, GameObject* parent = nullptr) {
    T* widget = GameObject::Create(name, parent)->AddComponent<T>();
    // From the top left of the screen, y down in the test's arithmetic: y up in the layout.
    widget->SetLayout(RectLayout::At(Anchor::TopLeft, {topLeft.x, -topLeft.y}, size, {0, 1}));
    return widget;
}

// The whole form of a screen: every kind of widget, drawn headless through ImGui.
class ImGuiWidgetRendererTest : public ::testing::Test {
protected:
    ImGuiWidgetRendererTest() {
        panel = Place<Panel>("Form", {0, 0}, {640, 480});
        panel->SetColor({0.9f, 0.9f, 0.95f, 1.0f});
        GameObject* form = panel->gameObject();
        button = Place<Button>("Send", {20, 20}, {200, 80}, form);
        button->SetText("Poslať");
        slider = Place<Slider>("Width", {20, 120}, {400, 60}, form);
        toggle = Place<Toggle>("Mail", {20, 200}, {300, 60}, form);
        toggle->SetText("E-mail");
        dropdown = Place<Dropdown>("Heading", {340, 20}, {280, 64}, form);
        dropdown->SetOptions({"North", "East", "South", "West"});
        field = Place<InputField>("Subject", {20, 280}, {400, 64}, form);
        field->SetPlaceholder("Predmet");
        label = Place<Label>("Title", {20, 360}, {600, 50}, form);
        label->SetText("Ďakujem Łódź Ő Привет");
        swatch = Place<Image>("Swatch", {560, 400}, {60, 60}, form);
        swatch->SetColor({1, 0, 0, 1});
    }

    void Frame() {
        input.BeginFrame();
        target.Clear(0, 0, 0);
        ui.Draw(runtime, input, 1.0f / 60.0f);
    }
    // Down in one frame, up in the next, as a finger does.
    void Tap(Vector2 at) {
        input.InjectButtonDown(MouseButton::Left, at);
        Frame();
        input.InjectButtonUp(MouseButton::Left, at);
        Frame();
        Frame();
    }

    Runtime runtime;
    Input input;
    OffscreenTarget target{WIDTH, HEIGHT};
    ImGuiWidgetRenderer ui{target.renderer()};
    Panel* panel = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    Toggle* toggle = nullptr;
    Dropdown* dropdown = nullptr;
    InputField* field = nullptr;
    Label* label = nullptr;
    Image* swatch = nullptr;
};

TEST_F(ImGuiWidgetRendererTest, EveryWidgetLeavesPixels) {
    ASSERT_NE(target.renderer(), nullptr);
    Frame();
    Frame();
    const SDL_Color background = target.Pixel(630, 300);
    EXPECT_EQ(background.r, 230);  // the panel, 0.9 of white
    struct Area {
        const char* name;
        int x, y, w, h;
    };
    const Area areas[] = {
        {"button", 20, 20, 200, 80},       {"slider", 20, 120, 400, 60},
        {"toggle", 20, 200, 300, 60},      {"dropdown", 340, 20, 280, 64},
        {"input field", 20, 280, 400, 64}, {"label", 20, 360, 600, 50},
    };
    for (const Area& area : areas) {
        SCOPED_TRACE(area.name);
        EXPECT_GT(target.CountDifferent(area.x, area.y, area.w, area.h, background),
                  area.w * area.h / 50);
    }
    const SDL_Color red = target.Pixel(590, 430);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);

    // A picture made at run time (a screen capture) shows instead of the colour.
    swatch->SetColor(Color::White());
    swatch->SetPicture(std::make_shared<Bitmap>(4, 4, Color32{0, 200, 0, 255}));
    Frame();
    const SDL_Color green = target.Pixel(590, 430);
    EXPECT_EQ(green.g, 200);
    EXPECT_EQ(green.r, 0);

    // Hidden, the form leaves the screen as it was.
    panel->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(target.CountDifferent(0, 0, WIDTH, HEIGHT, {0, 0, 0, 255}), 0);
}

// A window draws widget frames only when they look other than the last; prepared frames draw
// later the same picture that a drawn frame would have.
TEST_F(ImGuiWidgetRendererTest, TellsWhetherAFrameLooksOtherThanTheLastAndDrawsItLater) {
    Frame();
    Frame();
    EXPECT_FALSE(ui.lastFrameChanged());
    const SDL_Color buttonColor = target.Pixel(40, 40);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a new text", [this] { label->SetText("Zefo"); }},
        {"a pointer over the button",
         [this] {
             input.InjectPointerMove({120, 60});
         }},
        {"a hidden widget", [this] { toggle->gameObject()->SetActive(false); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        Frame();
        EXPECT_TRUE(ui.lastFrameChanged());
        Frame();
        EXPECT_FALSE(ui.lastFrameChanged()) << "the same again";
    }

    // Prepared, nothing is drawn until asked.
    input.InjectPointerMove({600, 470});
    input.BeginFrame();
    target.Clear(0, 0, 0);
    ui.Prepare(runtime, input, 1.0f / 60.0f);
    EXPECT_EQ(target.CountDifferent(0, 0, WIDTH, HEIGHT, {0, 0, 0, 255}), 0);
    ui.DrawPrepared();
    const SDL_Color drawn = target.Pixel(40, 40);
    EXPECT_EQ(drawn.r, buttonColor.r);
    EXPECT_EQ(drawn.g, buttonColor.g);
    EXPECT_EQ(drawn.b, buttonColor.b);
}

TEST_F(ImGuiWidgetRendererTest, TapsDragsAndTypingReachTheCallbacks) {
    std::vector<std::string> events;
    button->onClick.AddListener([&events] { events.push_back("click"); });
    toggle->onValueChanged.AddListener([&events](bool on) { events.push_back(on ? "on" : "off"); });
    dropdown->onValueChanged.AddListener(
        [&events](int v) { events.push_back("option " + std::to_string(v)); });
    field->onEndEdit.AddListener([&events](const std::string& t) { events.push_back("end " + t); });
    Frame();

    Tap({120, 60});
    Tap({170, 230});
    EXPECT_THAT(events, ElementsAre("click", "on"));
    events.clear();

    // Drag the slider's handle from the left end to three quarters.
    input.InjectButtonDown(MouseButton::Left, {30, 150});
    Frame();
    input.InjectPointerMove({320, 150});
    Frame();
    input.InjectButtonUp(MouseButton::Left, {320, 150});
    Frame();
    EXPECT_NEAR(slider->value(), 0.75f, 0.08f);

    // Open the dropdown and pick "South", the third of its finger-sized rows (51.2 points
    // high, 12 apart) in the list under the box, which has a margin of 8.
    Tap({480, 52});
    Tap({480, 84 + 8 + 2 * (51.2f + 12) + 25});
    EXPECT_THAT(events, ElementsAre("option 2"));
    EXPECT_EQ(dropdown->captionText(), "South");
    events.clear();

    // Type into the field and finish with Return. While the field has the keyboard, the
    // game sees no keys: a space typed into a form must not also pause the game.
    Tap({200, 312});
    EXPECT_TRUE(input.keyboardTakenByUi());
    input.InjectText("Ď ł");
    input.InjectKeyDown(Key::Space);
    Frame();
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.RawKeyDown(Key::Space));
    input.InjectKeyUp(Key::Space);
    input.InjectKeyDown(Key::Return);
    Frame();
    input.InjectKeyUp(Key::Return);
    Frame();
    EXPECT_EQ(field->text(), "Ď ł");
    EXPECT_THAT(events, ElementsAre("end Ď ł"));
    EXPECT_FALSE(input.keyboardTakenByUi());
    input.InjectKeyDown(Key::Space);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
}

TEST_F(ImGuiWidgetRendererTest, APanelInFrontTakesTheTapAndNoInputWhileNotInteractable) {
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    auto* cover = Place<Panel>("Modal", {0, 0}, {640, 240});
    Frame();
    Tap({120, 60});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.wantsPointer());

    cover->gameObject()->SetActive(false);
    button->SetInteractable(false);
    Frame();
    Tap({120, 60});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Tap({120, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImGuiWidgetRendererTest, AThrowingCallbackIsLoggedAndTheOthersRun) {
    button->onClick.AddListener([] { throw std::runtime_error("send failed"); });
    bool toggled = false;
    toggle->onValueChanged.AddListener([&toggled](bool) { toggled = true; });
    LogCapture log;
    Frame();
    // Both in one frame: press both, release both.
    input.InjectButtonDown(MouseButton::Left, {120, 60});
    Frame();
    input.InjectButtonUp(MouseButton::Left, {120, 60});
    Frame();
    Tap({170, 230});
    EXPECT_TRUE(log.Contains("send failed"));
    EXPECT_TRUE(toggled);
}

TEST(ImGuiWidgetSpriteTest, SpritesComeFromTheResourcesFolder) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "Icons");
    std::string error;
    ASSERT_TRUE(
        Bitmap(8, 8, {250, 120, 0, 255}).SavePng(folder.Path() / "Icons" / "dot.png", error))
        << error;
    Runtime runtime(RuntimeSettings{.resourcesRoot = folder.Path()});
    Input input;
    OffscreenTarget target{200, 200};
    ImGuiWidgetRenderer ui{target.renderer()};
    auto* icon = Place<Image>("Icon", {50, 50}, {100, 100});
    icon->SetSprite({"Icons", "dot"});
    auto* missing = Place<Image>("Missing", {0, 0}, {20, 20});
    missing->SetSprite({"Icons", "nothing"});
    missing->SetColor({0, 0, 1, 1});
    input.BeginFrame();
    target.Clear(0, 0, 0);
    ui.Draw(runtime, input, 1.0f / 60.0f);
    const SDL_Color orange = target.Pixel(100, 100);
    EXPECT_EQ(orange.r, 250);
    EXPECT_EQ(orange.g, 120);
    // A sprite that is not there leaves the colour alone.
    EXPECT_EQ(target.Pixel(10, 10).b, 255);
}

}  // namespace
}  // namespace engine
