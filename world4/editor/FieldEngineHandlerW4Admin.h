#pragma once

#include <string>
#include <vector>

#include "framework/GameEngineHandler.h"

namespace zefo {

// The services of the World 4 editor scene: the play layers, with "UnderTiles" (template lines
// drawn below the grid) right after "Background".
class FieldEngineHandlerW4Admin final : public GameEngineHandler {
protected:
    std::vector<std::string> OnGetSortingLayerList() override {
        return {"Background", "UnderTiles", "Tiles", "Carpet",
                "Coulisses",  "Panels",     "Drag",  "Default"};
    }
};

}  // namespace zefo
