#pragma once

#include <string>
#include <vector>

#include "framework/GameEngineHandler.h"

namespace zefo {

// The services of the World 4 play and editor scenes.
class FieldEngineHandlerWF final : public GameEngineHandler {
protected:
    std::vector<std::string> OnGetSortingLayerList() override {
        return {"Background", "Tiles", "Carpet", "Coulisses", "Panels", "Drag", "Default"};
    }
};

}  // namespace zefo
