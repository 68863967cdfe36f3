#pragma once

#include "framework/GameObjectHandler.h"

namespace zefo {

// A node whose record also holds the record of its default state, under "states" "default"
// (both required): the node is built from that record first, then from its own.
class StateGameObjectHandler : public GameObjectHandler {
public:
    void Initialize(const ConfigDict& configurationDict) override;
};

}  // namespace zefo
