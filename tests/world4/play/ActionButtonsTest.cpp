/*
 * Checks how the action buttons of the play scene answer a finger: which events they raise, in
 * what order and with what command, and what they show before, during and after. A test builds a
 * button from its prefab with Button(), drives it with Tap() or with single touch calls, and reads
 * the events from the one recorder that the fixture registers. The recorder questions the button
 * while the event is still being raised, because the pen buttons offer a chosen value only for
 * that moment. Button() empties the recorder, so the events of one button must be checked before
 * the next one is built.
 */
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/EventCommandListener.h"
#include "framework/GameEngine.h"
#include "framework/ObjectCommand.h"
#include "framework/SpriteInteractableHandler.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/PathsW4.h"
#include "tests/world4/play/PanelTestSupport.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/play/ActionSetPenWidthButtonHandlerW4.h"
#include "world4/play/ActionSetStampButtonHandlerW4.h"
#include "world4/play/ActionStickerButtonHandlerW4.h"
#include "world4/task/GameConfigW4.h"
#include "world4/play/GraphicActionButtonHandlerW4.h"
#include "world4/play/GraphicButtonWithParamHandler.h"
#include "world4/play/ProcedureButtonHandlerW4.h"

namespace zefo {
namespace {

using Paths = PathsW4::Paths;

// What a button raised, with what the controller would read at that moment.
struct Raised {
    std::string name;
    std::string command;
    // Null when the event's payload was not an action button; the pointer is borrowed from the
    // scene.
    ActionButtonHandlerW4* button;
    // Stays empty when there was no button, or when the test left Recorder::read at its default.
    std::string reading;
};

class Recorder final : public EventCommandListener {
public:
    // A test replaces this to ask the button for the values it cares about. It runs inside
    // OnCommand, so it sees the state at the time of the event and not the state after the tap.
    std::function<std::string(ActionButtonHandlerW4*)> read = [](ActionButtonHandlerW4*) {
        return "";
    };
    std::vector<Raised> raised;

    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override {
        // The cast can yield null, and read is called only with a real button, so the readers in
        // the tests need no check of their own.
        auto* button = ObjectDynamicAs<ActionButtonHandlerW4, GameObjectHandler>(objectCommand);
        raised.push_back({eventName, eventCommand, button, button != nullptr ? read(button) : ""});
    }
    // Gives the names in the order they were raised. Comparing the whole list also proves that
    // none of the other recorded events came in between.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Raised& r : raised) {
            names.push_back(r.name);
        }
        return names;
    }
};

const std::string ADD = "Add-new-action";
// Raised once when a picker opens and once when it closes, so a full choice reads SWITCH, ADD,
// SWITCH.
const std::string SWITCH = "Set-enabled-or-disabled-after-button-click";

class ActionButtonsTest : public testing::PlaySceneTest {
protected:
    ActionButtonsTest() {
        // The width and colour live in a shared singleton, so they are set again for each test and
        // before any button exists. The tests rely on them: a new width button reports 1 and a new
        // colour button shows this colour.
        GameConfigW4::INSTANCE().SetPenWidth(1);
        GameConfigW4::INSTANCE().SetPenColor({0.25f, 0.5f, 0.75f, 1.0f});
        // Only these three names reach the recorder. Events a test triggers itself, such as
        // Set-pen-width, do not appear in its lists.
        for (const std::string& name :
             {ADD, SWITCH, std::string("Graphic-Action-button-switch-on")}) {
            GameEngine::INSTANCE().EventManager().RegisterEventCommandListener(name, recorder);
        }
    }

