#pragma once

#include <string>
#include <vector>

#include "framework/GameEngineHandler.h"

namespace zefo {

// The services of the tasks menu.
class FieldEngineHandlerTasksMenu final : public GameEngineHandler {
protected:
    std::vector<std::string> OnGetSortingLayerList() override { return {"Default"}; }
};

}  // namespace zefo
