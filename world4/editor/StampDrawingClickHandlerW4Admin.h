#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/InteractionConsumer.h"
#include "world4/editor/StampDrawingHandlerW4Admin.h"

namespace zefo {

// On a template stamp: S + click selects it ("Select-drawing" with the stamp). Every touch end
// is reported as handled. The stamp on the same object is added when missing.
class StampDrawingClickHandlerW4Admin : public InteractionConsumer {
public:
    static constexpr const char* SELECT_EVENT = "Select-drawing";

    void CheckAndAddComponents() override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    StampDrawingHandlerW4Admin* Stamp() const { return _stamp.Get(); }

private:
    engine::ObjectRef<StampDrawingHandlerW4Admin> _stamp;
};

}  // namespace zefo
