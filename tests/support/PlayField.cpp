/*
 * Builds a grid of tiles from the game's templates, puts the robot on one of them and adds the
 * logic and representation to the field object. The order follows the pointers: the area is the
 * parent of the drawings, tiles get the area, the robot hangs under its home tile, and the
 * representation takes both drawings and robot. One runtime step then runs before the field is
 * returned.
 */
#include "tests/support/PlayField.h"

#include <algorithm>
#include <optional>

#include "framework/GameObjectHandlerHelper.h"
#include "scene_common/PathsW4.h"

namespace zefo::testing {

PlayField PlayField::Build(engine::Runtime& runtime, int rows, int columns, GridStep home,
                           const std::vector<GridStep>& holes, const ConfigList& procedures) {
    PlayField built;
    built.field = GameObjectHandlerHelper::CreateAndGet<GameObjectHandler>();
    built.field->gameObject()->SetName("Field");
    built.area = runtime.CreateGameObject("ScalableArea", built.field->gameObject())
                     ->AddComponent<GameObjectHandler>();
    built.drawings = runtime.CreateGameObject("DrawingsContainer", built.area->gameObject());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (std::find(holes.begin(), holes.end(), GridStep{row, column}) != holes.end()) {
                continue;
            }
            auto* tile = GameObjectHandlerHelper::CreateAndGetFromPrefab<TileHandlerW4>(
                PathsW4::Paths::TILE, std::nullopt);
            // Row 1, column 2 lands at (4, -2).
            tile->Initialize(built.area, {2.0f * column, -2.0f * row}, row, column);
            if (row == home.row && column == home.column) {
                built.homeTile = tile;
            }
        }
    }
    // The home step must lie inside the grid and outside the holes, or homeTile is still null
    // here.
    built.robot = runtime.Instantiate(PathsW4::Paths::ROBOT, built.homeTile->gameObject())
                      ->GetComponent<RobotHandlerW4Play>();
    built.robot->Initialize(ConfigDict{{"draggable", true}});
    built.logic = built.field->gameObject()->AddComponent<LogicGameManagerW4>();
    built.logic->Initialize(procedures);
    built.representation = built.field->gameObject()->AddComponent<RepresentationManagerW4>();
    built.representation->InitializeExecution(built.drawings, built.robot);
    built.representation->SetHasFillButton(true);
    runtime.Step();
    return built;
}

}  // namespace zefo::testing
