#pragma once

#include "engine/core/Color.h"

namespace zefo {

// What a colour event's sender offers: a colour picker implements it and passes itself as
// EditorColorSource*; a plain engine::Color is taken as well.
class EditorColorSource {
public:
    virtual ~EditorColorSource() = default;
    virtual engine::Color CurrentColor() const = 0;
};

}  // namespace zefo
