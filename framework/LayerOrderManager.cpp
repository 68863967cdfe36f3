#include "framework/LayerOrderManager.h"

namespace zefo {

LayerOrderConsumerHandle LayerOrderManager::RegisterLayerOrderConsumer(
    const std::string& layerName, LayerOrderConsumer& consumer) {
    std::shared_ptr<LayerOrderList>& list = _layerNameToOrderListDict[layerName];
    if (!list) {
        list = std::make_shared<LayerOrderList>();
    }
    // Held apart from the map slot: a consumer told its order may register another layer.
    const std::shared_ptr<LayerOrderList> kept = list;
    std::shared_ptr<LayerOrderListItem> item = kept->Add(consumer);
    return LayerOrderConsumerHandle(kept, std::move(item));
}

const LayerOrderList* LayerOrderManager::Find(const std::string& layerName) const {
    const auto found = _layerNameToOrderListDict.find(layerName);
    return found != _layerNameToOrderListDict.end() ? found->second.get() : nullptr;
}

}  // namespace zefo
