#pragma once

#include "engine/core/Vector3.h"
#include "framework/ConfigDict.h"

// Writing values into configuration dictionaries.
namespace zefo::ConfigWrite {

// A float as a JSON number with the float's own shortest digits: 0.1f writes 0.1, not the
// 0.10000000149011612 of its double; a whole value writes as a real (270.0).
ConfigDict Number(float value);

// {"x", "y", "z"} of a vector.
ConfigDict Vector(engine::Vector3 vector);

}  // namespace zefo::ConfigWrite
