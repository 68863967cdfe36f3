#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"

namespace zefo {
namespace {

using ::testing::HasSubstr;

// The play scene over a task with the turn-left, forward and fill buttons, played by scripts
// of taps as a child would play it.
class PlayScriptTest : public ::testing::Test {
protected:
    PlayScriptTest() : game(Options(), true) {}

    static CommandLineOptions Options() {
        CommandLineOptions options;
        options.headless = true;
        options.scene = "World4";
        options.resourcesDir = std::string(ZEFO_SOURCE_DIR) + "/resources";
        options.dataDir = std::string(ZEFO_SOURCE_DIR) + "/tests/app/data/square";
        options.language = "en-gb";
        return options;
    }
    static std::string Script(const char* name) {
        return std::string(ZEFO_SOURCE_DIR) + "/tests/app/data/scripts/" + name;
    }
    // The script's failure message; empty when it played through.
    std::string Play(const std::string& file) {
        std::ostringstream errors;
        EXPECT_TRUE(game.LoadFirstScene("World4", errors)) << errors.str();
        ScriptRunner::Hooks hooks;
        hooks.frame = [this] { game.runtime().Step(); };
        game.RunScript(file, hooks, errors);
        return errors.str();
    }
    FieldHandlerW4Play* Field() { return game.runtime().FindFirstComponent<FieldHandlerW4Play>(); }

    GameRuntime game;
};

TEST_F(PlayScriptTest, FourStepsAroundAndAFillLeaveOneFilledLineOfFourSegments) {
    ASSERT_EQ(Play(Script("square.json")), "");
    FieldHandlerW4Play* field = Field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    const auto drawings = DrawingManagerW4Play::INSTANCE().Drawings();
    ASSERT_EQ(drawings.size(), 1u);
    const auto* line = dynamic_cast<LineDrawingHandlerW4*>(drawings.front());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->HasFilling());
    EXPECT_EQ(line->Points().size(), 5u) << "four segments, back at the start";
    EXPECT_EQ(field->GetNearestTile(), field->LogicManager()->StartTile());
}

TEST_F(PlayScriptTest, WaitingForIdleWhileTheRobotRunsFailsNamingItsState) {
    const std::string failure = Play(Script("busy.json"));
    EXPECT_THAT(failure, HasSubstr("step 3 (until_idle): the game was not idle after 0.1 seconds"));
    EXPECT_THAT(failure, HasSubstr("the robot is Moving"));
}

}  // namespace
}  // namespace zefo
