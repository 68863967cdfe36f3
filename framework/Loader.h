#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/ConfigDict.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

// Builds a tree of nodes when it is created, from one node record set in the scene as
// "configuration": the record's JSON text, or the record itself. The root's "cls" is required.
class Loader final : public engine::Component {
public:
    void Awake() override;
    void Bind(engine::FieldBinder& binder) override;

    void SetConfiguration(ConfigDict configuration) { _configuration = std::move(configuration); }
    // The node built at creation (null before, after a failure, or once destroyed).
    GameObjectHandler* Root() const { return _root.Get(); }

private:
    ConfigDict _configuration;
    engine::ObjectRef<GameObjectHandler> _root;
};

}  // namespace zefo
