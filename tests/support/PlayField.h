#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/ConfigDict.h"
#include "framework/GameObjectHandler.h"
#include "scene_common/TileHandlerW4.h"
#include "world4/display/RobotHandlerW4Play.h"
#include "world4/logic/RobotHeadingEnum.h"
#include "world4/play/LogicGameManagerW4.h"
#include "world4/play/RepresentationManagerW4.h"

namespace zefo::testing {

// A play field wired as the play scene wires it, over the game's own templates: rows x columns
// tiles 2 units apart (column to the right, row downwards) under a scalable area that also holds
// "DrawingsContainer", the play robot on its home tile, and the logic and the representation on
// the field object, ready to run. Needs the services of a HeadlessPlay (Services::Fresh).
struct PlayField {
    static PlayField Build(engine::Runtime& runtime, int rows, int columns, GridStep home,
                           const std::vector<GridStep>& holes = {},
                           const ConfigList& procedures = {});

    GameObjectHandler* field = nullptr;
    GameObjectHandler* area = nullptr;
    engine::GameObject* drawings = nullptr;
    TileHandlerW4* homeTile = nullptr;
    RobotHandlerW4Play* robot = nullptr;
    LogicGameManagerW4* logic = nullptr;
    RepresentationManagerW4* representation = nullptr;
};

}  // namespace zefo::testing
