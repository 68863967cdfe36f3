/*
 * Drives the colour picker through its widgets and checks that sliders, text inputs, preview image
 * and resulting colour stay in step. Each colour part is a whole number from 0 to 255 on the
 * slider and in the input, and a fraction of 255 in the colour. Values enter by typing, sliding,
 * buttons, presets or a direct call, and the tests read them back through the other widgets. The
 * set button is checked last, by listening for the event it raises.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "tests/world4/editor/EditorToolsTestSupport.h"
#include "world4/editor/ColorPickerW4Admin.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using Part = ColorPickerW4Admin::ColorPart;

constexpr const char* COLOR_PICKER = "SceneW4Admin/Prefabs/ColorPicker/Primary";

// The editor's colour picker from its template, started, raising "Set-pen-color".
class ColorPickerTest : public EditorTest {
protected:
    // The event name is set before the first frame, and that frame runs before any test touches
    // the widgets.
    ColorPickerTest() {
        picker = runtime.Instantiate(COLOR_PICKER)->GetComponent<ColorPickerW4Admin>();
        picker->SetEventName("Set-pen-color");
        Frame();
    }
    float SliderValue(Part part) const { return picker->Slider(part)->value(); }
    const std::string& InputText(Part part) const { return picker->Input(part)->text(); }

    ColorPickerW4Admin* picker = nullptr;
};

TEST_F(ColorPickerTest, TypedPartsAreKeptTo0To255AndAnEmptyInputLeavesTheSlider) {
    struct Case {
        std::string typed;
        std::string shown;
        float slider;
    };
    // The slider starts at 255 in every case.
    const std::vector<Case> cases = {
        {"300", "255", 255}, {"-4", "0", 0}, {"", "", 255},
        {"17", "17", 17},    {"0", "0", 0},  {"99999999999", "255", 255},
        {"007", "7", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts the slider back to 255, so a case cannot pass on a value left by the one before.
        picker->SetActualColor(engine::Color::White());
        // Through the widget as a person types, so the wiring is part of what is checked.
        picker->Input(Part::Green)->SetText(c.typed);
        EXPECT_EQ(InputText(Part::Green), c.shown);
        EXPECT_EQ(SliderValue(Part::Green), c.slider);
        EXPECT_FLOAT_EQ(picker->ActualColor().g, c.slider / 255.0f);
        EXPECT_EQ(picker->ImageViewColor()->color(), picker->ActualColor());
    }
}

TEST(ColorPickerTextTest, TextsThatAreNoWholeNumberCountAsZero) {
    // The input field drops letters as they are typed; the check does not rely on it.
    for (const char* text : {"x", "12abc", "-", "1.5", " 7"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ColorPickerW4Admin::ValidateTextAndReturnCorrectValue(text), "0");
        // The default of -9 differs from 0, which shows that the fallback is returned and not a
        // partly read number such as the 12 in 12abc.
        EXPECT_EQ(ColorPickerW4Admin::TextToIntOrReturnDefault(text, -9), -9);
    }
    // Parsing lets negative numbers through; the limit to 0 is applied elsewhere, as typing -4
    // shows.
    EXPECT_EQ(ColorPickerW4Admin::TextToIntOrReturnDefault("-12", 0), -12);
}

TEST_F(ColorPickerTest, SettingAColourRoundsHalvesToEvenAndIgnoresAlpha) {
    // Parts are rounded to whole steps: 0.25 * 255 = 63.75 becomes 64. The colour read back is
    // therefore 64 / 255 and not 0.25, and its alpha is 1 whatever was passed.
    picker->SetActualColor(engine::Color{0.5f, 0.25f, 0.0f, 0.2f});
    EXPECT_EQ(SliderValue(Part::Red), 128.0f) << "127.5 rounds to the even 128";
    EXPECT_EQ(SliderValue(Part::Green), 64.0f);
    EXPECT_EQ(InputText(Part::Red), "128");
    EXPECT_EQ(InputText(Part::Blue), "0");
    EXPECT_EQ(picker->ActualColor(), (engine::Color{128 / 255.0f, 64 / 255.0f, 0.0f, 1.0f}));
}

TEST_F(ColorPickerTest, SlidersButtonsAndPresetsMoveTheColourAndTheSetButtonRaisesIt) {
    picker->Slider(Part::Blue)->UserSetValue(100.0f);
    EXPECT_EQ(InputText(Part::Blue), "100");
    EXPECT_FLOAT_EQ(picker->ActualColor().b, 100.0f / 255.0f);

    // Chosen so that the buttons meet both limits: red starts at 255 and cannot rise, green goes
    // from 0 to 5 and then stops at 0, and blue goes 10, 15, 10, 5.
    picker->SetActualColor(engine::Color{1.0f, 0.0f, 10.0f / 255.0f, 1.0f});
    runtime.Find("ColorPicker/Add5")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(SliderValue(Part::Red), 255.0f) << "the slider keeps to its range";
    EXPECT_EQ(SliderValue(Part::Green), 5.0f);
    EXPECT_EQ(InputText(Part::Blue), "15");
    runtime.Find("ColorPicker/Remove5")->GetComponent<engine::Button>()->Click();
    runtime.Find("ColorPicker/Remove5")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(SliderValue(Part::Green), 0.0f);
    EXPECT_EQ(SliderValue(Part::Blue), 5.0f);

    auto* preset = runtime.Find("ColorPicker/Preset1")->GetComponent<engine::Button>();
    preset->Click();
    EXPECT_EQ(SliderValue(Part::Red), std::nearbyint(preset->color().r * 255.0f));

    EventLog log;
    // Listening starts before the click and after the other changes, so the log must hold exactly
    // the one event from the set button.
    log.Listen("Set-pen-color");
    runtime.Find("ColorPicker/SetColor")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(log.events, std::vector<std::string>{"Set-pen-color::ColorPicker"});
}

}  // namespace
}  // namespace zefo
