/*
 * Checks states kept in stacks, one per context, and what follows when the top of a stack changes.
 * Acquiring puts a state on top, releasing the top uncovers the one below, and an empty stack
 * counts as State::DEFAULT. A recording subclass writes each reported change to the shared
 * Journal, while other tests watch the sprite chosen for a context and state. The remaining cases
 * drive a whole subtree through StateableHandlerExtension and copy a template. Rows in the step
 * tables build on each other, so their order matters.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateException.h"
#include "framework/SpriteStateHandler.h"
#include "framework/State.h"
#include "framework/StateContext.h"
#include "framework/StateableHandlerExtension.h"
#include "tests/framework/SpriteTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Notes every reported change as "<label>:<context> <previous>-><acquired>".
class RecordingStateHandler final : public StateHandler {
public:
    // Tells handlers apart when several of them write to the one Journal.
    std::string label = "s";

protected:
    void OnChangedState(const std::string& context, const std::string& previousState,
                        const std::string& acquiredState) override {
        Journal().push_back(label + ":" + context + " " + previousState + "->" + acquiredState);
    }
};

using StateHandlerTest = SpriteTest;

// An acquire is reported even when the state is already on top, as in "checked->checked", but a
// release is reported only when it changes the top. Unknown states and contexts are released
// silently.
TEST_F(StateHandlerTest, StacksReportTheirTopChangesPerContext) {
    struct Step {
        bool acquire;
        const char* context;
        const char* state;
        const char* reported;  // "" for nothing
    };
    // The table below keeps bare pointers into this string, so it has to live as long as the table
    // does.
    const std::string& radio = StateContext::RADIO_BUTTON;
    // Near the end, "hover" has b on top and a is acquired again: the report is b->a, and
    // releasing a uncovers b. Were an older a still lying below b, the last release would report
    // b->a instead of b->default. The radio steps in between leave "hover" alone, which shows that
    // the contexts are independent.
    const Step steps[] = {
        {true, radio.c_str(), "checked", "radio_button default->checked"},
        {true, radio.c_str(), "checked", "radio_button checked->checked"},
        {false, radio.c_str(), "checked", "radio_button checked->default"},
        {false, radio.c_str(), "checked", ""},
        {true, "hover", "a", "hover default->a"},
        {true, "hover", "b", "hover a->b"},
        {true, radio.c_str(), "checked", "radio_button default->checked"},
        {false, "hover", "a", ""},  // buried
        {false, "hover", "absent", ""},
        {false, "never-used", "a", ""},
        {true, "hover", "a", "hover b->a"},  // moved back on top, not doubled
        {false, "hover", "a", "hover a->b"},
        {false, "hover", "b", "hover b->default"},
    };
    auto* states = engine::GameObject::Create("States")->AddComponent<RecordingStateHandler>();
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.acquire ? "acquire " : "release ") + step.context + " " +
                     step.state);
        // Cleared for each step, so that the journal holds only what this step reported.
        Journal().clear();
        if (step.acquire) {
            states->AcquireState(step.context, step.state);
        } else {
            states->ReleaseState(step.context, step.state);
        }
        if (*step.reported == '\0') {
            EXPECT_THAT(Journal(), ::testing::IsEmpty());
        } else {
            EXPECT_THAT(Journal(), ElementsAre(std::string("s:") + step.reported));
        }
    }
    // The first two rows acquired "checked" twice, yet one release was enough to return to
    // default, so states are not counted. This entry comes from the later acquire, which no row
    // releases.
    EXPECT_THAT(states->GetStateList(radio), ElementsAre("checked"));
    EXPECT_TRUE(states->GetStateList("hover").empty());
    EXPECT_EQ(states->GetState("hover"), State::DEFAULT);
    // Asking about a context that never held a state gives an empty list, not a failure.
    EXPECT_TRUE(states->GetStateList("never-used").empty());
}

TEST_F(StateHandlerTest, TheRadioButtonsPictureFollowsItsContexts) {
    engine::GameObject* radio = runtime.Instantiate("Prefabs/RadioButton");
    auto* states = radio->GetComponent<SpriteStateHandler>();
    auto* sprite = radio->GetComponent<SpriteHandler>();
    ASSERT_NE(states, nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(radio->GetComponents<SpriteHandler>().size(), 1u) << "the template's node is used";
    EXPECT_EQ(Shown(*sprite), "off");

    struct Step {
        bool acquire;
        const char* context;
        const char* state;
        const char* shown;
    };
    // The picture changes only when the context that just changed has a record for its new top;
    // other contexts are not consulted. Releasing "pressed" therefore leaves "hover" showing
    // although "radio_button" still holds "checked". Only releasing "focus", which makes "checked"
    // the top of its own context again, brings back "on".
    const Step steps[] = {
        {true, "radio_button", "checked", "on"},  // the later record of the same state wins
        {true, "pointer", "pressed", "hover"},
        {true, "radio_button", "focus", "hover"},   // no record: the picture stays
        {false, "pointer", "pressed", "hover"},     // "pointer" has no "default" record
        {false, "radio_button", "focus", "on"},     // back to "checked" of its own context
        {false, "radio_button", "checked", "off"},  // its "default" record
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.acquire ? "acquire " : "release ") + step.context + " " +
                     step.state);
        if (step.acquire) {
            states->AcquireState(step.context, step.state);
        } else {
            states->ReleaseState(step.context, step.state);
        }
        EXPECT_EQ(Shown(*sprite), step.shown);
        EXPECT_EQ(radio->name(), step.shown) << "the object is named after its picture";
    }
}

// The expected order is depth first with the object itself at the front: the grandchild comes
// before the sibling, because the child's whole branch is finished first.
TEST_F(StateHandlerTest, SubtreeStatesReachInactiveDescendantsOwnFirst) {
    GameObjectHandler* group = GameObjectHandlerHelper::CreateAndGet("game-object");
    engine::GameObject* root = group->gameObject();
    auto* own = root->AddComponent<RecordingStateHandler>();
    own->label = "own";
    engine::GameObject* child = engine::GameObject::Create("Child", root);
    child->AddComponent<RecordingStateHandler>()->label = "child";
    engine::GameObject* grandchild = engine::GameObject::Create("Grandchild", child);
    grandchild->AddComponent<RecordingStateHandler>()->label = "grandchild";
    engine::GameObject::Create("Sibling", root)->AddComponent<RecordingStateHandler>()->label =
        "sibling";
    // This makes the grandchild inactive in the hierarchy as well, so the walk has to include
    // inactive objects to reach both.
    child->SetActive(false);

    // The call is given the node and not a state handler; the handlers are found from the node's
    // object downwards.
    StateableHandlerExtension::AcquireState(*group, StateContext::RADIO_BUTTON, State::CHECKED);
    EXPECT_THAT(Journal(), ElementsAre("own:radio_button default->checked",
                                       "child:radio_button default->checked",
                                       "grandchild:radio_button default->checked",
                                       "sibling:radio_button default->checked"));
    Journal().clear();
    // For the release, the count shows that all four handlers heard it, and the front entry that
    // the object's own handler was again first.
    StateableHandlerExtension::ReleaseState(*group, StateContext::RADIO_BUTTON, State::CHECKED);
    EXPECT_EQ(Journal().size(), 4u);
    EXPECT_EQ(Journal().front(), "own:radio_button checked->default");
}

TEST_F(StateHandlerTest, TheLooksSurviveACopyAndBadRecordsFailTheTemplate) {
    engine::GameObject* radio = runtime.Instantiate("Prefabs/RadioButton");
    engine::GameObject* copy = runtime.Instantiate(*radio);
    auto* states = copy->GetComponent<SpriteStateHandler>();
    ASSERT_NE(states, nullptr);
    // Guards the index below. Both the number of records and their order must survive the copy,
    // since a later record of the same state wins over an earlier one.
    ASSERT_EQ(states->ContextStateToSpriteList().size(), 4u);
    EXPECT_EQ(states->ContextStateToSpriteList()[2].name, "checked");
    // Acquiring on the copy and reading the copy's own sprite shows that the copied handler drives
    // its own object and not the one it was copied from.
    states->AcquireState(StateContext::RADIO_BUTTON, State::CHECKED);
    EXPECT_EQ(Shown(*copy->GetComponent<SpriteHandler>()), "on");

    // Building must throw, and the message has to name both the list and the record, counted from
    // 0, so that the bad entry can be found in the template.
    try {
        runtime.Instantiate("Prefabs/BadStates");
        ADD_FAILURE() << "a record without a state is accepted";
    } catch (const engine::TemplateException& error) {
        EXPECT_THAT(error.what(), HasSubstr("contextStateToSpriteList"));
        EXPECT_THAT(error.what(), HasSubstr("record 0 has no \"state\""));
    }
}

}  // namespace
}  // namespace zefo
