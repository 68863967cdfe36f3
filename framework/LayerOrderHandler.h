#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/Handler.h"
#include "framework/LayerOrderConsumer.h"
#include "framework/LayerOrderConsumerHandle.h"
#include "framework/LayerOrderListener.h"

namespace zefo {

class SpriteHandler;

// Keeps its object's sprite in a shared order list per layer name, so the object can be
// brought in front of the others of its layer. Template field: "layerName".
class LayerOrderHandler : public Handler, public LayerOrderConsumer {
public:
    // Looks up the object's sprite node, then registers under the layer name; the first order
    // reaches the sprite too.
    void Start() override;
    // Leaves the list (also before destruction); it does not register again when re-enabled.
    void OnDisable() override;

    // Brings the object to the front of its layer, while registered.
    void MoveToTop();
    // A further listener told every order after the sprite. One that is an engine object is
    // not told once destroyed; any other must outlive this handler.
    void SetLayerOrderListener(LayerOrderListener* listener);
    // Sets the sprite's sorting order, then tells the listener.
    void OnOrderUpdated(int order) override;

    const std::string& LayerName() const { return _layerName; }
    void SetLayerName(std::string layerName) { _layerName = std::move(layerName); }
    bool IsRegistered() const { return _layerOrderConsumerHandle.has_value(); }

    void Bind(engine::FieldBinder& binder) override;

private:
    std::string _layerName;
    engine::ObjectRef<SpriteHandler> _spriteHandler;
    std::optional<LayerOrderConsumerHandle> _layerOrderConsumerHandle;
    LayerOrderListener* _layerOrderListener = nullptr;
    bool _listenerTracked = false;
    engine::ObjectRef<engine::Object> _listenerObject;
};

}  // namespace zefo
