/*
 * Turns floats and vectors into JSON values; a component that is infinite or NaN becomes null
 * while the other components stay numbers.
 */
#include "framework/ConfigWrite.h"

#include <charconv>
#include <cmath>

namespace zefo::ConfigWrite {

ConfigDict Number(float value) {
    if (!std::isfinite(value)) {
        return nullptr;  // JSON has no such numbers
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0.0;
    // Reading the float's shortest digits back as a double drops the extra digits that a direct
    // widening would show.
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

ConfigDict Vector(engine::Vector3 vector) {
    ConfigDict result = ConfigDict::object();
    result["x"] = Number(vector.x);
    result["y"] = Number(vector.y);
    result["z"] = Number(vector.z);
    return result;
}

}  // namespace zefo::ConfigWrite
