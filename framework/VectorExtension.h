#pragma once

#include "engine/core/Vector3.h"

namespace zefo::VectorExtension {

// Per component -1 when negative, else +1 (zero, -0 and NaN give +1).
constexpr engine::Vector3 GetSignVector(engine::Vector3 vector) {
    return {vector.x < 0.0f ? -1.0f : 1.0f, vector.y < 0.0f ? -1.0f : 1.0f,
            vector.z < 0.0f ? -1.0f : 1.0f};
}

}  // namespace zefo::VectorExtension
