#pragma once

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
            FrameChanges::Mark();
        }
    }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        if (order != _sortingOrder) {
            _sortingOrder = order;
            FrameChanges::Mark();
        }
    }

    // Called by the camera, in draw order, for an enabled renderer on an active object.
    virtual void Draw(Painter& painter) = 0;

    // "enabled", "sortingLayerName", "sortingOrder".
    void Bind(FieldBinder& binder) override;

private:
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace engine
