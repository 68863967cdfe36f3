#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FrameChanges.h"
#include "engine/render/Affine2.h"
#include "engine/render/Painter.h"

namespace engine {

class Transform;

// Where a transform puts its local x/y plane in the world.
Affine2 WorldAffine(const Transform& transform);

// Something the camera draws. Renderers are sorted by sorting layer (by its index in the
// scene's list), then sorting order, then world z (larger is farther and drawn first).
class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) {
        if (name != _sortingLayerName) {
            _sortingLayerName = std::move(name);
            SortSettingsChanged();
        }
    }
    int sortingOrder() const { return _sortingOrder; }
    // Changes whenever the sorting layer name or order does.
    std::uint64_t sortStamp() const { return _sortStamp; }
    void SetSortingOrder(int order) {
        if (order != _sortingOrder) {
            _sortingOrder = order;
            SortSettingsChanged();
        }
    }

    // Called by the camera, in draw order, for an enabled renderer on an active object.
    virtual void Draw(Painter& painter) = 0;

    // A value that changes whenever what Draw gives would change for the same view, or 0 when
    // the renderer cannot tell: the camera then compares what it draws with the last frame.
    // `placement` is the transform's PlacementStamp, which the camera has at hand.
    virtual std::uint64_t DrawStamp(std::uint64_t placement) {
        (void)placement;
        return 0;
    }
    // A fresh stamp, never given before.
    static std::uint64_t NextStamp() {
        static std::uint64_t last = 0;
        return ++last;
    }

    ~Renderer() override;
    void OnEnable() override;
    void OnDisable() override;

    // "enabled", "sortingLayerName", "sortingOrder".
    void Bind(FieldBinder& binder) override;

private:
    friend class RendererRegistry;
    void SortSettingsChanged();

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    std::uint64_t _sortStamp = 0;
    std::ptrdiff_t _registryIndex = -1;  // place in the registry's list while shown
};

}  // namespace engine
