#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Makes the renderers of its object and all its descendants sort as one unit, at this
// group's own layer and order; inside, they sort among themselves as usual.
// Template fields: "enabled", "sortingLayerName", "sortingOrder".
class SortingGroup final : public Component {
public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    // Changes whenever the sorting layer name or order does.
    std::uint64_t sortStamp() const { return _sortStamp; }

    void Bind(FieldBinder& binder) override;
    ~SortingGroup() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererRegistry;

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    std::uint64_t _sortStamp = 0;
    std::ptrdiff_t _registryIndex = -1;  // place in the registry's list while shown
};

}  // namespace engine
