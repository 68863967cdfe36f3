#pragma once

#include <memory>

#include "framework/LayerOrderList.h"
#include "framework/LayerOrderListItem.h"

namespace zefo {

// What a consumer gets back from registration: its list and its item in it.
class LayerOrderConsumerHandle final {
public:
    LayerOrderConsumerHandle(std::shared_ptr<LayerOrderList> layerOrderList,
                             std::shared_ptr<LayerOrderListItem> layerOrderListItem);

    // Brings the consumer to the front of its layer.
    void MoveToTop();
    // Takes the consumer out of its list; later calls of either operation do nothing.
    void Unregister();

    bool IsRegistered() const { return _layerOrderList != nullptr; }
    int Order() const { return _layerOrderListItem ? _layerOrderListItem->Order() : -1; }

private:
    std::shared_ptr<LayerOrderList> _layerOrderList;
    std::shared_ptr<LayerOrderListItem> _layerOrderListItem;
};

}  // namespace zefo
