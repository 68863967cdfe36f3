/*
 * Couples a consumer with its order, storing a new value before passing it on.
 */
#include "framework/LayerOrderListItem.h"

namespace zefo {

LayerOrderListItem::LayerOrderListItem(LayerOrderConsumer& consumer)
    : _consumer(&consumer),
      _tracked(dynamic_cast<engine::Object*>(&consumer) != nullptr),
      _object(dynamic_cast<engine::Object*>(&consumer)) {}

void LayerOrderListItem::SetOrder(int order) {
    // Stored even for a destroyed consumer, since LayerOrderList relies on the order being the
    // item's index.
    _order = order;
    if (_tracked && !_object.IsAlive()) {
        return;
    }
    _consumer->OnOrderUpdated(order);
}

}  // namespace zefo
