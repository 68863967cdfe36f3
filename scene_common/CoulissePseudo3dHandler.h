#pragma once

#include "engine/core/Vector2.h"
#include "scene_common/CoulisseHandler.h"

namespace zefo {

// A coulisse that keeps z = y, so a coulisse lower on the screen covers those above it. Every
// setter writes z = y (a z given is ignored), and the world position is corrected each frame.
class CoulissePseudo3dHandler : public CoulisseHandler {
public:
    void Update() override;

    void Initialize(GameObjectHandler* parent, const std::string& spriteReference,
                    engine::Vector3 position) override;
    void Initialize(const ConfigDict& configurationDict) override;

    void SetPosition(engine::Vector3 position) override;
    void SetLocalPosition(engine::Vector3 localPosition) override;
    void SetPosition(engine::Vector2 position);
    void SetLocalPosition(engine::Vector2 localPosition);

protected:
    void ApplyDepthRule();
};

}  // namespace zefo
