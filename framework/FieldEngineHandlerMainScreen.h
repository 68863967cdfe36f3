#pragma once

#include <string>
#include <vector>

#include "framework/GameEngineHandler.h"

namespace zefo {

// The services of the main screen.
class FieldEngineHandlerMainScreen final : public GameEngineHandler {
protected:
    std::vector<std::string> OnGetSortingLayerList() override { return {"Default"}; }
};

}  // namespace zefo
