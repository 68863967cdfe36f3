#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameEngine.h"
#include "scene_common/TileHandlerW4.h"
#include "tests/world4/play/PlaySceneLoader.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/logic/ActionEnum.h"
#include "world4/logic/RobotHeadingEnum.h"
#include "world4/play/FieldHandlerW4Play.h"

namespace zefo {
namespace {

// The play scene over Task01: a grid of 3 rows and 4 columns, the robot on Tile(3,1) (bottom
// left) facing East.
class PlayLoopTest : public testing::LoadedPlaySceneTest {
protected:
    void SetUp() override {
        field = LoadPlayScene();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->Robot(), nullptr);
        logic = field->LogicManager();
        ASSERT_NE(logic, nullptr);
    }

    // An action as the player's button adds it to the main program.
    void Act(ActionEnum action) {
        logic->AddActionToProcedure(action, &logic->MainProcedure());
        logic->AddHistoryUndoPlannedCommand();
        if (field->GetGameState() == GameState::OnIdle) {
            field->GameStartMoving();
        }
    }
    void ActAll(const std::vector<ActionEnum>& actions) {
        for (const ActionEnum action : actions) {
            Act(action);
        }
    }
    // Frames until the robot waits; the states seen on the way.
    std::vector<GameState> RunUntilIdle(int maxFrames = 5000) {
        std::vector<GameState> states;
        for (int frame = 0; frame < maxFrames && !field->IsIdle(); ++frame) {
            runtime.Step();
            states.push_back(field->GetGameState());
        }
        EXPECT_TRUE(field->IsIdle()) << "still running after " << maxFrames << " frames";
        return states;
    }

    std::int32_t MainActions() const { return (logic->MainProcedure().CommandsCount() - 1) / 2; }
    TileHandlerW4* Tile(const std::string& name) const {
        return field->ScalableAreaContainer()
            ->gameObject()
            ->transform()
            ->Find("Tiles/" + name)
            ->gameObject()
            ->GetComponent<TileHandlerW4>();
    }
    std::string RobotTile() const { return field->GetNearestTile()->gameObject()->name(); }
    static std::vector<DrawningHandlerW4*> Drawings() {
        return DrawingManagerW4Play::INSTANCE().Drawings();
    }
    void Raise(const char* eventName) {
        GameEngine::INSTANCE().EventManager().TriggerEventCommand(eventName, "");
    }

