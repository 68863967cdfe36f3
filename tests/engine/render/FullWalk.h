/*
 * Works out the expected draw order from scratch, as a reference for tests of the camera. It
 * descends from the roots of the loaded scenes, gives a sort key to each active sorting group and
 * renderer it meets, and lets `DrawOrder` sort them. Results gather in the members and are not
 * emptied, so a new walk is needed for each order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine::test {

// The sorting layers of the scenes the walk is used on.
inline const std::vector<std::string> LAYERS{"Back", "Default", "Front"};

inline int LayerIndex(const std::string& name) {
    for (std::size_t i = 0; i < LAYERS.size(); ++i) {
        if (LAYERS[i] == name) {
            return static_cast<int>(i);
        }
    }
    // An unknown name falls back to 1, the index of "Default".
    return 1;
}

// What the kept order must agree with: every loaded object visited depth first, each frame.
class FullWalk {
public:
    std::vector<Renderer*> Order(const Runtime& runtime) {
        for (Scene* scene : runtime.loadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                Collect(*root, DrawOrder::ROOT);
            }
        }
        std::vector<std::uint32_t> sorted;
        _order.Sort(sorted);
        std::vector<Renderer*> out;
        // The sorted numbers are positions in `_renderers`, as handed out by `Collect`.
        for (const std::uint32_t index : sorted) {
            out.push_back(_renderers[index]);
        }
        return out;
    }

private:
    // `group` is a copy, so a sorting group found here holds for this object's renderers and its
    // descendants but not for its siblings.
    void Collect(GameObject& object, int group) {
        // Descendants of an inactive object are inactive in the hierarchy too, so the whole branch
        // can be left out.
        if (!object.activeInHierarchy()) {
            return;
        }
        const float depth = object.transform()->position().z;
        if (const auto* sorting = object.GetComponent<SortingGroup>();
            sorting != nullptr && sorting->isActiveAndEnabled()) {
            group = _order.AddGroup(group, {LayerIndex(sorting->sortingLayerName()),
                                            sorting->sortingOrder(), depth, _sequence++});
        }
        for (Renderer* renderer : object.GetComponents<Renderer>()) {
            if (renderer->isActiveAndEnabled()) {
                _order.AddItem(group,
                               {LayerIndex(renderer->sortingLayerName()), renderer->sortingOrder(),
                                depth, _sequence++},
                               static_cast<std::uint32_t>(_renderers.size()));
                // Appended after `AddItem`, which took the size before the append as this
                // renderer's index.
                _renderers.push_back(renderer);
            }
        }
        for (std::size_t i = 0; i < object.transform()->childCount(); ++i) {
            Collect(*object.transform()->GetChild(i)->gameObject(), group);
        }
    }

    DrawOrder _order;
    std::vector<Renderer*> _renderers;
    // Shared by groups and renderers, so it numbers both in the order visited and separates keys
    // that are otherwise equal.
    std::uint32_t _sequence = 0;
};

}  // namespace engine::test
