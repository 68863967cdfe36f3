#pragma once

#include "engine/core/ObjectRef.h"
#include "scene_common/CoulisseHandlerW4.h"
#include "world4/editor/ScaleClickHandlerW4Admin.h"

namespace zefo {

// On a placed coulisse: D + click raises "Coulisse-destroy" with the coulisse (the editor
// removes it), Control + click resets its scale and Control + wheel resizes it. D and Control
// together do both.
class CoulisseClickHandlerW4Admin : public ScaleClickHandlerW4Admin {
public:
    static constexpr const char* DESTROY_EVENT = "Coulisse-destroy";

    // The coulisse on the same object, added when missing.
    void CheckAndAddComponents() override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    CoulisseHandlerW4* Coulisse() const { return _coulisse.Get(); }

protected:
    engine::GameObject* ScaledObject() const override;

private:
    engine::ObjectRef<CoulisseHandlerW4> _coulisse;
};

}  // namespace zefo
