/*
 * Builds command panels and a row of action buttons, renders them once through the main camera
 * into a bitmap, and compares single pixels with the colours expected at known world positions.
 * The constructor places the camera, Add puts one command on a panel, and Pixel and At turn a
 * world position into a sample of the picture. The samples hit their targets only while the
 * camera's place and size, the picture's size and UNIT agree. Containers and buttons are later
 * picked by index, so the order in which they are added matters too.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "scene_common/PathsW4.h"
#include "tests/world4/play/PanelTestSupport.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/task/CommandIconReferences.h"
#include "world4/play/CommandWithParamHandlerW4.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/task/GameConfigW4.h"
#include "world4/play/ProcedureHandlerW4.h"

namespace zefo {
namespace {

using Paths = PathsW4::Paths;
using A = ActionEnum;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;
// An orthographic size is half the visible height, so 10 world units fill 800 pixels, 80 each. The
// 1280 pixels across then show 16 units, x from -8 to 8. Changing HEIGHT or the camera's size
// means changing this as well.
constexpr float UNIT = 80.0f;  // pixels a world unit, with an orthographic size of 5

// A console and a procedure panel with stacked commands, and a row of action buttons with
// the pen colour picker open, drawn as the play scene draws them. With
// ZEFO_SCREENSHOT_DIR=<folder> the picture is saved there to look at.
class PanelsPictureTest : public testing::PlaySceneTest {
protected:
    PanelsPictureTest() {
        engine::GameObject* camera = runtime.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        // Pixel takes the world's origin as the middle of the picture, so x and y must stay 0
        // here.
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->SetOrthographicSize(5.0f);
        lens->SetBackgroundColor({1.0f, 0.988f, 0.961f, 1.0f});
        GameConfigW4::INSTANCE().SetPenColor({0.29f, 0.5f, 0.88f, 1.0f});
    }

    // Writes the command's record, makes the plain or the parameter kind of command from it and
    // hands it to the panel. paramColor counts only for actions with a parameter. A refused
    // command fails the test, but the assertion leaves just this function, so the calling test
    // goes on.
    void Add(ProcedureHandlerW4* panel, A action, std::optional<ProcedureNameEnum> procedure = {},
             engine::Color paramColor = engine::Color::White()) {
        ConfigDict record{
            {"action-type", std::string(EnumName(action))},
            {"icon-reference", CommandIconReferences::ActionIconReference(action, procedure)}};
        if (procedure) {
            record["procedure-name"] = std::string(EnumName(*procedure));
        }
        CommandHandlerW4* command = nullptr;
        if (CommandRecord::HasParameter(action)) {
            // Stamp and pen width have icons of their own and the rest fall through to a colour
            // icon, so a new parameter action that isn't a colour needs its own branch.
            record["icon-param-reference"] =
                action == A::SetStamp ? CommandIconReferences::StampIconReference(2)
                : action == A::SetPenWidth
                    ? CommandIconReferences::PenWidthIconReference(4)
                    : CommandIconReferences::ColorIconReference(action, false);
            // Alpha isn't written to the record; a caller's fourth component has no effect here.
            record["icon-param-color"] = {
                {"r", paramColor.r}, {"g", paramColor.g}, {"b", paramColor.b}};
            command = Make<CommandWithParamHandlerW4>(Paths::COMMAND_WITH_PARAM);
        } else {
            command = Make<CommandHandlerW4>(Paths::COMMAND);
        }
        command->Initialize(record);
        ASSERT_TRUE(panel->AddCommand(command));
    }
    // World y grows upwards while picture rows grow downwards, hence the minus. For example (-7.2,
    // 0.3) becomes 640 - 576 = 64 across and 400 - 24 = 376 down.
    static engine::Vector2 Pixel(engine::Vector3 world) {
        return {static_cast<float>(WIDTH) / 2.0f + world.x * UNIT,
                static_cast<float>(HEIGHT) / 2.0f - world.y * UNIT};
    }
    // Rounds to the nearest pixel, so a float just under a whole number doesn't shift the sample
    // by one. The position must lie inside the view, as the index isn't clamped here.
    static engine::Color32 At(const engine::Bitmap& shot, engine::Vector3 world) {
        const engine::Vector2 p = Pixel(world);
        return shot.GetPixel(static_cast<int>(std::lround(p.x)),
                             static_cast<int>(std::lround(p.y)));
    }
};

TEST_F(PanelsPictureTest, StackedCommandsBadgesAndAnOpenPickerAreDrawn) {
    auto* console = Make<ConsoleHandlerW4>(Paths::CONSOLE);
    console->Initialize(ConfigDict{{"procedure-name", "Main"}});
    console->SetPosition({-7.2f, 0.3f, 0.0f});
    // Equal commands in a row share one container, which gives the badge its 3. The left turn
    // after them opens container 1, the one lit further down.
    for (int i = 0; i < 3; ++i) {
        Add(console, A::Forward);
    }
    Add(console, A::RotateLeft);
    Add(console, A::SetPenColor, std::nullopt, {0.93f, 0.26f, 0.24f, 1.0f});
    Add(console, A::Procedure, ProcedureNameEnum::Proc1);
    Add(console, A::Procedure, ProcedureNameEnum::Proc1);
    Add(console, A::SetStamp, std::nullopt, {0.29f, 0.5f, 0.88f, 1.0f});
    Add(console, A::Jump);

    auto* procedure = Make<ProcedureHandlerW4>(Paths::PROCEDURE);
    procedure->Initialize(ConfigDict{{"procedure-name", "Proc1"}});
    procedure->SetPosition({-5.9f, 0.45f, 0.0f});
    // The two forwards stack in container 0, so the right turn is in 1, the pen width in 2 and the
    // fill in 3, the index marked as failed below.
    Add(procedure, A::Forward);
    Add(procedure, A::Forward);
    Add(procedure, A::RotateRight);
    Add(procedure, A::SetPenWidth);
    Add(procedure, A::SetFill, std::nullopt, {0.36f, 0.77f, 0.42f, 1.0f});

    // The row as the play scene lays it out: scale 0.85, centred and shifted right by 0.75.
    const std::vector<std::pair<std::string, float>> row = {
        {Paths::ACTION_BUTTON_TURNLEFT, 0.0f},    {Paths::ACTION_BUTTON_FORWARD, 1.15f},
        {Paths::ACTION_BUTTON_JUMP, 2.3f},        {Paths::ACTION_BUTTON_TURNRIGHT, 3.45f},
        {Paths::ACTION_BUTTON_STICKER, 4.6f},     {Paths::ACTION_BUTTON_FILL, 5.75f},
        {Paths::ACTION_BUTTON_STAMP, 7.85f},      {Paths::ACTION_BUTTON_PEN_COLOR, 10.2f},
        {Paths::ACTION_BUTTON_PEN_WIDTH, 12.55f}, {Paths::ACTION_BUTTON_PROCEDURE1, 14.9f}};
    auto* holder = runtime.CreateGameObject("ActionButtons")->AddComponent<GameObjectHandler>();
    holder->transform()->SetLocalScale({0.85f, 0.85f, 1.0f});
    // The scaled row is 14.9 * 0.85 = 12.665 long. Taking half of it from 0.75 puts the first
    // button at -5.5825 and the last at 7.0825, whose middle is 0.75.
    holder->transform()->SetPosition({0.75f - 14.9f * 0.85f / 2.0f, -4.4f, 0.0f});
    // Keeps the order of the row, so index 1 is the forward, 2 the jump and 7 the pen colour.
    std::vector<ActionButtonHandlerW4*> buttons;
    for (const auto& [prefab, x] : row) {
        auto* button = Make<ActionButtonHandlerW4>(prefab);
        button->Initialize(ConfigDict{{"random-color-option", true}, {"set-stamp", true}});
        button->SetParent(holder, true);
        // Set after the parent, because the position is meant in the holder's scaled space: x =
        // 1.15 lands 0.9775 units right of the holder.
        button->transform()->SetLocalPosition({x, 0.0f, 0.0f});
        buttons.push_back(button);
    }
    Frames(2);
    // The cast isn't checked at run time, so the index must move along with the pen colour's entry
    // in the row.
    auto* colour = static_cast<ActionSetPenColorButtonHandlerW4*>(buttons[7]);
    colour->OnActionButtonClick(std::string("action-button"));
    buttons[2]->SetEnabled(false);  // a disabled jump next to an enabled forward
    // The running turn is lit; the procedure's fill failed.
    console->CheckAndSelectNextCommand({std::nullopt, ProcedureNameEnum::Main, A::Forward}, false);
    console->CheckAndSelectNextCommand({std::nullopt, ProcedureNameEnum::Main, A::RotateLeft},
                                       false);
    procedure->ShownContainers()[3]->SetSelect(true, true);
    Frames(2);

    const engine::Bitmap shot = engine::Camera::main()->RenderToBitmap(WIDTH, HEIGHT);
    // Without the variable nothing is saved and the checks below run just the same.
    if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(shot.SavePng(std::filesystem::path(folder) / "PanelsAndButtons.png", error))
            << error;
    }

    // The badge of the three forwards is the coral dot at its container's corner.
    CommandsContainerCounterHandlerW4* badge = console->ShownContainers().front()->Counter();
    ASSERT_TRUE(badge->IsShown());
    EXPECT_EQ(badge->Text(), "3");
    // The offset of 0.08 units is 6.4 pixels, to the right and up from the badge's position.
    const engine::Color32 dot = At(shot, badge->Position() + engine::Vector3{0.08f, 0.08f, 0.0f});
    EXPECT_GT(dot.r, 200) << "coral";
    EXPECT_LT(dot.b, 140);
    // The second colour of the open picker shows its yellow tint.
    const engine::Vector3 swatch =
        colour->gameObject()->Find("PenColorPicker/Option_color-2")->transform()->position();
    // The swatch's place is read from the picker's own object, so the sample follows it when the
    // layout changes. The bound on blue rules out the paper, whose blue of 0.961 is about 245.
    const engine::Color32 yellow = At(shot, swatch);
    EXPECT_GT(yellow.r, 200);
    EXPECT_GT(yellow.g, 150);
    EXPECT_LT(yellow.b, 120);
    // The disabled jump's face lets the paper through; the forward's face is plain white.
    const engine::Vector3 below{0.0f, -0.38f, 0.0f};
    // Blue is compared because the paper differs from white most in that channel, about 245
    // against 255.
    const engine::Color32 enabled = At(shot, buttons[1]->Position() + below);
    const engine::Color32 disabled = At(shot, buttons[2]->Position() + below);
    EXPECT_NE(enabled.b, disabled.b);
    // The lit container glows yellow at its edge, the failed one coral.
    const engine::Vector3 edge{0.0f, -0.26f, 0.0f};
    // Both glows are strong in red, so green tells them apart: the lit edge needs more than 150,
    // the failed one less than 160.
    const engine::Color32 lit = At(shot, console->ShownContainers()[1]->Position() + edge);
    EXPECT_GT(lit.r, 200);
    EXPECT_GT(lit.g, 150);
    EXPECT_LT(lit.b, 150);
    const engine::Color32 failed = At(shot, procedure->ShownContainers()[3]->Position() + edge);
    EXPECT_GT(failed.r, 200);
    EXPECT_LT(failed.g, 160);
}

}  // namespace
}  // namespace zefo
