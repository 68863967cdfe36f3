#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameEngine.h"
#include "framework/GameFrameworkEventManager.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/HandlerFactory.h"
#include "framework/SceneMode.h"
#include "scene_common/PathsW4.h"
#include "scene_common/SceneCommonComponents.h"
#include "scene_common/TileHandlerW4.h"
#include "world4/play/RepresentationManagerW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/display/World4DisplayComponents.h"
#include "world4/drawing/DrawingComponents.h"
#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/play/LogicGameManagerW4.h"
#include "world4/task/GameConfigW4.h"
#include "world4/play/PlayComponents.h"

namespace zefo {
namespace {

constexpr int ACTIONS = 1000;

// The undo path of a 1,000-action program on a headless engine: the drawing state reset, the
// queue rebuilt from the history and replayed at once. The program draws 100 filled squares,
// each after a pen colour change (so each is its own line): 7 moves and turns, a fill, a turn
// and a pen colour, ten actions a square.
void undo_replay_1000(benchmark::State& state) {
    engine::Runtime runtime(
        engine::RuntimeSettings{std::filesystem::path(ZEFO_SOURCE_DIR) / "resources",
                                std::filesystem::path(ZEFO_SOURCE_DIR) / "data", 1.0 / 60.0});
    engine::RegisterRenderComponents(runtime.registry());
    engine::RegisterAnimComponents(runtime.registry());
    engine::RegisterInputComponents(runtime.registry());
    RegisterFrameworkComponents(runtime.registry());
    RegisterSceneCommonComponents(runtime.registry());
    RegisterPlayComponents(runtime.registry());
    RegisterWorld4DrawingComponents(runtime.registry());
    RegisterWorld4DisplayComponents(runtime.registry());
    GameEngine::INSTANCE().SetHandlerFactory(std::make_unique<HandlerFactory>());
    GameEngine::INSTANCE().SetEventManager(std::make_unique<GameFrameworkEventManager>());
    runtime.activeScene().SetSortingLayers(
        {"Background", "UnderTiles", "Tiles", "Carpet", "Coulisses", "Panels", "Default"});
    GlobalData::INSTANCE().SetItem("scene-mode", SceneMode::Play);
    GameConfigW4::INSTANCE().ResetAllVariables();
    GameConfigW4::INSTANCE().SetRobotHeading(RobotHeadingEnum::East);

    auto* field = GameObjectHandlerHelper::CreateAndGet<GameObjectHandler>();
    auto* area = runtime.CreateGameObject("ScalableArea", field->gameObject())
                     ->AddComponent<GameObjectHandler>();
    engine::GameObject* drawings =
        runtime.CreateGameObject("DrawingsContainer", area->gameObject());
    TileHandlerW4* home = nullptr;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* tile = GameObjectHandlerHelper::CreateAndGetFromPrefab<TileHandlerW4>(
                PathsW4::Paths::TILE, std::nullopt);
            tile->Initialize(area, {2.0f * column, -2.0f * row}, row, column);
            home = home != nullptr ? home : tile;
        }
    }
    auto* robot = runtime.Instantiate(PathsW4::Paths::ROBOT, home->gameObject())
                      ->GetComponent<RobotHandlerW4Play>();
    auto* logic = field->gameObject()->AddComponent<LogicGameManagerW4>();
    logic->Initialize(ConfigList{});
    auto* representation = field->gameObject()->AddComponent<RepresentationManagerW4>();
    representation->InitializeExecution(drawings, robot);
    representation->SetHasFillButton(true);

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
