#pragma once

#include "framework/InteractionDebugPrinter.h"

namespace zefo {

// Makes its object a drop target that accepts whatever is dropped on it.
class DropHandler : public InteractionDebugPrinter {
public:
    bool OnDropRequest(engine::Vector2 /*position*/,
                       Interactable* /*draggedInteractable*/) override {
        return true;
    }
};

}  // namespace zefo
