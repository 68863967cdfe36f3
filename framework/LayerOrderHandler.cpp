/*
 * Ties a sprite's sorting order to the object's place in a layer list shared through GameEngine.
 * Start registers, the list calls OnOrderUpdated when it assigns an order, and the handle kept
 * from registration is the way to move up or leave.
 */
#include "framework/LayerOrderHandler.h"

#include "framework/GameEngine.h"
#include "framework/LayerOrderManager.h"
#include "framework/SpriteHandler.h"

namespace zefo {

void LayerOrderHandler::Start() {
    Handler::Start();
    // Looked up before registering, so the order given at registration reaches the sprite.
    _spriteHandler = gameObject()->GetComponent<SpriteHandler>();
    // The first OnOrderUpdated arrives during this call, before the handle is assigned, so a
    // MoveToTop from within that callback does nothing on a first registration.
    _layerOrderConsumerHandle =
        GameEngine::INSTANCE().LayerOrderManager().RegisterLayerOrderConsumer(_layerName, *this);
}

void LayerOrderHandler::OnDisable() {
    Handler::OnDisable();
    if (!_layerOrderConsumerHandle) {
        return;
    }
    LayerOrderConsumerHandle handle = std::move(*_layerOrderConsumerHandle);
    // Moving the handle out leaves the optional engaged, so it is reset explicitly, and before
    // Unregister, so that IsRegistered() is already false for code reached during the removal.
    _layerOrderConsumerHandle.reset();
    handle.Unregister();
}

void LayerOrderHandler::MoveToTop() {
    if (_layerOrderConsumerHandle) {
        _layerOrderConsumerHandle->MoveToTop();
    }
}

void LayerOrderHandler::SetLayerOrderListener(LayerOrderListener* listener) {
    auto* object = dynamic_cast<engine::Object*>(listener);
    _layerOrderListener = listener;
    _listenerTracked = object != nullptr;
    _listenerObject = object;
}

void LayerOrderHandler::OnOrderUpdated(int order) {
    if (SpriteHandler* sprite = _spriteHandler.Get()) {
        sprite->SetSortingOrder(order);
    }
    if (_layerOrderListener != nullptr && (!_listenerTracked || _listenerObject.IsAlive())) {
        _layerOrderListener->OnOrderUpdated(order);
    }
}

void LayerOrderHandler::Bind(engine::FieldBinder& binder) {
    Handler::Bind(binder);
    binder.Field("layerName", _layerName);
}

}  // namespace zefo
