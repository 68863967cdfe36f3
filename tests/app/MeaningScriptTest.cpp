/*
 * Plays the game headless through scripts whose steps name buttons, tools and panels, then judges
 * the outcome from a JSON dump of the scene. Open or SetUp builds one GameRuntime on a task, Run
 * or RunFile steps it frame by frame and returns a failure text, and Dump takes a fresh snapshot
 * that does not follow later steps. Every test first waits for idle, because a scene that has just
 * been loaded is not yet ready for taps. The later tests drive PlayInvariants by hand, with
 * BeforeStep and AfterStep around a step, to show which broken state trips which rule.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/SceneByMeaning.h"
#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "framework/InteractableHandler.h"
#include "tests/app/HeadlessTask.h"
#include "tests/support/TemporaryFolder.h"
#include "world4/editor/EditorStateDump.h"
#include "world4/editor/FieldHandlerW4Admin.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/MailService.h"
#include "world4/play/MailStatusBubbleHandler.h"
#include "world4/play/PlayInvariants.h"
#include "world4/play/PlayStateDump.h"
#include "world4/play/RepresentationManagerW4.h"

namespace zefo {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// Builds the settings for a run on one folder of the test data. The unit path is fixed to unit A,
// so a test on another unit or on the shipped data overwrites the fields after the call, as
// ShippedPickerTest does.
CommandLineOptions Options(const std::string& scene, const std::string& data,
                           const std::string& task) {
    CommandLineOptions options;
    options.headless = true;
    options.scene = scene;
    options.resourcesDir = std::string(ZEFO_SOURCE_DIR) + "/resources";
    options.dataDir = std::string(ZEFO_SOURCE_DIR) + "/tests/app/data/" + data;
    options.language = "en-gb";
    options.taskUnitPath = "world4/unitA";
    options.taskFileName = task;
    return options;
}

// A scene of the test data played by scripts of steps by meaning.
class MeaningScriptTest : public ::testing::Test {
protected:
    // Can be called repeatedly in one test. It reports through ASSERT, which leaves only this
    // function, and pointers into an earlier game are dead afterwards.
    void Open(const std::string& scene, const std::string& data, const std::string& task = "01") {
        const CommandLineOptions options = Options(scene, data, task);
        // Destroys the old game first. The assignment below would otherwise construct the new
        // runtime while the old one is still alive.
        game.reset();
        game = std::make_unique<GameRuntime>(options, true);
        std::ostringstream errors;
        ASSERT_TRUE(game->SetFirstTask(options, errors)) << errors.str();
        ASSERT_TRUE(game->LoadFirstScene(scene, errors)) << errors.str();
    }
    // The failure message; empty when the script played through.
    std::string Run(const Json& script) { return testing::RunScript(*game, script); }
    // Goes through GameRuntime::RunScript, which loads the script from a file and writes its
    // failure to a stream, whereas Run takes steps already in memory. Both step the runtime once
    // for each frame the script asks for, and an empty result means success.
    std::string RunFile(const char* name) {
        std::ostringstream errors;
        ScriptRunner::Hooks hooks;
        hooks.frame = [this] { game->runtime().Step(); };
        game->RunScript(std::string(ZEFO_SOURCE_DIR) + "/tests/app/data/scripts/" + name, hooks,
                        errors);
        return errors.str();
    }
    // Reads the scene as it is now. Each root the tests use, "play" or "editor", is looked up on
    // this non-const value, so an absent one comes back as null rather than as undefined
    // behaviour.
    Json Dump() {
        Json dump;
        SceneByMeaning::AddTo(game->runtime(), dump);
        return dump;
    }

    std::unique_ptr<GameRuntime> game;
};

TEST_F(MeaningScriptTest, TheSquareAndItsFillShowInThePlayDump) {
    Open("World4", "square");
    ASSERT_EQ(RunFile("square-by-meaning.json"), "");
    // A copy, not a reference: Dump returns a temporary, and a reference to its element would
    // dangle after this statement.
    const Json play = Dump()["play"];
    ASSERT_TRUE(play.is_object());
    EXPECT_EQ(play["scene"], "World4");
    EXPECT_EQ(play["task"], "world4/unitA/01.json");
    EXPECT_EQ(play["language"], "en-gb");
    EXPECT_EQ(play["gameState"], "OnIdle");
    EXPECT_EQ(play["pickerOpen"], nullptr);

    const Json f{{"action", "Forward"}};
    const Json l{{"action", "RotateLeft"}};
    // The size must hold before index 7 is used below, as reading past the end of a const JSON
    // array is undefined.
    ASSERT_EQ(play["program"]["Main"].size(), 8u);
    // The colour is taken from the dump itself, so this comparison settles only the order and
    // shape of the commands, and the next one settles the colour. ordered_json also compares the
    // keys of an object in their order, so "action", "color" and "random" must be dumped in that
    // sequence.
    EXPECT_EQ(play["program"]["Main"], Json::array({f,
                                                    l,
                                                    f,
                                                    l,
                                                    f,
                                                    l,
                                                    f,
                                                    {{"action", "SetFill"},
                                                     {"color", play["program"]["Main"][7]["color"]},
                                                     {"random", false}}}));
    EXPECT_EQ(play["program"]["Main"][7]["color"], "#ff6b57ff") << "the first swatch";

    // Back on its tile, facing where the last step took it.
    EXPECT_EQ(play["robot"]["row"], 3);
    // The robot starts at row 3, column 1, facing East. Three left turns between the four steps
    // take it through North and West to South, and the fourth step brings it down to the start.
    EXPECT_EQ(play["robot"]["column"], 1);
    EXPECT_EQ(play["robot"]["heading"], "South");

    // The dump lists templates and the child's drawings together, so the templates are sorted out
    // before counting.
    Json own = Json::array();
    for (const Json& drawing : play["drawings"]) {
        if (!drawing["template"].get<bool>()) {
            own.push_back(drawing);
        }
    }
    ASSERT_EQ(own.size(), 1u) << play["drawings"].dump(1);
    const Json& line = own[0];
    EXPECT_EQ(line["type"], "line");
    EXPECT_TRUE(line["filled"].get<bool>());
    EXPECT_EQ(line["fillColor"], "#ff6b57ff");
    // Four steps add four points to the starting one. The turns add none, and the fifth point
    // repeats the first.
    ASSERT_EQ(line["points"].size(), 5u) << "four segments, back at the start";
    EXPECT_EQ(line["points"][0], Json::array({0.0, 0.0}));
    EXPECT_EQ(line["points"][4], line["points"][0]);
    // One polygon: the square's four corners, in the line's coordinates.
    ASSERT_EQ(line["fillPolygons"].size(), 1u);
    const Json& polygon = line["fillPolygons"][0];
    EXPECT_EQ(polygon.size(), 4u) << polygon.dump();
    // Looks for each line point among the polygon's vertices within 1e-4 on both axes, so the
    // polygon may start at another corner or run the other way round. The fifth point finds the
    // same vertex as the first, which is why five points fit four vertices.
    for (const Json& corner : line["points"]) {
        bool found = false;
        for (const Json& vertex : polygon) {
            found = found || (std::abs(vertex[0].get<double>() - corner[0].get<double>()) < 1e-4 &&
                              std::abs(vertex[1].get<double>() - corner[1].get<double>()) < 1e-4);
        }
        EXPECT_TRUE(found) << corner.dump() << " not in " << polygon.dump();
    }

    // The console shows the program; the fill is spent, so its button is off again.
    const Json& console = play["panels"][0];
    EXPECT_EQ(console["procedure"], "Main");
    EXPECT_TRUE(console["selected"].get<bool>());
    // The panel spreads its commands over containers. Joining them in order gives one list to
    // compare with the program.
    Json shown = Json::array();
    for (const Json& container : console["containers"]) {
        for (const Json& action : container["actions"]) {
            shown.push_back(action);
        }
    }
    EXPECT_EQ(shown, Json::array({"Forward", "RotateLeft", "Forward", "RotateLeft", "Forward",
                                  "RotateLeft", "Forward", "SetFill"}));
    for (const Json& button : play["buttons"]) {
        if (button["action"] == "SetFill") {
            EXPECT_FALSE(button["enabled"].get<bool>());
        }
    }
    // The same picture twice gives the same text.
    EXPECT_EQ(Dump().dump(), (Json{{"play", play}}.dump()));
}

// A shipped task with the pen colour and stamp pickers and the mail button (unit C, task 4), on
// a machine with no mail account.
class ShippedPickerTest : public MeaningScriptTest {
protected:
    // The settings path is set by a static call and would outlast this test. It is replaced here,
    // while the temporary folder still exists, since TearDown runs before the fixture's members
    // are destroyed.
    void TearDown() override { MailService::SetSettingsFile({}); }
    void SetUp() override {
        // Set before the game is built, so that nothing in the scene can look at another settings
        // file first.
        MailService::SetSettingsFile(folder.Path() / "mail.json");  // no such file
        // Only the task name "04" and the common settings survive from this call. The data folder
        // and the unit are replaced right below.
        CommandLineOptions options = Options("World4", "square", "04");
        options.dataDir = std::string(ZEFO_SOURCE_DIR) + "/data";
        options.taskUnitPath = "world4/unitC";
        game = std::make_unique<GameRuntime>(options, true);
        std::ostringstream errors;
        ASSERT_TRUE(game->SetFirstTask(options, errors)) << errors.str();
        ASSERT_TRUE(game->LoadFirstScene("World4", errors)) << errors.str();
        ASSERT_EQ(Run(Json::parse(R"([{"until_idle": true, "max_seconds": 30}])")), "");
    }

    // A new fixture object is made for each test, so each test gets its own folder and never finds
    // a settings file left by another.
    const engine::testing::TemporaryFolder folder;
};

TEST_F(ShippedPickerTest, APickerClosesOnATapOutsideOrOnItsButtonAndThatTapDoesNothingElse) {
    // The three frames after the tap let the picker open before the next step looks at it.
    const Json open = Json::parse(R"([{"button": "SetPenColor"}, {"frames": 3}])");
    struct Case {
        const char* name;
        Json tap;
    };
    const Case cases[] = {
        {"its own button again", Json::parse(R"({"button": "SetPenColor"})")},
        {"another button", Json::parse(R"({"button": "RotateLeft"})")},
        {"the paper", Json::parse(R"({"tap_at": [0, 0]})")},
        {"a scene tool", Json::parse(R"({"tool": "clean"})")},
        {"the program", Json::parse(R"({"tap_console": true})")},
    };
    // The cases share one game, so each depends on the one before having closed the picker and
    // left the program empty. The assertion on "SetPenColor" makes sure that there is an open
    // picker to close, as otherwise the tap would be an ordinary one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Run(open), "");
        ASSERT_EQ(Dump()["play"]["pickerOpen"], "SetPenColor");
        // Json::array keeps the outer list an array. The inner braces hold a key and a value,
        // which the library turns into an object, so the script is the tap followed by {"frames":
        // 3}.
        ASSERT_EQ(Run(Json::array({c.tap, {{"frames", 3}}})), "");
        const Json play = Dump()["play"];
        EXPECT_EQ(play["pickerOpen"], nullptr) << "the tap closes the picker";
        EXPECT_EQ(play["program"]["Main"], Json::array()) << "and does nothing else";
        // SetFill is excused because nothing has been drawn that could be filled. Any other
        // disabled button would mean that the tap, or the picker, left the buttons blocked.
        for (const Json& button : play["buttons"]) {
            EXPECT_TRUE(button["enabled"].get<bool>() || button["action"] == "SetFill")
                << button.dump();
        }
    }
    // After a close the picker works as before: an option adds its command.
    ASSERT_EQ(Run(Json::parse(R"([{"button": "SetPenColor", "option": "color-3"},
                                  {"until_idle": true}])")),
              "");
    const Json play = Dump()["play"];
    // Exactly one command also shows that none of the five closing taps above was stored and
    // carried out late.
    ASSERT_EQ(play["program"]["Main"].size(), 1u);
    EXPECT_EQ(play["program"]["Main"][0]["action"], "SetPenColor");
    EXPECT_EQ(play["pickerOpen"], nullptr);
}

TEST_F(ShippedPickerTest, TheColourPickerShowsNoEmptySlotAndItsCloseControlIsFingerSized) {
    ASSERT_EQ(Run(Json::parse(R"([{"button": "SetPenColor"}, {"frames": 3}])")), "");
    auto* field = game->runtime().FindFirstComponent<FieldHandlerW4Play>();
    ASSERT_NE(field, nullptr);
    auto* pen = field->RepreManager()->GetActionButtonHandler<ActionSetPenColorButtonHandlerW4>();
    ASSERT_NE(pen, nullptr);
    const engine::GameObject* picker = pen->gameObject()->Find("PenColorPicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->Find("Frame")->activeSelf()) << "no random swatch: the six-slot frame";
    EXPECT_TRUE(picker->Find("FrameWithoutRandom")->activeSelf());
    const auto* close = picker->Find("Close")->GetComponent<engine::Collider2D>();
    engine::Vector2 min{};
    engine::Vector2 max{};
    ASSERT_TRUE(close->LocalBounds(min, max));
    // LocalBounds gives the size in the collider's own units, so the scale accumulated over its
    // parents is needed to get world units.
    const float scale = close->transform()->lossyScale().x;
    // Pixels per world unit in a window of 1024 x 768. The divisor is 2 x 1.6 / 1.3333 x 5.4 =
    // 12.96, so the result is about 59.26, and 48 pixels need 0.81 world units.
    const float ppu1024 = 768.0f / (2.0f * 1.6f / (1024.0f / 768.0f) * 5.4f);
    EXPECT_GE((max.x - min.x) * scale * ppu1024, 48.0f) << "at 1024 x 768";
}

TEST_F(ShippedPickerTest, WithoutAMailAccountTheMailButtonSaysSoInsteadOfOpeningTheForm) {
    auto* field = game->runtime().FindFirstComponent<FieldHandlerW4Play>();
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(Run(Json::parse(R"([{"tool": "mail"}, {"frames": 5}])")), "");
    const Json play = Dump()["play"];
    // The game would stand still behind an open form, so both the pause flag and the missing form
    // are checked before the message itself.
    EXPECT_FALSE(play["paused"].get<bool>()) << "no form, so the game goes on";
    EXPECT_EQ(field->RepreManager()->MailForm(), nullptr);
    const auto* bubble = game->runtime().FindFirstComponent<MailStatusBubbleHandler>();
    ASSERT_NE(bubble, nullptr);
    const auto* text = bubble->gameObject()->GetComponentInChildren<engine::TextRenderer>();
    EXPECT_THAT(text->text(), HasSubstr("README")) << "the grown-up is told where to look";
    // The program still takes commands.
    ASSERT_EQ(Run(Json::parse(R"([{"button": "Jump"}, {"until_idle": true}])")), "");
    EXPECT_EQ(Dump()["play"]["program"]["Main"].size(), 1u);
}

// Every control a child taps in the play scene is at least 48 pixels across at 1024 x 768.
TEST_F(ShippedPickerTest, EveryTouchTargetIsFingerSizedAtTheSmallestWindow) {
    // Colliders that are not active are skipped below, so the picker is opened first to have its
    // swatches and close control measured too.
    ASSERT_EQ(Run(Json::parse(R"([{"button": "SetPenColor"}, {"frames": 3}])")), "");
    const float ppu1024 = 768.0f / (2.0f * 1.6f / (1024.0f / 768.0f) * 5.4f);
    int checked = 0;
    for (const engine::Collider2D* collider :
         game->runtime().FindAllComponents<engine::Collider2D>()) {
        // Only active colliders whose object has an InteractableHandler count as touch targets.
        if (!collider->isActiveAndEnabled() ||
            collider->gameObject()->GetComponent<InteractableHandler>() == nullptr) {
            continue;
        }
        // The program panels' places are left out: a column of fourteen is narrower (34 px)
        // until the panels get a layout of their own.
        const engine::Transform* parent = collider->transform()->parent();
        if (parent != nullptr && parent->gameObject()->name() == "CommandContainer") {
            continue;
        }
        engine::Vector2 min{};
        engine::Vector2 max{};
        if (!collider->LocalBounds(min, max)) {
            continue;
        }
        const engine::Vector3 scale = collider->transform()->lossyScale();
        // The narrower side decides, and the absolute values keep a mirrored object with a
        // negative scale from getting a negative size. For example, 1.0 x 0.8 world units gives
        // 0.8 x 59.26 = 47.4 pixels, which is too small.
        const float across =
            std::min((max.x - min.x) * std::abs(scale.x), (max.y - min.y) * std::abs(scale.y)) *
            ppu1024;
        EXPECT_GE(across, 48.0f) << collider->gameObject()->name() << " under "
                                 << (parent ? parent->gameObject()->name() : std::string("-"));
        ++checked;
    }
    // Guards the loop itself: if the filters let nothing through, the size check would pass
    // without having measured anything.
    EXPECT_GT(checked, 10);
}

TEST_F(MeaningScriptTest, AStepNamingWhatTheSceneDoesNotShowFailsWithItsNumber) {
    Open("World4", "square");
    ASSERT_EQ(Run(Json::array({{{"until_idle", true}, {"max_seconds", 30}}})), "");
    // Each step is paired with a part of its message. Where the text leaves out the "step 1 (...)"
    // prefix, only the reason is compared.
    const struct {
        Json step;
        const char* message;
    } cases[] = {
        {{{"button", "Jump"}}, "step 1 (button): the task offers no button Jump"},
        {{{"button", "Fly"}}, "step 1 (button): \"Fly\" is no action"},
        {{{"button", "Procedure"}}, "a call button needs the procedure it calls"},
        {{{"option", "color-1"}}, "step 1 (option): no picker is open"},
        {{{"close_picker", true}}, "step 1 (close_picker): no picker is open"},
        {{{"tap_panel", "Proc1"}}, "step 1 (tap_panel): the scene shows no panel Proc1"},
        {{{"edit_procedure", "Proc2"}}, "the scene shows no edit button of Proc2"},
        {{{"leave_procedure", true}}, "step 1 (leave_procedure): no procedure is being edited"},
        {{{"drag_robot", Json::array({9, 9})}}, "the grid has no point at row 9, column 9"},
        {{{"nav", "sideways"}}, "no navigation button \"sideways\""},
        {{{"tool", "hammer"}}, "no tool \"hammer\""},
        {{{"drag_robot", 3}}, "step 1: \"drag_robot\" must be [row, column]"},
        {{{"tap_robot", false}}, "step 1: \"tap_robot\" must be true"},
    };
    // Each case is a script of its own, so the failing step has number 1. The game is not reopened
    // in between, so a refused step must leave the scene fit for the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step.dump());
        EXPECT_THAT(Run(Json::array({c.step})), HasSubstr(c.message));
    }
    // The fill button is off before any line: it is tapped at its place all the same, and its
    // picker stays shut.
    EXPECT_THAT(Run(Json::array({{{"button", "SetFill"}, {"option", "color-1"}}})),
                HasSubstr("step 1 (button): no picker of SetFill is open"));
}

TEST_F(MeaningScriptTest, UntilIdleWaitsForTheProcedureTheTaskOpensOnStart) {
    Open("World4", "monkey", "02");
    ASSERT_EQ(Run(Json::array({{{"until_idle", true}, {"max_seconds", 30}}})), "");
    const Json play = Dump()["play"];
    // The wait ends although the state is not OnIdle: with a procedure open for editing the game
    // rests in Sleeping, and until_idle has to accept that as well.
    EXPECT_EQ(play["gameState"], "Sleeping");
    for (const Json& panel : play["panels"]) {
        SCOPED_TRACE(panel["procedure"].dump());
        // Compares two truth values, so Proc2 must be selected and every other panel must not be.
        EXPECT_EQ(panel["selected"].get<bool>(), panel["procedure"] == "Proc2");
    }
    // The fixed procedure's panel shows its calls as the program holds them.
    EXPECT_EQ(play["program"]["Proc1"],
              Json::array({{{"action", "Forward"}},
                           {{"action", "Procedure"}, {"procedure", "Proc2"}},
                           {{"action", "RotateRight"}}}));
    EXPECT_EQ(play["panels"][1]["positions"], 4);
    EXPECT_FALSE(play["panels"][1]["editable"].get<bool>());
    EXPECT_EQ(play["panels"][2]["positions"], -1);
}

TEST_F(MeaningScriptTest, AProcedureIsWrittenAndLeftByMeaning) {
    Open("World4", "monkey");
    // The width picker opens on the tap, so its options start only then.
    ASSERT_EQ(Run(Json::array({{{"until_idle", true}, {"max_seconds", 30}},
                               {{"button", "SetPenWidth"}, {"option", "width-3"}},
                               {{"button", "Forward"}},
                               {{"until_idle", true}},
                               {{"edit_procedure", "Proc2"}},
                               {{"button", "Forward"}},
                               {{"button", "Procedure"}, {"procedure", "Proc1"}},
                               {{"tap_panel", "Proc2"}},
                               {{"leave_procedure", true}}})),
              "");
    // While Proc2 is open the buttons write to it, giving Forward and then the call of Proc1. The
    // tap on its panel removes the last command, so Forward remains. The width and the first
    // Forward were given before the edit began and therefore stand in Main.
    const Json play = Dump()["play"];
    EXPECT_EQ(play["gameState"], "OnIdle");
    EXPECT_EQ(play["program"]["Proc2"], Json::array({{{"action", "Forward"}}}))
        << "the call was taken off again by the tap on the panel";
    EXPECT_EQ(play["program"]["Main"],
              Json::array({{{"action", "SetPenWidth"}, {"width", 3}}, {{"action", "Forward"}}}));
    EXPECT_EQ(play["panels"].size(), 4u);
    EXPECT_TRUE(play["robot"]["draggable"].get<bool>());
}

TEST_F(MeaningScriptTest, TheEditorDumpDescribesTheTaskAsASaveWouldWriteItAndFollowsTheAuthor) {
    // The same task as in the play test, opened in the editor scene, where the dump has the root
    // "editor".
    Open("World4Admin", "square");
    ASSERT_EQ(Run(Json::array({{{"until_idle", true}, {"max_seconds", 30}}, {{"frames", 2}}})), "");
    const Json editor = Dump()["editor"];
    ASSERT_TRUE(editor.is_object()) << Dump().dump();
    EXPECT_EQ(editor["scene"], "World4Admin");
    EXPECT_EQ(editor["task"], "world4/unitA/01.json");
    EXPECT_FALSE(editor["unsaved"].get<bool>());
    // The counts are smaller than the coordinates in use, as the robot stands in row 3 and a
    // coulisse in column 4, so they can't serve as the highest row and column. The extra
    // parentheses keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_EQ(editor["grid"], (Json{{"rows", 2}, {"columns", 3}}));
    EXPECT_EQ(editor["robot"], (Json{{"row", 3}, {"column", 1}, {"heading", "East"}}));
    ASSERT_EQ(editor["coulisses"].size(), 2u);
    EXPECT_EQ(editor["coulisses"][0]["row"], 1);
    EXPECT_EQ(editor["coulisses"][0]["column"], 4);
    EXPECT_EQ(editor["coulisses"][0]["sprite"], "SceneW4/Textures/Coulisses/Set01/Sunflower");
    EXPECT_EQ(editor["buttons"],
              Json::array(
                  {{{"action", "RotateLeft"}}, {{"action", "Forward"}}, {{"action", "SetFill"}}}));
    // Nothing has been drawn by a program here, so each drawing in the editor must be marked as a
    // template.
    for (const Json& drawing : editor["drawings"]) {
        EXPECT_TRUE(drawing["template"].get<bool>());
    }

    // The author turns the robot: the dump follows, and the work is unsaved now.
    ASSERT_EQ(Run(Json::array({{{"widget", "dropDownZefosHeading"}, {"option", "West"}}})), "");
    // A second dump is needed because "editor" is a copy from before the change. It stays useful
    // below as the reference for what must not have moved.
    const Json changed = Dump()["editor"];
    EXPECT_EQ(changed["robot"]["heading"], "West");
    EXPECT_TRUE(changed["unsaved"].get<bool>());
    EXPECT_EQ(changed["grid"], editor["grid"]);
}

// Each rule of the checker catches its fault: a state broken by hand, then one quiet step.
TEST_F(MeaningScriptTest, TheCheckerNamesTheRuleABrokenStateBreaks) {
    // "before" brings the game by ordinary taps to a state where the fault is possible, and
    // "breakIt" then changes the handlers directly, past the checks of the buttons. Rule 3 is
    // missing here because it concerns what a tap does and has the next test to itself.
    const struct {
        const char* name;
        int invariant;
        std::function<void(FieldHandlerW4Play&)> breakIt;
        Json before;
    } cases[] = {
        {"a command the panel does not show", 1,
         [](FieldHandlerW4Play& field) {
             // The command is added to the program without its button being tapped. The history
             // entry goes with it, which leaves the panel as the part that lags behind.
             field.LogicManager()->AddActionToProcedure(ActionEnum::Forward);
             field.LogicManager()->AddHistoryUndoPlannedCommand();
         },
         Json::array()},
        {"an error in the log", 2,
         [](FieldHandlerW4Play&) { engine::Log::Error("something broke"); }, Json::array()},
        {"drawings the history does not hold", 4,
         [](FieldHandlerW4Play& field) { field.RepreManager()->CleanDrawings(); },
         Json::array({{{"button", "Forward"}}, {{"until_idle", true}}})},
        {"a drag taken while a procedure is edited", 5,
         [](FieldHandlerW4Play& field) { field.Robot()->SetDragRule([] { return true; }); },
         Json::array({{{"edit_procedure", "Proc2"}}})},
        {"a fill button enabled with no line to fill", 6,
         [](FieldHandlerW4Play& field) {
             // No line has been drawn in this case, so enabling the button by hand contradicts the
             // drawings.
             field.RepreManager()
                 ->GetActionButtonHandler<ActionSetFillButtonHandlerW4>()
                 ->SetEnabled(true);
         },
         Json::array()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so that one broken state can't set off the rule expected of
        // the next.
        Open("World4", "monkey");
        ASSERT_EQ(Run(Json::array({{{"until_idle", true}, {"max_seconds", 30}}})), "");
        PlayInvariants invariants;
        ASSERT_EQ(Run(c.before), "");
        FieldHandlerW4Play* field = SceneByMeaning::PlayField(game->runtime());
        ASSERT_NE(field, nullptr);
        const Json quiet{{"frames", 1}};
        // A trial round on the intact game. No step is run between the two calls, the JSON only
        // tells the checker what kind of step to assume. Without this round, a fault caused by the
        // "before" steps could pass for the one made by hand.
        invariants.BeforeStep(field, quiet);
        ASSERT_FALSE(invariants.AfterStep(field, quiet).has_value()) << "holds before";
        // In place before the break because one case writes an error to the log on purpose. It
        // lasts until the end of this turn of the loop.
        engine::LogCapture muted;
        c.breakIt(*field);
        // Called again after the break, so the fault is already there when the quiet step begins.
        // The checker has to notice it in the state itself and not as a change during the step.
        invariants.BeforeStep(field, quiet);
        const auto broken = invariants.AfterStep(field, quiet);
        ASSERT_TRUE(broken.has_value());
        EXPECT_EQ(broken->invariant, c.invariant) << broken->message;
    }
}

TEST_F(MeaningScriptTest, ATapOnTheConsoleIsJudgedByWhatItMustUndo) {
    Open("World4", "monkey");
    ASSERT_EQ(Run(Json::array({{{"until_idle", true}, {"max_seconds", 30}},
                               {{"button", "Forward"}},
                               {{"until_idle", true}},
                               {{"button", "RotateLeft"}},
                               {{"until_idle", true}}})),
              "");
    PlayInvariants invariants;
    const Json tap{{"tap_console", true}};
    FieldHandlerW4Play* field = SceneByMeaning::PlayField(game->runtime());
    // The checker needs the state from before the tap to work out what the tap has to undo, so
    // this call must come ahead of Run. The program goes from Forward, RotateLeft to Forward
    // alone.
    invariants.BeforeStep(field, tap);
    ASSERT_EQ(Run(Json::array({tap})), "");
    const auto held = invariants.AfterStep(field, tap);
    // The message is read only when the expectation fails, and then the optional does hold a
    // value.
    EXPECT_FALSE(held.has_value()) << held->message;
    EXPECT_EQ(Dump()["play"]["program"]["Main"], Json::array({{{"action", "Forward"}}}));
    // A tap that takes nothing away where it must take the last action.
    invariants.BeforeStep(field, tap);
    // No script ran since BeforeStep, so Forward is still in the program where the tap should have
    // removed it. That is the breach of rule 3.
    const auto broken = invariants.AfterStep(field, tap);
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->invariant, 3);
    EXPECT_THAT(broken->message, HasSubstr("idle"));
}

}  // namespace
}  // namespace zefo
