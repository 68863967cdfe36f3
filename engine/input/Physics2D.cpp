/*
 * Finds the colliders under a world point by asking every Collider2D of the runtime in turn, with
 * no spatial index.
 */
#include "engine/input/Physics2D.h"

#include "engine/core/Runtime.h"
#include "engine/input/Collider2D.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? OverlapPointAll(*runtime, worldPoint) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Runtime& runtime, Vector2 worldPoint) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : runtime.FindAllComponents<Collider2D>()) {
        // The state is checked first, so OverlapPoint is not called on a disabled or inactive
        // collider.
        if (collider->isActiveAndEnabled() && collider->OverlapPoint(worldPoint)) {
            hits.push_back(collider);
        }
    }
    return hits;
}

// Collects every hit before taking the first, so it costs as much as OverlapPointAll.
Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    const std::vector<Collider2D*> hits = OverlapPointAll(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