    // Builds the button from the prefab, hands it the record and lets one frame pass before a test
    // may touch it. An omitted record is an empty object, which leaves the button with its
    // defaults.
    template <class T>
    T* Button(const std::string& prefab, ConfigDict record = ConfigDict::object()) {
        auto* button = Make<T>(prefab);
        button->Initialize(record);
        Frames(1);  // started: colliders fitted, listeners registered
        // Drops what start-up or an earlier button raised, so that index 0 is the first event of
        // the coming tap.
        recorder.raised.clear();
        return button;
    }
    // A finger down and up on the part of the button at path (below the button).
    void Tap(ActionButtonHandlerW4* button, const std::string& path) {
        engine::GameObject* part = button->gameObject()->Find(path);
        // A failed ASSERT here ends only this helper and the calling test goes on, so the path is
        // printed to show which part was not found.
        ASSERT_NE(part, nullptr) << path;
        auto* target = part->GetComponent<SpriteInteractableHandler>();
        ASSERT_NE(target, nullptr) << path;
        // The handler is called directly and no collider is asked, so the point does not matter. A
        // Tap therefore proves nothing about whether a finger could reach the part; the test of
        // disabled buttons asks Physics2D for that.
        const engine::Vector2 at{0.0f, 0.0f};
        target->OnTouchStart(at, InteractionSource::PRIMARY, std::nullopt);
        target->OnTouchEnd(at, InteractionSource::PRIMARY, std::nullopt);
        // This call is the tap itself. Start followed by exit without it only sinks and lifts the
        // button, as the last test shows.
        target->OnTouch(InteractionSource::PRIMARY, std::nullopt);
        target->OnTouchExit(InteractionSource::PRIMARY, std::nullopt);
    }
    // Reads the sprite that the renderer holds, so the tests compare the picture on screen and not
    // a value kept in the handler.
    static std::string SpriteName(const SpriteHandler* sprite) {
        return sprite->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite()->Name();
    }
    // Looks at the object's own active flag only. The path has to exist below the button, as the
    // found object is used unchecked.
    static bool PickerShown(const ActionButtonHandlerW4* button, const std::string& path) {
        return button->gameObject()->Find(path)->activeSelf();
    }

    Recorder recorder;
};

// Choosing a width only asks for an action to be added. The button offers the chosen width during
// the ADD event, then goes back to the pen's width until the Set-pen-width event arrives.
TEST_F(ActionButtonsTest, AChosenWidthIsAddedButShownOnlyOnceItRuns) {
    auto* button = Button<ActionSetPenWidthButtonHandlerW4>(Paths::ACTION_BUTTON_PEN_WIDTH);
    // The cast holds because the width button is the only button this test builds.
    recorder.read = [](ActionButtonHandlerW4* b) {
        return std::to_string(static_cast<ActionSetPenWidthButtonHandlerW4*>(b)->Width());
    };
    EXPECT_FALSE(PickerShown(button, "PenWidthPicker"));
    Tap(button, "Background");
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(PickerShown(button, "PenWidthPicker"));
    EXPECT_TRUE(button->GetGraphicsButtonHandler()->IsPressed()) << "sunk while the picker is open";

    Tap(button, "PenWidthPicker/Option_width-3");
    // Opening the picker gives the first SWITCH, the option gives ADD, and closing gives the
    // second SWITCH. Index 1 is therefore the ADD event in the checks below.
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{SWITCH, ADD, SWITCH}));
    EXPECT_EQ(recorder.raised[1].button, button);
    EXPECT_EQ(recorder.raised[1].reading, "3") << "the controller reads the chosen width";
    // Back at the pen's width of 1, although 3 was read during the event: nothing has run yet, so
    // the pen has not changed.
    EXPECT_EQ(button->Width(), 1);
    // The picture follows the width minus one: ActionIcons_0 for width 1 here, and ActionIcons_2
    // for width 3 further down.
    EXPECT_EQ(SpriteName(button->GetIconParamSpriteHandler()), "ActionIcons_0");
    EXPECT_FALSE(PickerShown(button, "PenWidthPicker"));
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->GetGraphicsButtonHandler()->IsPressed());

    // Stands for the added action being run. The width travels as an int in the payload and the
    // command text stays empty.
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Set-pen-width", "", std::any(3));
    EXPECT_EQ(button->Width(), 3);
    EXPECT_EQ(SpriteName(button->GetIconParamSpriteHandler()), "ActionIcons_2");

    // Without this the three events of the first round would still head the list compared below.
    recorder.raised.clear();
    Tap(button, "Background");
    Tap(button, "PenWidthPicker/Close");
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{SWITCH, SWITCH}))
        << "closing adds nothing";
    EXPECT_FALSE(PickerShown(button, "PenWidthPicker"));
}

