/*
 * Checks the container that stacks equal or different commands in one place of the program, and
 * the commands inside it. The container keeps a record for each command but an icon object only
 * for the top one, so the tests compare its count and records with the objects really present in
 * the scene. Icons go and animations move on as frames pass, while counts and the new top command
 * change at once; that is why some checks come straight after a call and others after Frames().
 * The later tests follow single commands from a record, or from another command's pictures, to
 * what they save.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ObjectRef.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/PathsW4.h"
#include "tests/world4/play/PanelTestSupport.h"
#include "world4/play/CommandHandlerW4.h"
#include "world4/play/CommandWithParamHandlerW4.h"
#include "world4/play/CommandsContainerHandlerW4.h"

namespace zefo {
namespace {

using Paths = PathsW4::Paths;

// The last part of the path is also the name of the loaded sprite, which the record cases below
// compare.
const std::string FORWARD_ICON = "SceneW4/Textures/Controls/ActionIcons/ActionIcons_5";

// A plain record with no tint and no parameter; it saves back exactly as it is written here.
ConfigDict ForwardRecord() {
    return ConfigDict{{"action-type", "Forward"}, {"icon-reference", FORWARD_ICON}};
}

class CommandsContainerTest : public testing::PlaySceneTest {
protected:
    // Without records the container starts empty, with a count of 0 and no top command.
    CommandsContainerHandlerW4* NewContainer(const ConfigList& records = ConfigList{}) {
        auto* container = Make<CommandsContainerHandlerW4>(Paths::COMMANDS_CONTAINER);
        container->Initialize(records);
        return container;
    }
    // Lets a container build the command, so the choice between the plain and the parameter class
    // is tested as well. The result is the top command of that new container and still sits in it.
    CommandHandlerW4* FromRecord(const ConfigDict& record) {
        CommandsContainerHandlerW4* container = NewContainer(ConfigList{record});
        return container->GetLastCommandOrNull();
    }
};

// The badge is shown only when the container is visible and holds at least two commands; a single
// command needs no number.
TEST_F(CommandsContainerTest, TheBadgeShowsFromTwoCommandsAndGoesAgainAtOne) {
    CommandsContainerHandlerW4* container = NewContainer();
    CommandsContainerCounterHandlerW4* badge = container->Counter();
    ASSERT_NE(badge, nullptr);
    struct Step {
        const char* what;
        bool add;
        bool shown;
        // The text follows the count even while the badge is hidden, as in the step with one
        // command: not shown, but "1".
        const char* text;
    };
    const std::vector<Step> steps = {{"one command", true, false, "1"},
                                     {"two commands", true, true, "2"},
                                     {"three commands", true, true, "3"},
                                     {"back to two", false, true, "2"},
                                     {"back to one", false, false, "1"},
                                     {"empty", false, false, "0"},
                                     {"removing from an empty container", false, false, "0"}};
    // All steps act on the same container, so each starts from the count the one before it left:
    // 1, 2, 3, 2, 1, 0 and 0 again.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.add) {
            auto* command = Make<CommandHandlerW4>(Paths::COMMAND);
            command->Initialize(ForwardRecord());
            container->AddCommand(command);
        } else {
            // On an empty container this must change nothing; the last step checks that the count
            // stays at 0 and does not go below.
            container->RemoveLastCommand();
        }
        EXPECT_EQ(badge->IsShown(), step.shown);
        EXPECT_EQ(badge->Text(), step.text);
    }
    // Hidden before the two commands are added, so the count passes the limit of two while the
    // badge may not appear.
    container->SetVisibleCounter(false);
    container->AddCommand(FromRecord(ForwardRecord()));
    container->AddCommand(FromRecord(ForwardRecord()));
    EXPECT_FALSE(badge->IsShown()) << "a hidden container keeps its badge hidden";
    // No command is added here: the badge has to come back from the count of 2 that was kept while
    // hidden.
    container->SetVisibleCounter(true);
    EXPECT_TRUE(badge->IsShown());
}

// However many commands a container holds, only one icon object may exist. The rest live on as
// records.
TEST_F(CommandsContainerTest, OnlyTheTopCommandIsAnIconInFrontAndKeepsItsScale) {
    CommandsContainerHandlerW4* container =
        NewContainer(ConfigList{ForwardRecord(), ForwardRecord(), ForwardRecord()});
    Frames(1);
    const auto icons = container->gameObject()->GetComponentsInChildren<CommandHandlerW4>(true);
    ASSERT_EQ(icons.size(), 1u) << "the commands under the top one are hidden: records only";
    CommandHandlerW4* top = container->GetLastCommandOrNull();
    EXPECT_EQ(icons.front(), top);
    // One icon but a count of 3, so the count must come from the records and not from the objects
    // in the scene.
    EXPECT_EQ(container->CommandsCount(), 3u);
    EXPECT_EQ(container->Counter()->Text(), "3");
    // Smaller z is nearer to the viewer here, so the top command lies 0.01 in front of its
    // container.
    EXPECT_NEAR(container->Position().z - top->Position().z, 0.01f, 1e-5f);
    EXPECT_FLOAT_EQ(top->LocalScale().x, 0.85f) << "the template's own scale";
    EXPECT_EQ(top->transform()->parent(), container->transform());

    // A command added from a button becomes the icon; the one it covers goes.
    auto* added = Make<CommandHandlerW4>(Paths::COMMAND);
    added->Initialize(ForwardRecord());
    container->AddCommand(added);
    // The covered icon is counted only after a frame has passed, when its object has left the
    // scene.
    Frames(1);
    EXPECT_EQ(container->GetLastCommandOrNull(), added);
    EXPECT_EQ(container->gameObject()->GetComponentsInChildren<CommandHandlerW4>(true).size(), 1u);
    // Three records from the start and one for the added command: covering an icon removes its
    // object, not its record.
    EXPECT_EQ(container->Records().size(), 4u);
}

// The first argument of SetSelect selects, the second picks the incorrect look. Selecting what is
// already selected must change nothing, or the animation would jump back to its start.
TEST_F(CommandsContainerTest, SelectionLightsTheTopCommandAndDoesNotRestart) {
    CommandsContainerHandlerW4* container =
        NewContainer(ConfigList{ForwardRecord(), ForwardRecord(), ForwardRecord()});
    CommandHandlerW4* top = container->GetLastCommandOrNull();
    container->SetSelect(true, false);
    Frames(2);
    EXPECT_TRUE(top->Select());
    EXPECT_TRUE(top->Animator()->GetBool("onSelect"));
    // Kept to compare after the second call. A restarted animation would begin again near zero and
    // fall below this value.
    const float phase = top->Animator()->NormalizedTime();
    container->SetSelect(true, false);
    Frames(1);
    EXPECT_TRUE(top->Animator()->GetBool("onSelect"));
    EXPECT_TRUE(top->Animator()->IsInState("Selected"));
    EXPECT_GT(top->Animator()->NormalizedTime(), phase) << "the look went on, not anew";

    // Even asking for the incorrect look has no effect while the command is selected.
    container->SetSelect(true, true);
    EXPECT_TRUE(top->Animator()->GetBool("onSelect")) << "already selected: unchanged";
    // The selection has to be taken off first; only then does the next call choose a look anew.
    container->SetSelect(false, false);
    container->SetSelect(true, true);
    Frames(1);
    EXPECT_FALSE(top->Animator()->GetBool("onSelect"));
    EXPECT_TRUE(top->Animator()->GetBool("onIncorrect"));
    EXPECT_TRUE(top->Animator()->IsInState("Incorrect"));
}

// Removing a command changes the count at once, but its icon stays in the scene until the end
// animation has played.
TEST_F(CommandsContainerTest, ARemovedCommandPlaysItsEndInFrontOfTheOneItUncovers) {
    // The last record is the top one, so Jump lies under Forward and must appear when Forward
    // goes.
    CommandsContainerHandlerW4* container = NewContainer(ConfigList{
        ConfigDict{{"action-type", "Jump"},
                   {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_6"}},
        ForwardRecord()});
    // The reference turns false once its object is destroyed. The test needs that, since the
    // object goes while it is still being watched and a plain pointer could not tell.
    engine::ObjectRef<CommandHandlerW4> top(container->GetLastCommandOrNull());
    container->RemoveLastCommand();
    EXPECT_EQ(container->CommandsCount(), 1u);
    // The icon below did not exist before the removal, so it can only be fetched now.
    engine::ObjectRef<CommandHandlerW4> below(container->GetLastCommandOrNull());
    ASSERT_TRUE(below);
    EXPECT_EQ(below->ActionType(), ActionEnum::Jump) << "the command below shows at once";
    EXPECT_LT(top->Position().z, below->Position().z) << "the leaving one plays in front";
    Frames(2);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->Animator()->IsInState("Destroy"));
    // The icon is still there after 52 frames in all and gone after 67, so its end falls between
    // the two checks.
    Frames(50);
    EXPECT_TRUE(top) << "still playing before a second";
    Frames(15);
    EXPECT_FALSE(top);
    EXPECT_TRUE(below);

    // The container is empty straight away, while the last icon gets its end animation too and is
    // checked only after 65 frames.
    container->RemoveAllCommands();
    EXPECT_EQ(container->CommandsCount(), 0u);
    EXPECT_EQ(container->GetLastCommandOrNull(), nullptr);
    Frames(65);
    EXPECT_FALSE(below);
}

// Builds a command from each record and compares what it shows and what it writes back, including
// the places where the two records differ on purpose.
TEST_F(CommandsContainerTest, RecordsReadAndSaveAsATaskFileHoldsThem) {
    // A saved rotation refers to this folder and not to one picture, as the picture depends on the
    // language.
    const std::string rotateFolder = "SceneW4/Textures/Controls/LocalizedActionIconsRotate";
    struct Case {
        const char* what;
        ConfigDict record;
        ConfigDict saved;
        std::string iconName;
    };
    // A white icon-color is left out when saving, but a parameter's colour is always written, so
    // the pen width case gains a white icon-param-color that its record did not have. Other tints
    // and the random flag come back unchanged.
    const std::vector<Case> cases = {
        {"a white tint is not written",
         {{"action-type", "Forward"},
          {"icon-reference", FORWARD_ICON},
          {"icon-color", {{"r", 1}, {"g", 1}, {"b", 1}}}},
         {{"action-type", "Forward"}, {"icon-reference", FORWARD_ICON}},
         "ActionIcons_5"},
        {"a rotation shows the picture of the language, whatever its reference",
         {{"action-type", "RotateLeft"}, {"icon-reference", FORWARD_ICON}},
         {{"action-type", "RotateLeft"}, {"icon-reference", rotateFolder}},
         "RotateLeft_" + LocalizationManager::INSTANCE().GetLanguageCode()},
        {"a call keeps its procedure and tint",
         {{"action-type", "Procedure"},
          {"procedure-name", "Proc2"},
          {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_20"},
          {"icon-color", {{"r", 0.5}, {"g", 0.25}, {"b", 1}}}},
         {{"action-type", "Procedure"},
          {"procedure-name", "Proc2"},
          {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_20"},
          {"icon-color", {{"r", 0.5}, {"g", 0.25}, {"b", 1}}}},
         "ActionIcons_20"},
        {"a parameter command always writes its colour",
         {{"action-type", "SetPenWidth"},
          {"procedure-name", "Main"},
          {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_18"},
          {"icon-param-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_2"}},
         {{"action-type", "SetPenWidth"},
          {"procedure-name", "Main"},
          {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_18"},
          {"icon-param-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_2"},
          {"icon-param-color", {{"r", 1}, {"g", 1}, {"b", 1}}}},
         "ActionIcons_18"},
        {"a random colour keeps its flag",
         {{"action-type", "SetPenColor"},
          {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_11"},
          {"icon-param-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_13"},
          {"icon-param-color", {{"r", 0.25}, {"g", 0.5}, {"b", 0.75}}},
          {"icon-param-random-color", true}},
         {{"action-type", "SetPenColor"},
          {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_11"},
          {"icon-param-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_13"},
          {"icon-param-color", {{"r", 0.25}, {"g", 0.5}, {"b", 0.75}}},
          {"icon-param-random-color", true}},
         "ActionIcons_11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandHandlerW4* command = FromRecord(c.record);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->Icon()->GetSprite()->Name(), c.iconName);
        // The dump puts the saved record into the failure message.
        EXPECT_EQ(command->SaveStatus(), c.saved) << command->SaveStatus().dump();
        // The class must agree with the action type: SetPenWidth and SetPenColor give a command
        // with a parameter, while Forward, RotateLeft and Procedure give a plain one.
        EXPECT_EQ(CommandRecord::HasParameter(command->ActionType()),
                  dynamic_cast<CommandWithParamHandlerW4*>(command) != nullptr);
    }
}

// Besides a record, a command can be set up from the sprites a button shows, or from a picture
// path. Its record must then name the same pictures.
TEST_F(CommandsContainerTest, ACommandFromAButtonTakesItsPictures) {
    // Plays the part of the button: only its two sprite handlers are passed on.
    auto* source = Make<CommandWithParamHandlerW4>(Paths::COMMAND_WITH_PARAM);
    source->Initialize(
        ConfigDict{{"action-type", "SetFill"},
                   {"icon-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_14"},
                   {"icon-param-reference", "SceneW4/Textures/Controls/ActionIcons/ActionIcons_15"},
                   {"icon-param-color", {{"r", 0.25}, {"g", 0.5}, {"b", 0.75}}}});
    auto* command = Make<CommandWithParamHandlerW4>(Paths::COMMAND_WITH_PARAM);
    // The last argument is the random flag. The source has none in its record, so the flag read
    // back below can only come from here.
    command->Initialize(ActionEnum::SetFill, source->Icon(), source->IconParam(), true);
    EXPECT_EQ(command->ProcedureName(), ProcedureNameEnum::Main);
    // The record holds only red, green and blue; alpha becomes 1.
    EXPECT_EQ(command->IconParam()->GetColor(), (engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    const CommandRecord record = command->Record();
    EXPECT_EQ(record.iconReference, "SceneW4/Textures/Controls/ActionIcons/ActionIcons_14");
    EXPECT_EQ(record.iconParamReference, "SceneW4/Textures/Controls/ActionIcons/ActionIcons_15");
    EXPECT_TRUE(record.iconParamRandomColor);
    // The text form is the procedure's name, not the action's.
    EXPECT_EQ(command->ToString(), "Main");

    auto* drag = Make<CommandHandlerW4>(Paths::COMMAND);
    // This form takes a picture path, and the record must give back a reference from which the
    // picture can be loaded again.
    drag->Initialize(ActionEnum::RobotDrag, Paths::ICON_TEXTURE_ROBOT_DRAG,
                     ProcedureNameEnum::Main);
    EXPECT_EQ(drag->Record().iconReference,
              "SceneW4/Textures/Controls/ActionIcons/ActionIconRobotDrag");

    // An action type that does not exist must end in a game failure with a message, and not in a
    // command without an action.
    EXPECT_NE(testing::FailureMessage(
                  [&] {
                      FromRecord(ConfigDict{{"action-type", "Fly"}});
                  },
                  testing::Failure::Game),
              "");
}

}  // namespace
}  // namespace zefo
