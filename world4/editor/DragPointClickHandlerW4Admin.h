#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/InteractionConsumer.h"
#include "world4/editor/LineHandlerW4Admin.h"

namespace zefo {

// On a template line's handle: S + click selects the line ("Select-drawing" with the line).
// Every touch end is reported as handled. The line is the first one on the object or above it
// (the handle is a child of the line); without one, a line is added to the object.
class DragPointClickHandlerW4Admin : public InteractionConsumer {
public:
    static constexpr const char* SELECT_EVENT = "Select-drawing";

    void CheckAndAddComponents() override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    LineHandlerW4Admin* Line() const { return _line.Get(); }

private:
    engine::ObjectRef<LineHandlerW4Admin> _line;
};

}  // namespace zefo