// Both kinds of choice must be readable during the ADD event, yet leave the button showing the
// pen's colour. Only the Set-pen-color event changes what it shows for good.
TEST_F(ActionButtonsTest, ColoursAndTheRandomColourKeepThePenColourShown) {
    const engine::Color pen{0.25f, 0.5f, 0.75f, 1.0f};
    struct Case {
        const char* what;
        // Goes into the button's record and decides whether the picker offers the random colour at
        // all.
        bool randomOption;
        std::string option;
        bool added;
        // What the reader below must return during the ADD event; the random colour reads as white
        // with its flag set.
        std::string reading;
    };
    const std::vector<Case> cases = {
        {"a palette colour", false, "PenColorPicker/Option_color-2", true,
         "color 1 0.7843 0.2392 random 0"},
        {"the random colour", true, "PenColorPicker/RandomOption/Option_color-random", true,
         "color 1 1 1 random 1"},
    };
    recorder.read = [](ActionButtonHandlerW4* b) {
        auto* colour = static_cast<ActionSetPenColorButtonHandlerW4*>(b);
        const engine::Color c = colour->Color();
        char text[64];
        // %g drops trailing zeros, so 1.0 prints as "1" and 0.7843 keeps its four digits, which is
        // the form the expected texts use. The flag prints as 0 or 1.
        std::snprintf(text, sizeof text, "color %g %g %g random %d", c.r, c.g, c.b,
                      colour->RandomColor());
        return std::string(text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a button of its own, since the random option comes from the record given
        // at Initialize. Building it also empties the recorder, which keeps index 1 the ADD event.
        auto* button = Button<ActionSetPenColorButtonHandlerW4>(
            Paths::ACTION_BUTTON_PEN_COLOR, ConfigDict{{"random-color-option", c.randomOption}});
        EXPECT_EQ(button->GetIconParamSpriteHandler()->GetColor(), pen);
        Tap(button, "Background");
        EXPECT_EQ(PickerShown(button, "PenColorPicker/RandomOption"), c.randomOption);
        Tap(button, c.option);
        ASSERT_EQ(recorder.Names(), (std::vector<std::string>{SWITCH, ADD, SWITCH}));
        EXPECT_EQ(recorder.raised[1].reading, c.reading);
        // The same picture is expected after the random choice as after a palette colour, so the
        // random look must not linger on the button.
        EXPECT_EQ(SpriteName(button->GetIconParamSpriteHandler()), "ActionIcons_12");
        EXPECT_EQ(button->GetIconParamSpriteHandler()->GetColor(), pen)
            << "back to the pen's colour";
        // The saved flag says whether the option is offered, not whether the random colour was
        // picked.
        EXPECT_EQ(button->SaveStatus()["random-color-option"], c.randomOption);
    }
    auto* button = Button<ActionSetPenColorButtonHandlerW4>(Paths::ACTION_BUTTON_PEN_COLOR);
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // The colour travels in the payload like the width in the test above, and both the icon and
    // Color() must follow it.
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Set-pen-color", "", std::any(red));
    EXPECT_EQ(button->GetIconParamSpriteHandler()->GetColor(), red);
    EXPECT_EQ(button->Color(), red);
}

// Unlike the pen buttons, the fill button keeps the choice after its picker closes, without any
// event that sets it.
TEST_F(ActionButtonsTest, TheFillButtonShowsTheChosenFillOrTheRandomPicture) {
    auto* fill = Button<ActionSetFillButtonHandlerW4>(Paths::ACTION_BUTTON_FILL,
                                                      ConfigDict{{"random-color-option", true}});
    SpriteHandler* param = fill->GetIconParamSpriteHandler();
    Tap(fill, "Background");  // opening enables it, whatever the shape rule said
    EXPECT_TRUE(fill->IsEnabled());
    EXPECT_TRUE(PickerShown(fill, "FillColorPicker/RandomOption"));
    Tap(fill, "FillColorPicker/Option_color-3");
    // The picker offers the random option, but a palette colour was taken, so the flag must be
    // off.
    EXPECT_FALSE(fill->RandomColor());
    EXPECT_EQ(param->GetColor(), (engine::Color{0.3608f, 0.7686f, 0.4196f, 1.0f}));
    EXPECT_EQ(fill->Color(), param->GetColor());
    EXPECT_EQ(SpriteName(param), "ActionIcons_15");

    Tap(fill, "Background");
    Tap(fill, "FillColorPicker/RandomOption/Option_color-random");
    EXPECT_TRUE(fill->RandomColor());
    // A white tint leaves the random picture in its own colours; the green of the previous choice
    // must not stay on it.
    EXPECT_EQ(param->GetColor(), engine::Color::White());
    EXPECT_EQ(SpriteName(param), "ActionIcons_16") << "the random picture";
    EXPECT_FALSE(PickerShown(fill, "FillColorPicker"));
    // The recorder was not emptied between the two rounds, so both sets of three events stand here
    // in order.
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{SWITCH, ADD, SWITCH, SWITCH, ADD, SWITCH}));
}

