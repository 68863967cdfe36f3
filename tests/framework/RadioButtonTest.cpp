/*
 * Checks that at most one radio button of a group stays checked, and in which order the changes
 * happen. A tap checks the button, unchecks the one checked before and then raises the button's
 * event. State probes and an event listener write into the same journal, which makes the sequence
 * across objects visible. The buttons belong to the nearest group above them, even through an
 * object in between, and one without a group acts alone.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/EventRadioButtonHandler.h"
#include "framework/RadioButtonGroupHandler.h"
#include "framework/StateHandler.h"
#include "tests/framework/InputTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;

// Notes each change of its object's state as "<object>: <previous> -> <acquired>".
class StateProbe : public StateHandler {
protected:
    void OnChangedState(const std::string& context, const std::string& previousState,
                        const std::string& acquiredState) override {
        // The context stands between the object's name and the two states, as in "A: radio_button
        // default -> checked".
        Journal().push_back(name() + ": " + context + " " + previousState + " -> " + acquiredState);
    }
};

// Notes events in the journal, so their order against state changes shows.
class JournalEvents final : public EventCommandListener {
public:
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any&) override {
        Journal().push_back("event " + eventName + " " + eventCommand);
    }
};

// A group with radio buttons A, B and C side by side; C's button sits one level down, on a
// part of its choice.
class RadioButtonTest : public InputTest {
protected:
    RadioButtonTest() {
        group = runtime.CreateGameObject("Group");
        group->AddComponent<RadioButtonGroupHandler>();
        for (const char* label : {"A", "B", "C"}) {
            // The number of buttons made so far gives the place: 0, 1 and 2 lead to x = -3, 0 and
            // 3. The taps in the tests aim at these points, so a change here has to be made there
            // too.
            const float x = static_cast<float>(buttons.size()) * 3.0f - 3.0f;
            engine::GameObject* holder = group;
            // C gets an extra parent, so the group can find it only by looking further down than
            // its direct children.
            if (std::string(label) == "C") {
                holder = runtime.CreateGameObject("Choice", group);
            }
            engine::GameObject* object = Hittable(label, {x, 0, 0}, {2, 2}, "Default", 0, holder);
            object->AddComponent<StateProbe>();
            auto* button = object->AddComponent<EventRadioButtonHandler>();
            button->SetEventName("Pick");
            button->SetEventCommand(label);
            // The order of this vector is A, B, C, and both the indexes in the tests and the
            // result of Checked() rely on it.
            buttons.push_back(button);
        }
        GameEngine::INSTANCE().EventManager().RegisterEventCommandListener("Pick", events);
    }

    std::vector<bool> Checked() const {
        std::vector<bool> checked;
        for (const EventRadioButtonHandler* button : buttons) {
            checked.push_back(button->IsChecked());
        }
        return checked;
    }

    engine::GameObject* group = nullptr;
    std::vector<EventRadioButtonHandler*> buttons;
    JournalEvents events;
};

TEST_F(RadioButtonTest, CheckingOneUnchecksTheOthersBeforeItsEvent) {
    // Nothing has started yet, so the wish is only kept. The first frame turns it into one state
    // change, and the journal has no event since nobody tapped.
    buttons[0]->SetChecked(true);
    Frame();  // started: A checks itself
    EXPECT_THAT(Journal(), ElementsAre("A: radio_button default -> checked"));

    Journal().clear();
    Tap({0, 0});  // B
    // For a moment both buttons are in the checked state, as B acquires it before A lets go. The
    // event comes last, so its receivers find the group settled.
    EXPECT_THAT(Journal(), ElementsAre("B: radio_button default -> checked",
                                       "A: radio_button checked -> default", "event Pick B"));
    EXPECT_THAT(Checked(), ElementsAre(false, true, false));

    Journal().clear();
    Tap({3, 0});  // C, below a part of the group
    EXPECT_THAT(Journal(), ElementsAre("C: radio_button default -> checked",
                                       "B: radio_button checked -> default", "event Pick C"));

    Journal().clear();
    Tap({3, 0});  // C again: already checked, only the event
    EXPECT_THAT(Journal(), ElementsAre("event Pick C"));
    EXPECT_THAT(Checked(), ElementsAre(false, false, true));
}

TEST_F(RadioButtonTest, AForcedCheckAcquiresAgainAndUncheckReleasesOnce) {
    Frame();
    // A forced check does not stop at a button that is checked already: the second call reports
    // "checked -> checked".
    buttons[1]->ForceCheck();
    buttons[1]->ForceCheck();
    EXPECT_THAT(Journal(), ElementsAre("B: radio_button default -> checked",
                                       "B: radio_button checked -> checked"));
    buttons[1]->Uncheck();
    buttons[1]->Uncheck();
    EXPECT_EQ(Journal().back(), "B: radio_button checked -> default");
    // Two forced checks and one release make three entries; the second Uncheck finds nothing to
    // release and adds none.
    EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(RadioButtonTest, AButtonOutsideAnyGroupChecksAlone) {
    // No parent is given, so there is no group above this button.
    engine::GameObject* loose = Hittable("Loose", {0, 3, 0}, {2, 2});
    loose->AddComponent<StateProbe>();
    auto* button = loose->AddComponent<EventRadioButtonHandler>();
    buttons[0]->SetChecked(true);
    Frame();
    Journal().clear();
    Tap({0, 3});
    EXPECT_TRUE(button->IsChecked());
    // The tap checks the loose button while A keeps its own check, since unchecking reaches only
    // members of the same group.
    EXPECT_THAT(Checked(), ElementsAre(true, false, false));
    EXPECT_THAT(Journal(), ElementsAre("Loose: radio_button default -> checked"));
}

}  // namespace
}  // namespace zefo
