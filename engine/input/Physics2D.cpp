#include "engine/input/Physics2D.h"

#include <algorithm>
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
    std::vector<std::pair<std::vector<int>, Collider2D*>> found;
    for (Collider2D* collider : Collider2D::Enabled()) {
        if (collider->isActiveAndEnabled() && &collider->gameObject()->runtime() == &runtime &&
            collider->OverlapPoint(worldPoint)) {
            found.emplace_back(collider->gameObject()->SceneOrderKey(), collider);
        }
    }
    // Scene order for the few that are hit; colliders of one object keep their own order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Collider2D*> hits;
    hits.reserve(found.size());
    for (const auto& [key, collider] : found) {
        hits.push_back(collider);
    }
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    const std::vector<Collider2D*> hits = OverlapPointAll(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
