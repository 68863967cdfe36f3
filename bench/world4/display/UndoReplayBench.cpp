#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "framework/SceneMode.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/PlayField.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {
namespace {

using testing::HeadlessPlay;
using testing::PlayField;

// The function's name and the check for 100 drawings both depend on this number, so they change
// together. It is a multiple of ten so that the last square is complete.
constexpr int ACTIONS = 1000;

// The full redraw of a 1,000-action program on a headless engine (what an undo falls back to
// after a cleaned paper, and what the checker compares an undo with): the drawing state reset,
// the queue rebuilt from the history and replayed at once. The program draws 100 filled squares,
// each after a pen colour change (so each is its own line): 7 moves and turns, a fill, a turn
// and a pen colour, ten actions a square.
void undo_replay_1000(benchmark::State& state) {
    HeadlessPlay play({.services = HeadlessPlay::Services::Fresh,
                       .layers = {"Background", "UnderTiles", "Tiles", "Carpet", "Coulisses",
                                  "Panels", "Default"},
                       .mode = SceneMode::Play});
    engine::Runtime& runtime = play.runtime();
    GameConfigW4::INSTANCE().ResetAllVariables();
    GameConfigW4::INSTANCE().SetRobotHeading(RobotHeadingEnum::East);
    const PlayField built = PlayField::Build(runtime, 3, 3, {0, 0});
    LogicGameManagerW4* logic = built.logic;
    RepresentationManagerW4* representation = built.representation;
    RobotHandlerW4Play* robot = built.robot;

    for (int action = 0; action < ACTIONS; ++action) {
        switch (action % 10) {
            case 7:
                logic->AddActionSetFillToProcedure({0, 1, 0, 1}, false);
                break;
            case 9:
                logic->AddActionSetPenColorToProcedure({0, 0, 1, 1}, true);
                break;
            default:
                logic->AddActionToProcedure(action % 2 == 0 ? ActionEnum::Forward
                                                            : ActionEnum::RotateRight);
        }
        logic->AddHistoryUndoPlannedCommand();
    }
    // The run itself, at speed, as the play controller's ticks drive it.
    representation->SetGameSpeed(true);
    while (true) {
        if (!representation->IsExistsNextInstruction()) {
            if (!logic->IsExistsNextCommand()) {
                break;
            }
            representation->AddCommand(logic->GetNextCommandOrNull());
        }
        representation->ExecuteNextInstruction();
    }
    if (DrawingManagerW4Play::INSTANCE().Drawings().size() != 100) {
        state.SkipWithError("the program did not draw its 100 squares");
        return;
    }

    for (auto _ : state) {
        representation->ResetDrawingState();
        robot->SetLocalPosition({0, 0, 0});
        logic->ResetScene(false);
        for (const auto& command : logic->GetRobotCommandsHisotry(false)) {
            representation->AddCommand(command);
        }
        representation->ExecuteAllInstructions();
        benchmark::DoNotOptimize(DrawingManagerW4Play::INSTANCE().GetLastLineDrawing());

        state.PauseTiming();
        runtime.Step();  // the removed drawings are destroyed at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(undo_replay_1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zefo
