/*
 * Finds the colliders that contain a world point. The query without a runtime uses the current
 * one, and the single-collider query takes the front of the sorted list, so both depend on the
 * full query and its order.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Collider2D.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? OverlapPointAll(*runtime, worldPoint) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Runtime& runtime, Vector2 worldPoint) {
    struct Hit {
        // Compared number by number, with a prefix first: {0, 2} comes before {0, 2, 1}, and that
        // before {1}.
        std::vector<int> order;
        std::size_t component = 0;
        Collider2D* collider = nullptr;
    };
    std::vector<Hit> found;
    for (Collider2D* collider : Collider2D::Enabled()) {
        // The list of enabled colliders is not asked for by runtime, so those of other runtimes
        // are dropped here. The point test comes last and runs only for colliders that passed the
        // rest.
        if (collider->isActiveAndEnabled() && &collider->gameObject()->runtime() == &runtime &&
            collider->OverlapPoint(worldPoint)) {
            // Scene order, then the collider's place among its object's components.
            const GameObject* object = collider->gameObject();
            std::size_t component = 0;
            while (component < object->componentCount() &&
                   object->GetComponentAt(component) != collider) {
                ++component;
            }
            found.push_back({object->SceneOrderKey(), component, collider});
        }
    }
    // Colliders on one object have equal order keys; the component index decides between them.
    std::sort(found.begin(), found.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.order, a.component) < std::tie(b.order, b.component);
    });
    std::vector<Collider2D*> hits;
    hits.reserve(found.size());
    for (const Hit& hit : found) {
        hits.push_back(hit.collider);
    }
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    const std::vector<Collider2D*> hits = OverlapPointAll(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
