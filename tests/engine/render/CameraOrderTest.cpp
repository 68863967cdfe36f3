/*
 * Compares the camera's draw order with a fresh walk of the object tree while random edits are
 * made to that tree. A seeded generator creates, reparents, reorders, toggles, moves and destroys
 * objects, and changes their sorting. After each step the camera renders and its list of drawn
 * renderers must equal the walk's. Only the order is compared, so the target is tiny and its
 * pixels are not read.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SortingGroup.h"
#include "tests/engine/render/FullWalk.h"

namespace engine {
namespace {

using test::FullWalk;
using test::LAYERS;

// Random trees and random changes: the camera draws in the order a walk of every object gives.
TEST(CameraOrderTest, DrawsInTheOrderOfAFullWalkOverRandomChanges) {
    // The seed fixes the sequence of changes, so the traced seed and step number are enough to
    // replay a failure with the same standard library.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Runtime runtime;
        runtime.activeScene().SetSortingLayers(LAYERS);
        // The camera's object stays out of `objects`, so no random change can disable or destroy
        // it and the pointer stays usable.
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        OffscreenTarget target(16, 10, 1);
        std::mt19937 random(seed);
        // Gives 0 to n - 1, so n must be at least 1; callers check for empty lists first.
        auto pick = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        // Destroying an object can take its children along, so weak references are held and the
        // dead ones are removed before a pick.
        std::vector<ObjectRef<GameObject>> objects;
        auto any = [&]() -> GameObject* {
            std::erase_if(objects, [](const auto& ref) { return !ref; });
            return objects.empty() ? nullptr
                                   : objects[pick(static_cast<int>(objects.size()))].Get();
        };
        auto anyRenderer = [&](GameObject* object) -> Renderer* {
            const std::vector<Renderer*> renderers = object->GetComponents<Renderer>();
            return renderers.empty() ? nullptr
                                     : renderers[pick(static_cast<int>(renderers.size()))];
        };
        for (int step = 0; step < 300; ++step) {
            GameObject* subject = any();
            // With no object left, pick(1) can only give 0, which creates one. The cases that
            // dereference `subject` are thus reached only when it is not null.
            switch (pick(subject != nullptr ? 11 : 1)) {
                case 0: {
                    GameObject* made = GameObject::Create("O" + std::to_string(step),
                                                          pick(3) == 0 ? nullptr : subject);
                    objects.emplace_back(made);
                    for (int n = pick(3); n > 0; --n) {
                        // Orders and depths come from just three values so that ties are frequent
                        // and the order among equals is tested as well.
                        made->AddComponent<LineRenderer>()->SetSortingOrder(pick(3));
                    }
                    if (pick(4) == 0) {
                        made->AddComponent<SortingGroup>()->SetSortingOrder(pick(3) - 1);
                    }
                    made->transform()->SetLocalPosition({0.0f, 0.0f, float(pick(3))});
                    break;
                }
                case 1:
                    subject->SetActive(!subject->activeSelf());
                    break;
                case 2:
                    if (subject->componentCount() > 0) {
                        Component* component =
                            subject->GetComponentAt(pick(int(subject->componentCount())));
                        component->SetEnabled(!component->enabled());
                    }
                    break;
                case 3: {
                    GameObject* parent = pick(3) == 0 ? nullptr : any();
                    // Hanging an object below its own descendant would close a loop in the tree,
                    // so such a pick leaves the tree unchanged.
                    if (parent != nullptr && parent->transform()->IsChildOf(subject->transform())) {
                        break;
                    }
                    subject->transform()->SetParent(
                        parent != nullptr ? parent->transform() : nullptr, pick(2) == 0);
                    break;
                }
                case 4:
                    // The index is drawn without regard to how many siblings there are, so it can
                    // lie past the last one.
                    subject->transform()->SetSiblingIndex(pick(4));
                    break;
                case 5:
                    // Both ways of destroying are followed by the comparison below with no step of
                    // the runtime in between.
                    if (pick(3) == 0) {
                        runtime.DestroyImmediate(subject);
                    } else {
                        runtime.Destroy(subject);
                    }
                    break;
                case 6:
                    if (Renderer* renderer = anyRenderer(subject)) {
                        renderer->SetSortingOrder(pick(3));
                    }
                    break;
                case 7:
                    if (Renderer* renderer = anyRenderer(subject)) {
                        // `LAYERS` is also what the scene was given and what the walk looks names
                        // up in, so all three agree on the layer order.
                        renderer->SetSortingLayerName(LAYERS[std::size_t(pick(3))]);
                    } else if (auto* group = subject->GetComponent<SortingGroup>()) {
                        group->SetSortingLayerName(LAYERS[std::size_t(pick(3))]);
                    }
                    break;
                case 8:
                    if (auto* group = subject->GetComponent<SortingGroup>()) {
                        group->SetSortingOrder(pick(3) - 1);
                    } else {
                        // Adding to an object that already exists lets renderers appear in the
                        // middle of the order, not just with new objects.
                        subject->AddComponent<LineRenderer>();
                    }
                    break;
                case 9:
                    // Depth: a parent's move changes its whole tree's.
                    subject->transform()->SetLocalPosition({0.0f, 0.0f, float(pick(3))});
                    break;
                default:
                    if (pick(5) == 0) {
                        runtime.DontDestroyOnLoad(subject);
                    }
                    // The runtime steps only in this case; after the others the camera has to
                    // notice the change without one.
                    runtime.Step();
                    break;
            }
            camera->Render(target);
            // Rendering comes first because it produces the list that is read here. The assertion
            // ends the whole test at the first difference, as later steps build on the same state.
            ASSERT_EQ(camera->DrawnRenderers(), FullWalk().Order(runtime)) << "after step " << step;
        }
    }
}

}  // namespace
}  // namespace engine
