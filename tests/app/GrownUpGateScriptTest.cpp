/*
 * Plays scripted steps on a headless game to check when the grown-up gate appears and what lies
 * behind it. Open builds a new game on the square task with the given mail settings and waits
 * until it is idle. Run then performs steps and Play reads the resulting state by meaning. The
 * tests alternate the two, so each expectation describes the state after the steps before it.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/SceneByMeaning.h"
#include "app/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/app/HeadlessTask.h"
#include "tests/support/TemporaryFolder.h"

namespace zefo {
namespace {

using Json = nlohmann::ordered_json;

// The square task played with a mail account (or none) by a grown-up's script steps.
class GrownUpGateScriptTest : public ::testing::Test {
protected:
    // settings: the mail settings file's text; empty for no file (no account).
    void Open(const std::string& settings) {
        const std::filesystem::path file = _folder.Path() / "mail.json";
        // The folder is shared by all cases of a test, so a file from an earlier case would
        // otherwise give the case without an account one.
        std::filesystem::remove(file);
        if (!settings.empty()) {
            std::ofstream(file) << settings;
        }
        CommandLineOptions options;
        options.headless = true;
        options.scene = "World4";
        options.resourcesDir = std::string(ZEFO_SOURCE_DIR) + "/resources";
        options.dataDir = std::string(ZEFO_SOURCE_DIR) + "/tests/app/data/square";
        options.language = "en-gb";
        options.taskUnitPath = "world4/unitA";
        options.taskFileName = "01";
        // The path is passed even when no file was written; a missing file is how a game without
        // an account is set up.
        options.mailSettingsFile = file.string();
        // Ends the old game before the next is built; assignment alone would construct the new one
        // while the old still lived.
        game.reset();
        game = std::make_unique<GameRuntime>(options, true);
        std::ostringstream errors;
        ASSERT_TRUE(game->SetFirstTask(options, errors)) << errors.str();
        ASSERT_TRUE(game->LoadFirstScene("World4", errors)) << errors.str();
        // The tests start from a settled scene; if it does not become idle within 30 seconds, the
        // step fails here.
        ASSERT_EQ(Run(Json::array({{{"until_idle", true}, {"max_seconds", 30}}})), "");
    }
    // Returns an empty string when every step worked, otherwise the reason, so comparing with ""
    // prints that reason on failure.
    std::string Run(const Json& script) { return testing::RunScript(*game, script); }
    // Builds a new dump each time, so a result kept from an earlier call does not follow later
    // steps.
    Json Play() {
        Json dump;
        SceneByMeaning::AddTo(game->runtime(), dump);
        return dump["play"];
    }

    // Declared before the game and therefore destroyed after it, so the settings file outlives the
    // game that was given its path.
    engine::testing::TemporaryFolder _folder;
    std::unique_ptr<GameRuntime> game;
};

// Leaves out "grown-up-gate", and the cases below expect the gate with it: the gate is on unless
// the settings turn it off.
constexpr const char* ACCOUNT = R"({"host": "smtp.example.test", "from": "t@example.test"})";
constexpr const char* ACCOUNT_WITHOUT_GATE =
    R"({"host": "smtp.example.test", "from": "t@example.test", "grown-up-gate": false})";

TEST_F(GrownUpGateScriptTest, TheMailButtonOpensTheFormOnlyPastTheGateWhenThereIsOne) {
    struct Case {
        const char* name;
        const char* settings;
        bool gateShown;
        const char* answer;  // nullptr: no gate step
        bool formShown;
    };
    const Case cases[] = {
        {"a wrong key closes the gate and no form comes", ACCOUNT, true, "fail", false},
        {"the right keys open the form", ACCOUNT, true, "pass", true},
        {"the settings turn the gate off", ACCOUNT_WITHOUT_GATE, false, nullptr, true},
        {"without an account there is neither gate nor form", "", false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a game of its own, so a form or pause left by one cannot reach the next.
        Open(c.settings);
        ASSERT_EQ(Run(Json::array({{{"tool", "mail"}}, {{"frames", 2}}})), "");
        // This Json is const, and a const one may only be indexed by keys it holds, so "gate" and
        // "mailForm" have to be present as null when nothing is shown.
        const Json opened = Play();
        if (c.gateShown) {
            EXPECT_EQ(opened["gate"], (Json{{"for", "mail"}, {"progress", 0}}));
            EXPECT_TRUE(opened["mailForm"].is_null()) << "no form before the gate is passed";
            EXPECT_TRUE(opened["paused"].get<bool>()) << "the game waits under the card";
        } else {
            EXPECT_TRUE(opened["gate"].is_null());
        }
        if (c.answer != nullptr) {
            // Half a second of game time passes after the answer, before the state is read again.
            ASSERT_EQ(Run(Json::array({{{"gate", c.answer}}, {{"seconds", 0.5}}})), "");
        }
        const Json after = Play();
        // Holds for every row: the gate is gone after either answer, and was never there in the
        // rows without one.
        EXPECT_TRUE(after["gate"].is_null());
        if (c.formShown) {
            ASSERT_TRUE(after["mailForm"].is_object()) << after.dump();
            const Json& picture = after["mailForm"]["picture"];
            ASSERT_TRUE(picture.is_array()) << "the form holds the captured picture";
            EXPECT_GT(picture[0].get<int>(), 0);
            EXPECT_GT(picture[1].get<int>(), 0);
        } else {
            EXPECT_TRUE(after["mailForm"].is_null());
            // A wrong answer must also lift the pause that the gate brought, and without an
            // account there was none to lift.
            EXPECT_FALSE(after["paused"].get<bool>()) << "the game goes on";
        }
    }
}

TEST_F(GrownUpGateScriptTest, ALongPressOnTheBadgeLeadsPastTheGateToTheEditorOnThatTask) {
    Open(ACCOUNT_WITHOUT_GATE);  // the mail setting does not concern the editor's gate
    // This step names the badge by its object path, while the long press below uses a name by
    // meaning.
    ASSERT_EQ(Run(Json::array({{{"tap", "Field/Header/TaskBadge"}}, {{"frames", 2}}})), "")
        << "a short tap";
    EXPECT_TRUE(Play()["gate"].is_null()) << "a short tap on the badge opens nothing";

    ASSERT_EQ(Run(Json::array({{{"long_press", "task_badge"}}})), "");
    EXPECT_EQ(Play()["gate"], (Json{{"for", "editor"}, {"progress", 0}}));
    ASSERT_EQ(Run(Json::array({{{"gate", "fail"}}, {{"seconds", 0.5}}})), "");
    EXPECT_TRUE(Play()["gate"].is_null());
    // A wrong answer closes the gate without leaving the play scene.
    EXPECT_EQ(game->runtime().activeScene().name(), "World4");

    // A second try after a wrong answer.
    ASSERT_EQ(Run(Json::array({{{"long_press", "task_badge"}},
                               {{"gate", "pass"}},
                               {{"frames", 5}},
                               {{"until_idle", true}, {"max_seconds", 30}}})),
              "");
    EXPECT_EQ(game->runtime().activeScene().name(), "World4Admin");
    Json dump;
    // Dumped directly because the state is now under "editor", and Play returns only the "play"
    // part.
    SceneByMeaning::AddTo(game->runtime(), dump);
    ASSERT_TRUE(dump["editor"].is_object()) << dump.dump();
    // The unit path "world4/unitA" and the name "01" from Open come back joined, with the
    // extension added.
    EXPECT_EQ(dump["editor"]["task"], "world4/unitA/01.json");
}

TEST_F(GrownUpGateScriptTest, AGateStepWithoutAGateOrWithABadAnswerFails) {
    Open(ACCOUNT);
    // Open leaves no gate on screen, so even a valid answer has nothing to act on.
    EXPECT_NE(Run(Json::array({{{"gate", "pass"}}})).find("no grown-up gate is shown"),
              std::string::npos);
    // No gate is shown here either, yet the complaint is about the answer, so the answer is
    // checked before the gate is looked for.
    EXPECT_NE(Run(Json::array({{{"gate", "maybe"}}})).find("\"pass\" or \"fail\""),
              std::string::npos);
}

}  // namespace
}  // namespace zefo
