#include "framework/LayerOrderConsumerHandle.h"

namespace zefo {

LayerOrderConsumerHandle::LayerOrderConsumerHandle(
    std::shared_ptr<LayerOrderList> layerOrderList,
    std::shared_ptr<LayerOrderListItem> layerOrderListItem)
    : _layerOrderList(std::move(layerOrderList)),
      _layerOrderListItem(std::move(layerOrderListItem)) {}

void LayerOrderConsumerHandle::MoveToTop() {
    if (_layerOrderList) {
        _layerOrderList->MoveToTop(_layerOrderListItem);
    }
}

void LayerOrderConsumerHandle::Unregister() {
    if (!_layerOrderList) {
        return;
    }
    // Moved out first: the consumers told about their new orders may reach this handle again.
    const std::shared_ptr<LayerOrderList> list = std::move(_layerOrderList);
    const std::shared_ptr<LayerOrderListItem> item = std::move(_layerOrderListItem);
    list->Remove(item);
}

}  // namespace zefo
