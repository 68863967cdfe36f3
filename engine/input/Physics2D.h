#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Runtime;

// Point queries over the colliders of the loaded scenes.
class Physics2D {
public:
    // Every enabled collider on an active object that contains the world point, in scene order
    // (depth first); the caller sorts them for its own purpose. Without a runtime, none.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
    static std::vector<Collider2D*> OverlapPointAll(const Runtime& runtime, Vector2 worldPoint);
    // The first of them, or null.
    static Collider2D* OverlapPoint(Vector2 worldPoint);
};

}  // namespace engine