// With set-stamp off, one tap on the button or on its shape adds the action. With it on, the same
// tap opens the picker and the action waits for a shape.
TEST_F(ActionButtonsTest, TheStampButtonAddsAtOnceWithoutItsPicker) {
    struct Case {
        const char* what;
        bool setStamp;
        // Paths below the button, tapped in this order.
        std::vector<std::string> taps;
        std::vector<std::string> raised;
        // The shape number as text, expected as the command of the ADD event.
        std::string command;
        std::int32_t stamp;
    };
    const std::vector<Case> cases = {
        {"no picker: the current shape at once", false, {"Background"}, {ADD}, "1", 1},
        {"no picker, tapping the shape", false, {"IconParam"}, {ADD}, "1", 1},
        {"with the picker: the chosen shape",
         true,
         {"IconParam", "StampShapePicker/Option_stamp-4"},
         {SWITCH, ADD, SWITCH},
         "4",
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = Button<ActionSetStampButtonHandlerW4>(Paths::ACTION_BUTTON_STAMP,
                                                             ConfigDict{{"set-stamp", c.setStamp}});
        for (const std::string& tap : c.taps) {
            Tap(button, tap);
            // Checked after each tap and not only at the end, so a picker that opened for a moment
            // would be noticed.
            if (!c.setStamp) {
                EXPECT_FALSE(PickerShown(button, "StampShapePicker"));
            }
        }
        EXPECT_EQ(recorder.Names(), c.raised);
        for (const Raised& r : recorder.raised) {
            // Only the ADD event has a fixed command here; that of SWITCH is left open.
            if (r.name == ADD) {
                EXPECT_EQ(r.command, c.command);
            }
        }
        // The chosen shape stays on the button: 4 was picked and 4 is still reported after the
        // picker has closed, where the width button would have gone back.
        EXPECT_EQ(button->StampNumber(), c.stamp);
        EXPECT_FALSE(button->IsPressed());
        EXPECT_FALSE(button->GetGraphicsButtonHandler()->IsPressed());
    }
    auto* button = Button<ActionSetStampButtonHandlerW4>(Paths::ACTION_BUTTON_STAMP);
    // Sets the shape without a tap or picker, and the icon must follow at once.
    button->SetStampShape(4);
    EXPECT_EQ(SpriteName(button->GetIconParamSpriteHandler()), "ActionIcons_25") << "the sun";
    button->SetEditMemoryMode(true);
    EXPECT_EQ(button->GetIconParamSpriteHandler()->GetColor(),
              (engine::Color{0.7f, 0.7f, 0.7f, 1.0f}));
    // The grey of the mode has to be off before the tint is set, so that the red checked below is
    // the stamp's own colour.
    button->SetEditMemoryMode(false);
    button->SetStampColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(button->GetIconParamSpriteHandler()->GetColor(),
              (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

// A disabled button must look faded in all its sprites and offer no collider to a finger. Enabling
// it has to bring both back.
TEST_F(ActionButtonsTest, ADisabledButtonIsFadedAndTakesNoTouch) {
    auto* forward = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_FORWARD);
    auto* fill = Button<ActionSetFillButtonHandlerW4>(Paths::ACTION_BUTTON_FILL);
    // Moves this button away from the other one. At the same place, a hit on one button's collider
    // would spoil the check that nothing is there for the other.
    fill->SetPosition({10.0f, 0.0f, 0.0f});
    forward->SetEnabled(false);
    struct Case {
        const char* what;
        ActionButtonHandlerW4* button;
        bool enabled;
    };
    for (const Case& c : {Case{"the fill button starts disabled", fill, false},
                          Case{"a disabled forward button", forward, false}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.button->IsEnabled(), c.enabled);
        // Goes through all the sprites found below the button, not just the icon, and the object
        // path in the message names the one that is not faded.
        for (const auto* sprite :
             c.button->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            EXPECT_FLOAT_EQ(sprite->color().a, 0.33f) << sprite->gameObject()->Path();
        }
        // Asks the physics at the middle of the background, the spot a finger would aim for.
        const engine::Vector3 at = c.button->GetBackgroundHandler()->Position();
        EXPECT_TRUE(engine::Physics2D::OverlapPointAll({at.x, at.y}).empty()) << "nothing to hit";
    }
    forward->SetEnabled(true);
    for (const auto* sprite :
         forward->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    }
    const engine::Vector3 at = forward->GetBackgroundHandler()->Position();
    EXPECT_FALSE(engine::Physics2D::OverlapPointAll({at.x, at.y}).empty());
    // Tap calls the handler directly, so the physics check above is what shows the button can be
    // reached again; this only shows that the action is raised.
    Tap(forward, "Background");
    // A button without a picker raises the switch-on event before ADD, and no SWITCH.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"Graphic-Action-button-switch-on", ADD}));
}

// Buttons without a picker act on a single tap. The sticker button also changes state with each
// tap, so its picture tells whether the next tap ends a line or starts one.
TEST_F(ActionButtonsTest, PlainButtonsAddTheirActionAndStickersFlipTheirPicture) {
    auto* sticker = Button<ActionStickerButtonHandlerW4>(Paths::ACTION_BUTTON_STICKER);
    const std::vector<std::pair<bool, std::string>> afterTaps = {{true, "ActionIcons_10"},
                                                                 {false, "ActionIcons_9"}};
    // The two taps hit the same button, so the order counts: the first presses it, the second
    // releases it.
    for (const auto& [pressed, picture] : afterTaps) {
        Tap(sticker, "Background");
        EXPECT_EQ(sticker->IsPressed(), pressed);
        EXPECT_EQ(SpriteName(sticker->GetIconActionSpriteHandler()), picture);
    }
    recorder.raised.clear();
    auto* call = Button<ProcedureButtonHandlerW4>(Paths::ACTION_BUTTON_PROCEDURE2);
    Tap(call, "Background");
    // The first event is only counted; the added action has to be the second.
    ASSERT_EQ(recorder.raised.size(), 2u);
    EXPECT_EQ(recorder.raised[1].name, ADD);
    // The procedure's name is sent as the command, in the same spelling as the enum value below.
    EXPECT_EQ(recorder.raised[1].command, "Proc2");
    EXPECT_EQ(call->ProcedureName(), ProcedureNameEnum::Proc2);

    auto* left = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_TURNLEFT);
    EXPECT_EQ(left->ActionType(), ActionEnum::RotateLeft);
    // The turn pictures exist per language, so the expected name is built from the current
    // language code and the test holds in whichever one is set.
    EXPECT_EQ(SpriteName(left->GetIconActionSpriteHandler()),
              "RotateLeft_" + LocalizationManager::INSTANCE().GetLanguageCode());
    EXPECT_EQ(left->gameObject()->name(), "ActionButton");
}

// The sunken look belongs to the finger and not to the command: it comes with touch start and goes
// with touch exit, even when no tap was made.
TEST_F(ActionButtonsTest, PressedLooksComeAndGoWithTheFinger) {
    auto* jump = Button<ActionButtonHandlerW4>(Paths::ACTION_BUTTON_JUMP);
    auto* look = jump->gameObject()->GetComponent<GraphicActionButtonHandlerW4>();
    SpriteHandler* icon = jump->GetIconActionSpriteHandler();
    // Taken before the touch, as the height the icon must sink from and return to.
    const float up = icon->Position().y;
    auto* target =
        jump->GetBackgroundHandler()->gameObject()->GetComponent<SpriteInteractableHandler>();
    target->OnTouchStart({0, 0}, InteractionSource::PRIMARY, std::nullopt);
    EXPECT_TRUE(look->IsPressed());
    // The icon sinks by 0.06. The comparison has a small tolerance because the height is the
    // result of float arithmetic.
    EXPECT_NEAR(icon->Position().y, up - 0.06f, 1e-5f);
    EXPECT_EQ(SpriteName(jump->GetBackgroundHandler()), "ActionButton_Pressed");
    // The finger leaves without OnTouchEnd or OnTouch, so this is not a tap.
    target->OnTouchExit(InteractionSource::PRIMARY, std::nullopt);
    EXPECT_FALSE(look->IsPressed());
    EXPECT_NEAR(icon->Position().y, up, 1e-5f);
    EXPECT_EQ(SpriteName(jump->GetBackgroundHandler()), "ActionButton_Default");
    // Other events may have been raised, so only a final ADD is refused. The empty check comes
    // first because back() needs at least one element.
    EXPECT_TRUE(recorder.Names().empty() || recorder.Names().back() != ADD) << "no tap, no command";

    auto* width = Button<ActionSetPenWidthButtonHandlerW4>(Paths::ACTION_BUTTON_PEN_WIDTH);
    auto* sunk = width->GetGraphicsButtonHandler();
    auto* face =
        width->GetBackgroundHandler()->gameObject()->GetComponent<SpriteInteractableHandler>();
    face->OnTouchStart({0, 0}, InteractionSource::PRIMARY, std::nullopt);
    EXPECT_TRUE(sunk->IsPressed());
    face->OnTouchExit(InteractionSource::PRIMARY, std::nullopt);
    EXPECT_FALSE(sunk->IsPressed()) << "let go outside the button";
    // The button's own pressed state stands for the open picker and is separate from the sunken
    // look; without a tap it was never set.
    EXPECT_FALSE(width->IsPressed());
}

}  // namespace
}  // namespace zefo
