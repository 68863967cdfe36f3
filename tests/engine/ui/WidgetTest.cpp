/*
 * These tests drive the widgets through their two kinds of entry: calls that stand for a person's
 * input, such as Click, UserSelect and UserSubmit, and setters used by code. Listeners append to
 * local or fixture vectors, so the tests can check which notifications came and in what order.
 * Each test creates its Runtime before the first game object. The later tests cover what hierarchy
 * adds: interactability and visibility taken from ancestors, layout against the nearest widget
 * ancestor, and picking the frontmost widget under a point.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetTree.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Creates an object with a single added component and returns that component; with no parent
// given, the object is created with a null parent.
template <class T>
T* Make(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

TEST(SliderTest, ValueStaysInRangeAndNotifiesOnlyOnChange) {
    Runtime runtime;
    auto* slider = Make<Slider>("Size");
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });

    struct Case {
        const char* name;
        float minValue, maxValue;
        bool whole;
        float set;
        float expected;
    };
    // The two half cases tell rounding to even from rounding up: 127.5 gives 128 either way, but
    // 126.5 must give 126, not 127.
    const Case cases[] = {
        {"inside", 0, 1, false, 0.4f, 0.4f},
        {"above the maximum", 0, 1, false, 1.5f, 1.0f},
        {"below the minimum", 0.01f, 1, false, -3, 0.01f},
        {"whole numbers round", 0, 10, true, 3.6f, 4},
        {"whole numbers keep to the range", 0, 10, true, 10.4f, 10},
        {"half rounds to even, up", 0, 255, true, 127.5f, 128},
        {"half rounds to even, down", 0, 255, true, 126.5f, 126},
        {"not a number keeps the value", 0, 1, false, std::numeric_limits<float>::quiet_NaN(),
         0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slider->SetValueWithoutNotify(0.25f);
        // The slider is shared by the cases, so rounding left on by the previous one is switched
        // off before the new range is set.
        slider->SetWholeNumbers(false);
        slider->SetRange(c.minValue, c.maxValue);
        slider->SetWholeNumbers(c.whole);
        slider->SetValueWithoutNotify(0.25f);
        // The setup above may itself notify, for instance when the range moves the value, so the
        // record is emptied just before the call under test.
        seen.clear();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        // Constrain gives the value the slider really started from: 0.25 in the range 0 to 1, but
        // 0 with whole numbers. A notification is expected only if the result differs from that.
        if (c.expected == slider->Constrain(0.25f)) {
            EXPECT_THAT(seen, IsEmpty());
        } else {
            EXPECT_THAT(seen, ElementsAre(c.expected));
        }
    }

    // Setting the same value again, or without notification, says nothing.
    slider->SetRange(0, 1);
    slider->SetWholeNumbers(false);
    slider->SetValue(0.5f);
    seen.clear();
    slider->SetValue(0.5f);
    slider->SetValueWithoutNotify(0.7f);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);
    // A narrower range pulls the value in and says so.
    slider->SetRange(0, 0.5f);
    // The silent 0.7 is above the new maximum, so it becomes 0.5, which is the top of the range
    // and hence 1 when normalised.
    EXPECT_THAT(seen, ElementsAre(0.5f));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

// Three toggles, A, B and C, in one group, all starting off. Each reports its changes into a
// shared list as "A on" or "A off", so a test can check the order across toggles. The runtime is a
// member, so it already exists when the constructor's body creates the objects.
class ToggleGroupTest : public ::testing::Test {
protected:
    ToggleGroupTest() {
        group = GameObject::Create("Stamps")->AddComponent<ToggleGroup>();
        for (const char* name : {"A", "B", "C"}) {
            auto* toggle = Make<Toggle>(name, group->gameObject());
            toggle->SetGroup(group);
            // Capturing the name as a pointer is enough, since it points to a string literal that
            // outlives the loop.
            toggle->onValueChanged.AddListener([this, name](bool on) {
                events.push_back(std::string(name) + (on ? " on" : " off"));
            });
            toggles.push_back(toggle);
        }
    }

    Runtime runtime;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffFirst) {
    toggles[0]->SetIsOn(true);
    EXPECT_THAT(events, ElementsAre("A on"));
    events.clear();

    EXPECT_TRUE(toggles[1]->Click());
    // The old choice reports off before the new one reports on, so a listener does not hear of two
    // toggles being on at once.
    EXPECT_THAT(events, ElementsAre("A off", "B on"));
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[1]));
    events.clear();

    // A person cannot switch off the only choice; code can, leaving none on.
    EXPECT_TRUE(toggles[1]->Click());
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(toggles[1]->isOn());
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());

    group->SetAllowSwitchOff(true);
    // No toggle is on at this point, so the first click turns C on and the second, now permitted,
    // turns it off.
    toggles[2]->Click();
    events.clear();
    toggles[2]->Click();
    EXPECT_THAT(events, ElementsAre("C off"));
}

TEST_F(ToggleGroupTest, OnlyEnabledTogglesOnActiveObjectsBelong) {
    toggles[0]->SetIsOn(true);
    toggles[0]->gameObject()->SetActive(false);
    EXPECT_THAT(group->toggles(), ElementsAre(toggles[1], toggles[2]));
    // A is inactive and so outside the group, which is why turning B on leaves A's state alone
    // until A comes back.
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn());  // not a member while inactive

    // Coming back switched on while another is on, it gives way silently.
    events.clear();
    toggles[0]->gameObject()->SetActive(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[1]));
    EXPECT_THAT(events, IsEmpty());

    // Without notification the others still go off, quietly.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[2]));
    EXPECT_THAT(events, IsEmpty());
}

TEST(DropdownTest, OptionsByCaptionAndValueWithinTheList) {
    Runtime runtime;
    auto* dropdown = Make<Dropdown>("Heading");
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&seen](int v) { seen.push_back(v); });
    // With no options the caption is an empty string, although the value is still an index.
    EXPECT_EQ(dropdown->captionText(), "");

    dropdown->SetOptions({"North", "East", "South", "West"});
    EXPECT_EQ(dropdown->IndexOf("South"), 2);
    EXPECT_EQ(dropdown->IndexOf("south"), std::nullopt);
    EXPECT_TRUE(dropdown->UserSelect(*dropdown->IndexOf("South")));
    EXPECT_EQ(dropdown->captionText(), "South");
    // An index outside the list is pulled to its nearest end: 9 becomes 3, the last of four
    // options, and -1 becomes 0. Listeners get the corrected index, not the one passed in.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->captionText(), "West");
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_THAT(seen, ElementsAre(2, 3, 0));

    dropdown->SetValueWithoutNotify(3);
    // The value 3 no longer fits a list of two, so it drops to 1, and this correction does not
    // notify.
    dropdown->SetOptions({"None", "Dashed"});
    EXPECT_EQ(dropdown->captionText(), "Dashed");
    EXPECT_THAT(seen, ElementsAre(2, 3, 0));
}

TEST(InputFieldTest, SubmitChangesTheTextThenEndsTheEdit) {
    Runtime runtime;
    auto* field = Make<InputField>("Size");
    field->SetContentType(InputContentType::IntegerNumber);
    std::vector<std::string> events;
    field->onValueChanged.AddListener(
        [&events](const std::string& t) { events.push_back("changed " + t); });
    field->onEndEdit.AddListener([&events](const std::string& t) { events.push_back("end " + t); });

    // The text is kept as typed, leading zero included, and not turned into a number and back.
    EXPECT_TRUE(field->UserSubmit("05"));
    EXPECT_THAT(events, ElementsAre("changed 05", "end 05"));
    events.clear();
    // Leaving the field unchanged still ends the edit.
    EXPECT_TRUE(field->UserSubmit("05"));
    EXPECT_THAT(events, ElementsAre("end 05"));
    events.clear();

    // Read-only refuses a person's edit but not a change made by code.
    field->SetReadOnly(true);
    EXPECT_FALSE(field->UserEdit("7"));
    field->SetTextWithoutNotify("7");
    EXPECT_EQ(field->text(), "7");
    EXPECT_THAT(events, IsEmpty());
}

TEST(InputFieldTest, TextIsSanitisedForItsKind) {
    Runtime runtime;
    auto* field = Make<InputField>("Field");
    struct Case {
        const char* name;
        InputContentType type;
        int limit;
        bool multiLine;
        std::string typed;
        std::string expected;
    };
    // A limit of 0 means no limit. "Ďak" is three letters but four bytes, so a byte count would
    // have cut it shorter. In the broken UTF-8 case the stray lead byte goes while the "(" after
    // it stays, and the sequence cut off at the end goes too.
    const Case cases[] = {
        {"integer", InputContentType::IntegerNumber, 0, false, "-12a-3", "-123"},
        {"decimal", InputContentType::DecimalNumber, 0, false, "1.2.3x", "1.23"},
        {"alphanumeric", InputContentType::Alphanumeric, 0, false, "ab c_9Ď", "abc9"},
        {"limit counts letters, not bytes", InputContentType::Standard, 3, false, "Ďakujem", "Ďak"},
        {"single line drops breaks", InputContentType::Standard, 0, false, "a\r\nb\tc", "abc"},
        {"multi-line keeps them", InputContentType::Standard, 0, true, "a\nb", "a\nb"},
        {"broken UTF-8 is dropped", InputContentType::Standard, 0, false, "a\xC3(b\xE2\x82", "a(b"},
        {"overlong encoding is dropped", InputContentType::Standard, 0, false, "x\xC0\xAFy", "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is reused, so each case sets all three rules, and does so before SetText so
        // that the text is filtered by them.
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetMultiLine(c.multiLine);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expected);
    }
}

TEST(WidgetTest, PersonsInputNeedsAnInteractableVisibleWidget) {
    Runtime runtime;
    auto* panel = Make<Panel>("Form");
    // A plain object between the panel and the button: the panel's interactable state has to reach
    // the button through it.
    GameObject* group = GameObject::Create("Row", panel->gameObject());
    auto* button = Make<Button>("Send", group);
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });

    EXPECT_TRUE(button->Click());
    panel->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    panel->SetInteractable(true);
    group->SetActive(false);
    EXPECT_FALSE(button->Click());
    group->SetActive(true);
    button->SetEnabled(false);
    EXPECT_FALSE(button->Click());
    // Of the four clicks only the first counted; the refused ones returned false and did not call
    // the listener.
    EXPECT_EQ(clicks, 1);

    // Code may still set values of a widget a person can't use.
    auto* slider = Make<Slider>("Width", panel->gameObject());
    panel->SetInteractable(false);
    EXPECT_FALSE(slider->UserSetValue(0.5f));
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST(WidgetTest, LayoutFollowsTheNearestWidgetAncestorAndHitsTheFrontmost) {
    Runtime runtime;
    const UiCanvas canvas{{800, 600}, 1.0f};
    auto* panel = Make<Panel>("Info");
    panel->SetLayout(RectLayout::At(Anchor::TopLeft, {0, 0}, {400, 300}, {0, 1}));
    // The holder has no widget, so the button is laid out against the panel: its right edge is at
    // 400 and its left at 400 - 100 = 300.
    GameObject* plain = GameObject::Create("Holder", panel->gameObject());
    auto* button = Make<Button>("Close", plain);
    button->SetLayout(RectLayout::At(Anchor::TopRight, {0, 0}, {100, 50}, {1, 1}));
    auto* label = Make<Label>("Title", panel->gameObject());
    label->SetLayout(RectLayout::At(Anchor::Stretch, {0, 0}, {0, 0}));

    EXPECT_EQ(button->ParentWidget(), panel);
    EXPECT_EQ(button->ComputeScreenRect(canvas), (ScreenRect{300, 0, 100, 50}));
    // Parents come before their children and siblings follow in order, so a later widget lies in
    // front of an earlier one.
    EXPECT_THAT(CollectVisibleWidgets(runtime), ElementsAre(panel, button, label));
    // The label on top lets the pointer through to the button and the panel.
    EXPECT_EQ(FindWidgetAt(runtime, canvas, {350, 25}), button);
    EXPECT_EQ(FindWidgetAt(runtime, canvas, {100, 100}), panel);
    EXPECT_EQ(FindWidgetAt(runtime, canvas, {500, 100}), nullptr);

    // Sliding the panel moves what is in it; hiding it hides them.
    panel->SetAnchoredPosition({0, 1200});
    // The button's top was level with the panel's, so moving the panel up by 1200 puts it at y
    // -1200.
    EXPECT_EQ(button->ComputeScreenRect(canvas).y, -1200.0f);
    panel->gameObject()->SetActive(false);
    EXPECT_THAT(CollectVisibleWidgets(runtime), IsEmpty());
}

}  // namespace
}  // namespace engine
