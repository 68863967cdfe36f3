/*
 * Checks how the set of action buttons a task offers moves between its JSON node,
 * ActionButtonsSelection and the editor's toggles. Reading turns the children of a node into
 * twelve button flags and separate option flags, and writing the selection must give the same text
 * again. ActionButtonRecord is also tested by itself as the view of one child, where fewer keys
 * are demanded than in a whole selection. The last test goes through GameConfigW4 with real
 * toggles and expects a failed load to leave them as they were.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "tests/world4/play/PlayTestSupport.h"
#include "world4/task/ActionButtonRecord.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {
namespace {

using namespace zefo::testing;

ConfigDict Task01Buttons() {
    return LoadFixture("Task01.json")["action-buttons"];
}

TEST(ActionButtonRecordTest, TheEditorsSelectionReadsAndWritesTheNodeBack) {
    const ConfigDict node = Task01Buttons();
    const ActionButtonsSelection selection = ActionButtonsSelection::Read(node);
    // Positions follow the button order, so only the last of the twelve, index 11, is missing from
    // the fixture. The toggle test further down relies on the same gap.
    const std::array<bool, 12> buttons = {true, true, true, true, true, true,
                                          true, true, true, true, true, false};
    EXPECT_EQ(selection.buttons, buttons);
    EXPECT_TRUE(selection.Param(ActionButtonParam::SetStamp));
    EXPECT_TRUE(selection.Param(ActionButtonParam::SetFill));
    EXPECT_TRUE(selection.Param(ActionButtonParam::PenRandomColor));
    EXPECT_FALSE(selection.Param(ActionButtonParam::FillRandomColor));
    // Comparing the printed text and not just the flags also fixes the order of the children and
    // of the keys within each child.
    EXPECT_EQ(selection.Write().dump(2), node.dump(2));
}

TEST(ActionButtonRecordTest, OptionsAreWrittenPerButtonBeforeItsTemplate) {
    ActionButtonsSelection selection;
    // With all other flags off, exactly three children are written, and they come out in index
    // order 5, 7, 8, not in the order of assignment.
    selection.buttons[5] = selection.buttons[7] = selection.buttons[8] =
        true;                                                    // colour, stamp, fill
    selection.Param(ActionButtonParam::FillRandomColor) = true;  // dropped: set-fill is off
    const std::string prefix = "SceneW4Play/Prefabs/ActionButtons/";
    // An option that is off is still written as false on its own button. FillRandomColor is the
    // exception: it has no place in the node while SetFill is off.
    EXPECT_EQ(selection.Write().dump(),
              R"({"cls":"game-object","name":"ActionButtons","children":[)"
              R"({"random-color-option":false,"prefab-reference":")" +
                  prefix +
                  R"(ButtonPenColor/Primary","toggle-name":"ToggleActionPenColor"},)"
                  R"({"set-stamp":false,"prefab-reference":")" +
                  prefix +
                  R"(ButtonStamp/Primary","toggle-name":"ToggleActionStamp"},)"
                  R"({"set-fill":false,"prefab-reference":")" +
                  prefix + R"(ButtonFill/Primary","toggle-name":"ToggleActionFill"}]})");
    // The FillRandomColor flag set earlier was left out of the text but not cleared, so turning
    // SetFill on is enough to make it appear. The fill button is child 2 because only three
    // buttons are written.
    selection.Param(ActionButtonParam::SetFill) = true;
    EXPECT_EQ(selection.Write()["children"][2].dump(),
              R"({"set-fill":true,"random-color-option":true,"prefab-reference":")" + prefix +
                  R"(ButtonFill/Primary","toggle-name":"ToggleActionFill"})");
    // The round trip can be exact only now: with SetFill off, the node would hold nothing from
    // which FillRandomColor could be read back.
    EXPECT_EQ(ActionButtonsSelection::Read(selection.Write()), selection);
}

TEST(ActionButtonRecordTest, AButtonReadsItsOptionsWithDefaults) {
    // The fixture lacks only the last button, so a child's place in the list equals its button
    // index here: child 0 turns left and child 5 is the pen colour button.
    const ActionButtonRecord plain = ActionButtonRecord::Read(Task01Buttons()["children"][0]);
    EXPECT_EQ(plain.toggleName, "ToggleActionTurnLeft");
    EXPECT_EQ(plain.prefabReference, "SceneW4Play/Prefabs/ActionButtons/ButtonTurnLeft/Primary");
    EXPECT_FALSE(plain.randomColorOption || plain.setStamp || plain.setFill);
    const ActionButtonRecord colour = ActionButtonRecord::Read(Task01Buttons()["children"][5]);
    EXPECT_TRUE(colour.randomColorOption);
    // A single record accepts a dictionary with no keys and leaves the name unset. Reading a whole
    // selection is stricter and fails on a child without toggle-name, as the next test shows.
    const ActionButtonRecord bare = ActionButtonRecord::Read(ConfigDict::object());
    EXPECT_EQ(bare.toggleName, std::nullopt);
}

TEST(ActionButtonRecordTest, BadRecordsFail) {
    // In these cases a missing key or a value of the wrong kind is a Framework failure, while text
    // that names no known button is a Game failure.
    const struct {
        const char* name;
        const char* node;
        Failure failure;
        const char* message;
    } cases[] = {
        {"unknown toggle", R"({"children": [{"toggle-name": "ToggleActionBackward"}]})",
         Failure::Game,
         R"(value under key (toggle-name) is not an action button, found ("ToggleActionBackward"))"},
        {"no toggle name", R"({"children": [{"prefab-reference": "x"}]})", Failure::Framework,
         R"(value under key (toggle-name) doesn't exist in dictionary ({"prefab-reference":"x"}))"},
        {"fill without set-fill", R"({"children": [{"toggle-name": "ToggleActionFill"}]})",
         Failure::Framework,
         R"(value under key (set-fill) doesn't exist in dictionary ({"toggle-name":"ToggleActionFill"}))"},
        {"option of text",
         R"({"children": [{"set-stamp": "yes", "toggle-name": "ToggleActionStamp"}]})",
         Failure::Framework,
         R"(value under key (set-stamp) has the wrong kind, expected (boolean), found ("yes"))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing stays outside the checked call, so a syntax error in the table cannot pass for
        // the expected failure.
        const ConfigDict node = ConfigDict::parse(c.node);
        EXPECT_EQ(FailureMessage([&] { ActionButtonsSelection::Read(node); }, c.failure),
                  c.message);
    }
    EXPECT_THROW(
        ActionButtonRecord::Read(ConfigDict::parse(R"({"toggle-name": "ToggleActionSpin"})")),
        GameException);
    EXPECT_EQ(ActionButtonsSelection::Read(ConfigDict::parse(R"({"name": "ActionButtons"})")),
              ActionButtonsSelection{})
        << "a node without children offers no button";
}

// The editor's toggles: twelve for the buttons and four for their options.
struct EditorToggles {
    // Owns the toggles, while the two lists below only borrow them. Growing this vector moves the
    // smart pointers, not the toggles, so the borrowed addresses stay valid.
    std::vector<std::unique_ptr<engine::Toggle>> owned;
    std::vector<engine::Toggle*> buttons;
    std::vector<engine::Toggle*> params;
    EditorToggles() {
        // Toggles 0 to 11 become buttons and 12 to 15 become options, each list in order of
        // creation.
        for (std::size_t i = 0; i < 16; ++i) {
            owned.push_back(std::make_unique<engine::Toggle>());
            (i < 12 ? buttons : params).push_back(owned.back().get());
        }
    }
};

TEST(ActionButtonRecordTest, EditorTogglesFollowTheNodeAndSaveIt) {
    EditorToggles toggles;
    toggles.buttons[11]->SetIsOn(true);  // on before loading: switched off
    toggles.params[3]->SetIsOn(true);
    const ConfigDict node = Task01Buttons();
    GameConfigW4::InitializeUIActionButtons(node, toggles.buttons, toggles.params);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(toggles.buttons[i]->isOn(), i != 11);
    }
    EXPECT_TRUE(toggles.params[0]->isOn());
    EXPECT_TRUE(toggles.params[1]->isOn());
    EXPECT_TRUE(toggles.params[2]->isOn());
    EXPECT_FALSE(toggles.params[3]->isOn());
    // No node is passed in, so the saved text comes from the state of the toggles and matches only
    // if loading set them correctly.
    EXPECT_EQ(GameConfigW4::SaveStatusForActionButtons(toggles.buttons, toggles.params).dump(2),
              node.dump(2));

    // A bad node changes no toggle; so does a wrong set of toggles.
    const ConfigDict bad =
        ConfigDict::parse(R"({"children": [{"toggle-name": "ToggleActionJump"}, {}]})");
    EXPECT_THROW(GameConfigW4::InitializeUIActionButtons(bad, toggles.buttons, toggles.params),
                 FrameworkException);
    // The bad node names only the jump button before its empty second child fails. A loader that
    // switched toggles while still reading would have turned button 0 off by now.
    EXPECT_TRUE(toggles.buttons[0]->isOn());
    const std::vector<engine::Toggle*> eleven(toggles.buttons.begin(), toggles.buttons.end() - 1);
    EXPECT_EQ(FailureMessage(
                  [&] { GameConfigW4::InitializeUIActionButtons(node, eleven, toggles.params); },
                  Failure::Game),
              "action button toggles: expected 12, found 11");
    std::vector<engine::Toggle*> missing = toggles.params;
    // The list keeps its four entries, so it is the null pointer and not the count that has to be
    // refused.
    missing[2] = nullptr;
    EXPECT_THROW(GameConfigW4::SaveStatusForActionButtons(toggles.buttons, missing), GameException);
}

}  // namespace
}  // namespace zefo
