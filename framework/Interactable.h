#pragma once

#include "framework/InteractionListener.h"

namespace zefo {

// Marks what the input controller can hit; the interactable handler implements it.
class Interactable : public InteractionListener {
protected:
    Interactable() = default;
};

}  // namespace zefo
