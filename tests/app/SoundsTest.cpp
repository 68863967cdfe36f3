/*
 * Drives the game without a window and compares the clip names recorded by the null audio backend
 * with an expected sequence: in normal play, in speed mode, when muted and in the editor scene.
 * Tests that play a task first call Start, which steps the game until the field is idle and
 * empties the record, so Heard returns what the test itself caused. PlayShortTask performs the
 * actions and builds the expected list side by side. Settings live in a temporary folder for each
 * test, so a settings file can be written before a game starts and read after it has ended.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "framework/GameEngine.h"
#include "framework/GameSounds.h"
#include "framework/InteractionSource.h"
#include "framework/UserSettings.h"
#include "scene_common/MuteButtonHandler.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/LogicGameManagerW4.h"
#include "world4/play/RepresentationManagerW4.h"

namespace zefo {
namespace {

// A shipped task with forward, turn and a stamp button, played by taps on its buttons while the
// null backend notes every sound that starts.
class SoundsTest : public ::testing::Test {
protected:
    // The folder member is initialised before this body runs. Removing it first clears what an
    // interrupted run may have left under the same name.
    SoundsTest() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // The games are local to the test bodies, so they are destroyed before their settings folder
    // is removed.
    ~SoundsTest() override { std::filesystem::remove_all(folder); }

    CommandLineOptions Options(bool mute = false) const {
        CommandLineOptions options;
        options.headless = true;
        options.scene = "World4";
        options.resourcesDir = std::string(ZEFO_SOURCE_DIR) + "/resources";
        options.dataDir = std::string(ZEFO_SOURCE_DIR) + "/data";
        options.language = "en-gb";
        options.taskUnitPath = "world4/unitC";
        options.taskFileName = "05";
        // The "zefo" subfolder is not created by the fixture. A test that writes the file
        // beforehand has to create it.
        options.settingsFile = (folder / "zefo" / "settings.json").string();
        options.mute = mute;
        return options;
    }

    // The game on the task's field, idle; null (with a failure) when it did not load.
    FieldHandlerW4Play* Start(GameRuntime& game, const CommandLineOptions& options) {
        std::ostringstream errors;
        // Start returns a value, so it cannot use ASSERT; callers check the returned pointer
        // instead.
        EXPECT_TRUE(game.SetFirstTask(options, errors)) << errors.str();
        EXPECT_TRUE(game.LoadFirstScene("World4", errors)) << errors.str();
        FieldHandlerW4Play* field = nullptr;
        for (int frame = 0; frame < 2000; ++frame) {
            game.runtime().Step();
            // Looked up again after each frame, because the field does not have to exist in the
            // first frames after the scene is requested. The limit of 2000 frames ends the wait if
            // loading never finishes.
            field = game.runtime().FindFirstComponent<FieldHandlerW4Play>();
            if (field != nullptr && field->IsIdle()) {
                break;
            }
        }
        EXPECT_TRUE(field != nullptr && field->IsIdle()) << "the task was not loaded";
        // Sounds from loading are dropped, so the tests can compare whole lists rather than search
        // in them.
        Backend().ClearPlayed();
        return field;
    }

    static engine::NullAudioBackend& Backend() {
        // The cast to a reference throws std::bad_cast if the current backend is another type, so
        // a wrong setup shows up at once instead of as an empty list.
        return dynamic_cast<engine::NullAudioBackend&>(engine::AudioSystem::Current().Backend());
    }
    // The cues heard so far, by clip name ("Sounds/Tap" is "Tap").
    static std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const auto& played : Backend().Played()) {
            EXPECT_GT(played.volume, 0.0f) << played.clip;
            // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is kept.
            heard.push_back(played.clip.substr(played.clip.rfind('/') + 1));
        }
        return heard;
    }

    // Calls the click handler of the first button with this action directly, without going through
    // the input system, and does not wait for the result. Use UntilIdle afterwards where the
    // action has to finish. A failure here leaves only Tap, and the calling test goes on.
    static void Tap(FieldHandlerW4Play& field, ActionEnum action) {
        for (ActionButtonHandlerW4* button : field.RepreManager()->ActionButtons()) {
            if (button->ActionType() == action) {
                auto* target = button->gameObject()->GetComponent<ActionButtonClickHandlerW4>();
                ASSERT_NE(target, nullptr);
                target->OnTouch(InteractionSource::PRIMARY,
                                std::string(ActionButtonClickHandlerW4::ACTION_BUTTON));
                return;
            }
        }
        FAIL() << "the task has no button for the action";
    }
    static void UntilIdle(GameRuntime& game, FieldHandlerW4Play& field) {
        // Steps nothing when the field is already idle. Reaching the limit is not reported here;
        // the caller's later checks have to notice it.
        for (int frame = 0; frame < 20000 && !field.IsIdle(); ++frame) {
            game.runtime().Step();
        }
    }

    // A line, a stamp, forward until the robot walks off the grid, the tap on the sad robot
    // that undoes it, and the task reported done. The expected cues, in order.
    std::vector<std::string> PlayShortTask(GameRuntime& game, FieldHandlerW4Play& field) {
        std::vector<std::string> expected;
        Tap(field, ActionEnum::Forward);
        UntilIdle(game, field);
        expected.insert(expected.end(), {"Tap", "Steps", "Segment"});
        Tap(field, ActionEnum::SetStamp);
        UntilIdle(game, field);
        expected.insert(expected.end(), {"Tap", "Stamp"});
        // The number of steps to the edge is not written down; the state after each tap decides
        // which cues are expected. If two more steps fit on the grid, the list gains "Tap",
        // "Steps", "Segment" twice and then "Tap", "Error". Eight tries bound the loop.
        for (int k = 0; k < 8 && field.GetGameState() != GameState::Error; ++k) {
            Tap(field, ActionEnum::Forward);
            UntilIdle(game, field);
            if (field.GetGameState() == GameState::Error) {
                expected.insert(expected.end(), {"Tap", "Error"});
            } else {
                expected.insert(expected.end(), {"Tap", "Steps", "Segment"});
            }
        }
        EXPECT_EQ(field.GetGameState(), GameState::Error) << "the robot never left the grid";
        // In the error a button tap is refused.
        Tap(field, ActionEnum::Forward);
        expected.push_back("Refused");
        EventManager& events = GameEngine::INSTANCE().EventManager();
        // No frame is stepped before the state is checked, so the undo must take effect within
        // this call.
        events.TriggerEventCommand("Robot-click", "");
        expected.push_back("Undo");
        EXPECT_EQ(field.GetGameState(), GameState::OnIdle);
        events.TriggerEventCommand(FieldHandlerW4Play::TASK_DONE, "");
        expected.push_back("Done");
        return expected;
    }

    // The process id and test name keep tests running at the same time out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zefo-sounds-test-" + std::to_string(getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(SoundsTest, AShortTaskIsHeardInTheOrderTheChildPlaysIt) {
    GameRuntime game(Options(), true);
    FieldHandlerW4Play* field = Start(game, Options());
    ASSERT_NE(field, nullptr);
    // Confirms that sound is on before playing, so a muted start is reported as such and not as
    // missing cues.
    ASSERT_FALSE(GameSounds::Muted());
    const std::vector<std::string> expected = PlayShortTask(game, *field);
    EXPECT_EQ(Heard(), expected) << "the undo redraws silently";
}

TEST_F(SoundsTest, ATapOnAFadedButtonSoundsRefusedAndAddsNothing) {
    GameRuntime game(Options(), true);
    FieldHandlerW4Play* field = Start(game, Options());
    ASSERT_NE(field, nullptr);
    ActionButtonHandlerW4* forward = nullptr;
    for (ActionButtonHandlerW4* button : field->RepreManager()->ActionButtons()) {
        if (button->ActionType() == ActionEnum::Forward) {
            forward = button;
        }
    }
    ASSERT_NE(forward, nullptr);
    forward->SetEnabled(false);
    // The record is emptied after this frame, so a sound caused by disabling the button would not
    // be counted.
    game.runtime().Step();
    Backend().ClearPlayed();
    ScriptRunner::Hooks hooks;
    // The script runner advances the game through this hook. The tap goes through the runner and
    // the game's input here, unlike Tap, which calls the handler itself.
    hooks.frame = [&game] { game.runtime().Step(); };
    ScriptRunner(game.runtime(), game.input(), hooks)
        .Run(nlohmann::ordered_json::parse(R"([{"button": "Forward"}, {"frames": 2}])"));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Refused"}));
    // The main procedure already holds one command when the task starts, so 1 means it is
    // unchanged.
    EXPECT_EQ(field->LogicManager()->MainProcedure().CommandsCount(), 1) << "nothing was added";
}

TEST_F(SoundsTest, SpeedModeDropsTheFootstepsOnly) {
    GameRuntime game(Options(), true);
    FieldHandlerW4Play* field = Start(game, Options());
    ASSERT_NE(field, nullptr);
    // Set before the tap, so the whole walk runs in speed mode. "Steps" is then missing between
    // "Tap" and "Segment".
    field->RepreManager()->SetGameSpeed(true);
    Tap(*field, ActionEnum::Forward);
    UntilIdle(game, *field);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Tap", "Segment"}));
}

// Each case has its own scope, so the first game is gone before the second starts. The order
// matters: the first case expects no settings file, and the second writes one to the same path.
TEST_F(SoundsTest, MutedNothingIsPlayedFromTheCommandLineOrTheSavedSetting) {
    {
        SCOPED_TRACE("--mute");
        GameRuntime game(Options(true), true);
        FieldHandlerW4Play* field = Start(game, Options(true));
        ASSERT_NE(field, nullptr);
        PlayShortTask(game, *field);
        EXPECT_TRUE(Heard().empty());
        EXPECT_FALSE(std::filesystem::exists(folder / "zefo" / "settings.json"))
            << "--mute is for this run only";
    }
    {
        SCOPED_TRACE("saved");
        std::filesystem::create_directories(folder / "zefo");
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before the game is created. The options do not ask for mute here, which leaves the file
        // as the source of the setting.
        std::ofstream(folder / "zefo" / "settings.json")
            << R"({"language": "sk-sk", "mute": true})";
        GameRuntime game(Options(), true);
        FieldHandlerW4Play* field = Start(game, Options());
        ASSERT_NE(field, nullptr);
        PlayShortTask(game, *field);
        EXPECT_TRUE(Heard().empty());
    }
}

TEST_F(SoundsTest, TheEditorsActionButtonsAnswerATap) {
    GameRuntime game(Options(), true);
    std::ostringstream errors;
    ASSERT_TRUE(game.SetFirstTask(Options(), errors)) << errors.str();
    ASSERT_TRUE(game.LoadFirstScene("World4Admin", errors)) << errors.str();
    // This scene has no play field to wait for, so a set number of frames is stepped before the
    // button is looked up.
    for (int frame = 0; frame < 30; ++frame) {
        game.runtime().Step();
    }
    auto* target = game.runtime().FindFirstComponent<ActionButtonClickHandlerW4>();
    ASSERT_NE(target, nullptr);
    Backend().ClearPlayed();
    target->OnTouch(InteractionSource::PRIMARY,
                    std::string(ActionButtonClickHandlerW4::ACTION_BUTTON));
    // Read without stepping a frame, so the sound has to start within OnTouch.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Tap"}));
}

TEST_F(SoundsTest, TheMuteButtonIsRememberedAfterARestart) {
    const std::filesystem::path file = folder / "zefo" / "settings.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"language": "sk-sk"})";
    {
        // The scope ends the first game before the file is read and the second game starts, which
        // makes this a real restart.
        GameRuntime game(Options(), true);
        ASSERT_NE(Start(game, Options()), nullptr);
        auto* button = game.runtime().FindFirstComponent<MuteButtonHandler>();
        ASSERT_NE(button, nullptr) << "the play header has a mute button";
        button->OnTouch(InteractionSource::PRIMARY, std::nullopt);
        EXPECT_TRUE(GameSounds::Muted());
    }
    std::ifstream in(file);
    const auto saved = nlohmann::json::parse(in);
    // Compared as parsed JSON, so key order and spacing do not matter. The language stays "sk-sk"
    // although the options ask for "en-gb", so the option must not be written to the file.
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"language": "sk-sk", "mute": true})"))
        << "the other settings are kept";

    GameRuntime game(Options(), true);
    FieldHandlerW4Play* field = Start(game, Options());
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(GameSounds::Muted());
    auto* button = game.runtime().FindFirstComponent<MuteButtonHandler>();
    ASSERT_NE(button, nullptr);
    // The child is tested before it is dereferenced, so a missing icon ends in the assertion below
    // and not in a crash.
    const SpriteHandler* icon = button->gameObject()->transform()->Find("Icon") != nullptr
                                    ? button->gameObject()
                                          ->transform()
                                          ->Find("Icon")
                                          ->gameObject()
                                          ->GetComponent<SpriteHandler>()
                                    : nullptr;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->SpriteReference(), std::string(MuteButtonHandler::SOUND_OFF_ICON));
    PlayShortTask(game, *field);
    EXPECT_TRUE(Heard().empty());

    // Back on: the tap that turns the sound on is heard, and so is what follows.
    button->OnTouch(InteractionSource::PRIMARY, std::nullopt);
    Tap(*field, ActionEnum::Forward);
    // The record was empty up to the second touch, so it needs no clearing. No frames are stepped
    // after the last tap, which is why "Steps" and "Segment" are not expected.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MenuTap", "Tap"}));
}

}  // namespace
}  // namespace zefo