    FieldHandlerW4Play* field = nullptr;
    LogicGameManagerW4* logic = nullptr;
};

TEST_F(PlayLoopTest, AStepOffTheGridSaddensTheRobotAndItsTapRemovesTheFailedAction) {
    using A = ActionEnum;
    struct Case {
        const char* name;
        std::vector<ActionEnum> actions;
        std::int32_t actionsLeft;
        std::size_t drawingsLeft;
        const char* tileLeft;
        RobotHeadingEnum headingLeft;
    };
    const Case cases[] = {
        {"down off the bottom row",
         {A::RotateRight, A::Forward},
         1,
         0,
         "Tile(3,1)",
         RobotHeadingEnum::South},
        {"the fourth step east",
         {A::Forward, A::Forward, A::Forward, A::Forward},
         3,
         1,
         "Tile(3,4)",
         RobotHeadingEnum::East},
        {"a jump off the left edge",
         {A::RotateLeft, A::RotateLeft, A::Jump},
         2,
         0,
         "Tile(3,1)",
         RobotHeadingEnum::West},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ActAll(c.actions);
        RunUntilIdle();
        RobotHandlerW4Play* robot = field->Robot();
        ASSERT_EQ(field->GetGameState(), GameState::Error);
        EXPECT_FALSE(field->GameTimer().IsRunning());
        EXPECT_NE(robot->ActualAnimation(), "sad") << "sad only a moment later";
        runtime.RunFrames(9);  // 0.15 s
        EXPECT_EQ(robot->ActualAnimation(), "sad");
        EXPECT_EQ(field->GetGameState(), GameState::Error) << "it waits for the tap";

        Raise("Robot-click");
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
        EXPECT_EQ(MainActions(), c.actionsLeft);
        EXPECT_EQ(Drawings().size(), c.drawingsLeft);
        EXPECT_EQ(RobotTile(), c.tileLeft);
        EXPECT_EQ(robot->Heading(), c.headingLeft);
        // The robot goes on from where it stands: one step back west is on the grid.
        Act(A::RotateLeft);
        Act(A::RotateLeft);
        RunUntilIdle();
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    }
}

TEST_F(PlayLoopTest, ATapOnTheRobotOutsideAnErrorChangesNothing) {
    Act(ActionEnum::Forward);
    RunUntilIdle();
    Raise("Robot-click");
    EXPECT_EQ(MainActions(), 1);
    EXPECT_EQ(RobotTile(), "Tile(3,2)");
    EXPECT_EQ(Drawings().size(), 1u);
}

TEST_F(PlayLoopTest, ActionsAddedWhileTheRobotRunsFollowWithoutStopping) {
    Act(ActionEnum::Forward);
    runtime.RunFrames(6);
    ASSERT_EQ(field->GetGameState(), GameState::Moving);
    Act(ActionEnum::Forward);
    Act(ActionEnum::Forward);
    std::vector<GameState> states = RunUntilIdle();
    ASSERT_FALSE(states.empty());
    states.pop_back();
    for (const GameState state : states) {
        ASSERT_EQ(state, GameState::Moving) << "the robot waited between the actions";
    }
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    EXPECT_EQ(RobotTile(), "Tile(3,4)");
    ASSERT_EQ(Drawings().size(), 1u) << "three steps in a row draw one line";
    const auto* line = dynamic_cast<LineDrawingHandlerW4*>(Drawings().front());
    ASSERT_NE(line, nullptr);
    const engine::Vector3 end = Tile("Tile(3,4)")->Position();
    EXPECT_NEAR(field->Robot()->Position().x, end.x, 1e-4f);
    EXPECT_NEAR(field->Robot()->Position().y, end.y, 1e-4f);
}

TEST_F(PlayLoopTest, UndoWhileIdleRemovesExactlyTheLastActionAndRedrawsAtOnce) {
    using A = ActionEnum;
    struct Case {
        const char* name;
        std::vector<ActionEnum> actions;
        const char* tileLeft;
        RobotHeadingEnum headingLeft;
        std::size_t pointsLeft;  // of the one line
    };
    const Case cases[] = {
        {"a step after a turn",
         {A::Forward, A::RotateLeft, A::Forward},
         "Tile(3,2)",
         RobotHeadingEnum::North,
         2},
        {"a turn",
         {A::Forward, A::RotateLeft, A::Forward, A::RotateRight},
         "Tile(2,2)",
         RobotHeadingEnum::North,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ActAll(c.actions);
        RunUntilIdle();
        const auto before = static_cast<std::int32_t>(c.actions.size());
        field->UndoHistory();
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
        EXPECT_FALSE(field->RepreManager()->IsExistsNextInstruction()) << "drawn at once";
        EXPECT_EQ(MainActions(), before - 1);
        EXPECT_EQ(RobotTile(), c.tileLeft);
        EXPECT_EQ(field->Robot()->Heading(), c.headingLeft);
        ASSERT_EQ(Drawings().size(), 1u);
        const auto* line = dynamic_cast<LineDrawingHandlerW4*>(Drawings().front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Points().size(), c.pointsLeft);
        // The next action starts from the redrawn place.
        Act(A::Forward);
        RunUntilIdle();
        EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    }
}

TEST_F(PlayLoopTest, UndoWithNothingPlannedChangesNothing) {
    field->UndoHistory();
    EXPECT_EQ(MainActions(), 0);
    EXPECT_EQ(field->GetGameState(), GameState::OnIdle);
    EXPECT_EQ(RobotTile(), "Tile(3,1)");
}

TEST_F(PlayLoopTest, ADragOntoAnotherTileIsAnActionThatStartsANewLineThere) {
    struct Case {
        const char* name;
        const char* dropOn;
        std::int32_t actions;  // after the drag
    };
    const Case cases[] = {
        {"its own tile: only snapped back", "Tile(3,1)", 0},
        {"another tile", "Tile(2,1)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const engine::Vector3 target = Tile(c.dropOn)->Position();
        field->Robot()->SetPosition({target.x + 0.3f, target.y - 0.2f, 0.0f});
        Raise("Robot-drag-end");
        EXPECT_NEAR(field->Robot()->Position().x, target.x, 1e-5f);
        EXPECT_NEAR(field->Robot()->Position().y, target.y, 1e-5f);
        EXPECT_EQ(MainActions(), c.actions);
        RunUntilIdle();
        EXPECT_EQ(RobotTile(), c.dropOn);

        Act(ActionEnum::Forward);
        RunUntilIdle();
        ASSERT_EQ(Drawings().size(), 1u);
        const engine::Vector3 start = Drawings().front()->Position();
        EXPECT_NEAR(start.x, target.x, 1e-4f) << "the line starts where the robot was dropped";
        EXPECT_NEAR(start.y, target.y, 1e-4f);
        // Undoing the step keeps the drag: the robot stays on the dropped tile.
        field->UndoHistory();
        EXPECT_EQ(RobotTile(), c.dropOn);
    }
}

TEST_F(PlayLoopTest, TheRobotCanBeDraggedOnlyWhileIdleAndNoObliqueLineIsOpen) {
    EXPECT_TRUE(field->Robot()->IsDraggable());
    Act(ActionEnum::Sticker);
    EXPECT_FALSE(field->Robot()->IsDraggable()) << "moving";
    RunUntilIdle();
    EXPECT_FALSE(field->Robot()->IsDraggable()) << "one pin is stuck";
    Act(ActionEnum::Forward);
    Act(ActionEnum::Sticker);
    RunUntilIdle();
    EXPECT_TRUE(field->Robot()->IsDraggable());
}

}  // namespace
}  // namespace zefo
