#pragma once

#include <optional>
#include <string>

#include "framework/InteractionConsumer.h"

namespace zefo {

// A blocker: it swallows touches (start, end, tap) so nothing below receives them, and lets
// everything else through, the wheel included.
class EventStopConsumer : public InteractionConsumer {
public:
    bool OnTouchStart(engine::Vector2 /*position*/, InteractionSource /*interactionSource*/,
                      const std::optional<std::string>& /*interactableCommand*/) override {
        return true;
    }
    bool OnTouchEnd(engine::Vector2 /*position*/, InteractionSource /*interactionSource*/,
                    const std::optional<std::string>& /*interactableCommand*/) override {
        return true;
    }
    bool OnTouch(InteractionSource /*interactionSource*/,
                 const std::optional<std::string>& /*interactableCommand*/) override {
        return true;
    }
};

}  // namespace zefo
